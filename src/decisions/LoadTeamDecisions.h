#pragma once

struct GlobalVariables;
class Dialogs;
class Navigator;

// The menu's way to the team's stored decisions, for correcting and for
// printing them: a missing DecisionFile is said in the menu's own message box
// ("does not exit !", the system's own words), a failure of the reading goes to
// the error routine.
// True when the decisions were read.
bool LoadTeamDecisions(GlobalVariables& globals, Dialogs& dialogs, Navigator& navigator);
