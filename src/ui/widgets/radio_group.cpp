/*
 * RadioGroup puts its buttons in a QButtonGroup whose ids are the item indices, so the group's
 * checked id is the selected index. Buttons fill the grid column by column. Every button that
 * becomes checked turns into clicked(index), and set_item_index also emits clicked(-1) when it
 * clears the selection.
 */
#include "ui/widgets/radio_group.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>

namespace qv {

RadioGroup::RadioGroup(const QString& title, const QStringList& items, int columns, QWidget* parent)
    : QGroupBox(title, parent), group_(new QButtonGroup(this)) {
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(8, 2, 8, 4);
    layout->setHorizontalSpacing(12);
    layout->setVerticalSpacing(2);
    // Rows are rounded up and items go down each column first: 5 items in 2 columns give 3 rows,
    // items 0–2 in column 0 and 3–4 in column 1. `columns` must not be 0.
    const int rows = (static_cast<int>(items.size()) + columns - 1) / columns;
    for (int i = 0; i < items.size(); ++i) {
        auto* button = new QRadioButton(items[i], this);
        group_->addButton(button, i);
        layout->addWidget(button, i % rows, i / rows);
        buttons_.push_back(button);
    }
    // idToggled fires for the button switched off as well as the one switched on; only the latter
    // emits, so one change emits once.
    connect(group_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked) emit clicked(id);
    });
}

int RadioGroup::item_index() const { return group_->checkedId(); }

void RadioGroup::set_item_index(int index) {
    // An unchanged selection emits nothing.
    if (index == item_index()) return;
    if (index >= 0 && index < item_count()) {
        buttons_[static_cast<std::size_t>(index)]->setChecked(true);
        return;
    }
    // An exclusive group never unchecks its last button by itself.
    if (QAbstractButton* checked = group_->checkedButton()) {
        // Exclusivity is lifted just long enough to uncheck the last button, then restored.
        group_->setExclusive(false);
        checked->setChecked(false);
        group_->setExclusive(true);
        emit clicked(-1);
    }
}

QRadioButton* RadioGroup::button(int index) const {
    if (index < 0 || index >= item_count()) return nullptr;
    return buttons_[static_cast<std::size_t>(index)];
}

}  // namespace qv
