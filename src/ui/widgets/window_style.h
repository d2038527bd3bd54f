#pragma once

#include <QColor>
#include <QString>

#include <utility>

class QGridLayout;
class QLineEdit;
class QPushButton;
class QWidget;

// The look shared by the program's windows, and small helpers that build
// their controls.

namespace qv {

// The background of a field that shows a value the user cannot type.
inline const QColor read_only_background(0xFF, 0xFF, 0xE1);

// Read-only with the cream background, out of the Tab order; its text can
// still be selected and copied.
void make_read_only(QLineEdit& edit);

// A button that Enter does not press by itself: only a click or Space on the
// focused button does.
void make_plain_button(QPushButton& button);

// A new control with the object name `name`, by which the window's code and
// the tests find it; `args` go to its constructor.
template <class Control, class... Args>
Control* make_named(const char* name, Args&&... args) {
    auto* control = new Control(std::forward<Args>(args)...);
    control->setObjectName(QString::fromLatin1(name));
    return control;
}

// A read-only edit named `name` for a value the window shows.
QLineEdit* make_shown_value(const char* name, QWidget* parent);

// A label in column 0 and its field, `field_width` pixels wide, in column 1
// of `row`.
void add_form_row(QGridLayout& grid, int row, QWidget* label, QWidget* field, int field_width);

}  // namespace qv
