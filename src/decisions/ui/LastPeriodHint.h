#pragma once

#include <QObject>
#include <QString>

#include <optional>

class QLineEdit;

// Last period's decision beside a box: the box's tool tip and accessible
// description say it ("Last period: 1500", the number as the box shows it),
// and while the box holds something else its text is bold, which needs no
// colour to be seen, and the description says so. Without last period's
// decision the box says only its own tool tip and description.
class LastPeriodHint : public QObject {
    Q_OBJECT

public:
    LastPeriodHint(QLineEdit& box, const QString& ownToolTip, const QString& ownDescription);

    void SetOwnDescription(const QString& description);
    void SetLastNumber(double value);
    void SetLastText(const QString& text);

    // True while the box holds something other than last period's decision;
    // an empty box holds nothing yet.
    bool Differs() const;

private:
    void Update();

    QLineEdit& box_;
    QString ownToolTip_;
    QString ownDescription_;
    std::optional<double> lastNumber_;
    std::optional<QString> lastText_;
};
