// The main window's report command.
#include "ui/main_window.h"

namespace qv {

void TQuorvelMainForm::btn_reportClick() {}

void TQuorvelMainForm::NOutReportClick() {}

}  // namespace qv
