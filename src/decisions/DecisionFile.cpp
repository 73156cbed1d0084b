/*
 * Writes and reads a company's decision file. The file holds an industry line, a
 * period-and-company line, one number per line for the corporate cells and then the SBU cells, and
 * the quoted company name, all in CRLF lines. Writing builds the bytes, replaces the file whole
 * and records its stamp in DecisionFilesSeen. Reading takes the bytes into memory, stamps them,
 * parses them through DecisionFileReader and records the stamp only after parsing succeeds. A file
 * that ends early is reported with the expected line count.
 */
#include "decisions/DecisionFile.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>

#include <algorithm>

#include "base/FileStamp.h"
#include "base/GlobalVariables.h"
#include "base/ItemReader.h"
#include "base/NumberText.h"
#include "base/OutputFile.h"
#include "base/SystemErrors.h"
#include "base/TeamFiles.h"
#include "base/Windows1252.h"
#include "decisions/CompanyName.h"

namespace {

constexpr int kPrintZoneWidth = 14;
constexpr int kDecisionFileLines = 77;
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

// A decision file is about 1 KB; reading stops well beyond that. Text where a
// number belongs is a damaged file: read as 0, the next Save would write it.
constexpr ItemRules kDecisionFileRules{64 * 1024, TextInNumberField::IsTypeMismatch};

// Items separated by "," in a print statement: each starts at the next zone.
QByteArray ZonedLine(const QStringList& items) {
    QByteArray line;
    for (const QString& item : items) {
        if (!line.isEmpty()) {
            // For example, after "2" (size 1) the next item starts at column 14; after an item of
            // 14 characters it starts at 28, so an item that fills a zone is followed by a whole
            // blank zone.
            const qsizetype zoneStart = (line.size() / kPrintZoneWidth + 1) * kPrintZoneWidth;
            line.append(QByteArray(zoneStart - line.size(), ' '));
        }
        line.append(item.toLatin1());
    }
    return line + kLineEnd;
}

// The device's bytes up to limit; a failed read raises the system's error.
QByteArray ReadUpTo(QIODevice& device, qint64 limit, const QString& path) {
    QByteArray bytes;
    char chunk[4096];
    while (bytes.size() < limit) {
        // The error code is cleared before each read, so a failure reports this read's error and
        // not one left from before.
        SetLastErrorCode(0);
        const qint64 read =
            device.read(chunk, std::min<qint64>(sizeof chunk, limit - bytes.size()));
        if (read < 0) {
            throw FailureFromLastError(path);
        }
        if (read == 0) {
            break;
        }
        bytes.append(chunk, read);
    }
    return bytes;
}

QByteArray NumberLine(double value) {
    return PrintedNumberText(value).toLatin1() + kLineEnd;
}

// The header is checked whole before it reaches the session: its letter and
// numbers name the files that Save writes later, and the screens offer only
// the values the configuration screen does. The cells of the record keep
// whatever was read before a failure.
class DecisionFileReader {
public:
    DecisionFileReader(GlobalVariables& globals, std::int16_t& company, QIODevice& device,
                       const QString& path)
        : globals_(globals),
          company_(company),
          reader_(device, path, kDecisionFileRules),
          path_(QDir::toNativeSeparators(path)) {}

    void Read() {
        const QString industry = reader_.ReadText();
        if (!IsIndustryLetter(industry)) {
            throw Failure(FailureNumber::TypeMismatch,
                          QStringLiteral("The decision file %1 is damaged: its industry is not a "
                                         "letter from A to Z without O.")
                              .arg(path_));
        }
        const std::int16_t period = reader_.ReadInteger16();
        const std::int16_t company = reader_.ReadInteger16();
        if (!IsSessionPeriod(period) || !IsOfferedCompany(company)) {
            throw Failure(FailureNumber::SubscriptOutOfRange,
                          QStringLiteral("Subscript out of range: the decision file %1 is for "
                                         "period %2 of company %3; periods run from 1 to %4, "
                                         "companies from 1 to %5.")
                              .arg(path_)
                              .arg(period)
                              .arg(company)
                              .arg(kLastIndexPeriod)
                              .arg(kLastCompany));
        }
        // Session and company change only after all three header items pass; the cells that follow
        // can still fail part way through.
        globals_.Session.Industry = industry;
        globals_.Session.Period = period;
        company_ = company;
        ReadCells(company);
    }

private:
    // The cells are read in the order that DecisionFileBytes writes them: the corporate cells,
    // then each screen slot's SBU cells, then the name. A change to one order needs the same
    // change to the other.
    void ReadCells(std::int16_t n) {
        DecisionRecord& record = globals_.Decisions;
        for (int i = 1; i <= Corp::Count; ++i) {
            record.CorpDecisions(i, n) = reader_.ReadNumber();
        }
        for (int s = 1; s <= Sbu::ScreenSlots; ++s) {
            for (int i = 1; i <= Sbu::Count; ++i) {
                record.SbuDecisions(i, s, n) = reader_.ReadNumber();
            }
        }
        const QString name = reader_.ReadText();
        // A refused name is never stored, so CompanyNames keeps its earlier value while the
        // numbers just read stay in place.
        if (!IsCompanyName(name)) {
            throw Failure(FailureNumber::TypeMismatch,
                          QStringLiteral("Type mismatch: line %1 of the decision file %2 is not a "
                                         "company name of up to %3 characters without double "
                                         "quotes or control characters")
                              .arg(reader_.ItemLine())
                              .arg(path_)
                              .arg(kCompanyNameLength));
        }
        record.CompanyNames(n) = name;
    }

    GlobalVariables& globals_;
    // Refers to the caller's company variable, which Read overwrites with the company number
    // stored in the file.
    std::int16_t& company_;
    ItemReader reader_;
    const QString path_;
};

}  // namespace

QByteArray DecisionFileBytes(const GlobalVariables& globals, std::int16_t company) {
    const DecisionRecord& record = globals.Decisions;
    QByteArray bytes = EncodeWindows1252(globals.Session.Industry) + kLineEnd;
    bytes += ZonedLine({PrintedNumberText(globals.Session.Period), PrintedNumberText(company)});
    for (int i = 1; i <= Corp::Count; ++i) {
        bytes += NumberLine(record.CorpDecisions(i, company));
    }
    for (int s = 1; s <= Sbu::ScreenSlots; ++s) {
        for (int i = 1; i <= Sbu::Count; ++i) {
            bytes += NumberLine(record.SbuDecisions(i, s, company));
        }
    }
    // The name goes between double quotes, which is why CompanyName refuses a quote inside it.
    bytes += '"' + EncodeWindows1252(record.CompanyNames(company)) + '"' + kLineEnd;
    return bytes;
}

void WriteDecisionFile(GlobalVariables& globals, std::int16_t company) {
    const QByteArray bytes = DecisionFileBytes(globals, company);
    const QString path = DecisionFile(globals.Session, company);
    // The stamp is taken only once the replacement returns, from the bytes written and the file's
    // modification time, so ReplaceChangedFileQuestion then treats this file as seen.
    ReplaceFileWhole(path, bytes, SyncToDisk::Yes);
    const QDateTime written = QFileInfo(path).lastModified();
    SeenDecisionFiles& seen = globals.DecisionFilesSeen;
    seen.lastSeen[path] = StampOfBytes(bytes, written, bytes.size());
    seen.lastSaved = path;
    seen.lastSavedAt = written;
}

void ReadDecisionFile(GlobalVariables& globals, std::int16_t& company) {
    const QString path = DecisionFile(globals.Session, company);
    const std::unique_ptr<QFile> file = OpenTeamFileForReading(path);
    // Read whole first, so that what the run saw of the file is the very
    // bytes that it read.
    QByteArray bytes = ReadUpTo(*file, kDecisionFileRules.byteLimit, path);
    const FileStamp stamp =
        StampOfBytes(bytes, file->fileTime(QFileDevice::FileModificationTime), file->size());
    // Parsing runs over a buffer of the bytes already read, so the file is read only once.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);
    ReadDecisionItems(globals, company, buffer, path);
    // This is reached only when parsing succeeds; a damaged file is never marked as seen, so a
    // later Save over it asks first.
    globals.DecisionFilesSeen.lastSeen[path] = stamp;
}

void ReadDecisionItems(GlobalVariables& globals, std::int16_t& company, QIODevice& device,
                       const QString& path) {
    try {
        DecisionFileReader(globals, company, device, path).Read();
    } catch (const Failure& failure) {
        // Other failures pass through unchanged; only end-of-file is reworded, to name the file
        // and the 77 lines expected.
        if (failure.Number() != FailureNumber::InputPastEndOfFile) {
            throw;
        }
        throw Failure(FailureNumber::InputPastEndOfFile,
                      QStringLiteral("Input past end of file: the decision file %1 ends before "
                                     "its %2 lines are read")
                          .arg(QDir::toNativeSeparators(path))
                          .arg(kDecisionFileLines));
    }
}

void SetPeriodOneDefaults(GlobalVariables& globals) {
    const int companies = CompaniesInRecords(globals.Session);
    for (int c = 1; c <= companies; ++c) {
        // Only these two corporate cells are set; every other cell keeps what it held.
        globals.Decisions.CorpDecisions(Corp::IncidentResponse, c) = 0;
        globals.Decisions.CorpDecisions(Corp::MarketResearchBudget, c) = 31;
    }
}
