#pragma once

#include <QString>

class QLabel;
class QWidget;

// A screen text as assistive technology should say it: blanks that only lay
// it out collapsed, arrows of dashes and ">" that point at a control dropped,
// and letter-spaced words joined ("C O N T I N U E" says CONTINUE).
QString SpokenText(const QString& shown);

// Ties label to control: the label becomes its buddy, so that assistive
// technology reads the relation, and the label's spoken text its name.
void TieLabel(QLabel& label, QWidget& control);

// Names control for assistive technology; the description, when there is
// one, carries the range or hint that goes with the name.
void SetSpokenName(QWidget& control, const QString& name, const QString& description = QString());
