#pragma once

#include <QFont>

namespace qv {

// The font of the program's windows: Tahoma 11 pixels high, or the system's
// sans-serif font where Tahoma is missing. The fixed window sizes are laid
// out for it.
QFont window_font();

}  // namespace qv
