#pragma once

#include <QLineEdit>
#include <QString>
#include <QStringList>

#include "support/ui/ScreenFixture.h"

// The menu reached for industry A and company 1 in period, the team's files in
// the history folder; helpers that type into the decision screens.
class DecisionScreenFixture : public ScreenFixture {
protected:
    void StartAtMenu(int period);
    // Enter Decisions from the menu.
    void EnterDecisions(int period);

    QLineEdit* Box(ScreenId id, const QString& name) { return Find<QLineEdit>(id, name); }
    // Replaces the box's text by typing text key by key, as the user does.
    void Type(ScreenId id, const QString& name, const QString& text);
    // Types texts into corporate boxes 1 to 14, by record index.
    void TypeCorporate(const QStringList& texts);
    // Types texts into the fourteen boxes of SBU s, rows 1 to 14.
    void TypeSbu(int s, const QStringList& texts);

    QString Text(ScreenId id, const QString& name);

    QString DecisionFilePath() const;
};

// Number items as the decision file holds them: a blank or the minus sign,
// the digits, a blank, then the line end.
QByteArray NumberLine(const char* digits);

// A period's entries typed in the tests that save and read back a whole file:
// the corporate boxes 1 to 14 and SBU 1's rows 1 to 14.
extern const QStringList kCorporate;
extern const QStringList kSbu1;

// The bytes of the file at path; empty when it cannot be read.
QByteArray ReadAll(const QString& path);
