#pragma once

#include <QFont>

namespace qv {

// The font of the program's windows: Tahoma 11 pixels high; where Tahoma is
// missing the condensed DejaVu face, then the system's sans-serif font. The
// fixed window sizes are laid out for it.
QFont window_font();

}  // namespace qv
