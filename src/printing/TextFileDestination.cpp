#include "printing/TextFileDestination.h"

#include <QFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstdio>

#include "app/SystemErrors.h"
#include "printing/TextPageDevice.h"

namespace {

class TextFileDevice : public PageDevice {
public:
    // The report is written beside its place and renamed over it when the
    // document ends. Unlike the decision file it is not synced to disk first:
    // a printout can be printed again, and the sync costs more than the rest
    // of a text report's run.
    explicit TextFileDevice(const QString& path)
        : path_(path), file_(path + QStringLiteral(".XXXXXX")), text_(file_) {
        errno = 0;
        if (!file_.open()) {
            throw FailureFromLastError(path_);
        }
        file_.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                             QFileDevice::ReadGroup | QFileDevice::ReadOther);
    }

    ~TextFileDevice() override {
        if (!delivered_) {
            QFile::remove(path_);
        }
    }

    void SetFont(const QString& name, double size) override { text_.SetFont(name, size); }
    void BeginDocument() override { text_.BeginDocument(); }
    void WriteLine(const QString& line) override { text_.WriteLine(line); }
    void EndPage() override { text_.EndPage(); }

    void EndDocument() override {
        text_.EndDocument();
        errno = 0;
        if (!file_.flush()) {
            throw FailureFromLastError(path_);
        }
        const QByteArray from = QFile::encodeName(file_.fileName());
        const QByteArray to = QFile::encodeName(path_);
        if (std::rename(from.constData(), to.constData()) != 0) {
            throw FailureFromErrno(errno, path_);
        }
        file_.setAutoRemove(false);
        delivered_ = true;
    }

private:
    QString path_;
    QTemporaryFile file_;
    TextPageDevice text_;
    bool delivered_ = false;
};

}  // namespace

TextFileDestination::TextFileDestination(QString path) : path_(std::move(path)) {}

std::unique_ptr<PageDevice> TextFileDestination::Open(const PrinterSetup&) {
    return std::make_unique<TextFileDevice>(path_);
}
