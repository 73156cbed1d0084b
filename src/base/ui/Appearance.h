#pragma once

class QApplication;

// The look that the screens are laid out for, whatever the desktop's theme:
// the Fusion style and metric-compatible stand-ins for the fonts they name.
void ApplyAppearance(QApplication& app);
