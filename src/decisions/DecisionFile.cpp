#include "decisions/DecisionFile.h"

#include <QDir>

#include "base/GlobalVariables.h"
#include "base/ItemReader.h"
#include "base/NumberText.h"
#include "base/OutputFile.h"
#include "base/TeamFiles.h"
#include "base/Windows1252.h"

namespace {

constexpr int kPrintZoneWidth = 14;
const QByteArray kLineEnd = QByteArrayLiteral("\r\n");

// Items separated by "," in a print statement: each starts at the next zone.
QByteArray ZonedLine(const QStringList& items) {
    QByteArray line;
    for (const QString& item : items) {
        if (!line.isEmpty()) {
            const qsizetype zoneStart = (line.size() / kPrintZoneWidth + 1) * kPrintZoneWidth;
            line.append(QByteArray(zoneStart - line.size(), ' '));
        }
        line.append(item.toLatin1());
    }
    return line + kLineEnd;
}

QByteArray NumberLine(double value) {
    return PrintedNumberText(value).toLatin1() + kLineEnd;
}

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
    bytes += '"' + EncodeWindows1252(record.CompanyNames(company)) + '"' + kLineEnd;
    return bytes;
}

void WriteDecisionFile(GlobalVariables& globals, std::int16_t company) {
    const QByteArray bytes = DecisionFileBytes(globals, company);
    ReplaceFileWhole(DecisionFile(globals.Session, company), bytes, SyncToDisk::Yes);
}

void ReadDecisionFile(GlobalVariables& globals, std::int16_t& company) {
    const QString path = DecisionFile(globals.Session, company);
    const std::unique_ptr<QFile> file = OpenTeamFileForReading(path);
    ReadDecisionItems(globals, company, *file, path);
}

void ReadDecisionItems(GlobalVariables& globals, std::int16_t& company, QIODevice& device,
                       const QString& path) {
    ItemReader reader(device, path);
    const QString industry = reader.ReadText();
    // The letter names the files that Save writes later: nothing else may get there.
    if (!IsIndustryLetter(industry)) {
        throw Failure(FailureNumber::TypeMismatch,
                      QStringLiteral("The decision file %1 is damaged: its industry is not a "
                                     "letter from A to Z.")
                          .arg(QDir::toNativeSeparators(path)));
    }
    globals.Session.Industry = industry;
    globals.Session.Period = reader.ReadInteger16();
    company = reader.ReadInteger16();
    const std::int16_t n = company;
    DecisionRecord& record = globals.Decisions;
    for (int i = 1; i <= Corp::Count; ++i) {
        record.CorpDecisions(i, n) = reader.ReadNumber();
    }
    for (int s = 1; s <= Sbu::ScreenSlots; ++s) {
        for (int i = 1; i <= Sbu::Count; ++i) {
            record.SbuDecisions(i, s, n) = reader.ReadNumber();
        }
    }
    record.CompanyNames(n) = reader.ReadText();
}

void SetPeriodOneDefaults(GlobalVariables& globals) {
    const int companies = CompaniesInRecords(globals.Session);
    for (int c = 1; c <= companies; ++c) {
        globals.Decisions.CorpDecisions(Corp::IncidentResponse, c) = 0;
        globals.Decisions.CorpDecisions(Corp::MarketResearchBudget, c) = 31;
    }
}
