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

// The button that takes the place of the defaults button in periods 2 to 12.
inline const QString kLastPeriodButtonName = QStringLiteral("cmdLastPeriod");

// The corporate decisions screen. Controls are named as the screen's arrays
// with the index after an underscore: txtCorpDecisions_1 .. txtCorpDecisions_14
// by record index, lblQuestions_0 .. lblQuestions_13 by row from the top.
class FrmDecision1 : public ScreenWindow {
    Q_OBJECT

public:
    explicit FrmDecision1(AppContext& context);

private:
    void AddControls();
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
