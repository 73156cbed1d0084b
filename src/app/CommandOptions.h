#pragma once

#include <QHash>
#include <QList>
#include <QString>
#include <QStringList>

// One option of a command, declared once: the parser, the usage line and the
// command's --help are all made from the declarations.
struct CommandOption {
    QString name;       // given as --name VALUE or --name=VALUE
    QString valueName;  // DIR, N, FILE; empty for a switch, which takes no value
    QString description;
    bool required = false;
};

using CommandOptions = QList<CommandOption>;

// The values a command line gave, by option name; a switch given has an empty
// value.
using OptionValues = QHash<QString, QString>;

struct ParsedOptions {
    enum class Outcome { Run, Help, Refused };

    Outcome outcome = Outcome::Refused;
    OptionValues values;  // for Run
    QString error;        // for Refused: the reason, for a usage error
};

// Parses a command's arguments (those after its name) by its declarations,
// with -h and --help added to them. Help when either is given. Refused when
// an option is not declared, lacks its value or has an empty one, is given
// more than once (whether with the same value or another: a command line that
// says one thing twice is a slip, and which one was meant cannot be told), when
// a required option is missing, or when an argument is not an option.
ParsedOptions ParseCommandOptions(const QStringList& arguments, const CommandOptions& declared);

// The options as the usage line shows them: "--folder DIR [--output FILE]",
// the optional ones in brackets.
QString UsageLine(const CommandOptions& declared);

// The options' help, one line each (the name and value, then the
// description), -h and --help last.
QString OptionHelp(const CommandOptions& declared);
