#pragma once

#include <cstddef>
#include <string_view>

namespace qv {

// The row index of `position` in a fixed table of `size` rows. A position comes
// from a combo box (−1 when nothing is selected) or from a project file, so it
// is checked here: one outside 0..size−1 throws CalculationError whose message
// names the table (`table`, in Russian, e.g. "Классы арматуры").
std::size_t checked_table_position(int position, std::size_t size, std::string_view table);

}  // namespace qv
