/*
 * Constructs the log window as a plain widget under the given parent.
 */
#include "ui/log_window.h"

namespace qv {

TFormLogger::TFormLogger(QWidget* parent) : QWidget(parent) {}

}  // namespace qv
