/*
 * Checks company-name text against what the decision file can hold, gives the first reason for
 * refusal in words for the user, and supplies a default name for blank entries.
 */
#include "decisions/CompanyName.h"

#include <algorithm>

#include "base/Windows1252.h"

bool IsCompanyNameText(const QString& text) {
    return CompanyNameRefusal(text).isEmpty();
}

QString CompanyNameRefusal(const QString& text) {
    // The checks run in this order, so text that fails several of them gets only the first
    // message.
    if (text.contains(QLatin1Char('"'))) {
        return QStringLiteral(
            "A company name cannot hold a double quote (\"): the decision file marks where the "
            "name ends with it.");
    }
    if (std::any_of(text.begin(), text.end(),
                    [](QChar c) { return c.category() == QChar::Other_Control; })) {
        return QStringLiteral(
            "A company name cannot hold a tab, a line break or another control "
            "character.");
    }
    if (!FitsWindows1252(text)) {
        return QStringLiteral(
            "A company name can only hold the letters, digits and signs that "
            "the decision file can store (Western European ones).");
    }
    return QString();
}

bool IsCompanyName(const QString& text) {
    // The length counts QString units; every Windows-1252 character takes one unit.
    return text.size() <= kCompanyNameLength && IsCompanyNameText(text);
}

QString CompanyNameToStore(const QString& typed, std::int16_t company) {
    // Only blank entries get the default: "  " for company 3 stores "Company 3", while " Acme "
    // keeps its blanks.
    if (typed.trimmed().isEmpty()) {
        return QStringLiteral("Company ") + QString::number(company);
    }
    return typed;
}
