#include "app/CommandLine.h"

#include <cstdio>

#include "app/RecapCommand.h"
#include "app/ReportCommand.h"
#include "base/ErrorMessages.h"
#include "base/Failure.h"
#include "base/SessionState.h"
#include "printing/TextFileDestination.h"

namespace {

const QString kProgramName = QStringLiteral("brav4student");

struct Command {
    const char* name;
    QString usage;  // the arguments after the name
    const char* summary;
    int (*run)(const QStringList& arguments, CommandStreams& streams,
               DestinationFactory destinationFor);
};

const Command kCommands[] = {
    {"recap", RecapCommandUsage(),
     "Prints the team's decision recap from its decision file in DIR: to FILE as PDF "
     "(.pdf) or text (.txt), or to the system printer without --output.",
     RunRecapCommand},
    {"report", ReportCommandUsage(),
     "Prints the team's period report from the results file in DIR (and the company name "
     "from its decision file when there is one): to FILE as PDF (.pdf) or text (.txt), or "
     "to the system printer without --output.",
     RunReportCommand},
};

void WriteHelp(QTextStream& out) {
    out << "usage: " << kProgramName << " [COMMAND OPTIONS...]\n"
        << "Without a command, starts the program's screens.\n\nCommands:\n";
    for (const Command& command : kCommands) {
        out << "  " << command.name << ' ' << command.usage << "\n      " << command.summary
            << '\n';
    }
    out << "\nOptions:\n"
        << "  --help     shows this help\n"
        << "  --version  shows the program's version\n\n"
        << "Exit status: 0 done, 1 failed (the error message on standard error), "
           "2 bad arguments.\n";
}

std::optional<std::int16_t> SessionNumber(const QString& text) {
    bool ok = false;
    const int number = text.toInt(&ok);
    if (!ok || number < 1 || number > 12) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(number);
}

void WriteOut(std::FILE* file, const QString& text) {
    if (!text.isEmpty()) {
        const QByteArray bytes = text.toLocal8Bit();
        std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), file);
    }
}

bool IsPrintFileName(const QString& path) {
    return path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive) ||
           path.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive);
}

}  // namespace

std::optional<TeamPrintOptions> ParseTeamPrintOptions(const QStringList& arguments,
                                                      QString& error) {
    QString folder, industry, period, company, output;
    const struct {
        QString name;
        QString* value;
    } known[] = {{QStringLiteral("--folder"), &folder},
                 {QStringLiteral("--industry"), &industry},
                 {QStringLiteral("--period"), &period},
                 {QStringLiteral("--company"), &company},
                 {QStringLiteral("--output"), &output}};
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        const QString& argument = arguments[at];
        const qsizetype equals = argument.indexOf(QLatin1Char('='));
        const QString name = equals < 0 ? argument : argument.left(equals);
        QString* target = nullptr;
        for (const auto& option : known) {
            if (option.name == name) {
                target = option.value;
            }
        }
        if (target == nullptr) {
            error = QStringLiteral("unknown argument %1").arg(argument);
            return std::nullopt;
        }
        if (equals >= 0) {
            *target = argument.mid(equals + 1);
        } else if (at + 1 < arguments.size()) {
            *target = arguments[++at];
        } else {
            error = QStringLiteral("%1 needs a value").arg(name);
            return std::nullopt;
        }
    }

    TeamPrintOptions options;
    if (folder.isEmpty()) {
        error = QStringLiteral("--folder is missing");
        return std::nullopt;
    }
    options.folder = folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
    options.industry = industry.toUpper();
    if (!IsIndustryLetter(options.industry)) {
        error = QStringLiteral("--industry must be one letter from A to Z");
        return std::nullopt;
    }
    const std::optional<std::int16_t> periodNumber = SessionNumber(period);
    const std::optional<std::int16_t> companyNumber = SessionNumber(company);
    if (!periodNumber || !companyNumber) {
        error = QStringLiteral("--period and --company must be whole numbers from 1 to 12");
        return std::nullopt;
    }
    options.period = *periodNumber;
    options.company = *companyNumber;
    if (!output.isNull() && !IsPrintFileName(output)) {
        error = QStringLiteral("--output must name a .pdf or a .txt file");
        return std::nullopt;
    }
    options.output = output;
    return options;
}

std::unique_ptr<PrintDestination> TextDestinationFor(const QString& output) {
    if (!output.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive)) {
        throw Failure(FailureNumber::DeviceUnavailable,
                      QStringLiteral("%1 needs brav4student-screens")
                          .arg(output.isEmpty() ? QStringLiteral("The system printer") : output));
    }
    return std::make_unique<TextFileDestination>(output);
}

int UsageError(CommandStreams& streams, const QString& reason, const QString& usage) {
    streams.err << kProgramName << ": " << reason << '\n' << usage << '\n';
    return kExitUsage;
}

void WriteFailure(CommandStreams& streams, const Failure& failure) {
    const MessageBox box = ErrorMessageFor(failure.Number(), failure.Description());
    streams.err << box.title << '\n';
    for (const QString& line : box.text.split(kLineBreak)) {
        streams.err << line << '\n';
    }
}

int RunCommand(const QStringList& arguments, CommandStreams& streams,
               DestinationFactory destinationFor) {
    const QString first = arguments.value(0);
    if (first == QLatin1String("--help") || first == QLatin1String("-h")) {
        WriteHelp(streams.out);
        return kExitSuccess;
    }
    if (first == QLatin1String("--version")) {
        streams.out << kProgramName << ' ' << BRAV4STUDENT_VERSION << '\n';
        return kExitSuccess;
    }
    for (const Command& command : kCommands) {
        if (first == QLatin1String(command.name)) {
            return command.run(arguments.mid(1), streams, destinationFor);
        }
    }
    streams.err << kProgramName << ": unknown command " << first << '\n'
                << "usage: " << kProgramName << " [COMMAND OPTIONS...]; see " << kProgramName
                << " --help\n";
    return kExitUsage;
}

namespace {

// The report command's arguments once it has taken its --copies options out;
// empty when a --copies lacks its value.
std::optional<QStringList> WithoutCopies(QStringList arguments) {
    for (qsizetype at = 0; at < arguments.size(); ++at) {
        if (arguments[at] == QLatin1String("--copies")) {
            if (at + 1 >= arguments.size()) {
                return std::nullopt;
            }
            arguments.removeAt(at + 1);
            arguments.removeAt(at--);
        } else if (arguments[at].startsWith(QLatin1String("--copies="))) {
            arguments.removeAt(at--);
        }
    }
    return arguments;
}

}  // namespace

bool DrawsPages(const QStringList& arguments) {
    const QString command = arguments.value(0);
    std::optional<QStringList> options = arguments.mid(1);
    if (command == QLatin1String("report")) {
        options = WithoutCopies(*options);
    } else if (command != QLatin1String("recap")) {
        return false;
    }
    QString error;
    const std::optional<TeamPrintOptions> parsed =
        options ? ParseTeamPrintOptions(*options, error) : std::nullopt;
    return parsed && (parsed->output.isEmpty() ||
                      parsed->output.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive));
}

QStringList ProgramArguments(int argc, char** argv) {
    QStringList arguments;
    for (int at = 1; at < argc; ++at) {
        arguments << QString::fromLocal8Bit(argv[at]);
    }
    return arguments;
}

bool NeedsQtCoreOnly(const QStringList& arguments) {
    const bool screens =
        arguments.isEmpty() ||
        (arguments.size() == 1 && arguments[0] == QLatin1String(kExitAfterFirstPaintOption));
    return !screens && !DrawsPages(arguments);
}

int RunApplicationCommand(const QStringList& arguments, DestinationFactory destinationFor) {
    // The streams fill strings written out at the end: most runs write
    // nothing, and a stream on a standard file costs more to set up.
    QString outText;
    QString errText;
    QTextStream out(&outText);
    QTextStream err(&errText);
    CommandStreams streams{out, err};
    const int status = RunCommand(arguments, streams, destinationFor);
    out.flush();
    err.flush();
    WriteOut(stdout, outText);
    WriteOut(stderr, errText);
    return status;
}
