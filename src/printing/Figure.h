#pragma once

#include <QString>

#include <cstdint>

// A number as a printout prints it: the text that goes on the page and how
// that text writes the number, so that an output which keeps numbers as
// numbers (a workbook) can hold the value the page shows, written the same way.
struct Figure {
    enum class Form : std::uint8_t {
        Plain,         // PlainNumberText, as a character picture fills it: 12.5, 0.5
        Signed,        // SignedNumberText's digits, as a number item prints them: .5, -3
        Whole,         // "####": the nearest whole number, nothing for 0
        GroupedWhole,  // "###,###,###": the same with the thousands grouped
        OneDecimal,    // "0.0"
        Currency,      // CurrencyText: the regional currency, no decimals
        Percent,       // PercentText: value × 100 with decimals places and the sign
        PercentSign,   // the plain digits of a value that is a percentage already, and "%"
    };

    QString text;  // as printed, with the blanks of its picture
    double value = 0;
    Form form = Form::Plain;
    int decimals = 0;  // of Percent
};
