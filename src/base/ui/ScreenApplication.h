#pragma once

#include <QApplication>

#include <concepts>
#include <functional>
#include <utility>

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

    // Reports the exception being handled as the net does, through the
    // running ScreenApplication (standard error when there is none).
    static void ReportCurrentException();

private:
    void Report(std::int16_t number, const QString& description);

    Dialogs* dialogs_ = nullptr;
    Navigator* navigator_ = nullptr;
};

// A slot that runs a screen's handler and reports whatever it throws before
// the exception can leave the slot: Qt's frames between the event and the
// slot are not exception-safe, and unwinding through them leaks the event.
// The slot takes the signal's arguments that the handler takes, so Qt drops
// the rest.
template <typename Handler>
auto Reporting(Handler handler) {
    return [handler = std::move(handler)]<typename... Args>(
               Args && ... args) -> void requires std::invocable<const Handler&, Args...> {
        try {
            std::invoke(handler, std::forward<Args>(args)...);
        } catch (...) {
            ScreenApplication::ReportCurrentException();
        }
    };
}

template <typename Screen, typename Member>
auto Reporting(Screen* screen, Member member) {
    return Reporting(std::bind_front(member, screen));
}
