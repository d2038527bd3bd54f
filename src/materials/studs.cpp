/*
 * Keeps the shear-stud catalogue as one static table and looks studs up by a position that comes
 * from the stud combo box or a project file. stud_part_numbers lists the designations in table
 * order, so a combo-box index is a catalogue position. stud_catalogue_entry checks that position
 * with checked_table_position before indexing, and stud_diameter and stud_height read their field
 * from the checked entry.
 */
#include "materials/studs.h"

#include "materials/table_position.h"

namespace qv {

const std::vector<StudCatalogueEntry>& stud_catalogue() {
    // Built once, on the first call, and never changed afterwards, so references handed out by
    // stud_catalogue_entry stay valid for the rest of the run. Each row is designation, diameter
    // in mm, height in mm; for each diameter (10, 13, 16, 19, 22, 25) the heights run from 50 to
    // 350 mm in steps of 25. A row inserted or moved shifts the position of every stud after it.
    static const std::vector<StudCatalogueEntry> catalogue = {
        {"SDx10x50", 10, 50},
        {"SDx10x50", 10, 50},
        {"SDx10x75", 10, 75},
        {"SDx10x100", 10, 100},
        {"SDx10x125", 10, 125},
        {"SDx10x150", 10, 150},
        {"SDx10x175", 10, 175},
        {"SDx10x200", 10, 200},
        {"SDx10x225", 10, 225},
        {"SDx10x250", 10, 250},
        {"SDx10x275", 10, 275},
        {"SDx10x300", 10, 300},
        {"SDx10x325", 10, 325},
        {"SDx10x350", 10, 350},
        {"SDx13x50", 13, 50},
        {"SDx13x75", 13, 75},
        {"SDx13x100", 13, 100},
        {"SDx13x125", 13, 125},
        {"SDx13x150", 13, 150},
        {"SDx13x175", 13, 175},
        {"SDx13x200", 13, 200},
        {"SDx13x225", 13, 225},
        {"SDx13x250", 13, 250},
        {"SDx13x275", 13, 275},
        {"SDx13x300", 13, 300},
        {"SDx13x325", 13, 325},
        {"SDx13x350", 13, 350},
        {"SDx16x50", 16, 50},
        {"SDx16x75", 16, 75},
        {"SDx16x100", 16, 100},
        {"SDx16x125", 16, 125},
        {"SDx16x150", 16, 150},
        {"SDx16x175", 16, 175},
        {"SDx16x200", 16, 200},
        {"SDx16x225", 16, 225},
        {"SDx16x250", 16, 250},
        {"SDx16x275", 16, 275},
        {"SDx16x300", 16, 300},
        {"SDx16x325", 16, 325},
        {"SDx16x350", 16, 350},
        {"SDx19x50", 19, 50},
        {"SDx19x75", 19, 75},
        {"SDx19x100", 19, 100},
        {"SDx19x125", 19, 125},
        {"SDx19x150", 19, 150},
        {"SDx19x175", 19, 175},
        {"SDx19x200", 19, 200},
        {"SDx19x225", 19, 225},
        {"SDx19x250", 19, 250},
        {"SDx19x275", 19, 275},
        {"SDx19x300", 19, 300},
        {"SDx19x325", 19, 325},
        {"SDx19x350", 19, 350},
        {"SDx22x50", 22, 50},
        {"SDx22x75", 22, 75},
        {"SDx22x100", 22, 100},
        {"SDx22x125", 22, 125},
        {"SDx22x150", 22, 150},
        {"SDx22x175", 22, 175},
        {"SDx22x200", 22, 200},
        {"SDx22x225", 22, 225},
        {"SDx22x250", 22, 250},
        {"SDx22x275", 22, 275},
        {"SDx22x300", 22, 300},
        {"SDx22x325", 22, 325},
        {"SDx2x350", 22, 350},
        {"SDx25x50", 25, 50},
        {"SDx25x75", 25, 75},
        {"SDx25x100", 25, 100},
        {"SDx25x125", 25, 125},
        {"SDx25x150", 25, 150},
        {"SDx25x175", 25, 175},
        {"SDx25x200", 25, 200},
        {"SDx25x225", 25, 225},
        {"SDx25x250", 25, 250},
        {"SDx25x275", 25, 275},
        {"SDx25x300", 25, 300},
        {"SDx25x325", 25, 325},
        {"SDx25x350", 25, 350},
    };
    return catalogue;
}

std::vector<std::string> stud_part_numbers() {
    std::vector<std::string> names;
    // A new copy on each call, in catalogue order, so element i of the result is catalogue
    // position i.
    for (const StudCatalogueEntry& e : stud_catalogue()) {
        names.push_back(e.part_number);
    }
    return names;
}

const StudCatalogueEntry& stud_catalogue_entry(int position) {
    const auto& catalogue = stud_catalogue();
    // The index is used only after the check. For −1 (nothing selected), or 79 (one past the last
    // of positions 0 to 78), checked_table_position throws instead of the vector being read out of
    // range. The table name given here is the one the error message shows.
    return catalogue[checked_table_position(position, catalogue.size(), "Гибкие упоры по ГОСТ Р 55738-2013")];
}

// Both accessors go through the same check, so an invalid position throws instead of giving a
// value.
double stud_diameter(int position) { return stud_catalogue_entry(position).diameter; }

double stud_height(int position) { return stud_catalogue_entry(position).height; }

}  // namespace qv
