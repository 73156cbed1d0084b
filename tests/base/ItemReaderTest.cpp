#include <gtest/gtest.h>

#include <QBuffer>

#include <algorithm>
#include <cerrno>
#include <string>

#include "base/Failure.h"
#include "base/ItemReader.h"

namespace {

class Items {
public:
    explicit Items(QByteArray bytes) : bytes_(std::move(bytes)), buffer_(&bytes_) {
        buffer_.open(QIODevice::ReadOnly);
    }
    ItemReader& Reader() { return reader_; }

private:
    QByteArray bytes_;
    QBuffer buffer_;
    ItemReader reader_{buffer_, QStringLiteral("items")};
};

int FailureOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const Failure& failure) {
        return failure.Number();
    }
    return 0;
}

// Gives its bytes, then fails every read as a device does, with errorCode in
// errno (a medium pulled out, a disk that stops answering).
class FailingDevice : public QIODevice {
public:
    FailingDevice(QByteArray bytes, int errorCode)
        : bytes_(std::move(bytes)), errorCode_(errorCode) {
        open(QIODevice::ReadOnly);
    }
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char* data, qint64 maxSize) override {
        if (bytes_.isEmpty()) {
            errno = errorCode_;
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
    EXPECT_EQ(FailureOf([&] { reader.ReadNumber(); }), 62);
}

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
    EXPECT_EQ(FailureOf([&] { reader.ReadText(); }), 62);
}

TEST(ItemReader, ValuesKeepNumbersAsNumbersAndQuotedTextAsText) {
    Items items(" .125 \r\n\"Market Research Info Follows\"\r\n\"12\"\r\nN/A\r\n");
    ItemReader& reader = items.Reader();
    EXPECT_EQ(reader.ReadValue(), Value(0.125));
    EXPECT_EQ(reader.ReadValue(), Value(QStringLiteral("Market Research Info Follows")));
    EXPECT_EQ(reader.ReadValue(), Value(QStringLiteral("12")));
    EXPECT_EQ(reader.ReadValue(), Value(QStringLiteral("N/A")));
}

TEST(ItemReader, SixteenBitFieldsOutOfRangeOverflow) {
    Items items("32767\r\n32768\r\n");
    ItemReader& reader = items.Reader();
    EXPECT_EQ(reader.ReadInteger16(), 32767);
    EXPECT_EQ(FailureOf([&] { reader.ReadInteger16(); }), 6);
}

TEST(ItemReader, AnOverlongItemKeepsBoundedMemory) {
    QByteArray bytes = QByteArray(3 * 1024 * 1024, 'x') + "\r\n 5 \r\n";
    Items items(bytes);
    ItemReader& reader = items.Reader();
    EXPECT_EQ(reader.ReadText().size(), ItemReader::kMaxItemLength);
    EXPECT_EQ(reader.ReadNumber(), 5);

    Items digits(QByteArray(1024 * 1024, '9') + "\r\n");
    EXPECT_EQ(FailureOf([&] { digits.Reader().ReadNumber(); }), 6) << "beyond a double";
}

struct ReadErrorRow {
    const char* name;
    int errorCode;
    int number;
};

class ReadErrors : public testing::TestWithParam<ReadErrorRow> {};

// The items before the fault read as they are; the fault is the device's
// failure, not the end of the file.
TEST_P(ReadErrors, RaiseTheFailureOfTheDeviceError) {
    FailingDevice device(" 12 \r\n\"Decision File Follows\"\r\n", GetParam().errorCode);
    ItemReader reader(device, QStringLiteral("/media/team/Data3.B2"));
    EXPECT_EQ(reader.ReadNumber(), 12);
    EXPECT_EQ(reader.ReadText(), QStringLiteral("Decision File Follows"));
    try {
        reader.ReadNumber();
        ADD_FAILURE() << "no failure raised";
    } catch (const Failure& failure) {
        EXPECT_EQ(failure.Number(), GetParam().number);
        EXPECT_TRUE(failure.Description().endsWith(QStringLiteral(": /media/team/Data3.B2")))
            << failure.Description().toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Errors, ReadErrors,
                         testing::Values(ReadErrorRow{"Io", EIO, 57},
                                         ReadErrorRow{"MediumGone", ENOMEDIUM, 71},
                                         ReadErrorRow{"NoErrorGiven", 0, 57}),
                         [](const testing::TestParamInfo<ReadErrorRow>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
