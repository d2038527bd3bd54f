/*
 * Checks how select_listed_item picks a combo box entry from a remembered position and a name: the
 * position if its item matches the name ignoring letter case, else the first equal name, else the
 * position itself. Also checks that neither it nor select_position emits activated.
 */
#include "ui/widgets/list_selection.h"
#include "platform/qt_printers.h"

#include <QComboBox>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace qv {
namespace {

TEST(ListSelection, PositionWhenItMatchesElseFirstNameElsePosition) {
    QComboBox combo;
    // Cyrillic С throughout; the list holds "С355" twice.
    set_list_items(combo, {"С245", "С355", "SDx22x75", "С355", "С390"});
    // Filling the list selects nothing: the index stays -1 until a selection call.
    EXPECT_EQ(combo.currentIndex(), -1);

    struct Case {
        const char* what;
        int position;
        const char* name;
        int selected;
    };
    const Case cases[] = {
        {"the second of two equal names stays", 3, "С355", 3},
        {"a stale position: the first equal name", 4, "С355", 1},
        {"letter case ignored", 2, "SDX22X75", 2},
        {"letter case ignored, by name", 0, "sdx22x75", 2},
        {"a Latin C is another letter", 1, "C355", 1},  // not listed: the position
        {"not listed, position outside", 7, "С999", -1},
        {"not listed, no position", -1, "С999", -1},
        {"an empty name", -1, "", -1},
    };
    for (const Case& c : cases) {
        // Each case starts from index 0, so an expected -1 shows the call cleared the selection
        // rather than leaving it.
        combo.setCurrentIndex(0);
        EXPECT_EQ(select_listed_item(combo, c.position, std::string(c.name)), c.selected) << c.what;
        EXPECT_EQ(combo.currentIndex(), c.selected) << c.what;
    }
}

TEST(ListSelection, SelectingRunsNoUserHandler) {
    QComboBox combo;
    set_list_items(combo, {"1", "2"});
    QSignalSpy activated(&combo, &QComboBox::activated);
    select_listed_item(combo, 1, QStringLiteral("2"));
    select_position(combo, 0);
    // Position 5 lies past both items and clears the selection, so the index ends at -1 despite
    // the previous call.
    select_position(combo, 5);
    EXPECT_EQ(combo.currentIndex(), -1);
    EXPECT_EQ(activated.count(), 0);
}

}  // namespace
}  // namespace qv
