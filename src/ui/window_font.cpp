/*
 * Builds the windows' 11-pixel Tahoma font with a sans-serif fallback hint.
 */
#include "ui/window_font.h"

namespace qv {

QFont window_font() {
    QFont font(QStringLiteral("Tahoma"));
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

}  // namespace qv
