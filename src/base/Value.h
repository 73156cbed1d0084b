#pragma once

#include <QString>

#include <variant>

// A field that holds either a text or a number: quoted text stays text,
// anything that reads as a number is stored as that number.
class Value {
public:
    Value() : content_(0.0) {}
    explicit Value(double number) : content_(number) {}
    explicit Value(const QString& text) : content_(text) {}

    bool IsText() const { return std::holds_alternative<QString>(content_); }
    bool IsNumber() const { return std::holds_alternative<double>(content_); }
    // The text, or empty for a number.
    QString Text() const { return IsText() ? std::get<QString>(content_) : QString(); }
    // The number, or 0 for a text.
    double Number() const { return IsNumber() ? std::get<double>(content_) : 0.0; }

    bool operator==(const Value&) const = default;

private:
    std::variant<double, QString> content_;
};
