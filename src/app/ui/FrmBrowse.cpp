/*
 * The browse screen lets the user walk the machine's drives and folders. On a choice, it can set
 * the session's file location and then returns to the configuration screen. The drive list is
 * filled once, with the drive holding the working folder selected. ListFolder rebuilds the folder
 * list as the chain from the root down to the open folder, adds its subfolders one step further
 * in, and fills the file list. All checks run before any list is cleared, and currentFolder_
 * changes only after listing succeeds. So a folder that cannot be read leaves the lists, the path
 * label and the current folder as they were.
 */
#include "app/ui/FrmBrowse.h"

#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStorageInfo>
#include <QStyle>

#include "base/Dialogs.h"
#include "base/Failure.h"
#include "base/GlobalVariables.h"
#include "base/SystemErrors.h"
#include "base/platform/Platform.h"
#include "base/ui/AppContext.h"
#include "base/ui/ScreenApplication.h"
#include "base/ui/ScreenColours.h"
#include "base/ui/ScreenLayout.h"
#include "base/ui/Screens.h"
#include "base/ui/SpokenNames.h"

namespace {

// Each folder item keeps its full path in this role, because its shown text carries indentation
// and native root names.
constexpr int kFolderRole = Qt::UserRole;

bool IsInside(const QString& folder, const QString& root) {
    // A "/" is added so that a sibling with a longer name does not count. Root "C:/Dat" gives
    // "C:/Dat/", which "C:/Data" does not start with.
    const QString below = root.endsWith(QLatin1Char('/')) ? root : root + QLatin1Char('/');
    return folder == root || folder.startsWith(below);
}

// The folder and each folder above it, from the root down.
QStringList FolderChain(const QString& folder) {
    QStringList chain;
    QDir dir(folder);
    chain.prepend(dir.absolutePath());
    // cdUp fails at the root, which ends the loop. For example, "/home/a" gives "/", "/home",
    // "/home/a".
    while (dir.cdUp()) {
        chain.prepend(dir.absolutePath());
    }
    return chain;
}

// A root has no name of its own: it is shown as the system writes it ("C:\").
QString FolderName(const QString& path) {
    const QString name = QFileInfo(path).fileName();
    return name.isEmpty() ? QDir::toNativeSeparators(path) : name;
}

void CheckReadable(const QString& folder) {
    // The checks run in this order, and the first one that fails throws, so later checks are not
    // reached.
    CheckFolderReachable(folder);
    if (!QFileInfo(folder).isReadable()) {
        throw PermissionDenied(folder);
    }
    if (!QStorageInfo(folder).isReady()) {
        throw DiskNotReady(folder);
    }
}

}  // namespace

FrmBrowse::FrmBrowse(AppContext& context)
    : ScreenWindow(
          {.name = BrowseScreen::kScreen,
           .caption = QStringLiteral("Browse for the folder where you have Skarvane Files"),
           .widthTwips = 4428,
           .heightTwips = 4740,
           .resizable = true}),
      context_(context),
      currentFolder_(QDir::currentPath()) {
    drive1_ = new QComboBox(this);
    drive1_->setObjectName(BrowseScreen::kDrives);
    drive1_->setGeometry(TwipsRect(120, 120, 4215, 315));
    dir1_ = new QListWidget(this);
    dir1_->setObjectName(BrowseScreen::kFolders);
    dir1_->setGeometry(TwipsRect(120, 480, 4215, 1440));
    QLabel* filesAdvice =
        AddLabel(*this, BrowseScreen::kFilesAdvice, QRect(120, 2040, 3975, 275),
                 QStringLiteral("The files below indicate the files in the folders above."),
                 {.background = kCream, .centred = true});
    file1_ = new QListWidget(this);
    file1_->setObjectName(BrowseScreen::kFiles);
    file1_->setGeometry(TwipsRect(120, 2400, 4215, 1224));
    // It only shows the files: nothing to choose, and out of the tab order, but
    // not disabled, so that its names keep the normal text colour and scroll.
    file1_->setSelectionMode(QAbstractItemView::NoSelection);
    file1_->setFocusPolicy(Qt::ClickFocus);
    // No label names the lists: they are said by what they hold.
    SetSpokenName(*drive1_, QStringLiteral("Drives"));
    SetSpokenName(*dir1_, QStringLiteral("Folders"));
    SetSpokenName(*file1_, QStringLiteral("Files"), SpokenText(filesAdvice->text()));
    filesAdvice->setBuddy(file1_);
    lblFileLocation_ = AddLabel(*this, BrowseScreen::kFolderPath, QRect(120, 3720, 4215, 255),
                                QString(), {.background = QColor(0xFF, 0xFF, 0xFF)});
    QPushButton* cancelButton =
        AddButton(*this, BrowseScreen::kCancel, QRect(120, 4080, 975, 375),
                  QStringLiteral("Cancel"), std::nullopt, palette().color(QPalette::Button));
    // "Highted" as the system spells it.
    QPushButton* selectButton =
        AddButton(*this, BrowseScreen::kChoose, QRect(1680, 4080, 2655, 375),
                  QStringLiteral("Choose the Highted Folder"), std::nullopt, kCream);

    setTabOrder(drive1_, dir1_);
    setTabOrder(dir1_, selectButton);
    setTabOrder(selectButton, cancelButton);

    // The drive list is filled first, so that the listing of the working folder starts with its
    // drive already shown.
    FillDriveList();
    try {
        ListFolder(currentFolder_);
    } catch (const Failure&) {
        // The lists stay empty until the user picks a drive or folder.
    }

    // activated fires only on the user's choice, so the setCurrentIndex calls in this class do not
    // re-enter the handlers.
    connect(drive1_, &QComboBox::activated, this, Reporting(this, &FrmBrowse::OnDriveChange));
    connect(dir1_, &QListWidget::itemActivated, this,
            Reporting(this, &FrmBrowse::OnFolderActivated));
    // The folder list's key presses pass through eventFilter, so that Enter can be kept from the
    // screen.
    dir1_->installEventFilter(this);
    connect(selectButton, &QPushButton::clicked, this, Reporting(this, &FrmBrowse::OnSelect));
    connect(cancelButton, &QPushButton::clicked, this, Reporting(this, &FrmBrowse::OnCancel));
    drive1_->setFocus();
}

void FrmBrowse::FillDriveList() {
    // Blocking signals keeps addItem and setCurrentIndex from acting as user choices while the
    // list is filled.
    const QSignalBlocker blocker(drive1_);
    int current = -1;
    int longestRoot = -1;
    for (const Drive& drive : MachineDrives()) {
        drive1_->addItem(drive.shown, drive.root);
        // The longest root that contains the working folder wins. With roots "/" and "/media/usb"
        // and the folder "/media/usb/x", the second is picked. If no root matches, current stays
        // -1 and no drive is shown.
        if (IsInside(currentFolder_, drive.root) && drive.root.size() > longestRoot) {
            longestRoot = static_cast<int>(drive.root.size());
            current = drive1_->count() - 1;
        }
    }
    drive1_->setCurrentIndex(current);
}

void FrmBrowse::OnDriveChange() {
    try {
        CheckReadable(drive1_->currentData().toString());
    } catch (const Failure& failure) {
        ShowBrowseError(failure.Description());
        // Falling back to the second drive once, never round in circles.
        if (drive1_->currentIndex() != 1 && drive1_->count() > 1) {
            drive1_->setCurrentIndex(1);
            OnDriveChange();
        }
        return;
    }
    // OpenFolder checks the folder again through ListFolder and shows its own error if that check
    // fails.
    OpenFolder(drive1_->currentData().toString());
}

// Enter in the folder list opens the current folder and goes no further: the
// list would pass it on to the screen, whose first button would choose.
bool FrmBrowse::eventFilter(QObject* watched, QEvent* event) {
    if (watched == dir1_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            // Enter is swallowed even when no item is current.
            if (QListWidgetItem* item = dir1_->currentItem()) {
                OnFolderActivated(item);
            }
            return true;
        }
    }
    return ScreenWindow::eventFilter(watched, event);
}

void FrmBrowse::OnFolderActivated(QListWidgetItem* item) {
    OpenFolder(item->data(kFolderRole).toString());
}

void FrmBrowse::OpenFolder(const QString& folder) {
    try {
        ListFolder(folder);
    } catch (const Failure& failure) {
        ShowBrowseError(failure.Description());
        return;
    }
    // The path is stored and shown only after the listing has succeeded.
    currentFolder_ = QDir(folder).absolutePath();
    lblFileLocation_->setText(FileLocationOf(currentFolder_));
}

void FrmBrowse::ListFolder(const QString& folder) {
    CheckReadable(folder);
    const QDir dir(folder);
    // Both entry lists are read before any list is cleared, so a folder that fails its check
    // changes nothing on screen.
    const QStringList subfolders =
        dir.entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name | QDir::IgnoreCase);
    const QStringList files = dir.entryList(QDir::Files, QDir::Name | QDir::IgnoreCase);

    dir1_->clear();
    const QStringList chain = FolderChain(folder);
    const QIcon openIcon = style()->standardIcon(QStyle::SP_DirOpenIcon);
    const QIcon closedIcon = style()->standardIcon(QStyle::SP_DirClosedIcon);
    QListWidgetItem* current = nullptr;
    // Each folder in the chain gets the open icon and two spaces per depth. For "/home/a" this
    // gives "/" at 0 spaces, "home" at 2 and "a" at 4. current ends on the folder itself.
    for (int depth = 0; depth < chain.size(); ++depth) {
        current = new QListWidgetItem(
            openIcon, QString(depth * 2, QLatin1Char(' ')) + FolderName(chain[depth]), dir1_);
        current->setData(kFolderRole, chain[depth]);
    }
    // Subfolders are indented one step below the open folder; under "/home/a" that is 6 spaces.
    const QString indent(static_cast<int>(chain.size()) * 2, QLatin1Char(' '));
    for (const QString& name : subfolders) {
        auto* item = new QListWidgetItem(closedIcon, indent + name, dir1_);
        item->setData(kFolderRole, dir.absoluteFilePath(name));
    }
    // Making the open folder current means that Enter at once reopens it.
    dir1_->setCurrentItem(current);

    file1_->clear();
    file1_->addItems(files);
}

void FrmBrowse::OnSelect() {
    SessionState& session = context_.globals.Session;
    // The location changes only when the configuration screen's browse entry opened this screen.
    // Otherwise, choosing acts like cancelling.
    if (session.BrowseForDecisions) {
        session.FileLocation = FileLocationOf(currentFolder_);
    }
    // This screen is unloaded before the configuration screen is shown again.
    context_.screens.Unload(ScreenId::Browse);
    context_.screens.Show(ScreenId::ConfigFiles);
}

void FrmBrowse::OnCancel() {
    context_.screens.Unload(ScreenId::Browse);
    context_.screens.Show(ScreenId::ConfigFiles);
}

void FrmBrowse::ShowBrowseError(const QString& description) {
    context_.dialogs.ShowMessage(
        {description, QStringLiteral("Browse Error"), MessageIcon::Error, MessageButtons::Ok});
}
