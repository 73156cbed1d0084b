/*
 * Builds and runs the SBU decisions screen: a grid of boxes with one row per SBU decision and one
 * column per SBU slot, plus the plant location box and three buttons. The constructor lays out the
 * controls, sets the tab order, then Load fills the boxes from the shared decision record when
 * decisions are being corrected and attaches last period's values as hints. Verify and Save both
 * go through ValidateSbuDecisions, which sends the box texts to the free checking function, writes
 * back its texts and totals, and stores the result in the shared record. Save then confirms
 * replacing a changed file, writes it and returns to the main menu.
 */
#include "decisions/ui/FrmDecision2.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "base/Dialogs.h"
#include "base/ErrorMessages.h"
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
#include "decisions/ChangedDecisionFile.h"
#include "decisions/DecisionFile.h"
#include "decisions/LastPeriodDecisions.h"
#include "decisions/ValidateSbuDecisions.h"
#include "decisions/ui/DecisionBox.h"
#include "decisions/ui/LastPeriodHint.h"
#include "decisions/ui/QuestionText.h"

namespace {

// Grid geometry in twips: column s starts at 4320 + 720·(s−1), so SBU 1 is at 4320 and SBU 4 at
// 6480; row k sits at 360·k, so row 1 is at 360, and the location row is placed separately at
// 5400.
constexpr int kColumnLeft = 4320;
constexpr int kColumnStep = 720;
constexpr int kRowStep = 360;
constexpr int kBoxWidth = 615;
constexpr int kBoxHeight = 285;

// longestEntry is each box's maximum typed length; question gives the label text, the box's spoken
// name and its spoken hint.
struct Row {
    int longestEntry;
    QuestionText question;
};

// Rows 1 to 14, one per SBU decision in record order.
constexpr std::array<Row, Sbu::Count - 1> kRows{{
    {3, {" 1. Price/Unit ", "($470 to $800)"}},
    {3, {" 2. Marketing  ($000's) ", "Period 0 values are the minimums"}},
    {3, {" 3. Operations Tech  ($000's) ", "Minimums are Per 0 values "}},
    {3, {" 4. New Product Res ($000's) ", "Minimums are Per 0 values"}},
    {3, {" 5. Quality programs  ($000's)", ""}},
    {5, {" 6. Expansion (units) ", "May not exceed 10,000 per period"}},
    {2, {" 7. Adjust Salespersons ", "(+ or -) Only enter the period hired"}},
    {2, {" 8. Adjust Servicepersons", "(+ or -) Only add the period hired"}},
    {3, {" 9. Human Res Dev. % of payroll ", "(0 to 5%; decimal ok.)"}},
    {2, {"10. % Marketing Budget for export Area 1 ", "(maximum 99%)"}},
    {1, {"11. First Export Area ", "(0-5) and 0-6 if in SBU #4"}},
    {2, {"12 % Marketing Budget for export Area 2 ", "(maximum 99%)"}},
    {1, {"13. Second Export Area ", "(0-5)and 0-6 if in SBU #4"}},
    {1, {"14. Forward Exchange Contract ", "(No=0, Yes=1)"}},
}};

// The location row, whose advice goes on with the label below it.
constexpr Row kLocationRow{1, {"15. SBU #1 Location ", "(US=0, or 1 to 6: See pg 12)"}};

// Left edge of SBU column s, counted from 1.
int ColumnLeft(int s) {
    return kColumnLeft + kColumnStep * (s - 1);
}

}  // namespace

FrmDecision2::FrmDecision2(AppContext& context)
    : ScreenWindow({.name = SbuScreen::kScreen,
                    .caption = QStringLiteral("SBU Decisions"),
                    .widthTwips = 7188,
                    .heightTwips = 7032,
                    .background = kScreenGrey}),
      context_(context) {
    // Controls must exist before Load writes into them; focus is set last, once the boxes hold
    // their texts.
    AddControls();
    SetTabOrder();
    Load();
    boxes_(Sbu::Price, 1)->setFocus();
}

void FrmDecision2::AddControls() {
    AddLabel(*this, SbuScreen::kTitle, QRect(120, 0, 3135, 255),
             QStringLiteral("Use Tab key to move cursor"), {.background = kPink, .centred = true});
    AddGrid();
    AddLocation();

    cmdDefault_ = AddButton(*this, SbuScreen::kDefaults, QRect(120, 6000, 2055, 375),
                            QStringLiteral("Click for Default Decisions"), std::nullopt, kOrange);
    cmdDefault_->setDefault(true);
    cmdVerify_ = AddButton(*this, SbuScreen::kVerify, QRect(2280, 6000, 1935, 375),
                           QStringLiteral("Click Verification Total>>"), std::nullopt, kPeach);
    // Runs after AddGrid because each total's spoken name reuses its column heading's text.
    for (int s = 1; s <= Sbu::ScreenSlots; ++s) {
        txtVerify_[s] = AddResultBox(*this, SbuScreen::VerifyTotal(s),
                                     QRect(ColumnLeft(s), 6000, kBoxWidth, kBoxHeight), false);
        SetSpokenName(*txtVerify_[s],
                      QStringLiteral("Verification total, ") + SpokenText(columns_[s]->text()));
    }
    cmdSave_ = AddButton(*this, SbuScreen::kSave, QRect(4560, 6480, 2535, 375),
                         QStringLiteral("Save Decisions - Return to Menu"), std::nullopt,
                         SystemMenuColour());

    // Connected here, after AddLocation has created the location box.
    connect(txtSBULocation_, &QLineEdit::textChanged, this,
            Reporting(this, &FrmDecision2::OnLocationChange));
    connect(cmdDefault_, &QPushButton::clicked, this, Reporting(this, &FrmDecision2::OnDefault));
    connect(cmdVerify_, &QPushButton::clicked, this, Reporting(this, &FrmDecision2::OnVerify));
    connect(cmdSave_, &QPushButton::clicked, this, Reporting(this, &FrmDecision2::OnSave));
}

void FrmDecision2::AddGrid() {
    for (int s = 1; s <= Sbu::ScreenSlots; ++s) {
        columns_[s] =
            AddLabel(*this, SbuScreen::ColumnHeading(s), QRect(ColumnLeft(s), 0, kBoxWidth, 255),
                     QStringLiteral("SBU %1").arg(s), {.background = kPink});
    }
    // Decisions are numbered from 1, so row k reads kRows[k − 1] and its question label is
    // numbered k − 1.
    for (int k = 1; k < Sbu::PlantLocation; ++k) {
        const Row& row = kRows[k - 1];
        QLabel* question =
            AddLabel(*this, SbuScreen::Question(k - 1), QRect(120, kRowStep * k, 4095, 255),
                     row.question.Label(), {.background = kCream});
        for (int s = 1; s <= Sbu::ScreenSlots; ++s) {
            DecisionBox* box = new DecisionBox(
                SbuScreen::Box(k, s), QRect(ColumnLeft(s), kRowStep * k, kBoxWidth, kBoxHeight),
                row.longestEntry, this);
            // Every box starts as "0" until Load, Defaults or last period's values replace it.
            box->SetText(QStringLiteral("0"));
            // Each box is said by its row and its column.
            SetSpokenName(*box, row.question.SpokenSubject() + QStringLiteral(", ") +
                                    SpokenText(columns_[s]->text()));
            // The hint has no tool tip of its own; the row's advice becomes the box's description,
            // and last period's value arrives later through ShowLastPeriod.
            lastPeriodHints_(k, s) = new LastPeriodHint(*box, QString(), row.question.SpokenHint());
            boxes_(k, s) = box;
        }
        // Each question's buddy is its SBU 1 box, and each column heading's buddy is that column's
        // price box.
        question->setBuddy(boxes_(k, 1));
    }
    for (int s = 1; s <= Sbu::ScreenSlots; ++s) {
        columns_[s]->setBuddy(boxes_(Sbu::Price, s));
    }
}

void FrmDecision2::AddLocation() {
    QLabel* question =
        AddLabel(*this, SbuScreen::Question(Sbu::PlantLocation - 1), QRect(120, 5400, 4095, 255),
                 kLocationRow.question.Label(), {.background = kCream});
    txtSBULocation_ = new TypedBox(SbuScreen::kLocation, QRect(4320, 5400, kBoxWidth, kBoxHeight),
                                   kLocationRow.longestEntry, this);
    QLabel* advice = AddLabel(*this, SbuScreen::kLocationAdvice, QRect(120, 5640, 4095, 255),
                              QStringLiteral(" If changed, ALWAYS enter the location EACH period"),
                              {.background = kCream});
    question->setBuddy(txtSBULocation_);
    SetSpokenName(*txtSBULocation_, kLocationRow.question.SpokenSubject());
    // The description joins the row hint with the advice label below it, since that advice is not
    // part of the question text.
    locationHint_ = new LastPeriodHint(
        *txtSBULocation_, QString(),
        kLocationRow.question.SpokenHint() + QStringLiteral(", ") + SpokenText(advice->text()));
}

// Tab order runs down each SBU column in turn, with the location box right after column 1, then
// the three buttons. For example: SBU 1 price, down to SBU 1's last row, location, then SBU 2
// price.
void FrmDecision2::SetTabOrder() {
    QList<QWidget*> order;
    for (int s = 1; s <= Sbu::ScreenSlots; ++s) {
        for (int k = 1; k < Sbu::PlantLocation; ++k) {
            order.append(boxes_(k, s));
        }
        if (s == 1) {
            order.append(txtSBULocation_);
        }
    }
    order.append({cmdDefault_, cmdVerify_, cmdSave_});
    for (qsizetype i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void FrmDecision2::Load() {
    const SessionState& session = context_.globals.Session;
    // The defaults button is shown only in period 1.
    cmdDefault_->setVisible(session.Period == 1);
    // When correcting, the boxes are refilled from the shared record for this company; the
    // location is read from SBU column 1 only.
    if (session.CorrectingDecisions) {
        const DecisionRecord& record = context_.globals.Decisions;
        for (int s = 1; s <= Sbu::ScreenSlots; ++s) {
            for (int k = 1; k < Sbu::PlantLocation; ++k) {
                boxes_(k, s)->SetText(
                    PlainNumberText(record.SbuDecisions(k, s, session.CompanyNo)));
            }
        }
        txtSBULocation_->SetText(
            PlainNumberText(record.SbuDecisions(Sbu::PlantLocation, 1, session.CompanyNo)));
        OnLocationChange();
    }
    // Hints are set only when last period's decisions can be read; otherwise each box keeps just
    // its own description.
    if (const auto last = LastPeriodDecisionsIfReadable(session)) {
        ShowLastPeriod(*last);
    }
}

// Overwrites every box, then shows the same values as hints, so no box starts out bold as changed.
void FrmDecision2::FillFromLastPeriod(const LastPeriodDecisions& last) {
    for (int s = 1; s <= Sbu::ScreenSlots; ++s) {
        for (int k = 1; k < Sbu::PlantLocation; ++k) {
            boxes_(k, s)->SetText(PlainNumberText(last.sbu(k, s)));
        }
    }
    txtSBULocation_->SetText(PlainNumberText(last.sbu(Sbu::PlantLocation, 1)));
    OnLocationChange();
    ShowLastPeriod(last);
}

void FrmDecision2::ShowLastPeriod(const LastPeriodDecisions& last) {
    for (int s = 1; s <= Sbu::ScreenSlots; ++s) {
        for (int k = 1; k < Sbu::PlantLocation; ++k) {
            lastPeriodHints_(k, s)->SetLastNumber(last.sbu(k, s));
        }
    }
    locationHint_->SetLastNumber(last.sbu(Sbu::PlantLocation, 1));
}

void FrmDecision2::OnLocationChange() {
    SelectTextLengthFromStart(*txtSBULocation_, SelectionStartOf(*txtSBULocation_));
}

void FrmDecision2::OnDefault() {
    // Defaults are written for SBU columns 1 to 3 and the location; column 4 keeps what it holds.
    for (int s = 1; s <= 3; ++s) {
        for (int k = 1; k < Sbu::PlantLocation; ++k) {
            boxes_(k, s)->SetText(SbuDefaultText(k, s));
        }
    }
    txtSBULocation_->SetText(kDefaultLocationText);
    OnLocationChange();
}

void FrmDecision2::OnVerify() {
    ValidateSbuDecisions();
}

void FrmDecision2::OnSave() {
    // The replace question is asked only after the check passes, and the file is written only
    // after both succeed.
    if (ValidateSbuDecisions() && MayReplaceDecisionFile()) {
        SaveAndReturnToMenu();
    }
}

bool FrmDecision2::MayReplaceDecisionFile() {
    const GlobalVariables& globals = context_.globals;
    // No question means nothing needs confirming; otherwise only a Yes answer lets Save go on.
    const std::optional<MessageBox> question =
        ReplaceChangedFileQuestion(globals.DecisionFilesSeen, DecisionFile(globals.Session));
    return !question || context_.dialogs.ShowMessage(*question) == MessageAnswer::Yes;
}

bool FrmDecision2::ValidateSbuDecisions() {
    SbuEntries entries;
    for (int s = 1; s <= Sbu::ScreenSlots; ++s) {
        for (int k = 1; k < Sbu::PlantLocation; ++k) {
            entries.boxes(k, s) = boxes_(k, s)->text();
        }
    }
    entries.location = txtSBULocation_->text();
    // The leading :: calls the free checking function, not this member of the same name.
    const SbuValidation result = ::ValidateSbuDecisions(entries);
    for (int s = 1; s <= Sbu::ScreenSlots; ++s) {
        for (int k = 1; k < Sbu::PlantLocation; ++k) {
            // Only boxes whose text the check changed are rewritten, because SetText also moves
            // the caret back to the start.
            if (boxes_(k, s)->text() != result.boxes(k, s)) {
                boxes_(k, s)->SetText(result.boxes(k, s));
            }
        }
        // A column's total is written only when the check produced one; otherwise the box keeps
        // its earlier total.
        if (result.totals[s]) {
            txtVerify_[s]->setText(PlainNumberText(*result.totals[s]));
        }
    }
    // The result is stored before the pass test, so the record is updated even when a failure
    // message follows and false is returned.
    StoreSbuDecisions(result, context_.globals.Decisions, context_.globals.Session.CompanyNo);
    if (!result.Passed()) {
        context_.dialogs.ShowMessage(*result.failure);
        return false;
    }
    return true;
}

void FrmDecision2::SaveAndReturnToMenu() {
    GlobalVariables& globals = context_.globals;
    // A write Failure is reported, then the user chooses: Yes goes back without saving, while No,
    // the default, stays with the entries kept for another Save.
    try {
        WriteDecisionFile(globals, globals.Session.CompanyNo);
    } catch (const Failure& failure) {
        ReportFailure(context_.dialogs, context_.screens, failure);
        const QString file = QDir::toNativeSeparators(DecisionFile(globals.Session));
        const MessageAnswer answer = context_.dialogs.ShowMessage(
            {QStringLiteral("Your decisions were not saved in ") + file + QLatin1Char('.') +
                 kLineBreak + QStringLiteral("Return to the menu without saving them?") +
                 kLineBreak +
                 QStringLiteral("Answer No to stay here with your entries and try Save again."),
             QStringLiteral("Decisions not saved"), MessageIcon::None, MessageButtons::YesNo,
             MessageAnswer::No});
        if (answer == MessageAnswer::Yes) {
            ReturnToMenu();
        }
        return;
    }
    ReturnToMenu();
}

void FrmDecision2::ReturnToMenu() {
    // Unload comes last, after the main menu is shown; nothing of this screen is used after it.
    context_.screens.Hide(ScreenId::Decision2);
    context_.screens.ShowMainMenu();
    context_.screens.Unload(ScreenId::Decision2);
}
