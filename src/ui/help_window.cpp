/*
 * Constructs the help window as a plain widget under the given parent.
 */
#include "ui/help_window.h"

namespace qv {

THelpForm::THelpForm(QWidget* parent) : QWidget(parent) {}

}  // namespace qv
