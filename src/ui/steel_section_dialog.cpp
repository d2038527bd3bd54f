/*
 * Property dialog for a steel section record; its summary line is the section's name, read from
 * the std::string as UTF-8.
 */
#include "ui/steel_section_dialog.h"

namespace qv {

TSteelSectionForm::TSteelSectionForm(QWidget* parent) : PropertyDialog(parent) {}

void TSteelSectionForm::fill_controls() {}
void TSteelSectionForm::gather_controls() {}
void TSteelSectionForm::validate_controls() {}
QString TSteelSectionForm::get_summary() const { return QString::fromStdString(record_.name); }

}  // namespace qv
