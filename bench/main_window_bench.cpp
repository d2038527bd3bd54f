// The main window offscreen: the start-up (the ten windows created, the
// default project filled, calculated and shown) and the calculate command on
// the default project (gather, calculate, display).
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>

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
    int qt_argc = 1;
    QApplication application(qt_argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
