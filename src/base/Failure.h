/*
 * Declares the exception that file, printer and arithmetic failures are thrown as, and the numbers
 * it carries. A Failure keeps its number and description, and its runtime_error message is that
 * description as a std::string, so what() shows the same text. The raising helpers are noreturn,
 * so a caller can use them in a branch where a value would be due.
 */
#pragma once

#include <QString>

#include <cstdint>
#include <stdexcept>

// A run-time failure of a file, printer or arithmetic step. The number selects
// the message that ReportErrorHandler shows; the description names the condition.
class Failure : public std::runtime_error {
public:
    // The description is held twice: converted to UTF-8 bytes for what(), and as the QString it
    // was given.
    Failure(std::int16_t number, const QString& description)
        : std::runtime_error(description.toStdString()),
          number_(number),
          description_(description) {}

    std::int16_t Number() const { return number_; }
    const QString& Description() const { return description_; }

private:
    std::int16_t number_;
    QString description_;
};

namespace FailureNumber {
// ErrorMessageFor shows this number as a cancellation note with no icon, not as an error box.
inline constexpr std::int16_t PrintingAborted = 3255;
inline constexpr std::int16_t Overflow = 6;
inline constexpr std::int16_t OutOfMemory = 7;
inline constexpr std::int16_t SubscriptOutOfRange = 9;
inline constexpr std::int16_t TypeMismatch = 13;
inline constexpr std::int16_t DeviceTimeout = 24;
inline constexpr std::int16_t PrinterNotReady = 27;
inline constexpr std::int16_t InternalError = 51;
inline constexpr std::int16_t BadFileNameOrNumber = 52;
inline constexpr std::int16_t FileNotFound = 53;
inline constexpr std::int16_t FileAlreadyOpen = 55;
inline constexpr std::int16_t DeviceIoError = 57;
inline constexpr std::int16_t FileAlreadyExists = 58;
inline constexpr std::int16_t DiskFull = 61;
inline constexpr std::int16_t InputPastEndOfFile = 62;
inline constexpr std::int16_t TooManyFiles = 67;
inline constexpr std::int16_t DeviceUnavailable = 68;
inline constexpr std::int16_t PermissionDenied = 70;
inline constexpr std::int16_t DiskNotReady = 71;
inline constexpr std::int16_t DiskMediaError = 72;
inline constexpr std::int16_t PathFileAccessError = 75;
inline constexpr std::int16_t PathNotFound = 76;
}  // namespace FailureNumber

// ToInteger16 and ItemReader call these in branches that need no return after them.
[[noreturn]] void RaiseOverflow();
[[noreturn]] void RaiseSubscriptOutOfRange();
