#include "printing/TextFileDestination.h"

#include <QFile>
#include <QSaveFile>

#include <cerrno>

#include "app/SystemErrors.h"
#include "printing/TextPageDevice.h"

namespace {

class TextFileDevice : public PageDevice {
public:
    explicit TextFileDevice(const QString& path) : path_(path), file_(path), text_(file_) {
        errno = 0;
        if (!file_.open(QIODevice::WriteOnly)) {
            throw FailureFromErrno(errno != 0 ? errno : EIO, path_);
        }
    }

    ~TextFileDevice() override {
        if (!committed_) {
            file_.cancelWriting();
            QFile::remove(path_);
        }
    }

    void SetFont(const QString& name, double size) override { text_.SetFont(name, size); }
    void BeginDocument() override { text_.BeginDocument(); }
    void WriteLine(const QString& line) override { text_.WriteLine(line); }
    void EndPage() override { text_.EndPage(); }

    void EndDocument() override {
        text_.EndDocument();
        // commit() does not see a failure of the buffered last write (a full
        // disk would leave an empty report): flush first, where it shows.
        errno = 0;
        if (!file_.flush()) {
            throw FailureFromErrno(errno != 0 ? errno : EIO, path_);
        }
        errno = 0;
        if (!file_.commit()) {
            throw FailureFromErrno(errno != 0 ? errno : EIO, path_);
        }
        committed_ = true;
    }

private:
    QString path_;
    QSaveFile file_;
    TextPageDevice text_;
    bool committed_ = false;
};

}  // namespace

TextFileDestination::TextFileDestination(QString path) : path_(std::move(path)) {}

std::unique_ptr<PageDevice> TextFileDestination::Open(const PrinterSetup&) {
    return std::make_unique<TextFileDevice>(path_);
}
