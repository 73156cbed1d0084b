#pragma once

#include "base/ui/ScreenWindow.h"

class QComboBox;
class QPushButton;
struct AppContext;

inline const QString kBrowseForFiles = QStringLiteral("BROWSE For Files");

// The configuration screen's controls by name, for the screen and its tests.
namespace ConfigurationScreen {
inline const QString kScreen = QStringLiteral("frmConfigFiles");
inline const QString kHeading = QStringLiteral("Label1");
inline const QString kIndustryLabel = QStringLiteral("Label2");
inline const QString kIndustry = QStringLiteral("cboIndustry");
inline const QString kPeriodLabel = QStringLiteral("Label3");
inline const QString kPeriod = QStringLiteral("cboPeriod");
inline const QString kCompanyLabel = QStringLiteral("Label5");
inline const QString kCompany = QStringLiteral("cboNC");
inline const QString kLocationLabel = QStringLiteral("Label4");
inline const QString kLocation = QStringLiteral("cboStudentDecisions");
inline const QString kLocationAdvice = QStringLiteral("Label6");
inline const QString kExit = QStringLiteral("cmdExit");
inline const QString kContinue = QStringLiteral("Command1");
}  // namespace ConfigurationScreen

// The configuration screen, "Set Your Configuration for this session":
// industry, period, company and the folder of the team's files, each taking
// effect in the session as soon as it is chosen.
class FrmConfigFiles : public ScreenWindow {
    Q_OBJECT

public:
    explicit FrmConfigFiles(AppContext& context);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // A row of industry, period and company: its label and list, at top.
    struct SessionRow {
        const QString& labelName;
        QString labelText;
        const QString& listName;
        int top;
    };
    QComboBox* AddSessionList(const SessionRow& row, const QStringList& entries,
                              void (FrmConfigFiles::*onClick)());
    void AddLocationList();
    void AddButtons();
    void SetTabOrder();
    void Load();

    void OnIndustryClick();
    void OnPeriodClick();
    void OnCompanyClick();
    void OnLocationClick();
    void OnContinue();

    // Creates the history folder when it is missing and says so.
    void MakeHistoryFolder(const QString& folder);
    void AskToContinueWithoutFile(const QString& location);

    AppContext& context_;
    QComboBox* cboIndustry_;
    QComboBox* cboPeriod_;
    QComboBox* cboNC_;
    QComboBox* cboStudentDecisions_;
    QPushButton* exitButton_ = nullptr;
    QPushButton* continueButton_ = nullptr;
};
