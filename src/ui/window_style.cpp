#include "ui/window_style.h"

#include <QLineEdit>
#include <QPalette>
#include <QPushButton>

namespace qv {

QFont window_font() {
    QFont font;
    // The windows' fixed sizes are laid out for Tahoma; where it is missing
    // the condensed DejaVu face comes closest to its width.
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

void make_read_only(QLineEdit& edit) {
    edit.setReadOnly(true);
    edit.setFocusPolicy(Qt::ClickFocus);
    QPalette palette = edit.palette();
    palette.setColor(QPalette::Base, read_only_background);
    edit.setPalette(palette);
}

void make_plain_button(QPushButton& button) {
    button.setAutoDefault(false);
    button.setDefault(false);
}

}  // namespace qv
