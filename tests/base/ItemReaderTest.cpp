/*
 * Tests ItemReader, which reads numbers and texts separated by blanks, commas and line ends from a
 * QIODevice under ItemRules. The tests also check the failure numbers it raises at the end of
 * input, on 16-bit overflow, on device errors and on text in a number field. Items wraps literal
 * bytes in a QBuffer. FailingDevice feeds a read fault after its bytes, and EndlessDevice feeds
 * endless input. Failures are observed through FailureNumberOf and FailureRaisedBy, each given a
 * lambda that does the reading.
 */
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>

#include <algorithm>
#include <cerrno>
#include <limits>
#include <string>

#include "base/Failure.h"
#include "base/ItemReader.h"
#include "base/platform/Platform.h"
#include "support/RaisedFailure.h"

namespace {

// Both rule sets put no practical bound on the bytes read. They differ only in whether text in a
// number field reads as 0 or raises a type mismatch.
constexpr ItemRules kLenient{std::numeric_limits<qint64>::max(), TextInNumberField::ReadsAsZero};
constexpr ItemRules kStrict{std::numeric_limits<qint64>::max(), TextInNumberField::IsTypeMismatch};

// Owns the bytes, the buffer over them and the reader. Members are built in declaration order, so
// the buffer and reader are made after what they refer to, and are destroyed before it.
class Items {
public:
    explicit Items(QByteArray bytes, const ItemRules& rules = kLenient)
        : bytes_(std::move(bytes)),
          buffer_(&bytes_),
          reader_(buffer_, QStringLiteral("items"), rules) {
        buffer_.open(QIODevice::ReadOnly);
    }
    ItemReader& Reader() { return reader_; }

private:
    QByteArray bytes_;
    QBuffer buffer_;
    ItemReader reader_;
};

// Gives its bytes, then fails every read as a device does, with errorCode in
// the system's last error (a medium pulled out, a disk that stops answering).
class FailingDevice : public QIODevice {
public:
    FailingDevice(QByteArray bytes, int errorCode)
        : bytes_(std::move(bytes)), errorCode_(errorCode) {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    // Hands out at most maxSize of the remaining bytes and drops them from the front. Once none
    // are left, each call sets the system's last error and returns -1, not 0, so the reader meets
    // a fault rather than the end of data.
    qint64 readData(char* data, qint64 maxSize) override {
        if (bytes_.isEmpty()) {
            SetLastErrorCode(errorCode_);
            return -1;
        }
        const qint64 count = std::min<qint64>(maxSize, bytes_.size());
        std::copy_n(bytes_.constData(), count, data);
        bytes_.remove(0, count);
        return count;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    QByteArray bytes_;
    int errorCode_;
};

// A number ends at a blank, comma or line end, so " 2             3 " gives 2 then 3, and the
// empty line before 7e2 holds no item. Under the lenient rules "12abc" reads as 0. Reading past
// the last item raises 62.
TEST(ItemReader, NumbersEndAtBlanksCommasAndLineEnds) {
    Items items(" 2             3 \r\n-1.5,.25\r\n\r\n   7e2\n 12abc \r\n 4 , 5");
    ItemReader& reader = items.Reader();
    EXPECT_EQ(reader.ReadInteger16(), 2);
    EXPECT_EQ(reader.ReadInteger16(), 3);
    EXPECT_EQ(reader.ReadNumber(), -1.5);
    EXPECT_EQ(reader.ReadNumber(), 0.25);
    EXPECT_EQ(reader.ReadNumber(), 700);
    EXPECT_EQ(reader.ReadNumber(), 0) << "a field that is not a number reads as 0";
    EXPECT_EQ(reader.ReadNumber(), 4) << "blanks before a comma belong to the field";
    EXPECT_EQ(reader.ReadNumber(), 5);
    EXPECT_EQ(FailureNumberOf([&] { reader.ReadNumber(); }), 62);
}

// A quoted text may hold commas. After the closing quote, the rest of the field up to the comma is
// dropped, so "News" rest, next gives News and then next. An unquoted line splits at its comma,
// and "" is an empty text.
TEST(ItemReader, TextsQuotedAndUnquoted) {
    Items items(
        "B\r\n\"Smith, Jones and Co\"\r\n  \"News\" rest, next\r\nplain, with comma\r\n\"\"\r\n");
    ItemReader& reader = items.Reader();
    EXPECT_EQ(reader.ReadText(), QStringLiteral("B"));
    EXPECT_EQ(reader.ReadText(), QStringLiteral("Smith, Jones and Co"));
    EXPECT_EQ(reader.ReadText(), QStringLiteral("News")) << "the rest up to the comma is skipped";
    EXPECT_EQ(reader.ReadText(), QStringLiteral("next"));
    EXPECT_EQ(reader.ReadText(), QStringLiteral("plain"));
    EXPECT_EQ(reader.ReadText(), QStringLiteral("with comma"));
    EXPECT_EQ(reader.ReadText(), QString());
    EXPECT_EQ(FailureNumberOf([&] { reader.ReadText(); }), 62);
}

// ReadValue keeps a bare number as a number. A quoted digit string and unquoted non-numeric text
// such as N/A stay text.
TEST(ItemReader, ValuesKeepNumbersAsNumbersAndQuotedTextAsText) {
    Items items(" .125 \r\n\"Market Research Info Follows\"\r\n\"12\"\r\nN/A\r\n");
    ItemReader& reader = items.Reader();
    EXPECT_EQ(reader.ReadValue(), Value(0.125));
    EXPECT_EQ(reader.ReadValue(), Value(QStringLiteral("Market Research Info Follows")));
    EXPECT_EQ(reader.ReadValue(), Value(QStringLiteral("12")));
    EXPECT_EQ(reader.ReadValue(), Value(QStringLiteral("N/A")));
}

// 32767 is the largest 16-bit value; 32768 raises 6 rather than wrapping round.
TEST(ItemReader, SixteenBitFieldsOutOfRangeOverflow) {
    Items items("32767\r\n32768\r\n");
    ItemReader& reader = items.Reader();
    EXPECT_EQ(reader.ReadInteger16(), 32767);
    EXPECT_EQ(FailureNumberOf([&] { reader.ReadInteger16(); }), 6);
}

// A 3 MiB item is returned cut to kMaxItemLength, and the reader still finds the 5 on the
// following line.
TEST(ItemReader, AnOverlongItemKeepsBoundedMemory) {
    QByteArray bytes = QByteArray(3 * 1024 * 1024, 'x') + "\r\n 5 \r\n";
    Items items(bytes);
    ItemReader& reader = items.Reader();
    EXPECT_EQ(reader.ReadText().size(), ItemReader::kMaxItemLength);
    EXPECT_EQ(reader.ReadNumber(), 5);

    Items digits(QByteArray(1024 * 1024, '9') + "\r\n");
    EXPECT_EQ(FailureNumberOf([&] { digits.Reader().ReadNumber(); }), 6) << "beyond a double";
}

struct ReadErrorRow {
    const char* name;
    int errorCode;
    int number;
};

// Win32 codes by number, as winerror.h numbers them.
const ReadErrorRow kReadErrors[] = {
#ifdef Q_OS_WIN
    {"Io", 1117, 57},        // ERROR_IO_DEVICE
    {"MediumGone", 21, 71},  // ERROR_NOT_READY
#else
    {"Io", EIO, 57},
    {"MediumGone", ENOMEDIUM, 71},
#endif
    {"NoErrorGiven", 0, 57},
};

class ReadErrors : public testing::TestWithParam<ReadErrorRow> {};

// The items before the fault read as they are; the fault is the device's
// failure, not the end of the file.
TEST_P(ReadErrors, RaiseTheFailureOfTheDeviceError) {
    FailingDevice device(" 12 \r\n\"Decision File Follows\"\r\n", GetParam().errorCode);
    ItemReader reader(device, QStringLiteral("/media/team/Data3.B2"), kLenient);
    EXPECT_EQ(reader.ReadNumber(), 12);
    EXPECT_EQ(reader.ReadText(), QStringLiteral("Decision File Follows"));
    const RaisedFailure failure = FailureRaisedBy([&] { reader.ReadNumber(); });
    EXPECT_EQ(failure.number, GetParam().number);
    // The description ends with the name given to the reader, written with native separators.
    EXPECT_TRUE(failure.description.endsWith(
        QDir::toNativeSeparators(QStringLiteral(": /media/team/Data3.B2"))))
        << failure.description.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Errors, ReadErrors, testing::ValuesIn(kReadErrors),
                         [](const testing::TestParamInfo<ReadErrorRow>& info) {
                             return std::string(info.param.name);
                         });

struct MismatchRow {
    const char* name;
    QByteArray field;
};

class TextInANumberField : public testing::TestWithParam<MismatchRow> {};

TEST_P(TextInANumberField, IsATypeMismatchNamingItsLineWhereTheRulesSaySo) {
    const QByteArray bytes = " 1 \r\n\r\n 2 \r\n" + GetParam().field + "\r\n 4 \r\n";
    Items strict(bytes, kStrict);
    EXPECT_EQ(strict.Reader().ReadNumber(), 1);
    EXPECT_EQ(strict.Reader().ReadNumber(), 2);
    const RaisedFailure seen = FailureRaisedBy([&] { strict.Reader().ReadNumber(); });
    EXPECT_EQ(seen.number, 13);
    EXPECT_TRUE(seen.description.contains(QStringLiteral("line 4 of items")))
        << seen.description.toStdString();

    Items lenient(bytes);
    lenient.Reader().ReadNumber();
    lenient.Reader().ReadNumber();
    EXPECT_EQ(lenient.Reader().ReadNumber(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Fields, TextInANumberField,
    testing::Values(MismatchRow{"Word", " seven "}, MismatchRow{"DigitThenLetter", " 7x "},
                    MismatchRow{"QuotedDigit", "\"7\""}, MismatchRow{"EmptyBeforeAComma", " , 3"},
                    MismatchRow{"TwoPoints", "1.2.3"}),
    [](const testing::TestParamInfo<MismatchRow>& info) { return info.param.name; });

// A quoted text with no closing quote runs to the end of input and raises 62, through both
// ReadText and ReadValue, even when a line end follows the opening quote.
TEST(ItemReader, QuotedTextThatReachesTheEndOfTheFileIsPastTheEnd) {
    Items text("\"Alpha\r\n");
    EXPECT_EQ(FailureNumberOf([&] { text.Reader().ReadText(); }), 62);
    Items value("\"Market Research");
    EXPECT_EQ(FailureNumberOf([&] { value.Reader().ReadValue(); }), 62);
}

// Serves one byte for ever, as a device or a special file does; a read beyond
// limit + slack is refused, so a reader without a bound fails instead of
// running on.
class EndlessDevice : public QIODevice {
public:
    EndlessDevice(char byte, qint64 refusedFrom) : byte_(byte), refusedFrom_(refusedFrom) {
        // Unbuffered stops QIODevice from reading ahead, so Served() counts only bytes the reader
        // actually asked for.
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    bool isSequential() const override { return true; }
    qint64 Served() const { return served_; }

protected:
    // Fills every requested byte with the one value and counts it. A read fails only after served_
    // has reached refusedFrom_.
    qint64 readData(char* data, qint64 maxSize) override {
        if (served_ >= refusedFrom_) {
            return -1;
        }
        std::fill_n(data, maxSize, byte_);
        served_ += maxSize;
        return maxSize;
    }
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    char byte_;
    qint64 refusedFrom_;
    qint64 served_ = 0;
};

// For each fill byte (NUL, digit, blank, quote), reading three texts must raise 62 and draw no
// more than kLimit bytes. The device refuses only from 4 * kLimit, so a reader that ignored its 64
// KiB limit would show Served() above 64 KiB.
TEST(ItemReader, ReadingStopsAtTheByteLimitAsAtTheEndOfTheFile) {
    constexpr qint64 kLimit = 64 * 1024;
    for (const char byte : {'\0', '7', ' ', '"'}) {
        EndlessDevice device(byte, 4 * kLimit);
        ItemReader reader(device, QStringLiteral("endless"),
                          {kLimit, TextInNumberField::ReadsAsZero});
        const int failure = FailureNumberOf([&] {
            for (int item = 0; item < 3; ++item) {
                reader.ReadText();
            }
        });
        EXPECT_EQ(failure, 62) << "byte " << int(byte);
        EXPECT_LE(device.Served(), kLimit) << "byte " << int(byte);
    }
}

}  // namespace
