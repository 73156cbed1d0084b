/*
 * Builds one company's decisions with values of varied width and sign for printout tests.
 */
#include "SampleDecisions.h"

std::unique_ptr<GlobalVariables> SampleDecisions() {
    auto globals = std::make_unique<GlobalVariables>();
    SessionState& session = globals->Session;
    session.Industry = QStringLiteral("B");
    session.Period = 2;
    session.CompanyNo = 3;
    DecisionRecord& record = globals->Decisions;
    record.CompanyNames(3) = QStringLiteral("Acme Widgets");
    for (int i = 1; i <= Corp::Count; ++i) {
        record.CorpDecisions(i, 3) = i * 10.5;
    }
    // Set after the loop so that it overrides that slot's multiple of 10.5.
    record.CorpDecisions(Corp::BankLoan, 3) = 123456789;
    for (int s = 1; s <= Sbu::ScreenSlots; ++s) {
        for (int i = 1; i <= Sbu::Count; ++i) {
            // For example, i = 1 and s = 2 give (1 − 7) × 2 × 1.25 = −15.
            record.SbuDecisions(i, s, 3) = (i - 7) * s * 1.25;
        }
    }
    return globals;
}
