#pragma once

#include <array>
#include <optional>

#include "base/DecisionRecord.h"
#include "base/ui/ScreenWindow.h"
#include "decisions/LastPeriodDecisions.h"

class DecisionBox;
class LastPeriodHint;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TypedBox;
struct AppContext;
struct CorpValidation;

// The corporate decisions screen's controls by name, for the screen and its
// tests. The screen's arrays are named with the index after an underscore.
namespace CorporateScreen {
inline const QString kScreen = QStringLiteral("frmDecision1");
inline const QString kTitle = QStringLiteral("lblTitle");
inline const QString kCompanyLabel = QStringLiteral("Label1");
inline const QString kCompany = QStringLiteral("cboCN");
inline const QString kCompanyNameLabel = QStringLiteral("Label2");
inline const QString kCompanyName = QStringLiteral("txtCName");
inline const QString kIncidentAdvice = QStringLiteral("Label3");
inline const QString kIncident = QStringLiteral("cboIncident");
inline const QString kMaxValueLabel = QStringLiteral("Label4");
inline const QString kMaxIncident = QStringLiteral("lblMaxIncident");
inline const QString kDefaults = QStringLiteral("cmdDefault");
// Takes the place of the defaults button in periods 2 to 12.
inline const QString kLastPeriod = QStringLiteral("cmdLastPeriod");
inline const QString kVerify = QStringLiteral("cmdVerify");
inline const QString kVerifyTotal = QStringLiteral("txtVerify");
inline const QString kBack = QStringLiteral("cmdBack");
inline const QString kNext = QStringLiteral("cmdEnterSBUDecisions");

// The box of the decision of record index 1 to 14.
inline QString Decision(int index) {
    return QStringLiteral("txtCorpDecisions_%1").arg(index);
}
// The label of the row from the top, 0 to 13.
inline QString Question(int row) {
    return QStringLiteral("lblQuestions_%1").arg(row);
}
}  // namespace CorporateScreen

// The corporate decisions screen, "Corporate Decisions": the fourteen
// corporate decisions and the company name, the first of the two decision
// screens.
class FrmDecision1 : public ScreenWindow {
    Q_OBJECT

public:
    explicit FrmDecision1(AppContext& context);

private:
    void AddCompanyRows();
    void AddDecisionRows();
    void AddIncidentRow();
    void AddButtons();
    void ConnectHandlers();
    void SetTabOrder();
    void Load();

    void OnIncidentClick();
    void OnCompanyClick();
    void OnDefault();
    void OnLastPeriod();
    void OnVerify();
    void OnNext();
    void OnBack();

    // Runs the check on the boxes and shows its outcome; true when it passed.
    bool ValidateCorpDecisions(CorpValidation& result);
    // Says last period's decisions beside the boxes.
    void ShowLastPeriod(const LastPeriodDecisions& last);

    AppContext& context_;
    std::array<DecisionBox*, Corp::Count + 1> txtCorpDecisions_{};
    std::array<LastPeriodHint*, Corp::Count + 1> lastPeriodHints_{};
    LastPeriodHint* nameHint_ = nullptr;
    QComboBox* cboCN_ = nullptr;
    TypedBox* txtCName_ = nullptr;
    QComboBox* cboIncident_ = nullptr;
    QLabel* lblMaxValue_ = nullptr;
    QLabel* lblMaxIncident_ = nullptr;
    QPushButton* cmdDefault_ = nullptr;
    QPushButton* cmdLastPeriod_ = nullptr;
    QPushButton* cmdVerify_ = nullptr;
    QLineEdit* txtVerify_ = nullptr;
    QPushButton* cmdBack_ = nullptr;
    QPushButton* cmdEnterSBUDecisions_ = nullptr;
    // Last period's decisions as the button filled them in, for the SBU screen.
    std::optional<LastPeriodDecisions> filledFromLastPeriod_;
};
