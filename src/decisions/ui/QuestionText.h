#pragma once

#include <QString>

#include "base/ui/SpokenNames.h"

// A decision's label as two parts: the subject, which names the box for
// assistive technology, and the range or advice after it, which describes it.
struct QuestionText {
    const char* subject;
    const char* hint;

    QString Label() const { return QString::fromLatin1(subject) + QString::fromLatin1(hint); }
    QString SpokenSubject() const { return SpokenText(QString::fromLatin1(subject)); }
    QString SpokenHint() const { return SpokenText(QString::fromLatin1(hint)); }
};
