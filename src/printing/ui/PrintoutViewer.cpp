#include "printing/ui/PrintoutViewer.h"

#include <QAction>
#include <QLabel>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QToolBar>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

#include "base/Dialogs.h"
#include "base/Failure.h"
#include "base/Navigator.h"
#include "base/OutputFile.h"
#include "base/ReportErrorHandler.h"
#include "base/ui/ScreenApplication.h"
#include "printing/PrintDestination.h"
#include "printing/WorkbookFileDestination.h"
#include "printing/ui/PageGeometry.h"
#include "printing/ui/PdfFileDestination.h"
#include "printing/ui/PrintoutCanvas.h"

namespace {

// Each zoom step is a quarter larger; three steps nearly double the size.
constexpr double kZoomStep = 1.25;
// From a quarter of the paper's size, where a page's shape still shows, to four
// times, where a figure's digits fill the view.
constexpr double kLeastZoom = 0.25;
constexpr double kMostZoom = 4;
// The window opens no taller than this, in pixels, however tall the display:
// a page is read a screenful at a time anyway.
constexpr int kTallestWindow = 1000;
// And takes at most this share of the display, so that its frame stays on it.
constexpr double kMostOfDisplay = 0.9;
// The sheet's gaps on either side, which fitting to the width keeps.
constexpr int kGapsBesideSheet = 2 * PrintoutCanvas::kGap;
// Beside the sheet at its own size: its gaps, and about as much as a scroll
// bar and the window's margins take.
constexpr int kScrollBarAndMargins = 28;
constexpr int kRoomBesideSheet = kGapsBesideSheet + kScrollBarAndMargins;
// A page shown from its top keeps half the gap above it in view, so that the
// sheet's edge shows where it begins.
constexpr int kRoomAbovePage = PrintoutCanvas::kGap / 2;
// The current page is the one a third of the way down the view: the one being
// read, though the page before may still show at the top.
constexpr int kReadingLineFraction = 3;
// Room before and after the page number and the zoom in the toolbar, so that
// they do not run into its buttons.
constexpr int kStatusRoomBefore = 6;
constexpr int kStatusRoomAfter = 12;

}  // namespace

PrintoutViewer::PrintoutViewer(Document document, Dialogs& dialogs, PrintDestination& printer,
                               QWidget* parent)
    : QWidget(parent, Qt::Window),
      document_(std::move(document)),
      dialogs_(dialogs),
      printer_(printer) {
    setObjectName(Viewer::kWindow);
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(document_.name + QStringLiteral(" - ") + kProgramTitle);
    setAccessibleName(document_.name + QStringLiteral(" on screen"));

    MakePages();
    QToolBar* bar = MakeToolbar();
    AddFirstAndLastPageKeys();
    auto* column = new QVBoxLayout(this);
    column->addWidget(bar);
    column->addWidget(scroll_, 1);
    PlaceOnDisplay();
    scroll_->setFocus();
    UpdateStatus();
}

// The pages laid out on the regional paper, one below the other in a view
// that scrolls; Ctrl and the wheel zoom them (eventFilter).
void PrintoutViewer::MakePages() {
    const QPageLayout layout = PrintoutPageLayout(std::nullopt, RegionalPaper());
    canvas_ = new PrintoutCanvas(
        LayOutPrintout(document_.printout, layout.paintRect(QPageLayout::Point).size()), layout,
        nullptr);
    canvas_->setObjectName(QStringLiteral("pagesCanvas"));
    canvas_->setAccessibleName(QStringLiteral("Pages of ") + document_.name);
    scroll_ = new QScrollArea;
    scroll_->setObjectName(Viewer::kPages);
    scroll_->setAccessibleName(QStringLiteral("Pages"));
    scroll_->setWidget(canvas_);
    scroll_->setAlignment(Qt::AlignHCenter);
    scroll_->setFocusPolicy(Qt::StrongFocus);
    scroll_->viewport()->installEventFilter(this);
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &PrintoutViewer::UpdateStatus);
}

// A toolbar, which folds what does not fit into a menu on a narrow screen:
// the pages, the zoom, then what leaves the window.
QToolBar* PrintoutViewer::MakeToolbar() {
    auto* bar = new QToolBar;
    bar->setObjectName(QStringLiteral("tlbPrintout"));
    bar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    AddAction(*bar,
              {Viewer::kPreviousPage,
               QStringLiteral("Previous Page"),
               QStringLiteral("Previous page"),
               {QKeySequence(Qt::Key_PageUp)}},
              [this] { ShowPage(CurrentPage() - 1); });
    AddAction(*bar,
              {Viewer::kNextPage,
               QStringLiteral("Next Page"),
               QStringLiteral("Next page"),
               {QKeySequence(Qt::Key_PageDown)}},
              [this] { ShowPage(CurrentPage() + 1); });
    pageLabel_ = AddStatus(*bar, Viewer::kPageNumber);
    AddAction(*bar,
              {Viewer::kZoomOut,
               QStringLiteral("Zoom Out"),
               QStringLiteral("Zoom out"),
               {QKeySequence(Qt::CTRL | Qt::Key_Minus)}},
              [this] { SetZoom(Zoom() / kZoomStep); });
    AddAction(*bar,
              {Viewer::kZoomIn,
               QStringLiteral("Zoom In"),
               QStringLiteral("Zoom in"),
               {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)}},
              [this] { SetZoom(Zoom() * kZoomStep); });
    AddAction(*bar,
              {Viewer::kFitWidth,
               QStringLiteral("Fit Width"),
               QStringLiteral("Fit the page to the window's width"),
               {QKeySequence(Qt::CTRL | Qt::Key_0)}},
              [this] { FitWidth(); });
    zoomLabel_ = AddStatus(*bar, Viewer::kZoomShown);
    bar->addSeparator();
    AddAction(*bar,
              {Viewer::kPrint,
               QStringLiteral("Print…"),
               QStringLiteral("Print"),
               {QKeySequence(Qt::CTRL | Qt::Key_P)}},
              [this] { Print(); });
    AddAction(*bar,
              {Viewer::kSaveAsPdf,
               QStringLiteral("Save as PDF…"),
               QStringLiteral("Save as PDF"),
               {QKeySequence(Qt::CTRL | Qt::Key_S)}},
              [this] { SaveAsPdf(); });
    AddAction(*bar,
              {Viewer::kSaveAsWorkbook,
               QStringLiteral("Save as Spreadsheet…"),
               QStringLiteral("Save as Spreadsheet"),
               {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)}},
              [this] { SaveAsWorkbook(); });
    AddAction(*bar,
              {Viewer::kClose,
               QStringLiteral("Close"),
               QStringLiteral("Close"),
               {QKeySequence(Qt::Key_Escape)}},
              [this] { QWidget::close(); });
    return bar;
}

// A toolbar action with its keys, named for tests and assistive tools; the
// tool tip names the first key.
void PrintoutViewer::AddAction(QToolBar& bar, const ActionText& text,
                               const std::function<void()>& slot) {
    QAction* action = bar.addAction(text.shown);
    action->setObjectName(text.name);
    action->setShortcuts(text.keys);
    action->setToolTip(QStringLiteral("%1 (%2)").arg(
        text.description, text.keys.first().toString(QKeySequence::NativeText)));
    bar.widgetForAction(action)->setAccessibleName(text.description);
    connect(action, &QAction::triggered, this, Reporting(slot));
}

QLabel* PrintoutViewer::AddStatus(QToolBar& bar, const QString& name) {
    auto* label = new QLabel;
    label->setObjectName(name);
    label->setContentsMargins(kStatusRoomBefore, 0, kStatusRoomAfter, 0);
    bar.addWidget(label);
    return label;
}

// Keys without a button: the first and the last page.
void PrintoutViewer::AddFirstAndLastPageKeys() {
    connect(new QShortcut(QKeySequence(Qt::Key_Home), this), &QShortcut::activated, this,
            Reporting([this] { ShowPage(1); }));
    connect(new QShortcut(QKeySequence(Qt::Key_End), this), &QShortcut::activated, this,
            Reporting([this] { ShowPage(PageCount()); }));
}

// A sheet at its own size, as the display allows, in the middle of it.
void PrintoutViewer::PlaceOnDisplay() {
    const QRect screenArea = screen()->availableGeometry();
    const int width = static_cast<int>(canvas_->SheetWidthAtActualSize()) + kRoomBesideSheet;
    resize(std::min(width, static_cast<int>(screenArea.width() * kMostOfDisplay)),
           std::min(kTallestWindow, static_cast<int>(screenArea.height() * kMostOfDisplay)));
    move(screenArea.center() - rect().center());
}

PrintoutViewer::~PrintoutViewer() = default;

int PrintoutViewer::PageCount() const {
    return static_cast<int>(canvas_->Pages().pages.size());
}

int PrintoutViewer::CurrentPage() const {
    return canvas_->PageAt(scroll_->verticalScrollBar()->value() +
                           scroll_->viewport()->height() / kReadingLineFraction) +
           1;
}

double PrintoutViewer::Zoom() const {
    return canvas_->Zoom();
}

void PrintoutViewer::ShowPage(int page) {
    const int shown = std::clamp(page, 1, PageCount());
    scroll_->verticalScrollBar()->setValue(canvas_->PageTop(shown - 1) - kRoomAbovePage);
    UpdateStatus();
}

// The page at the top of the view stays there.
void PrintoutViewer::SetZoom(double zoom) {
    const int page = CurrentPage();
    canvas_->SetZoom(std::clamp(zoom, kLeastZoom, kMostZoom));
    ShowPage(page);
}

// The pages take more than one screen, so the vertical scroll bar is there.
void PrintoutViewer::FitWidth() {
    const int room = scroll_->maximumViewportSize().width() -
                     scroll_->verticalScrollBar()->sizeHint().width() - kGapsBesideSheet;
    SetZoom(room / canvas_->SheetWidthAtActualSize());
}

void PrintoutViewer::UpdateStatus() {
    pageLabel_->setText(QStringLiteral("Page %1 of %2").arg(CurrentPage()).arg(PageCount()));
    zoomLabel_->setText(QStringLiteral("%1 %").arg(qRound(Zoom() * 100)));
}

// A failure here concerns the file or printer that the user just chose, not
// the team's folder: the viewer stays, and no screen is switched even for 53.
void PrintoutViewer::RunReportingFailures(const std::function<void()>& action) {
    try {
        action();
    } catch (const Failure& failure) {
        NoScreens stayHere;
        ReportFailure(dialogs_, stayHere, failure);
    }
}

void PrintoutViewer::Print() {
    RunReportingFailures([this] {
        PrinterSetup setup;
        setup.documentName = document_.name;
        if (!dialogs_.ShowPrinterDialog(setup)) {
            return;
        }
        const std::unique_ptr<PageDevice> device = printer_.Open(setup);
        Replay(document_.printout, *device);
    });
}

void PrintoutViewer::SaveAsPdf() {
    SaveAs(QStringLiteral("Save as PDF"), QStringLiteral("pdf"),
           QStringLiteral("PDF files (*.pdf)"),
           [](const QString& path) { return std::make_unique<PdfFileDestination>(path); });
}

void PrintoutViewer::SaveAsWorkbook() {
    SaveAs(QStringLiteral("Save as Spreadsheet"), QStringLiteral("xlsx"),
           QStringLiteral("Excel workbooks (*.xlsx)"),
           [](const QString& path) { return std::make_unique<WorkbookFileDestination>(path); });
}

void PrintoutViewer::SaveAs(
    const QString& title, const QString& ending, const QString& filter,
    const std::function<std::unique_ptr<PrintDestination>(const QString& path)>& makeDestination) {
    RunReportingFailures([&] {
        const QString chosen = dialogs_.ShowSaveFileDialog(
            {title, document_.folder + document_.name + QLatin1Char('.') + ending, filter});
        if (chosen.isEmpty()) {
            return;
        }
        PrinterSetup setup;
        setup.documentName = document_.name;
        const std::unique_ptr<PrintDestination> file = makeDestination(WithSuffix(chosen, ending));
        const std::unique_ptr<PageDevice> device = file->Open(setup);
        Replay(document_.printout, *device);
    });
}

bool PrintoutViewer::eventFilter(QObject* watched, QEvent* event) {
    if (watched == scroll_->viewport() && event->type() == QEvent::Wheel) {
        auto* wheel = static_cast<QWheelEvent*>(event);
        if (wheel->modifiers() & Qt::ControlModifier) {
            SetZoom(wheel->angleDelta().y() > 0 ? Zoom() * kZoomStep : Zoom() / kZoomStep);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

// Fitted once the window has its size.
void PrintoutViewer::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!fitted_) {
        fitted_ = true;
        FitWidth();
    }
}
