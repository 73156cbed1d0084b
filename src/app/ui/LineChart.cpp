#include "app/ui/LineChart.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace {

// The module beside the program; programs of the build tree that lie
// elsewhere (tests, benchmarks) find it where the build put it.
QString ModulePath() {
    const QString beside =
        QCoreApplication::applicationDirPath() + QStringLiteral("/" BRAV_CHARTS_MODULE_NAME);
    return QFileInfo::exists(beside) ? beside : QStringLiteral(BRAV_CHARTS_MODULE_PATH);
}

// Loaded once; QLibrary leaves it loaded at exit, as the widgets it made may
// still be alive then.
MakeLineChartFunction ResolveModule(QString& error) {
    static QLibrary module(ModulePath());
    static const auto make =
        reinterpret_cast<MakeLineChartFunction>(module.resolve(kMakeLineChartSymbol));
    if (make == nullptr) {
        error = module.errorString();
    }
    return make;
}

}  // namespace

QWidget* MakeLineChart(const LineChartData& data, const PointClicked& clicked, QWidget* parent,
                       QString& error) {
    const MakeLineChartFunction make = ResolveModule(error);
    return make != nullptr ? make(data, clicked, parent) : nullptr;
}
