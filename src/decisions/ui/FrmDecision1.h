#pragma once

#include <array>

#include "base/DecisionRecord.h"
#include "base/ui/ScreenWindow.h"

class DecisionBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TypedBox;
struct AppContext;
struct CorpValidation;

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
    void OnVerify();
    void OnNext();
    void OnBack();

    // Runs the check on the boxes and shows its outcome; true when it passed.
    bool ValidateCorpDecisions(CorpValidation& result);

    AppContext& context_;
    std::array<DecisionBox*, Corp::Count + 1> txtCorpDecisions_{};
    QComboBox* cboCN_ = nullptr;
    TypedBox* txtCName_ = nullptr;
    QComboBox* cboIncident_ = nullptr;
    QLabel* lblMaxValue_ = nullptr;
    QLabel* lblMaxIncident_ = nullptr;
    QPushButton* cmdDefault_ = nullptr;
    QPushButton* cmdVerify_ = nullptr;
    QLineEdit* txtVerify_ = nullptr;
    QPushButton* cmdBack_ = nullptr;
    QPushButton* cmdEnterSBUDecisions_ = nullptr;
};
