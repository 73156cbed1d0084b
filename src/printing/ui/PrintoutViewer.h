#pragma once

#include <QKeySequence>
#include <QList>
#include <QWidget>

#include <functional>
#include <memory>

#include "printing/RecordedPrintout.h"

class Dialogs;
class PrintDestination;
class PrintoutCanvas;
class QLabel;
class QScrollArea;
class QToolBar;

// The viewer's controls by name, for the viewer and its tests.
namespace Viewer {
inline const QString kWindow = QStringLiteral("printoutViewer");
inline const QString kPages = QStringLiteral("pagesView");
inline const QString kPreviousPage = QStringLiteral("cmdPreviousPage");
inline const QString kNextPage = QStringLiteral("cmdNextPage");
inline const QString kPageNumber = QStringLiteral("lblPage");
inline const QString kZoomOut = QStringLiteral("cmdZoomOut");
inline const QString kZoomIn = QStringLiteral("cmdZoomIn");
inline const QString kFitWidth = QStringLiteral("cmdFitWidth");
inline const QString kZoomShown = QStringLiteral("lblZoom");
inline const QString kPrint = QStringLiteral("cmdPrint");
inline const QString kSaveAsPdf = QStringLiteral("cmdSaveAsPdf");
inline const QString kSaveAsWorkbook = QStringLiteral("cmdSaveAsWorkbook");
inline const QString kClose = QStringLiteral("cmdClose");
}  // namespace Viewer

// A window showing a printout's pages exactly as they print on the regional
// paper: page by page with Page Up, Page Down, Home and End or the buttons,
// zoom with Ctrl and +, -, the wheel or the buttons, fitted to the window's
// width when it opens. "Print…" asks the printer dialog and prints it;
// "Save as PDF…" and "Save as Spreadsheet…" ask for a file in the team's
// folder and write it there. Failures are shown as the error routine shows them.
class PrintoutViewer : public QWidget {
    Q_OBJECT

public:
    struct Document {
        RecordedPrintout printout;
        QString name;    // "Report3.B2": the window's title and the offered file name
        QString folder;  // where the file dialog opens
    };

    PrintoutViewer(Document document, Dialogs& dialogs, PrintDestination& printer,
                   QWidget* parent = nullptr);
    ~PrintoutViewer() override;

    int PageCount() const;
    int CurrentPage() const;  // from 1
    double Zoom() const;      // 1: the paper's own size
    const PrintoutCanvas& Canvas() const { return *canvas_; }

    void ShowPage(int page);
    void SetZoom(double zoom);
    void FitWidth();
    void Print();
    void SaveAsPdf();
    void SaveAsWorkbook();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // A toolbar action: its object name, its button's text, what it does (the
    // tool tip and the name said aloud) and its keys.
    struct ActionText {
        QString name;
        QString shown;
        QString description;
        QList<QKeySequence> keys;
    };

    void MakePages();
    QToolBar* MakeToolbar();
    void AddAction(QToolBar& bar, const ActionText& text, const std::function<void()>& slot);
    QLabel* AddStatus(QToolBar& bar, const QString& name);
    void AddFirstAndLastPageKeys();
    void PlaceOnDisplay();

    void UpdateStatus();
    // Asks for a file of the type that ending names and prints the printout
    // to the destination that makeDestination makes for it.
    void SaveAs(const QString& title, const QString& ending, const QString& filter,
                const std::function<std::unique_ptr<PrintDestination>(const QString& path)>&
                    makeDestination);
    void RunReportingFailures(const std::function<void()>& action);

    Document document_;
    Dialogs& dialogs_;
    PrintDestination& printer_;
    QScrollArea* scroll_ = nullptr;
    PrintoutCanvas* canvas_ = nullptr;
    QLabel* pageLabel_ = nullptr;
    QLabel* zoomLabel_ = nullptr;
    bool fitted_ = false;
};
