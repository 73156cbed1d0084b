#pragma once

#include <QString>

#include <cstdint>
#include <type_traits>
#include <variant>
#include <vector>

#include "base/Value.h"
#include "printing/Figure.h"
#include "printing/PageDevice.h"

// Print-statement items besides texts and numbers.
struct Tab {
    constexpr explicit Tab(int n) : column(n) {}
    int column;
};
struct Spc {
    constexpr explicit Spc(int n) : count(n) {}
    int count;
};
// As the last item: the statement leaves the position where it is (";").
struct ContinueMark {};
inline constexpr ContinueMark Continued{};

// An item that is a figure or, where the source holds no number, a text.
using TextOrFigure = std::variant<QString, Figure>;

// The page-output device of every printout: a print position in character
// columns, print statements, page breaks and the end of the document. The
// column logic lives here; the device receives finished lines and page ends.
//
//   printer.Print("    Period", period, Tab(15), "BRAVANTELLE    ", name);
//   printer.Print("Label", Continued);   // the next statement goes on here
//
// Text items print as they are, but for control characters, which print as
// blanks; integers and doubles as PrintedNumberText, a Value as its text or
// its number, a Figure as its text.
//
// A printout marks its heading and its sections, which a device that keeps
// items apart (a workbook) makes sheets of; a mark made while a line is open
// takes effect with the next line.
class ReportPrinter {
public:
    explicit ReportPrinter(PageDevice& device);

    void SetFontName(const QString& name);
    void SetFontSize(double size);
    const QString& FontName() const { return fontName_; }
    double FontSize() const { return fontSize_; }

    template <typename... Items>
    void Print(const Items&... items) {
        (Put(items), ...);
        if (!EndsWithContinue<Items...>()) {
            EndLine();
        }
    }

    void NewPage();
    void EndDoc();

    // The lines that follow, up to the next section, head every section.
    void BeginHeading();
    // The lines that follow form the section of that name.
    void BeginSection(const QString& name);

    // 1-based column at which the next character goes.
    int Column() const { return static_cast<int>(line_.size()) + 1; }

private:
    template <typename... Items>
    static constexpr bool EndsWithContinue() {
        if constexpr (sizeof...(Items) == 0) {
            return false;
        } else {
            using Last = std::remove_cvref_t<decltype((std::declval<Items>(), ...))>;
            return std::is_same_v<Last, ContinueMark>;
        }
    }

    void Put(const QString& text);
    void Put(const char* text) { Put(QLatin1String(text)); }
    void Put(QLatin1String text);
    void Put(std::int16_t number) { PutNumber(number); }
    void Put(int number) { PutNumber(number); }
    void Put(double number) { PutNumber(number); }
    void Put(const Value& value);
    void Put(const Figure& figure);
    void Put(const TextOrFigure& item);
    void Put(Tab tab);
    void Put(Spc spc);
    void Put(ContinueMark) {}
    void PutNumber(double number);
    template <typename Char>
    void Append(const Char* in, qsizetype size);

    void Touch();
    void EndLine();
    void PassText(int column);
    void PassMarks();

    struct Mark {
        bool heading;     // else a section
        QString section;  // its name
    };

    PageDevice& device_;
    const bool keepsItems_;
    std::vector<Mark> pendingMarks_;
    QString fontName_;
    double fontSize_ = 10;
    QString line_;
    bool lineOpen_ = false;
    bool documentOpen_ = false;
    int pendingPageBreaks_ = 0;
};
