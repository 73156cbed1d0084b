#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "printing/ReportPrinter.h"
#include "printing/TextFileDestination.h"

namespace {

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class TextFileDestinationTest : public testing::Test {
protected:
    QTemporaryDir folder_;
    QString path_ = folder_.filePath(QStringLiteral("recap.txt"));
};

TEST_F(TextFileDestinationTest, WritesTheTextFormWhenTheDocumentEnds) {
    TextFileDestination destination(path_);
    {
        const std::unique_ptr<PageDevice> device = destination.Open(PrinterSetup{});
        ReportPrinter printer(*device);
        printer.Print("first", Tab(8), 2.0);
        printer.NewPage();
        printer.Print("second");
        printer.EndDoc();
    }
    EXPECT_EQ(ReadAll(path_), QByteArray("first   2 \n\f\nsecond\n\f\n"));
}

}  // namespace
