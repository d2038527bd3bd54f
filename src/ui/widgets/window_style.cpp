/*
 * Gives the program's controls their shared look: value edits that can be read and copied but not
 * typed into, buttons that Enter does not press, and form rows of a label beside a fixed-width
 * field. make_shown_value builds a named edit and then makes it read-only.
 */
#include "ui/widgets/window_style.h"

#include <QGridLayout>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace qv {

void make_read_only(QLineEdit& edit) {
    edit.setReadOnly(true);
    edit.setFocusPolicy(Qt::ClickFocus);
    // Only the Base role of the edit's own palette is changed, so its other colours stay as they
    // were.
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Base, read_only_background);
    edit.setPalette(palette);
}

void make_plain_button(QPushButton& button) {
    button.setAutoDefault(false);
    button.setDefault(false);
}

QLineEdit* make_shown_value(const char* name, QWidget* parent) {
    auto* edit = make_named<QLineEdit>(name, parent);
    make_read_only(*edit);
    return edit;
}

void add_form_row(QGridLayout& grid, int row, QWidget* label, QWidget* field, int field_width) {
    // A fixed width stops the grid layout from stretching or shrinking the field in column 1.
    field->setFixedWidth(field_width);
    grid.addWidget(label, row, 0);
    grid.addWidget(field, row, 1);
}

}  // namespace qv
