// ReadDecisionFile's reading on arbitrary bytes: only Failures may come out,
// the session keeps only what the configuration screen offers, and a file
// that reads whole writes out again and reads back the same.
#include <QBuffer>

#include <memory>

#include <cstdlib>

#include "FuzzSupport.h"
#include "base/Failure.h"
#include "base/GlobalVariables.h"
#include "decisions/DecisionFile.h"

namespace {

std::int16_t ReadBytes(GlobalVariables& globals, QByteArray bytes) {
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    std::int16_t company = 1;
    ReadDecisionItems(globals, company, buffer, QStringLiteral("Team1.A1"));
    return company;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EnsureCoreApplication();
    auto globals = std::make_unique<GlobalVariables>();
    globals->Session.Industry = QStringLiteral("A");
    globals->Session.Period = 1;
    std::int16_t company = 1;
    bool whole = false;
    try {
        company = ReadBytes(*globals, FuzzBytes(data, size));
        whole = true;
    } catch (const Failure&) {
    }
    const SessionState& session = globals->Session;
    if (!IsIndustryLetter(session.Industry) || !IsSessionPeriod(session.Period) ||
        !IsOfferedCompany(company)) {
        std::abort();
    }
    if (whole) {
        const QByteArray written = DecisionFileBytes(*globals, company);
        auto again = std::make_unique<GlobalVariables>();
        if (ReadBytes(*again, written) != company ||
            DecisionFileBytes(*again, company) != written) {
            std::abort();
        }
    }
    return 0;
}
