#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <array>
#include <cstdint>

struct GlobalVariables;

// Writes results files as the instructor's program lays them out, from the
// cells of a GlobalVariables that a test fills with the values that matter:
//
//   auto values = std::make_unique<GlobalVariables>();
//   values->Session.Industry = "B";  // also Period, CompanyCount, IncidentLetters
//   values->Results.SbuResults(SbuItem::Sales, 1, 3) = 500;
//   ResultsFileWriter(*values, 3).Write(path);
//
// The file is taken from the session (Industry, Period, CompanyCount,
// IncidentLetters), the results record and the decision record for company;
// the per-company steps cover companies 1 to CompanyCount. One field per
// line, except the lines of several fields, whose fields start at columns 1,
// 15, 29 ...; numbers in their printed form (" 3 "), news lines, markers,
// text ratios and the incident letters between double quotes, the industry
// letter bare, every line ended by CR LF.
//
// The lines are kept per step (1 to 21), so a test can cut the file after a
// step, replace a step's lines or add a tail.
class ResultsFileWriter {
public:
    static constexpr int kSteps = 21;

    ResultsFileWriter(const GlobalVariables& values, std::int16_t company);

    // The lines of step 1 to 21, without line ends.
    QStringList& StepLines(int step) { return steps_.at(step); }
    const QStringList& StepLines(int step) const { return steps_.at(step); }

    // The whole file, or the file ending after lastStep.
    QByteArray Bytes() const { return BytesThroughStep(kSteps); }
    QByteArray BytesThroughStep(int lastStep) const;

    void Write(const QString& path) const;

    // Helpers for lines a test writes itself.
    static QString NumberField(double value);             // " 3 "
    static QString QuotedField(const QString& text);      // "\"text\""
    static QString ZonedLine(const QStringList& fields);  // columns 1, 15, 29 ...

private:
    std::array<QStringList, kSteps + 1> steps_;
};

// Writes bytes to path, replacing any file there; fails the test on an error.
void WriteFileBytes(const QString& path, const QByteArray& bytes);
