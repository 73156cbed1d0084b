/*
 * Turns a GlobalVariables into a results file made of fixed sections. The constructor converts
 * every value into text lines grouped in steps 1 to 21. BytesThroughStep joins the lines of steps
 * 1 to n in step order, each encoded as Windows-1252 and ended with CR LF, so a test can cut a
 * file after any step. Numbers go through PrintedNumberText, text is wrapped in double quotes, and
 * ZonedLine places several values on one line in 14-character zones. WriteFileBytes reports a
 * failed open or short write as a test failure.
 */
#include "support/ResultsFileWriter.h"

#include <QFile>

#include <memory>

#include <gtest/gtest.h>

#include "base/GlobalVariables.h"
#include "base/NumberText.h"
#include "base/Windows1252.h"

namespace {

constexpr int kZoneWidth = 14;

// The cells of one company; a company beyond the record's room has zeros, so
// that files with such counts can be written too.
struct CompanyCells {
    const ResultsRecord& results;
    const DecisionRecord& decisions;
    int index;
};

// A company that fails the index check reads from one shared, default-constructed GlobalVariables
// at index 0, so files that count more companies than the record holds can still be written.
CompanyCells CellsOf(const GlobalVariables& values, int company) {
    // Static, so it is built once on first use and the references returned into it stay valid
    // after this function returns.
    static const auto zeros = std::make_unique<GlobalVariables>();
    if (BoundedArray<double, 13>::InBounds(company)) {
        return {values.Results, values.Decisions, company};
    }
    return {zeros->Results, zeros->Decisions, 0};
}

}  // namespace

QString ResultsFileWriter::NumberField(double value) {
    return PrintedNumberText(value);
}

QString ResultsFileWriter::QuotedField(const QString& text) {
    return QLatin1Char('"') + text + QLatin1Char('"');
}

QString ResultsFileWriter::ZonedLine(const QStringList& fields) {
    QString line;
    for (const QString& field : fields) {
        if (!line.isEmpty()) {
            // The next zone starts at the multiple of 14 just past the current length, so fields
            // are always separated by at least one space. A 5-character field is padded to 14, and
            // one of exactly 14 characters is padded to 28.
            const qsizetype zoneStart = (line.size() / kZoneWidth + 1) * kZoneWidth;
            line += QString(zoneStart - line.size(), QLatin1Char(' '));
        }
        line += field;
    }
    return line;
}

ResultsFileWriter::ResultsFileWriter(const GlobalVariables& values, std::int16_t company) {
    const SessionState& session = values.Session;
    const ResultsRecord& industry = values.Results;
    auto number = [](double value) { return NumberField(value); };

    steps_[1] << session.Industry;
    steps_[2] << ZonedLine({number(session.Period), number(session.CompanyCount)});
    // Steps 3 and 6 use only the team company's own cells.
    const CompanyCells team = CellsOf(values, company);
    for (int i = 1; i <= 70; ++i) {
        steps_[3] << number(team.results.CompanyResults(i, team.index));
    }
    for (int s = 1; s <= 5; ++s) {
        for (int i = 1; i <= 50; ++i) {
            steps_[3] << number(team.results.SbuResults(i, s, team.index));
        }
    }
    for (int line = 1; line <= 4; ++line) {
        steps_[4] << QuotedField(industry.NewsLines(line));
    }
    steps_[5] << QuotedField(QStringLiteral("Decision File Follows"));
    for (int i = 1; i <= 14; ++i) {
        steps_[6] << number(team.decisions.CorpDecisions(i, team.index));
    }
    for (int s = 1; s <= 5; ++s) {
        for (int i = 1; i <= 15; ++i) {
            steps_[6] << number(team.decisions.SbuDecisions(i, s, team.index));
        }
    }
    steps_[7] << QuotedField(QStringLiteral("Parameter Section Follows"));
    for (int i = 1; i <= 80; ++i) {
        steps_[8] << number(industry.Parameters(i));
    }
    for (int r = 1; r <= 6; ++r) {
        for (int p = 1; p <= 16; ++p) {
            steps_[9] << number(industry.EconomicIndices(p, r));
        }
    }
    for (int ratio = 1; ratio <= 9; ++ratio) {
        const Value& value = industry.IndustryRatios(ratio);
        // A ratio holding text is written quoted, and a numeric one as a number.
        steps_[10] << (value.IsText() ? QuotedField(value.Text()) : number(value.Number()));
    }
    steps_[11] << QuotedField(QStringLiteral("Market Research Info Follows"));
    for (int t = 1; t <= 4; ++t) {
        steps_[12] << ZonedLine(
            {number(industry.IndustrySalesPersons(t)), number(industry.IndustryServicePersons(t)),
             number(industry.IndustryMarketing(t)), number(industry.IndustryOpsTechnology(t)),
             number(industry.IndustryNewProductResearch(t))});
        steps_[12] << ZonedLine(
            {number(industry.IndustryUnitSales(t)), number(industry.IndustryCapacity(t)),
             number(industry.SbuTypeFirmCount(t)), number(industry.IndustryDefectiveGoods(t))});
    }
    // Steps 13 to 18 and 20 gain one group of lines per company, up to CompanyCount. Each <<
    // appends a whole line, so every company adds three lines to step 13 and four to step 14.
    for (int company = 1; company <= session.CompanyCount; ++company) {
        const CompanyCells cells = CellsOf(values, company);
        const ResultsRecord& r = cells.results;
        const DecisionRecord& d = cells.decisions;
        const int c = cells.index;
        steps_[13] << number(r.CompanyResults(48, c)) << number(r.CompanyResults(36, c))
                   << number(r.CompanyResults(37, c));
        steps_[14] << number(r.CompanyResults(36, c)) << number(r.CompanyResults(37, c))
                   << number(d.CorpDecisions(7, c)) << number(d.CorpDecisions(8, c));
        for (int s = 1; s <= 4; ++s) {
            steps_[15] << number(r.SbuResults(6, s, c));
        }
        steps_[16] << number(r.CompanyResults(27, c)) << number(r.CompanyResults(17, c))
                   << number(r.SbuResults(2, 5, c));
        // Steps 17 and 18 are filled in the same loop but kept separate, so the file lists every
        // company's step-17 lines before any step-18 line.
        for (int s = 1; s <= 4; ++s) {
            steps_[17] << number(d.SbuDecisions(1, s, c));
            steps_[18] << ZonedLine(
                {number(d.SbuDecisions(11, s, c)), number(d.SbuDecisions(13, s, c))});
        }
        steps_[20] << number(r.CompanyResults(18, c)) << number(r.CompanyResults(28, c))
                   << number(d.CorpDecisions(9, c)) << number(d.CorpDecisions(10, c))
                   << number(d.CorpDecisions(14, c)) << number(d.CorpDecisions(8, c));
    }
    // Step 19 is filled after the company loop, but it is still written before step 20, because
    // output follows step numbers and not the order steps were filled.
    steps_[19] << ZonedLine(
        {number(industry.IndustryAvgTurnover), number(industry.IndustryAvgHrBudget)});
    steps_[21] << QuotedField(session.IncidentLetters);
}

QByteArray ResultsFileWriter::BytesThroughStep(int lastStep) const {
    QByteArray bytes;
    for (int step = 1; step <= lastStep; ++step) {
        // For example, lastStep 2 gives the industry line followed by the zoned period and
        // company-count line.
        for (const QString& line : steps_.at(step)) {
            bytes += EncodeWindows1252(line) + "\r\n";
        }
    }
    return bytes;
}

void ResultsFileWriter::Write(const QString& path) const {
    WriteFileBytes(path, Bytes());
}

void WriteFileBytes(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    // ASSERT returns only from this function, so a failed open skips the write; the test is marked
    // failed and the caller goes on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    ASSERT_EQ(file.write(bytes), bytes.size()) << path.toStdString();
}
