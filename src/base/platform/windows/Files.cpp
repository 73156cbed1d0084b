#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>

#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include "base/SystemErrors.h"
#include "base/platform/Platform.h"
#include "base/platform/windows/WideNames.h"

namespace {

constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

bool IsMissing(DWORD error) {
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// CON, NUL, COM1 and the other reserved names are devices in every folder;
// the full path of one is \\.\NAME. Such a name is never opened: a serial
// port or a printer port may answer to being opened.
bool NamesADevice(const std::wstring& name) {
    const DWORD size = GetFullPathNameW(name.c_str(), 0, nullptr, nullptr);
    if (size == 0) {
        return false;
    }
    std::wstring full(size, L'\0');
    full.resize(GetFullPathNameW(name.c_str(), size, full.data(), nullptr));
    return full.starts_with(L"\\\\.\\");
}

// What an open handle leads to: only a file on a disk is an ordinary file.
FileKind KindOfOpen(HANDLE handle, const QString& path) {
    switch (GetFileType(handle)) {
        case FILE_TYPE_DISK:
            break;
        case FILE_TYPE_PIPE:
            return FileKind::Pipe;
        case FILE_TYPE_CHAR:
            return FileKind::Device;
        default:
            return FileKind::Other;
    }
    BY_HANDLE_FILE_INFORMATION information{};
    if (!GetFileInformationByHandle(handle, &information)) {
        throw FailureFromLastError(path);
    }
    return (information.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? FileKind::Folder
                                                                     : FileKind::OrdinaryFile;
}

// Opens what name leads to, links followed, for its attributes only.
OwnedHandle OpenForAttributes(const std::wstring& name) {
    return OwnedHandle(CreateFileW(name.c_str(), FILE_READ_ATTRIBUTES, kShareAll, nullptr,
                                   OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr));
}

// A symbolic link, a junction or a file kept in the cloud: what it leads to.
FileKind KindBehindReparsePoint(const std::wstring& name, const QString& path) {
    const OwnedHandle handle = OpenForAttributes(name);
    if (!handle.IsOpen()) {
        const DWORD error = GetLastError();
        if (IsMissing(error) || error == ERROR_CANT_RESOLVE_FILENAME) {
            return FileKind::LinkToNothing;
        }
        throw FailureFromSystemError(static_cast<int>(error), path);
    }
    return KindOfOpen(handle.Get(), path);
}

// Who fills a new file: this program through its handle, or a writer that
// opens it again by its name.
enum class FilledThrough { Handle, Name };

// A file of its own beside the one it replaces, removed unless moved over it.
class NewFileBeside {
public:
    NewFileBeside(const QString& target, FilledThrough filled) {
        // A writer that opens the file by its name must be let in, and cannot
        // open a hidden file to write it; the file is hidden otherwise, so that
        // a run killed half-way leaves nothing that looks like a team file or
        // a printout.
        const DWORD share = filled == FilledThrough::Name ? kShareAll : 0;
        const DWORD attributes =
            filled == FilledThrough::Name ? FILE_ATTRIBUTE_NORMAL : FILE_ATTRIBUTE_HIDDEN;
        const QFileInfo info(target);
        const QString stem =
            info.path() + QStringLiteral("/.") + info.fileName() + QLatin1Char('.');
        constexpr int kTries = 16;
        for (int attempt = 0; attempt < kTries && !file_.IsOpen(); ++attempt) {
            name_ = WideName(stem + QString::number(QRandomGenerator::system()->generate64(), 36));
            file_ = OwnedHandle(CreateFileW(name_.c_str(), GENERIC_WRITE, share, nullptr,
                                            CREATE_NEW, attributes, nullptr));
            if (!file_.IsOpen() && GetLastError() != ERROR_FILE_EXISTS &&
                GetLastError() != ERROR_ALREADY_EXISTS) {
                break;
            }
        }
        if (!file_.IsOpen()) {
            throw FailureFromLastError(target);
        }
    }
    NewFileBeside(const NewFileBeside&) = delete;
    NewFileBeside& operator=(const NewFileBeside&) = delete;
    ~NewFileBeside() {
        file_.Close();
        if (!moved_) {
            DeleteFileW(name_.c_str());
        }
    }

    HANDLE Handle() const { return file_.Get(); }
    // A writer that takes a narrow name reaches only the letters of the
    // system's code page: it is given the file's short name where the volume
    // keeps one, which has none but those.
    QString Path() const {
        const DWORD size = GetShortPathNameW(name_.c_str(), nullptr, 0);
        std::wstring shortName(size, L'\0');
        if (size == 0 ||
            GetShortPathNameW(name_.c_str(), shortName.data(), size) != size - 1) {
            return QString::fromStdWString(name_);
        }
        shortName.resize(size - 1);
        return QString::fromStdWString(shortName);
    }

    // Shows the file again, closes it, so that a failure the close reports is
    // seen, and moves it over target in one step; GetLastError() tells why
    // when it returns false.
    bool CloseAndMove(const std::wstring& target) {
        FILE_BASIC_INFO shown{};
        shown.FileAttributes = FILE_ATTRIBUTE_NORMAL;
        if (!SetFileInformationByHandle(file_.Get(), FileBasicInfo, &shown, sizeof shown) ||
            !file_.Close() ||
            !MoveFileExW(name_.c_str(), target.c_str(),
                         MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) {
            return false;
        }
        moved_ = true;
        return true;
    }

private:
    std::wstring name_;
    OwnedHandle file_;
    bool moved_ = false;
};

void WriteAll(HANDLE file, QByteArrayView bytes, const QString& path) {
    constexpr qsizetype kLargestWrite = 1 << 30;
    const char* at = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        DWORD written = 0;
        if (!WriteFile(file, at, static_cast<DWORD>(std::min(left, kLargestWrite)), &written,
                       nullptr) ||
            written == 0) {
            throw FailureFromLastError(path);
        }
        at += written;
        left -= written;
    }
}

}  // namespace

FileKind KindOf(const QString& path) {
    const std::wstring name = WideName(path);
    if (NamesADevice(name)) {
        return FileKind::Device;
    }
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!GetFileAttributesExW(name.c_str(), GetFileExInfoStandard, &data)) {
        const DWORD error = GetLastError();
        if (IsMissing(error)) {
            return FileKind::Nothing;
        }
        throw FailureFromSystemError(static_cast<int>(error), path);
    }
    if (data.dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT) {
        return KindBehindReparsePoint(name, path);
    }
    return (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) ? FileKind::Folder
                                                              : FileKind::OrdinaryFile;
}

bool IsOrdinaryFile(const QString& path) {
    try {
        return KindOf(path) == FileKind::OrdinaryFile;
    } catch (const Failure&) {
        return false;
    }
}

// Windows lets every user pass through every folder, so a folder that is
// there can be searched; one that cannot be read shows when a file in it is
// opened.
void CheckFolderReachable(const QString& folder) {
    if (KindOf(folder) != FileKind::Folder) {
        throw PathNotFound(folder);
    }
}

// A folder's read-only attribute only asks Explorer for a look of its own; it
// does not stop anyone from writing into the folder.
void CheckWritable(const QString& path) {
    const DWORD attributes = GetFileAttributesW(WideName(path).c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        throw FailureFromLastError(path);
    }
    if ((attributes & FILE_ATTRIBUTE_READONLY) && !(attributes & FILE_ATTRIBUTE_DIRECTORY)) {
        throw PermissionDenied(path);
    }
}

std::unique_ptr<QFile> OpenOrdinaryFileForReading(const QString& path) {
    const std::wstring name = WideName(path);
    if (NamesADevice(name)) {
        throw NotAnOrdinaryFile(path, FileKind::Device);
    }
    // A pipe's name opens at once or fails (CreateFileW never waits for one).
    OwnedHandle handle(CreateFileW(name.c_str(), GENERIC_READ, kShareAll, nullptr, OPEN_EXISTING,
                                   FILE_FLAG_SEQUENTIAL_SCAN, nullptr));
    if (!handle.IsOpen()) {
        const DWORD error = GetLastError();
        // A folder does not open as a file: it is refused as a folder, not
        // as a file the user may not read.
        if (error == ERROR_ACCESS_DENIED) {
            const OwnedHandle what = OpenForAttributes(name);
            if (what.IsOpen() && KindOfOpen(what.Get(), path) == FileKind::Folder) {
                throw NotAnOrdinaryFile(path, FileKind::Folder);
            }
        }
        throw FailureFromSystemError(static_cast<int>(error), path);
    }
    const FileKind kind = KindOfOpen(handle.Get(), path);
    if (kind != FileKind::OrdinaryFile) {
        throw NotAnOrdinaryFile(path, kind);
    }
    const int fd = _open_osfhandle(reinterpret_cast<intptr_t>(handle.Get()), _O_RDONLY | _O_BINARY);
    if (fd < 0) {
        throw DeviceIoError(path);
    }
    handle.Release();  // the descriptor owns it now
    auto file = std::make_unique<QFile>();
    // Readers keep their own buffer; a second one in the file costs memory.
    if (!file->open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered,
                    QFileDevice::AutoCloseHandle)) {
        _close(fd);
        throw DeviceIoError(path);
    }
    return file;
}

namespace {

// MoveFileExW rather than ReplaceFileW: a ReplaceFileW that fails half-way may
// leave the earlier file gone. Both files get the permissions of their folder.
void ReplaceWith(const QString& target, FilledThrough filled, SyncToDisk sync,
                 const QString& shownPath, const std::function<void(NewFileBeside& file)>& fill) {
    NewFileBeside file(target, filled);
    fill(file);
    if (sync == SyncToDisk::Yes && !FlushFileBuffers(file.Handle())) {
        throw FailureFromLastError(shownPath);
    }
    SetLastError(ERROR_SUCCESS);
    if (!file.CloseAndMove(WideName(target))) {
        throw FailureFromLastError(shownPath);
    }
}

}  // namespace

void ReplaceWithNewFile(const QString& target, QByteArrayView bytes, SyncToDisk sync,
                        const QString& shownPath) {
    ReplaceWith(target, FilledThrough::Handle, sync, shownPath,
                [&](NewFileBeside& file) { WriteAll(file.Handle(), bytes, shownPath); });
}

// The writer opens the new file by its name and writes into the same file,
// which stays open here for the sync and the move.
void ReplaceWithNewFile(const QString& target,
                        const std::function<void(const QString& newFile)>& write, SyncToDisk sync,
                        const QString& shownPath) {
    ReplaceWith(target, FilledThrough::Name, sync, shownPath,
                [&](NewFileBeside& file) { write(file.Path()); });
}

void MakeFolder(const QString& folder) {
    if (CreateDirectoryW(WideName(folder).c_str(), nullptr)) {
        return;
    }
    const DWORD error = GetLastError();
    if (error != ERROR_PATH_NOT_FOUND) {
        throw FailureFromSystemError(static_cast<int>(error), folder);
    }
    // Windows says the same when the folder above is missing and when it is a
    // file; the first is a missing file (53) and the second a path that leads
    // nowhere (76), as on every other system.
    QString above = QDir::fromNativeSeparators(folder);
    while (above.endsWith(QLatin1Char('/'))) {
        above.chop(1);
    }
    above = QFileInfo(above).path();
    throw FailureFromSystemError(
        KindOf(above) == FileKind::Nothing ? ERROR_FILE_NOT_FOUND : ERROR_PATH_NOT_FOUND, folder);
}

std::optional<FileIdentity> IdentityOf(const QString& path) {
    if (path.isEmpty()) {
        return std::nullopt;
    }
    const std::wstring name = WideName(path);
    if (NamesADevice(name)) {
        return std::nullopt;
    }
    const OwnedHandle handle = OpenForAttributes(name);
    BY_HANDLE_FILE_INFORMATION information{};
    if (!handle.IsOpen() || !GetFileInformationByHandle(handle.Get(), &information)) {
        return std::nullopt;
    }
    return FileIdentity{
        information.dwVolumeSerialNumber,
        (static_cast<std::uint64_t>(information.nFileIndexHigh) << 32) | information.nFileIndexLow};
}
