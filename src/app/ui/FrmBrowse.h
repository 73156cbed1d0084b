#pragma once

#include "base/ui/ScreenWindow.h"

class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
struct AppContext;

// The browse screen's controls by name, for the screen and its tests.
namespace BrowseScreen {
inline const QString kScreen = QStringLiteral("frmBrowse");
inline const QString kDrives = QStringLiteral("Drive1");
inline const QString kFolders = QStringLiteral("Dir1");
inline const QString kFilesAdvice = QStringLiteral("Label1");
inline const QString kFiles = QStringLiteral("File1");
inline const QString kFolderPath = QStringLiteral("lblFileLocation");
inline const QString kCancel = QStringLiteral("cmdCancel");
inline const QString kChoose = QStringLiteral("cmdSelect");
}  // namespace BrowseScreen

// The browse screen, "Browse for the folder where you have Skarvane Files":
// a drive list, the folder list of the chosen drive and the files of the
// current folder; its choice becomes the file location.
class FrmBrowse : public ScreenWindow {
    Q_OBJECT

public:
    explicit FrmBrowse(AppContext& context);

    // The folder list's current folder: the one last opened.
    const QString& CurrentFolder() const { return currentFolder_; }
    // Opens folder as the user does by double-clicking it in the folder list.
    void OpenFolder(const QString& folder);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void FillDriveList();
    void OnDriveChange();
    void OnFolderActivated(QListWidgetItem* item);
    void OnSelect();
    void OnCancel();

    // Lists folder's tree and files; raises a Failure when it cannot be read.
    void ListFolder(const QString& folder);
    void ShowBrowseError(const QString& description);

    AppContext& context_;
    QComboBox* drive1_;
    QListWidget* dir1_;
    QListWidget* file1_;
    QLabel* lblFileLocation_;
    QString currentFolder_;
};
