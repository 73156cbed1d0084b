#pragma once

#include <QMarginsF>
#include <QSizeF>
#include <QString>

#include <optional>

// Every message box, font dialog, printer dialog and file dialog of the
// program, and the file manager it opens, go through this interface: the
// screens get Qt's dialogs and the desktop's file manager, tests a script.

enum class MessageIcon { None, Error, Information };
enum class MessageButtons { Ok, YesNo };
enum class MessageAnswer { Ok, Yes, No };

struct MessageBox {
    QString text;
    QString title;
    MessageIcon icon = MessageIcon::None;
    MessageButtons buttons = MessageButtons::Ok;
    // Yes/No boxes: the answer that Enter gives. When it is No, the safe way
    // out, Esc and closing the box give it too; a Yes box must be answered.
    MessageAnswer defaultAnswer = MessageAnswer::Yes;

    bool operator==(const MessageBox&) const = default;
};

struct FontChoice {
    QString name;
    double size = 0;
};

// 0.25 in at every edge of a printout unless the printer dialog chose other
// margins: printers print that close to the edge, and 10-point courier has
// 96 columns across Letter and 93 across A4 between them.
inline constexpr double kPrintoutMarginPoints = 18;

// A sheet chosen in the printer dialog: its size upright, whether it is
// turned and the margins left blank around the print, in points.
struct PaperChoice {
    QSizeF size;
    bool landscape = false;
    QMarginsF margins;

    bool operator==(const PaperChoice&) const = default;
};

// What the printer dialog chose for the printout that follows, and the
// printout's name.
struct PrinterSetup {
    QString printerName;  // empty: the system's default printer
    int copies = 1;
    bool collate = true;  // each copy whole before the next one begins
    // "Print to File": the PDF file that the dialog named; no printer takes part.
    QString outputFile;
    // The pages chosen, counted from 1 as they come out; 0 and 0: every page.
    int firstPage = 0;
    int lastPage = 0;
    // None: the printer's own paper, or for a file the regional paper.
    std::optional<PaperChoice> paper;
    // "Report3.B2": the print job's name, the title of the window showing the
    // printout and the name offered for its PDF file.
    QString documentName;
};

// A file dialog that asks where to save: its caption, the path it opens with
// (folder and offered name) and its file-type filter ("PDF files (*.pdf)").
struct SaveFileRequest {
    QString caption;
    QString suggestedPath;
    QString filter;

    bool operator==(const SaveFileRequest&) const = default;
};

inline const QString kProgramTitle = QStringLiteral("Brav4Student");

class Dialogs {
public:
    virtual ~Dialogs() = default;

    // Modal; returns when the user has answered.
    virtual MessageAnswer ShowMessage(const MessageBox& box) = 0;
    // Preset with name and size; returns what is set when it closes (the preset
    // values when the user cancels or changes nothing).
    virtual FontChoice ShowFontDialog(const QString& name, double size) = 0;
    // Lets the user choose the printer or a PDF file, copies, pages and paper,
    // preset from setup; false when cancelled. Raises a Failure when the print
    // system cannot be asked for its printers.
    virtual bool ShowPrinterDialog(PrinterSetup& setup) = 0;
    // The path chosen to save to; empty when cancelled.
    virtual QString ShowSaveFileDialog(const SaveFileRequest& request) = 0;
    // Opens folder in the desktop's file manager; false when the desktop
    // could not.
    virtual bool OpenFolder(const QString& folder) = 0;
};
