#pragma once

#include <QColor>
#include <QFont>

class QLineEdit;
class QPushButton;

// The look shared by the program's windows.

namespace qv {

// Tahoma 11 pixels high; where Tahoma is missing the condensed DejaVu face,
// then the system's sans-serif face.
QFont window_font();

// The background of a field that shows a value the user cannot type.
inline const QColor read_only_background(0xFF, 0xFF, 0xE1);

// Read-only with the cream background, out of the Tab order; its text can
// still be selected and copied.
void make_read_only(QLineEdit& edit);

// A button that Enter does not press by itself: only a click or Space on the
// focused button does.
void make_plain_button(QPushButton& button);

}  // namespace qv
