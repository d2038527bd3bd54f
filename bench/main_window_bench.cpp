// The main window offscreen: the start-up (the ten windows created, the
// default project filled, calculated and shown) and the calculate command on
// the default project (gather, calculate, display). A start-up iteration ends
// with the windows destroyed, the recent-files list written back.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QTemporaryDir>

#include "ui/main_window.h"
#include "ui/program_windows.h"

namespace {

void BM_StartUp(benchmark::State& state) {
    for (auto _ : state) {
        qv::ProgramWindows windows;
        windows.main_window().show();
        QApplication::processEvents();
        benchmark::DoNotOptimize(windows.main_window().results_shown());
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond);

void BM_CalculateCommand(benchmark::State& state) {
    qv::ProgramWindows windows;
    windows.main_window().show();
    QApplication::processEvents();
    auto* calculate = windows.main_window().findChild<QAbstractButton*>(QStringLiteral("BtnCalculate"));
    for (auto _ : state) {
        calculate->click();
        benchmark::DoNotOptimize(windows.main_window().results_shown());
    }
}
BENCHMARK(BM_CalculateCommand)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The recent-files list each main window reads and writes stays out of
    // the user's own settings.
    const QTemporaryDir config_home;
    qputenv("XDG_CONFIG_HOME", config_home.path().toLocal8Bit());
    int qt_argc = 1;
    QApplication application(qt_argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
