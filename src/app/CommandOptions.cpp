/*
 * Sets up a QCommandLineParser from a command's declared options and checks the parsed arguments
 * against those declarations. It also builds the usage line and the help table from the same
 * declarations. Parsing ends in one of three outcomes: help, a refusal with its reason, or a map
 * from each given option's name to its value.
 */
#include "app/CommandOptions.h"

#include <QCommandLineParser>

#include <algorithm>
#include <utility>

namespace {

// A one-letter name gets one dash and a longer name gets two: "o" becomes "-o" and "folder"
// becomes "--folder".
QString Dashed(const QString& name) {
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

QString Shown(const CommandOption& option) {
    return option.valueName.isEmpty() ? Dashed(option.name)
                                      : Dashed(option.name) + QLatin1Char(' ') + option.valueName;
}

// An unknown option is reported by its first name with its dashes; any other parse error keeps the
// parser's own text.
QString RefusalOf(const QCommandLineParser& parser) {
    const QStringList unknown = parser.unknownOptionNames();
    if (!unknown.isEmpty()) {
        return QStringLiteral("unknown option %1").arg(Dashed(unknown.first()));
    }
    return parser.errorText();
}

}  // namespace

ParsedOptions ParseCommandOptions(const QStringList& arguments, const CommandOptions& declared) {
    QCommandLineParser parser;
    // -folder is --folder, as Qt's own options take one dash or two.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    // Help is added before the declared options and answers to both -h and --help.
    const QCommandLineOption help(QStringList{QStringLiteral("h"), QStringLiteral("help")});
    parser.addOption(help);
    for (const CommandOption& option : declared) {
        parser.addOption(QCommandLineOption(option.name, option.description, option.valueName));
    }
    // The parser skips the first argument, the program's name.
    if (!parser.parse(QStringList{QString()} + arguments)) {
        return {ParsedOptions::Outcome::Refused, {}, RefusalOf(parser)};
    }
    if (parser.isSet(help)) {
        return {ParsedOptions::Outcome::Help, {}, {}};
    }
    // Stray words are refused, and only the first one is named.
    if (!parser.positionalArguments().isEmpty()) {
        return {ParsedOptions::Outcome::Refused,
                {},
                QStringLiteral("unexpected argument %1").arg(parser.positionalArguments().first())};
    }
    // optionNames lists an option once for each time it appears, so the count below catches
    // repeats.
    const QStringList given = parser.optionNames();
    ParsedOptions parsed{ParsedOptions::Outcome::Run, {}, {}};
    for (const CommandOption& option : declared) {
        const qsizetype times = given.count(option.name);
        QString problem;
        // Checks go in declaration order and the first problem wins. Within one option, a repeat
        // is reported before a missing option, which is reported before an empty value; for
        // example, a required --folder given twice gives "--folder is given more than once".
        if (times > 1) {
            problem = QStringLiteral("%1 is given more than once").arg(Dashed(option.name));
        } else if (times == 0 && option.required) {
            problem = QStringLiteral("%1 is missing").arg(Dashed(option.name));
        } else if (times == 1 && !option.valueName.isEmpty() &&
                   parser.value(option.name).isEmpty()) {
            problem = QStringLiteral("%1 needs a value").arg(Dashed(option.name));
        }
        if (!problem.isEmpty()) {
            return {ParsedOptions::Outcome::Refused, {}, problem};
        }
        // Optional options that were not given stay out of the values, so run functions must test
        // whether a name is present.
        if (times == 1) {
            parsed.values.insert(option.name, parser.value(option.name));
        }
    }
    return parsed;
}

QString UsageLine(const CommandOptions& declared) {
    QStringList parts;
    for (const CommandOption& option : declared) {
        // Required options are shown bare and optional ones in brackets, for example "--folder DIR
        // [--output KIND]".
        parts << (option.required ? Shown(option)
                                  : QLatin1Char('[') + Shown(option) + QLatin1Char(']'));
    }
    return parts.join(QLatin1Char(' '));
}

QString OptionHelp(const CommandOptions& declared) {
    QList<std::pair<QString, QString>> lines;
    for (const CommandOption& option : declared) {
        lines.append({Shown(option), option.description});
    }
    lines.append({QStringLiteral("-h, --help"), QStringLiteral("shows this help")});
    // width is the longest shown form. Padding every form to width + 2 lines up each description
    // two spaces past the longest one, and the help line always comes last.
    qsizetype width = 0;
    for (const auto& [shown, description] : lines) {
        width = std::max(width, shown.size());
    }
    QString help;
    for (const auto& [shown, description] : lines) {
        help +=
            QStringLiteral("  ") + shown.leftJustified(width + 2) + description + QLatin1Char('\n');
    }
    return help;
}
