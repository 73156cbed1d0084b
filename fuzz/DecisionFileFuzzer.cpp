// ReadDecisionFile's reading on arbitrary bytes: only Failures may come out,
// and whatever was read must write out again.
#include <QBuffer>

#include <memory>

#include "FuzzSupport.h"
#include "base/Failure.h"
#include "base/GlobalVariables.h"
#include "decisions/DecisionFile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EnsureCoreApplication();
    auto globals = std::make_unique<GlobalVariables>();
    globals->Session.Industry = QStringLiteral("A");
    QByteArray bytes = FuzzBytes(data, size);
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    std::int16_t company = 1;
    try {
        ReadDecisionItems(*globals, company, buffer, QStringLiteral("Team1.A1"));
        DecisionFileBytes(*globals, company);
    } catch (const Failure&) {
    }
    return 0;
}
