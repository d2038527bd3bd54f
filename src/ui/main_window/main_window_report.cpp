// The main window's report command.
#include "ui/main_window/main_window.h"

#include "platform/processes.h"
#include "ui/commands/command_guard.h"
#include "ui/commands/report_command.h"
#include "ui/commands/results_sets.h"

namespace qv {

void TQuorvelMainForm::btn_reportClick() {
    run_command(QStringLiteral("Вывод отчёта"), [this] {
        // The code of the last gather or read; results cleared by an input
        // change since then are not reported.
        make_report(project_record_.code, results_shown(),
                    {results_sp266(), stud_results_sp266(), results_sp35(), stud_results_sp35()}, program_folder());
    });
}

void TQuorvelMainForm::NOutReportClick() { btn_reportClick(); }

}  // namespace qv
