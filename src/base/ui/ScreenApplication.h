#pragma once

#include <QApplication>

class Dialogs;
class Navigator;

// The program's application object, with a net under every screen: a failure
// that escapes an event handler goes to the error routine (through dialogs)
// and the event loop carries on, so the screens stay usable and the program
// never aborts. Any other exception is reported the same way, as failure 7
// (out of memory) or 51 (internal error).
class ScreenApplication : public QApplication {
public:
    ScreenApplication(int& argc, char** argv);

    // Where escaped failures are reported from now on; until this is called,
    // or after ReportNowhere, they are written to standard error.
    void ReportFailuresTo(Dialogs& dialogs, Navigator& navigator);
    void ReportNowhere();

    bool notify(QObject* receiver, QEvent* event) override;

private:
    void Report(std::int16_t number, const QString& description);

    Dialogs* dialogs_ = nullptr;
    Navigator* navigator_ = nullptr;
};
