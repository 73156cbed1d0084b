#pragma once

#include <array>

#include "base/BoundedArray.h"
#include "base/DecisionRecord.h"
#include "base/ui/ScreenWindow.h"

class DecisionBox;
class LastPeriodHint;
class QLabel;
class QLineEdit;
class QPushButton;
class TypedBox;
struct AppContext;
struct LastPeriodDecisions;
struct SbuValidation;

// The SBU decisions screen's controls by name, for the screen and its tests.
// Each grid row is an array of boxes, one per SBU column, named with the SBU
// after an underscore.
namespace SbuScreen {
inline const QString kScreen = QStringLiteral("frmDecision2");
inline const QString kTitle = QStringLiteral("lblTitle");
inline const QString kLocation = QStringLiteral("txtSBULocation");
// The location's advice, which goes on below its label.
inline const QString kLocationAdvice = QStringLiteral("Label2");
inline const QString kDefaults = QStringLiteral("cmdDefault");
inline const QString kVerify = QStringLiteral("cmdVerify");
inline const QString kSave = QStringLiteral("cmdSave");

// The arrays of the grid's rows, by SBU decision 1 to 14 in record order.
inline constexpr std::array<const char*, Sbu::Count - 1> kGridRows{
    "txtPriceUnit",       "txtMarketing",       "txtOpTech",           "txtNewProdRes",
    "txtQualityPrograms", "txtExpansion",       "txtAdjustSalesForce", "txtAdjustServiceTeam",
    "txtHRDev",           "txtMarkBudgExport1", "txtExport1",          "txtMarkBudgExport2",
    "txtExport2",         "txtExchContract"};

// The box of SBU decision 1 to 14 in the column of SBU 1 to 4.
inline QString Box(int decision, int sbu) {
    return QStringLiteral("%1_%2").arg(QLatin1String(kGridRows[decision - 1])).arg(sbu);
}
// The verification total under the column of SBU 1 to 4.
inline QString VerifyTotal(int sbu) {
    return QStringLiteral("txtVerify_%1").arg(sbu);
}
// The heading "SBU 1" to "SBU 4" over the column of that SBU.
inline QString ColumnHeading(int sbu) {
    return QStringLiteral("Label1_%1").arg(sbu - 1);
}
// The label of row 0 to 13 of the grid, 14 of the location.
inline QString Question(int row) {
    return QStringLiteral("lblQuestions_%1").arg(row);
}
}  // namespace SbuScreen

// The SBU decisions screen, "SBU Decisions": fourteen decisions for each of
// four SBU columns and the plant location, the second decision screen.
class FrmDecision2 : public ScreenWindow {
    Q_OBJECT

public:
    explicit FrmDecision2(AppContext& context);

    // Fills every box with last period's decisions, as the corporate screen's
    // Last Period's Decisions button asks once NEXT has passed.
    void FillFromLastPeriod(const LastPeriodDecisions& last);

private:
    void AddControls();
    // The fourteen rows of boxes under their SBU columns.
    void AddGrid();
    void AddLocation();
    void SetTabOrder();
    void Load();
    // Says last period's decisions beside the boxes.
    void ShowLastPeriod(const LastPeriodDecisions& last);

    void OnLocationChange();
    void OnDefault();
    void OnVerify();
    void OnSave();
    // Asks before a file that the run has not seen as it is gets replaced;
    // true when Save may go on.
    bool MayReplaceDecisionFile();

    // Runs the check on the grid, shows its totals, stores the SBUs that
    // passed and shows its message; true when everything passed.
    bool ValidateSbuDecisions();
    // Writes the decision file; a failure is reported and the user chooses
    // between staying to try again and going back without saving.
    void SaveAndReturnToMenu();
    void ReturnToMenu();

    AppContext& context_;
    std::array<QLabel*, Sbu::ScreenSlots + 1> columns_{};  // "SBU 1" to "SBU 4"
    BoundedArray<DecisionBox*, Sbu::Count - 1, Sbu::ScreenSlots> boxes_{};
    BoundedArray<LastPeriodHint*, Sbu::Count - 1, Sbu::ScreenSlots> lastPeriodHints_{};
    LastPeriodHint* locationHint_ = nullptr;
    std::array<QLineEdit*, Sbu::ScreenSlots + 1> txtVerify_{};
    TypedBox* txtSBULocation_ = nullptr;
    QPushButton* cmdDefault_ = nullptr;
    QPushButton* cmdVerify_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
};
