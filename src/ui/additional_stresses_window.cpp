/*
 * Constructs the additional-stresses dialog; both stresses start at zero from the struct's member
 * initializers.
 */
#include "ui/additional_stresses_window.h"

namespace qv {

TFrmAddImpacts::TFrmAddImpacts(QWidget* parent) : QDialog(parent) {}

}  // namespace qv
