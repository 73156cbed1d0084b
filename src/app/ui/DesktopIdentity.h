#pragma once

class QApplication;

// Names the running program to the desktop: its name, version and icon, and
// its menu entry, so that task bars and window lists show them.
void SetDesktopIdentity(QApplication& app);
