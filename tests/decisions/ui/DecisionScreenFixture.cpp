/*
 * Implements the decision fixture's helpers: starting at the menu with the history folder as file
 * location, typing key by key into named line edits and reading them back, and building the
 * decision file's path and number lines.
 */
#include "decisions/ui/DecisionScreenFixture.h"
#include "app/ui/FrmMain.h"
#include "decisions/ui/FrmDecision1.h"
#include "decisions/ui/FrmDecision2.h"

#include <QFile>
#include <QTest>

void DecisionScreenFixture::StartAtMenu(int period) {
    // The period goes in as text, as the configuration screen takes it.
    StartToMenu(QString::number(period), context_.locations.historyFolder);
}

void DecisionScreenFixture::EnterDecisions(int period) {
    StartAtMenu(period);
    Click(ScreenId::Main, MainMenu::kEnterDecisions);
}

void DecisionScreenFixture::Type(ScreenId id, const QString& name, const QString& text) {
    QLineEdit* box = Box(id, name);
    ASSERT_NE(box, nullptr);
    // Clearing first makes the keys replace the old text instead of adding to it.
    box->clear();
    QTest::keyClicks(box, text);
}

void DecisionScreenFixture::TypeCorporate(const QStringList& texts) {
    // i is the 1-based record index; a shorter list fills only the first boxes.
    for (int i = 1; i <= texts.size(); ++i) {
        Type(ScreenId::Decision1, CorporateScreen::Decision(i), texts[i - 1]);
    }
}

void DecisionScreenFixture::TypeSbu(int s, const QStringList& texts) {
    for (int k = 1; k <= texts.size(); ++k) {
        // SbuScreen::Box takes the row first, then the SBU.
        Type(ScreenId::Decision2, SbuScreen::Box(k, s), texts[k - 1]);
    }
}

QString DecisionScreenFixture::Text(ScreenId id, const QString& name) {
    QLineEdit* box = Box(id, name);
    // A missing box reads as empty text.
    return box != nullptr ? box->text() : QString();
}

QString DecisionScreenFixture::DecisionFilePath() const {
    // historyFolder already ends in a separator; period 2 gives …Team1.A2.
    return context_.locations.historyFolder + QStringLiteral("Team1.A") +
           QString::number(globals_->Session.Period);
}

QByteArray NumberLine(const char* digits) {
    const QByteArray text(digits);
    // "50" becomes " 50 \r\n", while "-2" becomes "-2 \r\n", because the minus sign takes the
    // blank's place.
    return (text.startsWith('-') ? text : ' ' + text) + " \r\n";
}

const QStringList kCorporate{"100", "0", "0", "10", "1",  "50", "0",
                             "0",   "0", "0", "0",  "31", "2",  "0"};
const QStringList kSbu1{"500", "125", "65", "65", "0", "200", "3",
                        "-2",  "2.5", "10", "1",  "0", "0",   "1"};

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
