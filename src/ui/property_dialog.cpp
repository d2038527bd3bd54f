/*
 * Defines the PropertyDialog constructor, which passes the parent on to QDialog.
 */
#include "ui/property_dialog.h"

namespace qv {

PropertyDialog::PropertyDialog(QWidget* parent) : QDialog(parent) {}

}  // namespace qv
