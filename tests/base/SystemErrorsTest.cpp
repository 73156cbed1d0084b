#include <gtest/gtest.h>

#include <cerrno>

#include "base/SystemErrors.h"

namespace {

TEST(SystemErrors, MapOntoTheNumbersTheErrorRoutineKnows) {
    const struct {
        int errorCode;
        int number;
    } table[] = {
        {ENOENT, 53}, {ENOTDIR, 76},   {EACCES, 70}, {EPERM, 70},        {EROFS, 70},
        {ENOSPC, 61}, {EDQUOT, 61},    {EIO, 57},    {ENOMEDIUM, 71},    {EMEDIUMTYPE, 72},
        {ENXIO, 68},  {ENODEV, 68},    {EBUSY, 55},  {ENAMETOOLONG, 52}, {EISDIR, 75},
        {EMFILE, 67}, {EOVERFLOW, 57},
    };
    for (const auto& row : table) {
        EXPECT_EQ(FailureNumberForErrno(row.errorCode), row.number) << "errno " << row.errorCode;
    }
}

TEST(SystemErrors, DescriptionNamesTheConditionAndTheFile) {
    const Failure failure = FailureFromErrno(ENOSPC, QStringLiteral("/media/usb/Team3.B2"));
    EXPECT_EQ(failure.Number(), 61);
    EXPECT_EQ(failure.Description(), QStringLiteral("Disk full: /media/usb/Team3.B2"));
}

}  // namespace
