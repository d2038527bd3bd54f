/*
 * Property dialog for a steel record; its summary line is the record's steel grade, read from the
 * std::string as UTF-8.
 */
#include "ui/steel_grade_dialog.h"

namespace qv {

TDefineSteelForm::TDefineSteelForm(QWidget* parent) : PropertyDialog(parent) {}

void TDefineSteelForm::fill_controls() {}
void TDefineSteelForm::gather_controls() {}
void TDefineSteelForm::validate_controls() {}
QString TDefineSteelForm::get_summary() const { return QString::fromStdString(record_.steel_grade); }

}  // namespace qv
