#include "ui/widgets/window_font.h"

#include <QStringList>

namespace qv {

QFont window_font() {
    QFont font;
    // Where Tahoma is missing, the condensed DejaVu face comes closest to its
    // width, so that captions fit the sizes laid out for Tahoma.
    font.setFamilies({QStringLiteral("Tahoma"), QStringLiteral("DejaVu Sans Condensed")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

}  // namespace qv
