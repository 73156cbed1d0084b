#include <gtest/gtest.h>

#include <QDir>

#include <cerrno>

#include "base/SystemErrors.h"

namespace {

struct CodeRow {
    int errorCode;
    int number;
};

// The system's codes for the conditions the error routine tells apart. Win32
// codes are given by number, as winerror.h numbers them.
#ifdef Q_OS_WIN
constexpr CodeRow kCodes[] = {
    {2, 53},     // ERROR_FILE_NOT_FOUND
    {3, 76},     // ERROR_PATH_NOT_FOUND
    {53, 76},    // ERROR_BAD_NETPATH
    {5, 70},     // ERROR_ACCESS_DENIED
    {32, 70},    // ERROR_SHARING_VIOLATION
    {19, 70},    // ERROR_WRITE_PROTECT
    {112, 61},   // ERROR_DISK_FULL
    {39, 61},    // ERROR_HANDLE_DISK_FULL
    {1117, 57},  // ERROR_IO_DEVICE
    {21, 71},    // ERROR_NOT_READY
    {23, 72},    // ERROR_CRC
    {15, 68},    // ERROR_INVALID_DRIVE
    {55, 68},    // ERROR_DEV_NOT_EXIST
    {170, 55},   // ERROR_BUSY
    {206, 52},   // ERROR_FILENAME_EXCED_RANGE
    {123, 52},   // ERROR_INVALID_NAME
    {4, 67},     // ERROR_TOO_MANY_OPEN_FILES
    {183, 58},   // ERROR_ALREADY_EXISTS
    {1, 57},     // ERROR_INVALID_FUNCTION, which the table does not hold
};
constexpr int kDiskFull = 112;
#else
constexpr CodeRow kCodes[] = {
    {ENOENT, 53}, {ENOTDIR, 76},   {EACCES, 70}, {EPERM, 70},        {EROFS, 70},
    {ENOSPC, 61}, {EDQUOT, 61},    {EIO, 57},    {ENOMEDIUM, 71},    {EMEDIUMTYPE, 72},
    {ENXIO, 68},  {ENODEV, 68},    {EBUSY, 55},  {ENAMETOOLONG, 52}, {EISDIR, 75},
    {EMFILE, 67}, {EOVERFLOW, 57},
};
constexpr int kDiskFull = ENOSPC;
#endif

TEST(SystemErrors, MapOntoTheNumbersTheErrorRoutineKnows) {
    for (const CodeRow& row : kCodes) {
        EXPECT_EQ(FailureNumberForSystemError(row.errorCode), row.number)
            << "code " << row.errorCode;
    }
}

TEST(SystemErrors, DescriptionNamesTheConditionAndTheFile) {
    const QString path = QStringLiteral("/media/usb/Team3.B2");
    const Failure failure = FailureFromSystemError(kDiskFull, path);
    EXPECT_EQ(failure.Number(), 61);
    EXPECT_EQ(failure.Description(),
              QStringLiteral("Disk full: ") + QDir::toNativeSeparators(path));
}

}  // namespace
