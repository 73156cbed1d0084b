#pragma once

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

#include "app/CommandLine.h"

struct GlobalVariables;
struct SessionState;
class Dialogs;
class Navigator;
class PrintDestination;

inline const QString kFolderOption = QStringLiteral("folder");
inline const QString kIndustryOption = QStringLiteral("industry");
inline const QString kPeriodOption = QStringLiteral("period");
inline const QString kCompanyOption = QStringLiteral("company");

// The options of a command that prints for a team, as the configuration screen
// chooses them: --folder DIR --industry LETTER --period N --company N
// [--output FILE].
CommandOptions TeamPrintOptionDeclarations();

// The industry of the options as the configuration screen offers it, one
// letter A to Z without O (a small letter is taken as its capital); empty,
// with the reason in error, for any other value.
std::optional<QString> ReadIndustryOption(const OptionValues& values, QString& error);

// A period or company number of the options, 1 to last; empty for any other text.
std::optional<std::int16_t> ReadSessionNumber(const QString& text, std::int16_t last);

struct TeamPrintOptions {
    QString folder;  // ends with "/"
    QString industry;
    std::int16_t period = 0;
    std::int16_t company = 0;
    OutputKind outputKind = OutputKind::Printer;
    QString output;  // empty for the system printer
};

// The options' values, or empty with the reason in error. The industry is one
// letter A to Z (a small letter is taken as its capital), period and company
// 1 to 12, and an output file ends in .pdf, .txt or .xlsx.
std::optional<TeamPrintOptions> ReadTeamPrintOptions(const OptionValues& values, QString& error);

// The output kind of valid team options, for Command::printsTo.
std::optional<OutputKind> TeamPrintsTo(const OptionValues& values);

// What a team's printout runs with in a command: the dialogs and screens of a
// run without a user, and the destination of --output.
struct TeamPrintContext {
    GlobalVariables& globals;
    Dialogs& dialogs;
    Navigator& navigator;
    PrintDestination& destination;
};

// The files a printout reads, for the session.
using TeamPrintInputs = QStringList (*)(const SessionState& session);

// The steps around a command's printout for the team: the session as the
// configuration screen's choices and then the main menu's load step leave it;
// an output that is one of the files inputs names is refused (failure 75,
// nothing read or written); then print runs, returning whether it printed
// (it reports its own failures). Messages go to standard error. Returns the
// exit status.
int RunTeamPrint(const CommandRun& run, const TeamPrintOptions& options, TeamPrintInputs inputs,
                 const std::function<bool(const TeamPrintContext&)>& print);
