#pragma once

class QApplication;

// The look that the screens are laid out for, whatever the desktop's theme:
// the Fusion style with a clear focus ring, the desktop's colours with every text readable on its
// background, and metric-compatible stand-ins for the fonts the screens name.
void ApplyAppearance(QApplication& app);
