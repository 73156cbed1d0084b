// The numeric-text rules on arbitrary box texts: no text may crash them, and
// a numeric text's value must print and read back.
#include <cmath>
#include <cstdlib>

#include "FuzzSupport.h"
#include "base/Failure.h"
#include "base/NumberText.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    EnsureCoreApplication();
    const QString text = FuzzTexts(data, size, 1).front();
    if (!IsNumericText(text)) {
        return 0;
    }
    const double value = TextToReal(text);
    TextToSingle(text);
    try {
        TextToWhole(text);
    } catch (const Failure&) {
    }
    if (std::isfinite(value)) {
        const QString plain = PlainNumberText(value);
        const QString printed = PrintedNumberText(value);
        if (!IsNumericText(plain) || !IsNumericText(printed)) {
            std::abort();
        }
    }
    return 0;
}
