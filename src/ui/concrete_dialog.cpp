/*
 * A concrete form with no controls: fill, gather and validate do nothing, the summary is the
 * stored grade text, and each code setter only writes its code into the record.
 */
#include "ui/concrete_dialog.h"

namespace qv {

TConcreteDefinitionForm::TConcreteDefinitionForm(QWidget* parent) : PropertyDialog(parent) {}

void TConcreteDefinitionForm::fill_controls() {}
void TConcreteDefinitionForm::gather_controls() {}
void TConcreteDefinitionForm::validate_controls() {}
QString TConcreteDefinitionForm::get_summary() const { return QString::fromStdString(record_.conc_grade); }

void TConcreteDefinitionForm::set_code_sp266() { record_.code = code_sp266; }
void TConcreteDefinitionForm::set_code_sp35() { record_.code = code_sp35; }

}  // namespace qv
