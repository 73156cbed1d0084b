/*
 * Builds the fixed title screen from labels placed in twips and a Continue button, whose click
 * shows the configuration screen and then unloads this one.
 */
#include "app/ui/FrmTitle.h"

#include <QPushButton>

#include "base/ui/AppContext.h"
#include "base/ui/ScreenApplication.h"
#include "base/ui/ScreenColours.h"
#include "base/ui/ScreenLayout.h"
#include "base/ui/Screens.h"

FrmTitle::FrmTitle(AppContext& context)
    : ScreenWindow({.name = TitleScreen::kScreen,
                    .caption = QStringLiteral("Bravantelle Simulation"),
                    .widthTwips = 4848,
                    .heightTwips = 6120,
                    .background = kScreenGrey}),
      context_(context) {
    // The constructor takes a whole-point size; bold and italic are set after it.
    QFont titleFont(QStringLiteral("Comic Sans MS"), 24);
    titleFont.setBold(true);
    titleFont.setItalic(true);
    AddLabel(*this, TitleScreen::kTitle, QRect(480, 120, 3735, 735), QStringLiteral("Bravantelle"),
             {.background = kCream, .bordered = true, .centred = true, .font = titleFont});

    QFont editionFont(QStringLiteral("Times New Roman"));
    // 14.4 points is fractional, so it is set with setPointSizeF, since the QFont constructor
    // takes only whole points.
    editionFont.setPointSizeF(14.4);
    editionFont.setBold(true);
    editionFont.setItalic(true);
    // Three phrases on three lines, as the label's blanks were meant to wrap them.
    AddLabel(*this, TitleScreen::kEdition, QRect(480, 960, 3735, 1095),
             QStringLiteral("A Business Simulation\n4th Edition\nSTUDENT PROGRAM"),
             {.background = kCream, .bordered = true, .centred = true, .font = editionFont});

    AddLabel(*this, TitleScreen::kRelease, QRect(960, 4560, 2895, 325),
             QStringLiteral("Software Release 1.053"),
             {.background = kPink, .bordered = true, .centred = true, .font = BoldFont96()});
    AddLabel(*this, TitleScreen::kRevised, QRect(1560, 5040, 1695, 255),
             QStringLiteral("Revised 11-01-04"),
             {.background = kCream, .bordered = true, .centred = true});

    QPushButton* continueButton =
        AddButton(*this, TitleScreen::kContinue, QRect(1560, 5520, 1695, 500),
                  QStringLiteral("Continue"), BoldFont96(), SystemMenuColour());
    // The click goes through Reporting with this screen before OnContinue runs.
    connect(continueButton, &QPushButton::clicked, this, Reporting(this, &FrmTitle::OnContinue));
    // Focus starts on Continue, so Space continues without the mouse.
    continueButton->setFocus();
}

void FrmTitle::OnContinue() {
    // The configuration screen is shown before the title screen is unloaded.
    context_.screens.Show(ScreenId::ConfigFiles);
    context_.screens.Unload(ScreenId::Title);
}
