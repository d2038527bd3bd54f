/*
 * Defines the stud dialog's members; its summary line is the stud record's part number, read from
 * the std::string as UTF-8 into the returned text.
 */
#include "ui/stud_dialog.h"

namespace qv {

TStudDefinitionForm::TStudDefinitionForm(QWidget* parent) : PropertyDialog(parent) {}

void TStudDefinitionForm::fill_controls() {}
void TStudDefinitionForm::gather_controls() {}
void TStudDefinitionForm::validate_controls() {}
QString TStudDefinitionForm::get_summary() const { return QString::fromStdString(record_.part_number); }

void TStudDefinitionForm::set_code_sp266() {}
void TStudDefinitionForm::set_code_sp35() {}
void TStudDefinitionForm::set_beam_span(double) {}

}  // namespace qv
