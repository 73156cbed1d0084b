/*
 * The corporate decisions screen: fourteen decision boxes in the screen's row order, the company
 * number and name, the incident list that bounds the incident response, and buttons for defaults
 * or last period's decisions, verification and moving on. The constructor builds the widgets,
 * wires their handlers, sets the tab order and then loads the session. Loading fills the incident
 * list, shows the defaults or last-period button by period and, when correcting, refills the boxes
 * from the decision record. Verify and NEXT both go through the member ValidateCorpDecisions,
 * which passes the boxes to the shared validator and shows its rewritten texts and any failure.
 * NEXT then writes the values and company name into the record and hands over to the SBU screen.
 */
#include "decisions/ui/FrmDecision1.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

#include "base/Dialogs.h"
#include "base/Failure.h"
#include "base/GlobalVariables.h"
#include "base/NumberText.h"
#include "base/ReportErrorHandler.h"
#include "base/ui/AppContext.h"
#include "base/ui/ScreenApplication.h"
#include "base/ui/ScreenColours.h"
#include "base/ui/ScreenLayout.h"
#include "base/ui/Screens.h"
#include "base/ui/SpokenNames.h"
#include "decisions/CompanyName.h"
#include "decisions/DecisionFile.h"
#include "decisions/IncidentMaxima.h"
#include "decisions/ValidateCorpDecisions.h"
#include "decisions/ui/DecisionBox.h"
#include "decisions/ui/FrmDecision2.h"
#include "decisions/ui/LastPeriodHint.h"
#include "decisions/ui/QuestionText.h"

namespace {

// One screen row: its top in twips, its question, the record index of its box and the most
// characters that box accepts.
struct Row {
    int top;
    QuestionText question;
    int box;
    int longestEntry;
};

// The rows from the top; rows 10 to 14 hold the boxes out of index order. The
// texts are the system's own, "comany" included: students match them with
// their manual, and the tests pin them.
constexpr std::array<Row, Corp::Count> kRows{{
    {1200, {" 1. Bank Loan ($000's)", ""}, Corp::BankLoan, 6},
    {1560, {" 2. Stock sold/Redeemed ($000's)", ""}, Corp::StockSold, 6},
    {1920, {" 3. Bonds Issued ($000's)", ""}, Corp::BondsIssued, 6},
    {2280, {" 4. Dividends  Declared ", "(in even $000's; NO DECIMAL)"}, Corp::Dividends, 4},
    {2640, {" 5. Investment Type ", "(1 = CD; 2 = Corp Note)"}, Corp::InvestmentType, 1},
    {3000, {" 6. Investment Amount  ($000's)", ""}, Corp::InvestmentAmount, 6},
    {3360, {" 7. Advertise for sale, our SBU#", ""}, Corp::SbuAdvertisedForSale, 1},
    {3720, {" 8. Advertise that we want to buy a SBU #", ""}, Corp::SbuTypeWanted, 1},
    {4080, {" 9. Sell an SBU to Co#", ""}, Corp::SellToCompany, 2},
    {4440, {"10. We are selling to this comany Our SBU #", ""}, Corp::SbuBeingSold, 1},
    {4800, {"11. The Agreed on Selling Price  ($000's)", ""}, Corp::SellingPrice, 5},
    {5160, {"12. Buy Venture # ", "(5 - 12)"}, Corp::VentureBought, 2},
    {5520, {"13. Market Research  ", "($0 to $31[000])"}, Corp::MarketResearchBudget, 2},
    {5880, {"14. Incident Response ", "- Check Manual for Maximum AMT"}, Corp::IncidentResponse, 3},
}};

// Only called with Corp::IncidentResponse, which kRows holds, so the search finds a row.
const Row& RowOf(int box) {
    return *std::find_if(kRows.begin(), kRows.end(),
                         [box](const Row& row) { return row.box == box; });
}

// The desktop's colour for a label of its own default look.
QColor SystemLabelColour() {
    return QApplication::palette().color(QPalette::Button);
}

}  // namespace

// The steps run in this order because Load calls OnIncidentClick and OnCompanyClick, which need
// the lists, boxes, hints and labels built before it; the company list then takes the first focus.
FrmDecision1::FrmDecision1(AppContext& context)
    : ScreenWindow({.name = CorporateScreen::kScreen,
                    .caption = QStringLiteral("Corporate Decisions "),
                    .widthTwips = 5952,
                    .heightTwips = 8232,
                    .background = kScreenGrey}),
      context_(context) {
    AddCompanyRows();
    AddDecisionRows();
    AddIncidentRow();
    AddButtons();
    ConnectHandlers();
    SetTabOrder();
    Load();
    cboCN_->setFocus();
}

// The title, and the company's number and name under it.
void FrmDecision1::AddCompanyRows() {
    AddLabel(*this, CorporateScreen::kTitle, QRect(120, 120, 5775, 255),
             QStringLiteral("CORPORATE DECISIONS"), {.background = kPink, .centred = true});
    // The dashed arrows run to the label's right edge and are cut there.
    QLabel* companyNumber = AddLabel(
        *this, CorporateScreen::kCompanyLabel, QRect(120, 480, 4335, 255),
        QStringLiteral("Company Number "
                       "----------------------------------------------------------------->"),
        {.background = kCream});
    cboCN_ = AddList(*this, CorporateScreen::kCompany, QRect(4560, 480, 1335, 315));
    TieLabel(*companyNumber, *cboCN_);
    QLabel* companyName =
        AddLabel(*this, CorporateScreen::kCompanyNameLabel, QRect(120, 840, 2895, 255),
                 QStringLiteral("Company Name ------------------------------------>"),
                 {.background = kCream});
    companyNumber->setWordWrap(false);
    companyName->setWordWrap(false);
    txtCName_ = new TypedBox(CorporateScreen::kCompanyName, QRect(3120, 840, 2775, 285),
                             kCompanyNameLength, this, CompanyNameRefusal);
    TieLabel(*companyName, *txtCName_);
    const QString nameRule =
        QStringLiteral("Up to %1 characters; no double quote (\")").arg(kCompanyNameLength);
    nameHint_ = new LastPeriodHint(*txtCName_, nameRule, nameRule);
}

// The fourteen questions, each with its box beside it.
void FrmDecision1::AddDecisionRows() {
    for (std::size_t row = 0; row < kRows.size(); ++row) {
        const Row& r = kRows[row];
        QLabel* question =
            AddLabel(*this, CorporateScreen::Question(static_cast<int>(row)),
                     QRect(120, r.top, 4335, 255), r.question.Label(), {.background = kCream});
        // Boxes and hints are indexed by r.box, the record index, not by the row, so
        // txtCorpDecisions_[i] matches record column i even for rows 10 to 14.
        DecisionBox* box = new DecisionBox(CorporateScreen::Decision(r.box),
                                           QRect(4560, r.top, 1335, 285), r.longestEntry, this);
        question->setBuddy(box);
        SetSpokenName(*box, r.question.SpokenSubject());
        lastPeriodHints_[r.box] = new LastPeriodHint(*box, QString(), r.question.SpokenHint());
        txtCorpDecisions_[r.box] = box;
    }
}

// The incident list, which bounds the incident response, and its maximum.
void FrmDecision1::AddIncidentRow() {
    QLabel* incidentAdvice =
        AddLabel(*this, CorporateScreen::kIncidentAdvice, QRect(120, 6240, 2900, 492),
                 QStringLiteral("  You must enter the correct incident here in order to energize "
                                "the entry box"),
                 {.background = SystemLabelColour(), .bordered = true, .centred = true});
    cboIncident_ = AddList(*this, CorporateScreen::kIncident, QRect(3000, 6240, 612, 288));
    TieLabel(*incidentAdvice, *cboIncident_);
    lblMaxValue_ = AddLabel(*this, CorporateScreen::kMaxValueLabel, QRect(3720, 6240, 612, 440),
                            QStringLiteral("Max Value>>"),
                            {.background = SystemLabelColour(), .bordered = true});
    lblMaxIncident_ = AddLabel(*this, CorporateScreen::kMaxIncident, QRect(4560, 6240, 612, 372),
                               QString(), {.background = SystemLabelColour(), .bordered = true});
}

void FrmDecision1::AddButtons() {
    cmdDefault_ = AddButton(*this, CorporateScreen::kDefaults, QRect(120, 6960, 2055, 375),
                            QStringLiteral("Click for Default Values"), std::nullopt, kOrange);
    cmdDefault_->setDefault(true);
    // In the defaults button's place and look; not the default button, so that
    // Enter in a box never replaces what was typed.
    cmdLastPeriod_ = AddButton(*this, CorporateScreen::kLastPeriod, QRect(120, 6960, 2055, 375),
                               QStringLiteral("Last Period's Decisions"), std::nullopt, kOrange);
    cmdVerify_ = AddButton(*this, CorporateScreen::kVerify, QRect(2280, 6960, 2175, 375),
                           QStringLiteral("Click for Verification Total >>"), std::nullopt, kPeach);
    txtVerify_ =
        AddResultBox(*this, CorporateScreen::kVerifyTotal, QRect(4560, 6960, 1335, 285), true);
    SetSpokenName(*txtVerify_, QStringLiteral("Verification total"));
    cmdBack_ =
        AddButton(*this, CorporateScreen::kBack, QRect(120, 7440, 2775, 375),
                  QStringLiteral("STOP and return to Menu"), BoldFont78(), SystemMenuColour());
    cmdEnterSBUDecisions_ =
        AddButton(*this, CorporateScreen::kNext, QRect(3000, 7440, 2775, 375),
                  QStringLiteral("NEXT (Enter SBU Decisions)"), BoldFont78(), SystemMenuColour());
}

void FrmDecision1::ConnectHandlers() {
    connect(cboIncident_, &QComboBox::activated, this,
            Reporting(this, &FrmDecision1::OnIncidentClick));
    connect(cboCN_, &QComboBox::activated, this, Reporting(this, &FrmDecision1::OnCompanyClick));
    connect(cmdDefault_, &QPushButton::clicked, this, Reporting(this, &FrmDecision1::OnDefault));
    connect(cmdLastPeriod_, &QPushButton::clicked, this,
            Reporting(this, &FrmDecision1::OnLastPeriod));
    connect(cmdVerify_, &QPushButton::clicked, this, Reporting(this, &FrmDecision1::OnVerify));
    connect(cmdEnterSBUDecisions_, &QPushButton::clicked, this,
            Reporting(this, &FrmDecision1::OnNext));
    connect(cmdBack_, &QPushButton::clicked, this, Reporting(this, &FrmDecision1::OnBack));
}

// Tab runs through company, name and the boxes in on-screen row order, then the buttons, the
// verification total and finally the incident list; each neighbouring pair is linked by
// setTabOrder.
void FrmDecision1::SetTabOrder() {
    QList<QWidget*> order{cboCN_, txtCName_};
    for (const Row& row : kRows) {
        order.append(txtCorpDecisions_[row.box]);
    }
    order.append({cmdVerify_, cmdEnterSBUDecisions_, cmdBack_, cmdDefault_, cmdLastPeriod_,
                  txtVerify_, cboIncident_});
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void FrmDecision1::Load() {
    SessionState& session = context_.globals.Session;
    {
        // The blocker keeps the refill quiet; OnIncidentClick is then called directly, so the
        // maximum, its label and the response box follow the first entry.
        const QSignalBlocker blocker(cboIncident_);
        cboIncident_->clear();
        cboIncident_->addItems(IncidentEntries());
        cboIncident_->setCurrentIndex(0);
    }
    OnIncidentClick();
    // The two buttons share one place on screen; the period decides which one is visible.
    cmdDefault_->setVisible(session.Period == 1);
    cmdLastPeriod_->setVisible(session.Period != 1);
    {
        const QSignalBlocker blocker(cboCN_);
        // The list holds only the session's company number, which OnCompanyClick then reads back
        // into the session.
        cboCN_->addItem(QString::number(session.CompanyNo));
        cboCN_->setCurrentIndex(0);
    }
    OnCompanyClick();
    // When correcting, the boxes and name are refilled from the decision record in globals, each
    // number shown as plain text.
    if (session.CorrectingDecisions) {
        const DecisionRecord& record = context_.globals.Decisions;
        for (int i = 1; i <= Corp::Count; ++i) {
            txtCorpDecisions_[i]->SetText(
                PlainNumberText(record.CorpDecisions(i, session.CompanyNo)));
        }
        txtCName_->SetText(record.CompanyNames(session.CompanyNo));
    }
    // Here last period's values only become hints; the boxes keep their texts.
    if (const auto last = LastPeriodDecisionsIfReadable(session)) {
        ShowLastPeriod(*last);
    }
}

void FrmDecision1::ShowLastPeriod(const LastPeriodDecisions& last) {
    for (int i = 1; i <= Corp::Count; ++i) {
        lastPeriodHints_[i]->SetLastNumber(last.corp(i));
    }
    nameHint_->SetLastText(last.companyName);
}

void FrmDecision1::OnIncidentClick() {
    SessionState& session = context_.globals.Session;
    const QString entry = cboIncident_->currentText();
    // Kept in the session, where Verify and NEXT read it to bound the incident response.
    session.MaxIncidentResponse = IncidentMaximum(entry);
    DecisionBox& response = *txtCorpDecisions_[Corp::IncidentResponse];
    // With no incident chosen the response box is disabled, and the validator refuses the empty
    // incident.
    response.setEnabled(!entry.isEmpty());
    const QString maximum = QString::number(session.MaxIncidentResponse);
    lblMaxIncident_->setText(maximum);
    // Said with the label beside it, and with the box that it bounds.
    const QString spokenMaximum = SpokenText(lblMaxValue_->text()) + QLatin1Char(' ') + maximum;
    lblMaxIncident_->setAccessibleName(spokenMaximum);
    // The response box's hint says its question and then the spoken maximum.
    lastPeriodHints_[Corp::IncidentResponse]->SetOwnDescription(
        RowOf(Corp::IncidentResponse).question.SpokenHint() + QStringLiteral(", ") + spokenMaximum);
}

void FrmDecision1::OnCompanyClick() {
    // toShort gives 0 when the text is not a number.
    context_.globals.Session.CompanyNo = cboCN_->currentText().toShort();
}

void FrmDecision1::OnDefault() {
    const CorpBoxes defaults = CorpDefaultTexts();
    for (int i = 1; i <= Corp::Count; ++i) {
        txtCorpDecisions_[i]->SetText(defaults[i]);
    }
    SetPeriodOneDefaults(context_.globals);
}

// Each period answers a new incident: the response and the incident stay as
// they are. A file that is missing or cannot be read changes nothing.
void FrmDecision1::OnLastPeriod() {
    const SessionState& session = context_.globals.Session;
    std::optional<LastPeriodDecisions> last;
    try {
        last = ReadLastPeriodDecisions(session);
    } catch (const Failure& failure) {
        // Not-found errors get their own message, and any other Failure goes to ReportFailure;
        // either way the boxes are left as they were.
        if (failure.Number() == FailureNumber::FileNotFound ||
            failure.Number() == FailureNumber::PathNotFound) {
            context_.dialogs.ShowMessage(LastPeriodFileMissing(session));
        } else {
            ReportFailure(context_.dialogs, context_.screens, failure, FailureSource::DecisionFile);
        }
        return;
    }
    for (int i = 1; i <= Corp::Count; ++i) {
        if (i != Corp::IncidentResponse) {
            txtCorpDecisions_[i]->SetText(PlainNumberText(last->corp(i)));
        }
    }
    txtCName_->SetText(last->companyName);
    ShowLastPeriod(*last);
    // Kept so that NEXT can fill the SBU screen from the same decisions.
    filledFromLastPeriod_ = last;
}

void FrmDecision1::OnVerify() {
    // Run only for its effects: rewritten boxes, a failure message or the verification total.
    CorpValidation result;
    ValidateCorpDecisions(result);
}

void FrmDecision1::OnNext() {
    SessionState& session = context_.globals.Session;
    // Read again from the list before the record is written, so the values go to the company
    // shown.
    session.CompanyNo = cboCN_->currentText().toShort();
    CorpValidation result;
    if (!ValidateCorpDecisions(result)) {
        return;
    }
    DecisionRecord& record = context_.globals.Decisions;
    for (int i = 1; i <= Corp::Count; ++i) {
        // Stored from result.values, the single-precision values, not from the typed text.
        record.CorpDecisions(i, session.CompanyNo) = result.values[i];
    }
    record.CompanyNames(session.CompanyNo) =
        CompanyNameToStore(txtCName_->text(), session.CompanyNo);
    // Hidden before the SBU screen is shown; Unload comes last, after filledFromLastPeriod_ has
    // been used.
    context_.screens.Hide(ScreenId::Decision1);
    context_.screens.Show(ScreenId::Decision2);
    auto* sbuScreen = context_.screens.LoadedAs<FrmDecision2>(ScreenId::Decision2);
    // The SBU screen is filled only when the corporate boxes came from last period and that screen
    // is loaded.
    if (filledFromLastPeriod_ && sbuScreen != nullptr) {
        sbuScreen->FillFromLastPeriod(*filledFromLastPeriod_);
    }
    context_.screens.Unload(ScreenId::Decision1);
}

void FrmDecision1::OnBack() {
    context_.screens.Show(ScreenId::Main);
    context_.screens.Unload(ScreenId::Decision1);
}

// Reads every box and the incident, then validates them against the session's maximum. A failure
// shows its one message and returns false; a pass shows the total as plain number text.
bool FrmDecision1::ValidateCorpDecisions(CorpValidation& result) {
    CorpEntries entries;
    for (int i = 1; i <= Corp::Count; ++i) {
        entries.boxes[i] = txtCorpDecisions_[i]->text();
    }
    entries.incident = cboIncident_->currentText();
    result = ::ValidateCorpDecisions(entries, context_.globals.Session.MaxIncidentResponse);
    for (int i = 1; i <= Corp::Count; ++i) {
        // Boxes 5 to 9 may come back rewritten, even on a failure, and are shown that way;
        // unchanged texts are not set again.
        if (txtCorpDecisions_[i]->text() != result.boxes[i]) {
            txtCorpDecisions_[i]->SetText(result.boxes[i]);
        }
    }
    if (!result.Passed()) {
        context_.dialogs.ShowMessage(*result.failure);
        return false;
    }
    txtVerify_->setText(PlainNumberText(result.total));
    return true;
}
