#pragma once

#include <QString>

#include <cstdint>

inline constexpr int kCompanyNameLength = 39;

// True when every character of text can go into the decision file and read
// back unchanged: no double quote (it ends the name's item), no control
// character, nothing outside the file's 8-bit character set.
bool IsCompanyNameText(const QString& text);

// Why text cannot be a company name, in words for the user; empty when
// IsCompanyNameText accepts it.
QString CompanyNameRefusal(const QString& text);

// True for a name that the name box could have taken: at most
// kCompanyNameLength characters that IsCompanyNameText accepts. A name read
// from a file must be one.
bool IsCompanyName(const QString& text);

// The name as typed, or "Company " and the number when it is empty or blanks.
QString CompanyNameToStore(const QString& typed, std::int16_t company);
