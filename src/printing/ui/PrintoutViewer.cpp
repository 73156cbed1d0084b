#include "printing/ui/PrintoutViewer.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>

#include "base/Dialogs.h"
#include "base/ErrorMessages.h"
#include "base/Failure.h"
#include "printing/PrintDestination.h"
#include "printing/ui/PageGeometry.h"
#include "printing/ui/PdfFileDestination.h"
#include "printing/ui/PrintoutCanvas.h"

namespace {

constexpr double kZoomStep = 1.25;
constexpr double kLeastZoom = 0.25;
constexpr double kMostZoom = 4;

QPushButton* AddToolButton(QBoxLayout& row, const QString& name, const QString& text,
                           const QString& accessibleName, const QKeySequence& key = {}) {
    auto* button = new QPushButton(text);
    button->setObjectName(name);
    button->setAccessibleName(accessibleName);
    button->setAutoDefault(false);
    if (!key.isEmpty()) {
        button->setToolTip(
            QStringLiteral("%1 (%2)").arg(accessibleName, key.toString(QKeySequence::NativeText)));
    }
    row.addWidget(button);
    return button;
}

QString WithPdfSuffix(const QString& path) {
    return path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)
               ? path
               : path + QStringLiteral(".pdf");
}

}  // namespace

PrintoutViewer::PrintoutViewer(Document document, Dialogs& dialogs, PrintDestination& printer,
                               QWidget* parent)
    : QWidget(parent, Qt::Window),
      document_(std::move(document)),
      dialogs_(dialogs),
      printer_(printer) {
    setObjectName(QStringLiteral("frmPrintoutViewer"));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(document_.name + QStringLiteral(" - ") + kProgramTitle);
    setAccessibleName(document_.name + QStringLiteral(" on screen"));

    const QPageLayout layout = PrintoutPageLayout(std::nullopt, RegionalPaper());
    canvas_ = new PrintoutCanvas(
        LayOutPrintout(document_.printout, layout.paintRect(QPageLayout::Point).size()), layout,
        nullptr);
    canvas_->setObjectName(QStringLiteral("pagesCanvas"));
    canvas_->setAccessibleName(QStringLiteral("Pages of ") + document_.name);
    scroll_ = new QScrollArea;
    scroll_->setObjectName(QStringLiteral("pagesView"));
    scroll_->setAccessibleName(QStringLiteral("Pages"));
    scroll_->setWidget(canvas_);
    scroll_->setAlignment(Qt::AlignHCenter);
    scroll_->setFocusPolicy(Qt::StrongFocus);
    scroll_->viewport()->installEventFilter(this);
    connect(scroll_->verticalScrollBar(), &QScrollBar::valueChanged, this,
            &PrintoutViewer::UpdateStatus);

    auto* row = new QHBoxLayout;
    QPushButton* previous =
        AddToolButton(*row, QStringLiteral("cmdPreviousPage"), QStringLiteral("Previous Page"),
                      QStringLiteral("Previous page"), QKeySequence::MoveToPreviousPage);
    QPushButton* next =
        AddToolButton(*row, QStringLiteral("cmdNextPage"), QStringLiteral("Next Page"),
                      QStringLiteral("Next page"), QKeySequence::MoveToNextPage);
    pageLabel_ = new QLabel;
    pageLabel_->setObjectName(QStringLiteral("lblPage"));
    row->addWidget(pageLabel_);
    row->addSpacing(12);
    QPushButton* zoomOut =
        AddToolButton(*row, QStringLiteral("cmdZoomOut"), QStringLiteral("Zoom Out"),
                      QStringLiteral("Zoom out"), QKeySequence::ZoomOut);
    QPushButton* zoomIn =
        AddToolButton(*row, QStringLiteral("cmdZoomIn"), QStringLiteral("Zoom In"),
                      QStringLiteral("Zoom in"), QKeySequence::ZoomIn);
    QPushButton* fitWidth = AddToolButton(
        *row, QStringLiteral("cmdFitWidth"), QStringLiteral("Fit Width"),
        QStringLiteral("Fit the page to the window's width"), QKeySequence(Qt::CTRL | Qt::Key_0));
    zoomLabel_ = new QLabel;
    zoomLabel_->setObjectName(QStringLiteral("lblZoom"));
    row->addWidget(zoomLabel_);
    row->addStretch();
    QPushButton* print = AddToolButton(*row, QStringLiteral("cmdPrint"), QStringLiteral("Print…"),
                                       QStringLiteral("Print"), QKeySequence::Print);
    QPushButton* save =
        AddToolButton(*row, QStringLiteral("cmdSaveAsPdf"), QStringLiteral("Save as PDF…"),
                      QStringLiteral("Save as PDF"), QKeySequence::Save);
    QPushButton* closeButton =
        AddToolButton(*row, QStringLiteral("cmdClose"), QStringLiteral("Close"),
                      QStringLiteral("Close"), QKeySequence(Qt::Key_Escape));

    auto* column = new QVBoxLayout(this);
    column->addLayout(row);
    column->addWidget(scroll_, 1);

    const auto shortcut = [this](const QKeySequence& key, auto slot) {
        connect(new QShortcut(key, this), &QShortcut::activated, this, slot);
    };
    connect(previous, &QPushButton::clicked, this, [this] { ShowPage(CurrentPage() - 1); });
    connect(next, &QPushButton::clicked, this, [this] { ShowPage(CurrentPage() + 1); });
    connect(zoomOut, &QPushButton::clicked, this, [this] { SetZoom(Zoom() / kZoomStep); });
    connect(zoomIn, &QPushButton::clicked, this, [this] { SetZoom(Zoom() * kZoomStep); });
    connect(fitWidth, &QPushButton::clicked, this, &PrintoutViewer::FitWidth);
    connect(print, &QPushButton::clicked, this, &PrintoutViewer::Print);
    connect(save, &QPushButton::clicked, this, &PrintoutViewer::SaveAsPdf);
    connect(closeButton, &QPushButton::clicked, this, &QWidget::close);
    shortcut(QKeySequence::MoveToPreviousPage, [this] { ShowPage(CurrentPage() - 1); });
    shortcut(QKeySequence::MoveToNextPage, [this] { ShowPage(CurrentPage() + 1); });
    shortcut(QKeySequence(Qt::Key_Home), [this] { ShowPage(1); });
    shortcut(QKeySequence(Qt::Key_End), [this] { ShowPage(PageCount()); });
    shortcut(QKeySequence::ZoomIn, [this] { SetZoom(Zoom() * kZoomStep); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Equal), [this] { SetZoom(Zoom() * kZoomStep); });
    shortcut(QKeySequence::ZoomOut, [this] { SetZoom(Zoom() / kZoomStep); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_0), [this] { FitWidth(); });
    shortcut(QKeySequence::Print, [this] { Print(); });
    shortcut(QKeySequence::Save, [this] { SaveAsPdf(); });
    shortcut(QKeySequence(Qt::Key_Escape), [this] { QWidget::close(); });

    const int width = static_cast<int>(canvas_->SheetWidthAtActualSize()) + 60;
    resize(std::max(width, row->sizeHint().width() + 24), 900);
    scroll_->setFocus();
    UpdateStatus();
}

PrintoutViewer::~PrintoutViewer() = default;

int PrintoutViewer::PageCount() const {
    return static_cast<int>(canvas_->Pages().pages.size());
}

int PrintoutViewer::CurrentPage() const {
    return canvas_->PageAt(scroll_->verticalScrollBar()->value() +
                           scroll_->viewport()->height() / 3) +
           1;
}

double PrintoutViewer::Zoom() const {
    return canvas_->Zoom();
}

void PrintoutViewer::ShowPage(int page) {
    const int shown = std::clamp(page, 1, PageCount());
    scroll_->verticalScrollBar()->setValue(canvas_->PageTop(shown - 1) - 8);
    UpdateStatus();
}

// The page at the top of the view stays there.
void PrintoutViewer::SetZoom(double zoom) {
    const int page = CurrentPage();
    canvas_->SetZoom(std::clamp(zoom, kLeastZoom, kMostZoom));
    ShowPage(page);
}

void PrintoutViewer::FitWidth() {
    const int room = scroll_->viewport()->width() - 32;
    SetZoom(room / canvas_->SheetWidthAtActualSize());
}

void PrintoutViewer::UpdateStatus() {
    pageLabel_->setText(QStringLiteral("Page %1 of %2").arg(CurrentPage()).arg(PageCount()));
    zoomLabel_->setText(QStringLiteral("%1 %").arg(qRound(Zoom() * 100)));
}

void PrintoutViewer::RunReportingFailures(const std::function<void()>& action) {
    try {
        action();
    } catch (const Failure& failure) {
        dialogs_.ShowMessage(ErrorMessageFor(failure.Number(), failure.Description()));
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
    RunReportingFailures([this] {
        const QString chosen =
            dialogs_.ShowSaveFileDialog({QStringLiteral("Save as PDF"),
                                         document_.folder + document_.name + QStringLiteral(".pdf"),
                                         QStringLiteral("PDF files (*.pdf)")});
        if (chosen.isEmpty()) {
            return;
        }
        PrinterSetup setup;
        setup.documentName = document_.name;
        PdfFileDestination file(WithPdfSuffix(chosen));
        const std::unique_ptr<PageDevice> device = file.Open(setup);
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
