#pragma once

#include <array>

#include "base/BoundedArray.h"
#include "base/DecisionRecord.h"
#include "base/ui/ScreenWindow.h"

class DecisionBox;
class QLabel;
class QLineEdit;
class QPushButton;
class TypedBox;
struct AppContext;
struct SbuValidation;

// The SBU decisions screen. Each grid row is a box array named by its row's
// array name with the SBU after an underscore (txtPriceUnit_1 .. txtPriceUnit_4);
// txtVerify_1 .. txtVerify_4 likewise. Labels: lblQuestions_0 .. lblQuestions_13
// for rows 1 to 14, lblQuestions_14 for the location, Label1_0 .. Label1_3
// above the columns.
class FrmDecision2 : public ScreenWindow {
    Q_OBJECT

public:
    explicit FrmDecision2(AppContext& context);

private:
    void AddControls();
    // The fourteen rows of boxes under their SBU columns.
    void AddGrid();
    void AddLocation();
    void SetTabOrder();
    void Load();

    void OnLocationChange();
    void OnDefault();
    void OnVerify();
    void OnSave();

    // Runs the check on the grid, shows its totals, stores the SBUs that
    // passed and shows its message; true when everything passed.
    bool ValidateSbuDecisions();
    // Writes the decision file; a failure is reported and the user chooses
    // between staying to try again and going back without saving.
    void SaveAndReturnToMenu();
    void ReturnToMenu();

    AppContext& context_;
    std::array<QLabel*, Sbu::ScreenSlots + 1> columns_{};  // "SBU 1" to "SBU 4"
    BoundedArray<DecisionBox*, Sbu::Count - 1, Sbu::ScreenSlots> boxes_{};
    std::array<QLineEdit*, Sbu::ScreenSlots + 1> txtVerify_{};
    TypedBox* txtSBULocation_ = nullptr;
    QPushButton* cmdDefault_ = nullptr;
    QPushButton* cmdVerify_ = nullptr;
    QPushButton* cmdSave_ = nullptr;
};
