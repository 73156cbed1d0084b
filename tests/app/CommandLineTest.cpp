#include <gtest/gtest.h>

#include "app/CommandLine.h"
#include "base/Failure.h"
#include "printing/PrintDestination.h"

namespace {

// Without Qt Gui only the text form can be printed.
TEST(TextDestinationFor, TakesTextFilesOnly) {
    const struct {
        const char* output;
        bool text;
    } rows[] = {{"r.txt", true}, {"r.TXT", true}, {"r.pdf", false}, {"", false}};
    for (const auto& row : rows) {
        const QString output = QString::fromLatin1(row.output);
        if (row.text) {
            EXPECT_NE(TextDestinationFor(output), nullptr) << row.output;
            continue;
        }
        try {
            TextDestinationFor(output);
            ADD_FAILURE() << row.output << " made a destination";
        } catch (const Failure& failure) {
            EXPECT_EQ(failure.Number(), FailureNumber::DeviceUnavailable) << row.output;
        }
    }
}

}  // namespace
