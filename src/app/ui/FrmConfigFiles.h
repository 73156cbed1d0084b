#pragma once

#include "base/ui/ScreenWindow.h"

class QComboBox;
struct AppContext;

inline const QString kBrowseForFiles = QStringLiteral("BROWSE For Files");

// The configuration screen: industry, period, company and the folder of the
// team's files, each taking effect in the session as soon as it is chosen.
class FrmConfigFiles : public ScreenWindow {
    Q_OBJECT

public:
    explicit FrmConfigFiles(AppContext& context);

protected:
    void showEvent(QShowEvent* event) override;

private:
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
};
