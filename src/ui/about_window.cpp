/*
 * Constructs the about dialog on its parent and adds nothing to QDialog.
 */
#include "ui/about_window.h"

namespace qv {

TAboutProgForm::TAboutProgForm(QWidget* parent) : QDialog(parent) {}

}  // namespace qv
