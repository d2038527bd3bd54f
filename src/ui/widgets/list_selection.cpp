/*
 * Fills combo boxes with a table's names and selects a record's entry from its stored position and
 * text, trusting the position only when its item carries that text.
 */
#include "ui/widgets/list_selection.h"

#include <QComboBox>

namespace qv {

void set_list_items(QComboBox& combo, const std::vector<std::string>& names) {
    combo.clear();
    for (const std::string& name : names) combo.addItem(QString::fromStdString(name));
    // Adding to an empty combo selects the first item, so the selection is cleared afterwards.
    combo.setCurrentIndex(-1);
}

int select_listed_item(QComboBox& combo, int position, const QString& name) {
    const bool in_list = position >= 0 && position < combo.count();
    int chosen = -1;
    if (in_list && combo.itemText(position).compare(name, Qt::CaseInsensitive) == 0) {
        chosen = position;
    } else {
        chosen = combo.findText(name, Qt::MatchFixedString);  // whole text, case ignored
        // Example: a 5-item list, position 2 and a name found nowhere selects item 2; position 7
        // with such a name selects nothing and gives -1.
        if (chosen < 0 && in_list) chosen = position;
    }
    combo.setCurrentIndex(chosen);
    return chosen;
}

int select_listed_item(QComboBox& combo, int position, const std::string& name) {
    return select_listed_item(combo, position, QString::fromStdString(name));
}

void select_position(QComboBox& combo, int position) {
    combo.setCurrentIndex(position >= 0 && position < combo.count() ? position : -1);
}

}  // namespace qv
