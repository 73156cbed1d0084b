#include "decisions/CompanyName.h"

#include <algorithm>

#include "base/Windows1252.h"

bool IsCompanyNameText(const QString& text) {
    const bool refused = std::any_of(text.begin(), text.end(), [](QChar c) {
        return c == QLatin1Char('"') || c.category() == QChar::Other_Control;
    });
    return !refused && FitsWindows1252(text);
}

QString CompanyNameToStore(const QString& typed, std::int16_t company) {
    if (typed.trimmed().isEmpty()) {
        return QStringLiteral("Company ") + QString::number(company);
    }
    return typed;
}
