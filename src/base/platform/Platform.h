#pragma once

#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

#include "base/Failure.h"

// Every call into the operating system goes through these functions; the
// build takes the POSIX or the Windows side (posix/, windows/). Paths are
// Qt's, with either separator; names may hold any letter the system allows.
// A failure is raised as a Failure whose number comes from the system error
// table of the side (SystemErrors.h).

// What a name holds once every link is followed.
enum class FileKind {
    Nothing,  // no such name (or a folder on the way is missing)
    OrdinaryFile,
    Folder,
    Pipe,
    Device,         // /dev/null; CON, NUL, COM1 on Windows
    LinkToNothing,  // a link (or Windows reparse point) whose target is missing
    Other,
};

// Raises the mapped failure when the system cannot tell, such as for a folder
// on the way that cannot be searched or a drive that is not ready.
FileKind KindOf(const QString& path);

// True for an ordinary file or a link to one; false whenever KindOf would say
// anything else or raise. Nothing is opened.
bool IsOrdinaryFile(const QString& path);

// 76 when folder is missing or not a folder, 70 when it cannot be searched,
// the mapped failure when the system cannot tell.
void CheckFolderReachable(const QString& folder);

// 70 when the system says path may not be written (a write-protected file).
void CheckWritable(const QString& path);

// Opens path for reading if it holds an ordinary file: 75 for anything else,
// naming it (a pipe is opened without waiting for a writer and refused), the
// mapped failure when it cannot be opened.
std::unique_ptr<QFile> OpenOrdinaryFileForReading(const QString& path);

enum class SyncToDisk { No, Yes };

// Writes bytes into a new file of its own beside target, hidden while it is
// written, and renames it over target in one step, so that target holds either
// the earlier file or the whole new one however the run ends. The new file
// takes the earlier one's permissions. A failure removes the new file only and
// names shownPath. SyncToDisk::Yes syncs the new file before the rename.
void ReplaceWithNewFile(const QString& target, QByteArrayView bytes, SyncToDisk sync,
                        const QString& shownPath);

// The same for a writer that opens the new file by the name it receives and
// closes it before it returns, raising a Failure when it cannot write it.
void ReplaceWithNewFile(const QString& target,
                        const std::function<void(const QString& newFile)>& write, SyncToDisk sync,
                        const QString& shownPath);

// Makes the folder (its parent must exist): 53 when the parent is missing, 58
// when a file has its name, the mapped failure otherwise.
void MakeFolder(const QString& folder);

// What tells one file from every other, whatever name reaches it: the device
// (volume) and the inode (file index).
struct FileIdentity {
    std::uint64_t volume;
    std::uint64_t index;

    bool operator==(const FileIdentity&) const = default;
};

// The identity of the file that path names, links followed; empty when there
// is none.
std::optional<FileIdentity> IdentityOf(const QString& path);

// The system's code for the error of the call that just failed (errno, or
// GetLastError() on Windows), or the code of a device I/O error when it left
// none; and setting it, to 0 before a call that may leave none.
int LastErrorCode();
void SetLastErrorCode(int code);

// The failure number and the condition that a system error code stands for;
// the table of the side. Codes the table does not hold are device I/O errors.
struct SystemErrorMeaning {
    std::int16_t number;
    QString condition;
};
SystemErrorMeaning MeaningOfSystemError(int code);

// The system's own reaction to some faults stops the program or waits for the
// user: a file-size limit (ulimit -f) kills a process that writes past it, and
// Windows asks in a box of its own for a disk to be put in the drive. With
// these turned off the call fails instead (a full disk, a drive that is not
// ready), and the program reports it. Both programs call this first.
void ReportFileFaultsAsFailures();

// The program's arguments, without the program's name, as the user typed them
// (on Windows from the wide command line, so that any letter comes through).
QStringList ProgramArgumentsOf(int argc, char** argv);

// The name of the file of the program called name ("name.exe" on Windows).
QString ProgramFileName(const QString& name);

// The path of this program's own file; empty when the system does not say,
// and LastErrorCode() tells why.
QString OwnProgramPath();

// Runs the program at path with this program's arguments, its name included,
// in place of this one: the process is replaced where the system can do that,
// else the program is started and waited for, and its exit status returned.
// Empty when it cannot be started; LastErrorCode() tells why.
std::optional<int> RunInstead(const QString& path, char** argv);

// The system's own words for an error code.
QString SystemMessage(int code);
