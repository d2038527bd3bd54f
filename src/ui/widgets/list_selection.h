#pragma once

#include <QString>

#include <string>
#include <vector>

class QComboBox;

// Drop-down lists of fixed tables. A record holds a choice twice, as the
// entry's text and as its position; a list shows it again by this rule.

namespace qv {

// Replaces the items of `combo` with `names` (UTF-8), in order; nothing
// selected.
void set_list_items(QComboBox& combo, const std::vector<std::string>& names);

// Selects the record's entry and returns its position: `position` when the
// item there is `name` (letter case ignored), so that the second of two equal
// names stays selected; otherwise the first item equal to `name`, letter case
// ignored ("SDX22X75" finds "SDx22x75"); otherwise `position` when it lies in
// the list. Failing all three nothing is selected and -1 is returned.
// Selecting runs none of the combo's user handlers (they listen to
// `activated`).
int select_listed_item(QComboBox& combo, int position, const QString& name);
int select_listed_item(QComboBox& combo, int position, const std::string& name);

// Selects item `position`, or nothing when it lies outside the list.
void select_position(QComboBox& combo, int position);

}  // namespace qv
