#pragma once

#include <array>

#include "base/BoundedArray.h"
#include "base/DecisionRecord.h"
#include "base/ui/ScreenWindow.h"

class DecisionBox;
class LastPeriodHint;
class QLabel;
class QLineEdit;
class QPushButton;
class TypedBox;
struct AppContext;
struct LastPeriodDecisions;
struct SbuValidation;

// The SBU decisions screen. Each grid row is a box array named by its row's
// array name with the SBU after an underscore (txtPriceUnit_1 .. txtPriceUnit_4);
// txtVerify_1 .. txtVerify_4 likewise. Labels: lblQuestions_0 .. lblQuestions_13
// for rows 1 to 14, lblQuestions_14 for the location, Label1_0 .. Label1_3
// above the columns.
class FrmDecision2 : public ScreenWindow {
    Q_OBJECT

public:
    explicit FrmDecision2(AppContext& context);

    // Fills every box with last period's decisions, as the corporate screen's
    // Last Period's Decisions button asks once NEXT has passed.
    void FillFromLastPeriod(const LastPeriodDecisions& last);

private:
    void AddControls();
    // The fourteen rows of boxes under their SBU columns.
    void AddGrid();
    void AddLocation();
    void SetTabOrder();
    void Load();
    // Says last period's decisions beside the boxes.
    void ShowLastPeriod(const LastPeriodDecisions& last);

    void OnLocationChange();
    void OnDefault();
    void OnVerify();
    void OnSave();
    // Asks before a file that the run has not seen as it is gets replaced;
    // true when Save may go on.
    bool MayReplaceDecisionFile();

    // Runs the check on the grid, shows its totals, stores the SBUs that
    // passed and shows its message; true when everything passed.
    bool ValidateSbuDecisions();
    // Writes the decision file; a failure is reported and the user chooses
    // between staying to try again and going back without saving.
    void SaveAndReturnToMenu();
    void ReturnToMenu();

    AppContext& context_;
    std::array<QLabel*, Sbu::ScreenSlots + 1> columns_{};  // "SBU 1" to "SBU 4"
    BoundedArray<DecisionBox*, Sbu::Count - 1, Sbu::ScreenSlots> boxes_{};
    BoundedArray<LastPeriodHint*, Sbu::Count - 1, Sbu::ScreenSlots> lastPeriodHints_{};
    LastPeriodHint* locationHint_ = nullptr;
    std::array<QLineEdit*, Sbu::ScreenSlots + 1> txtVerify_{};
    TypedBox* txtSBULocation_ = nullptr;
    QPushButton* cmdDefault_ = nullptr;
    QPushButton* cmdVerify_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
};
