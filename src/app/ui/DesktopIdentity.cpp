#include "app/ui/DesktopIdentity.h"

#include <QApplication>
#include <QDirIterator>
#include <QIcon>

#include "app/ProgramIdentity.h"

void SetDesktopIdentity(QApplication& app) {
    SetProgramIdentity();
    QApplication::setDesktopFileName(QStringLiteral(BRAV_DESKTOP_ID));
    // Every size that the program carries, for the desktop to choose from.
    QIcon icon;
    QDirIterator sizes(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files,
                       QDirIterator::Subdirectories);
    while (sizes.hasNext()) {
        icon.addFile(sizes.next());
    }
    app.setWindowIcon(icon);
}
