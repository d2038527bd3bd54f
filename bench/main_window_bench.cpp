// The main window offscreen: the start-up (the ten windows created, the
// default project filled, calculated and shown), the calculate command on the
// default project (gather, calculate, display) with the default spacing of
// calculation sections and with ten and a hundred times as many sections, and
// a redraw of the force diagram from the results as they stand, and the
// resident memory of the process after a calculation with the default spacing
// that follows one with 0.1 mm, in each design code and after fine runs in
// both codes. A start-up iteration ends
// with the windows destroyed, the recent-files list written back.
#include <benchmark/benchmark.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QRadioButton>
#include <QTemporaryDir>

#include <fstream>
#include <string>

#include "platform/message_boxes.h"
#include "ui/main_window/main_window.h"
#include "ui/main_window/program_windows.h"
#include "ui/widgets/canvas_view.h"
#include "ui/widgets/radio_group.h"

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

// The windows of the default project, shown and calculated with the largest
// spacing of calculation sections typed as `spacing`.
struct ShownProject {
    qv::ProgramWindows windows;
    QAbstractButton* calculate = nullptr;

    explicit ShownProject(const QString& spacing) {
        qv::TQuorvelMainForm& main = windows.main_window();
        main.show();
        QApplication::processEvents();
        main.findChild<QLineEdit*>(QStringLiteral("edt_max_elem_length"))->setText(spacing);
        calculate = main.findChild<QAbstractButton*>(QStringLiteral("BtnCalculate"));
        calculate->click();
        QApplication::processEvents();
    }
};

// The spacings of calculation sections: the default 10 mm (1 789 sections on
// the default span), 1 mm and 0.1 mm (178 853 sections).
const char* const spacings[] = {"10", "1", "0,1"};
const char* const spacing_names[] = {"10mm", "1mm", "0.1mm"};

void BM_CalculateCommand(benchmark::State& state, const char* spacing) {
    ShownProject project{QString::fromLatin1(spacing)};
    for (auto _ : state) {
        project.calculate->click();
        benchmark::DoNotOptimize(project.windows.main_window().results_shown());
    }
    if (!project.windows.main_window().results_shown()) state.SkipWithError("the calculation did not complete");
}

// A redraw of each of the four quantities of the shown action, as the
// quantity radio group asks for it, divided by four: one redraw.
void BM_DiagramRedraw(benchmark::State& state, const char* spacing) {
    ShownProject project{QString::fromLatin1(spacing)};
    qv::TQuorvelMainForm& main = project.windows.main_window();
    auto* quantity = main.findChild<qv::RadioGroup*>(QStringLiteral("rd_grp_internal_forces_type"));
    for (auto _ : state) {
        // Each change of the selection redraws the diagram.
        for (int q = 0; q < 4; ++q) quantity->set_item_index(q);
        benchmark::DoNotOptimize(main.diagram().canvas().pixel(500, 100));
    }
    state.SetItemsProcessed(state.iterations() * 4);
    if (!main.results_shown()) state.SkipWithError("the calculation did not complete");
}

// The resident memory of the process in MB (Linux), 0 where unknown.
double resident_megabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return static_cast<double>(resident) * 4096 / (1024 * 1024);
}

// Says nothing: the code switch's warning about the concrete class would
// wait for a click.
class QuietMessageBoxes final : public qv::MessageBoxes {
public:
    void show_error(const QString&, const QString&) override {}
    void show_warning(const QString&, const QString&) override {}
    bool ask_yes_no(const QString&, const QString&) override { return false; }
    Answer ask_yes_no_cancel(const QString&, const QString&) override { return Answer::cancel; }
    void show_message(const QString&) override {}
};

// One calculation with 0.1 mm and then one with the default 10 mm, in the
// code `code`; the counter is the resident memory after the second.
void BM_ResidentAfterFineRun(benchmark::State& state, int code) {
    ShownProject project{QStringLiteral("10")};
    qv::TQuorvelMainForm& main = project.windows.main_window();
    QuietMessageBoxes quiet;
    qv::MessageBoxes* const previous = qv::set_message_boxes(&quiet);
    main.findChild<qv::RadioGroup*>(QStringLiteral("rd_grp_code"))->button(code)->click();
    qv::set_message_boxes(previous);
    auto* spacing = main.findChild<QLineEdit*>(QStringLiteral("edt_max_elem_length"));
    for (auto _ : state) {
        spacing->setText(QStringLiteral("0,1"));
        project.calculate->click();
        spacing->setText(QStringLiteral("10"));
        project.calculate->click();
    }
    state.counters["resident_MB"] = resident_megabytes();
    if (!main.results_shown()) state.SkipWithError("the calculation did not complete");
}

// 0.1 mm in SP266, the switch to SP35, 0.1 mm there and then the default
// 10 mm: the counter is the resident memory after the last run, when neither
// code's fine results can be shown again.
void BM_ResidentAfterFineRunsInBothCodes(benchmark::State& state) {
    ShownProject project{QStringLiteral("10")};
    qv::TQuorvelMainForm& main = project.windows.main_window();
    QuietMessageBoxes quiet;
    qv::MessageBoxes* const previous = qv::set_message_boxes(&quiet);
    auto* code = main.findChild<qv::RadioGroup*>(QStringLiteral("rd_grp_code"));
    auto* spacing = main.findChild<QLineEdit*>(QStringLiteral("edt_max_elem_length"));
    for (auto _ : state) {
        code->button(qv::code_sp266)->click();
        spacing->setText(QStringLiteral("0,1"));
        project.calculate->click();
        code->button(qv::code_sp35)->click();
        spacing->setText(QStringLiteral("0,1"));
        project.calculate->click();
        spacing->setText(QStringLiteral("10"));
        project.calculate->click();
    }
    qv::set_message_boxes(previous);
    state.counters["resident_MB"] = resident_megabytes();
    if (!main.results_shown()) state.SkipWithError("the calculation did not complete");
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // The recent-files list each main window reads and writes stays out of
    // the user's own settings.
    const QTemporaryDir config_home;
    qputenv("XDG_CONFIG_HOME", config_home.path().toLocal8Bit());
    int qt_argc = 1;
    QApplication application(qt_argc, argv);
    for (std::size_t i = 0; i < std::size(spacings); ++i) {
        benchmark::RegisterBenchmark((std::string("BM_CalculateCommand/") + spacing_names[i]).c_str(),
                                     BM_CalculateCommand, spacings[i])
            ->Unit(benchmark::kMillisecond);
    }
    for (const std::size_t i : {std::size_t{0}, std::size_t{2}}) {
        benchmark::RegisterBenchmark((std::string("BM_DiagramRedraw/") + spacing_names[i]).c_str(),
                                     BM_DiagramRedraw, spacings[i])
            ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("BM_ResidentAfterFineRun/SP266", BM_ResidentAfterFineRun, 0)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("BM_ResidentAfterFineRun/SP35", BM_ResidentAfterFineRun, 1)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::RegisterBenchmark("BM_ResidentAfterFineRunsInBothCodes", BM_ResidentAfterFineRunsInBothCodes)
        ->Unit(benchmark::kMillisecond)
        ->Iterations(1);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
