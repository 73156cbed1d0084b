#include <QApplication>

#include "app/ui/Appearance.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    ApplyAppearance(app);
    return 0;
}
