/*
 * Builds the question that Save asks when the decision file on disk differs from the last stamp
 * this run recorded for that path, along with the day-and-time text the question uses.
 */
#include "decisions/ChangedDecisionFile.h"

#include <QDir>
#include <QLocale>

#include "base/ErrorMessages.h"
#include "base/FileStamp.h"
#include "base/SeenDecisionFiles.h"

QString OnDayAtTimeText(const QDateTime& when) {
    // A default-constructed QLocale, so the short forms follow the program's default locale.
    const QLocale locale;
    return QStringLiteral("on ") + locale.toString(when.date(), QLocale::ShortFormat) +
           QStringLiteral(" at ") + locale.toString(when.time(), QLocale::ShortFormat);
}

std::optional<MessageBox> ReplaceChangedFileQuestion(const SeenDecisionFiles& seen,
                                                     const QString& path) {
    const std::optional<FileStamp> now = StampOfFile(path);
    // With no stamp there is no file to ask about, so Save goes ahead without a question.
    if (!now) {
        return std::nullopt;
    }
    const auto before = seen.lastSeen.find(path);
    // A path never seen, or seen with other content, falls through to the question; the stamp
    // compared is the last one this run read or wrote.
    if (before != seen.lastSeen.end() && SameContent(before->second, now)) {
        return std::nullopt;
    }
    return MessageBox{QStringLiteral("The decision file ") + QDir::toNativeSeparators(path) +
                          QStringLiteral(" was last changed ") + OnDayAtTimeText(now->modified) +
                          QStringLiteral(", not by this session.") + kLineBreak +
                          QStringLiteral("Replace it with the decisions on this screen?") +
                          kLineBreak + QStringLiteral("Answer No to stay here with your entries."),
                      QStringLiteral("Replace the decision file?"), MessageIcon::None,
                      MessageButtons::YesNo, MessageAnswer::No};
}
