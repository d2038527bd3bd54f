/*
 * Defines the reinforcement dialog's constructor and its four overrides; the main window's panel
 * summary is the record's rebar grade.
 */
#include "ui/rebar_dialog.h"

namespace qv {

TRebarDefinitionForm::TRebarDefinitionForm(QWidget* parent) : PropertyDialog(parent) {}

void TRebarDefinitionForm::fill_controls() {}
void TRebarDefinitionForm::gather_controls() {}
void TRebarDefinitionForm::validate_controls() {}
// QString::fromStdString reads the std::string as UTF-8.
QString TRebarDefinitionForm::get_summary() const { return QString::fromStdString(record_.rebar_grade); }

}  // namespace qv
