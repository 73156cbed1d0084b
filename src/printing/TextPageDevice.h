#pragma once

#include <QIODevice>

#include "printing/PageDevice.h"

// The printout as plain text: each line ended by a line feed, each page
// followed by a line holding a single form feed. Pages have no length, so
// nothing overflows; an empty last page is not written. UTF-8.
class TextPageDevice : public PageDevice {
public:
    explicit TextPageDevice(QIODevice& output);

    void SetFont(const QString&, double) override {}
    void BeginDocument() override;
    void WriteLine(const QString& line) override;
    void EndPage() override;
    void EndDocument() override;

private:
    void Write(QByteArrayView bytes);

    QIODevice& output_;
    QByteArray lineBytes_;  // reused from line to line
    bool pageHasLines_ = false;
};

inline constexpr char kFormFeedLine[] = "\f\n";
