/*
 * Gives the Win32 form of the error layer. The int codes here are Win32 error codes. Each is
 * looked up in one table that gives a failure number and a fixed message, and a code not in the
 * table becomes a device I/O error that carries FormatMessageW's text. LastErrorCode and
 * SetLastErrorCode wrap the thread's last-error value.
 */
#include <windows.h>

#include "base/platform/Platform.h"

namespace {

struct Win32ErrorRow {
    DWORD errorCode;
    std::int16_t number;
    const char* condition;
};

// One table: every Win32 error the file layer can meet, and the failure it
// becomes, the same as the condition's errno on POSIX.
constexpr Win32ErrorRow kWin32ErrorTable[] = {
    {ERROR_FILE_NOT_FOUND, FailureNumber::FileNotFound, "File not found"},
    {ERROR_PATH_NOT_FOUND, FailureNumber::PathNotFound, "Path not found"},
    {ERROR_BAD_NETPATH, FailureNumber::PathNotFound, "Path not found"},
    {ERROR_BAD_NET_NAME, FailureNumber::PathNotFound, "Path not found"},
    {ERROR_DIRECTORY, FailureNumber::PathNotFound, "Path not found"},
    {ERROR_CANT_RESOLVE_FILENAME, FailureNumber::PathNotFound, "Path not found"},
    {ERROR_ACCESS_DENIED, FailureNumber::PermissionDenied, "Permission denied"},
    {ERROR_PRIVILEGE_NOT_HELD, FailureNumber::PermissionDenied, "Permission denied"},
    {ERROR_WRITE_PROTECT, FailureNumber::PermissionDenied,
     "Permission denied: the disk is write-protected"},
    {ERROR_SHARING_VIOLATION, FailureNumber::PermissionDenied,
     "Permission denied: the file is in use"},
    {ERROR_LOCK_VIOLATION, FailureNumber::PermissionDenied,
     "Permission denied: the file is in use"},
    {ERROR_CANT_ACCESS_FILE, FailureNumber::PathFileAccessError, "Path/File access error"},
    {ERROR_FILE_EXISTS, FailureNumber::FileAlreadyExists, "File already exists"},
    {ERROR_ALREADY_EXISTS, FailureNumber::FileAlreadyExists, "File already exists"},
    {ERROR_DISK_FULL, FailureNumber::DiskFull, "Disk full"},
    {ERROR_HANDLE_DISK_FULL, FailureNumber::DiskFull, "Disk full"},
    {ERROR_FILE_TOO_LARGE, FailureNumber::DiskFull, "Disk full: the file is too large"},
    {ERROR_IO_DEVICE, FailureNumber::DeviceIoError, "Device I/O error"},
    {ERROR_GEN_FAILURE, FailureNumber::DeviceIoError, "Device I/O error"},
    {ERROR_READ_FAULT, FailureNumber::DeviceIoError, "Device I/O error"},
    {ERROR_WRITE_FAULT, FailureNumber::DeviceIoError, "Device I/O error"},
    {ERROR_NOT_READY, FailureNumber::DiskNotReady, "Disk not ready"},
    {ERROR_NO_MEDIA_IN_DRIVE, FailureNumber::DiskNotReady, "Disk not ready"},
    {ERROR_MEDIA_CHANGED, FailureNumber::DiskNotReady, "Disk not ready"},
    {ERROR_WRONG_DISK, FailureNumber::DiskNotReady, "Disk not ready"},
    {ERROR_CRC, FailureNumber::DiskMediaError, "Disk media error"},
    {ERROR_SECTOR_NOT_FOUND, FailureNumber::DiskMediaError, "Disk media error"},
    {ERROR_SEEK, FailureNumber::DiskMediaError, "Disk media error"},
    {ERROR_UNRECOGNIZED_MEDIA, FailureNumber::DiskMediaError, "Disk media error"},
    {ERROR_INVALID_DRIVE, FailureNumber::DeviceUnavailable, "Device unavailable"},
    {ERROR_DEV_NOT_EXIST, FailureNumber::DeviceUnavailable, "Device unavailable"},
    {ERROR_DEVICE_NOT_CONNECTED, FailureNumber::DeviceUnavailable, "Device unavailable"},
    {ERROR_DEVICE_REMOVED, FailureNumber::DeviceUnavailable, "Device unavailable"},
    {ERROR_NETNAME_DELETED, FailureNumber::DeviceUnavailable, "Device unavailable"},
    {ERROR_UNEXP_NET_ERR, FailureNumber::DeviceUnavailable, "Device unavailable"},
    {ERROR_NETWORK_UNREACHABLE, FailureNumber::DeviceUnavailable, "Device unavailable"},
    {ERROR_SEM_TIMEOUT, FailureNumber::DeviceTimeout, "Device timeout"},
    {ERROR_TIMEOUT, FailureNumber::DeviceTimeout, "Device timeout"},
    {ERROR_BUSY, FailureNumber::FileAlreadyOpen, "File already open"},
    {ERROR_DRIVE_LOCKED, FailureNumber::FileAlreadyOpen, "File already open"},
    {ERROR_TOO_MANY_OPEN_FILES, FailureNumber::TooManyFiles, "Too many files"},
    {ERROR_FILENAME_EXCED_RANGE, FailureNumber::BadFileNameOrNumber, "Bad file name or number"},
    {ERROR_INVALID_NAME, FailureNumber::BadFileNameOrNumber, "Bad file name or number"},
    {ERROR_BAD_PATHNAME, FailureNumber::BadFileNameOrNumber, "Bad file name or number"},
    {ERROR_INVALID_PARAMETER, FailureNumber::BadFileNameOrNumber, "Bad file name or number"},
    {ERROR_INVALID_HANDLE, FailureNumber::BadFileNameOrNumber, "Bad file name or number"},
};

}  // namespace

SystemErrorMeaning MeaningOfSystemError(int code) {
    for (const Win32ErrorRow& row : kWin32ErrorTable) {
        // The code arrives as an int. Casting it back to DWORD makes a value that was cast to int
        // on the way in compare equal to the DWORD code in the table.
        if (row.errorCode == static_cast<DWORD>(code)) {
            return {row.number, QString::fromLatin1(row.condition)};
        }
    }
    // For example, ERROR_NOT_SUPPORTED is not in the table, so it becomes DeviceIoError with
    // "Device I/O error (" followed by the trimmed system text and ")".
    return {FailureNumber::DeviceIoError,
            QStringLiteral("Device I/O error (%1)").arg(SystemMessage(code))};
}

int LastErrorCode() {
    const DWORD code = GetLastError();
    // ERROR_SUCCESS means no call set a cause. ERROR_IO_DEVICE is given instead, and the table
    // maps it to Device I/O error.
    return static_cast<int>(code != ERROR_SUCCESS ? code : ERROR_IO_DEVICE);
}

void SetLastErrorCode(int code) {
    // Stores code as the thread's last error, the value that LastErrorCode reads back.
    SetLastError(static_cast<DWORD>(code));
}

QString SystemMessage(int code) {
    wchar_t* text = nullptr;
    // FORMAT_MESSAGE_ALLOCATE_BUFFER makes FormatMessageW allocate the text and store its address
    // through the buffer argument, which is why &text is cast. Language 0 lets the system choose.
    // size counts wide characters without the terminating null.
    const DWORD size = FormatMessageW(
        FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
        nullptr, static_cast<DWORD>(code), 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    // System messages end in a line break, which trimmed() removes. When no message exists, size
    // is 0 and the text falls back to "error" and the number; for example, code 5000 gives "error
    // 5000".
    const QString message = size > 0 ? QString::fromWCharArray(text, size).trimmed()
                                     : QStringLiteral("error %1").arg(code);
    // The system allocated the buffer, so LocalFree releases it. text stays null when nothing was
    // allocated.
    LocalFree(text);
    return message;
}
