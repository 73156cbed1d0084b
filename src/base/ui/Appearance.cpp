#include "base/ui/Appearance.h"

#include <QApplication>
#include <QFont>
#include <QPalette>

#include "base/ui/Contrast.h"
#include "base/ui/FocusRing.h"

void ApplyAppearance(QApplication& app) {
    app.setStyle(new FocusRingStyle);
    // A second call finds the ring already created and adds none, so focus changes are never
    // followed twice.
    if (app.findChild<FocusRing*>() == nullptr) {
        new FocusRing(app);  // owned by app
    }
    // The desktop's colours, each text made readable on its background.
    QPalette palette = QApplication::palette();
    MakeReadable(palette);
    QApplication::setPalette(palette);
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("Liberation Sans"));
    QFont::insertSubstitution(QStringLiteral("Times New Roman"),
                              QStringLiteral("Liberation Serif"));
    QFont::insertSubstitution(QStringLiteral("Courier New"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("courier new"), QStringLiteral("Liberation Mono"));
    QFont::insertSubstitution(QStringLiteral("Comic Sans MS"), QStringLiteral("DejaVu Sans"));
}
