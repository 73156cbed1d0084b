#include "decisions/ui/DecisionScreenFixture.h"

#include <QTest>

namespace {

const char* const kRowArrays[] = {
    "txtPriceUnit",       "txtMarketing",       "txtOpTech",           "txtNewProdRes",
    "txtQualityPrograms", "txtExpansion",       "txtAdjustSalesForce", "txtAdjustServiceTeam",
    "txtHRDev",           "txtMarkBudgExport1", "txtExport1",          "txtMarkBudgExport2",
    "txtExport2",         "txtExchContract"};

}  // namespace

void DecisionScreenFixture::StartAtMenu(int period) {
    StartToMenu(QString::number(period), context_.locations.historyFolder);
}

void DecisionScreenFixture::EnterDecisions(int period) {
    StartAtMenu(period);
    Click(ScreenId::Main, QStringLiteral("Command1"));
}

void DecisionScreenFixture::Type(ScreenId id, const QString& name, const QString& text) {
    QLineEdit* box = Box(id, name);
    ASSERT_NE(box, nullptr);
    box->clear();
    QTest::keyClicks(box, text);
}

void DecisionScreenFixture::TypeCorporate(const QStringList& texts) {
    for (int i = 1; i <= texts.size(); ++i) {
        Type(ScreenId::Decision1, CorpBox(i), texts[i - 1]);
    }
}

void DecisionScreenFixture::TypeSbu(int s, const QStringList& texts) {
    for (int k = 1; k <= texts.size(); ++k) {
        Type(ScreenId::Decision2, SbuBox(k, s), texts[k - 1]);
    }
}

QString DecisionScreenFixture::Text(ScreenId id, const QString& name) {
    QLineEdit* box = Box(id, name);
    return box != nullptr ? box->text() : QString();
}

QString DecisionScreenFixture::SbuBox(int k, int s) {
    return QStringLiteral("%1_%2").arg(QString::fromLatin1(kRowArrays[k - 1])).arg(s);
}

QString DecisionScreenFixture::DecisionFilePath() const {
    return context_.locations.historyFolder + QStringLiteral("Team1.A") +
           QString::number(globals_->Session.Period);
}

QByteArray NumberLine(const char* digits) {
    const QByteArray text(digits);
    return (text.startsWith('-') ? text : ' ' + text) + " \r\n";
}
