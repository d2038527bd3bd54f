#pragma once

#include <string>
#include <vector>

// Shear studs designated per ГОСТ Р 55738-2013 (Latin letters and digits only),
// with stud diameter and height in mm.

namespace qv {

struct StudCatalogueEntry {
    std::string part_number;
    double diameter = 0;
    double height = 0;
};

// The 79 studs in catalogue order. Project files store positions and
// designations as they stand here, so two quirks are kept as data: the list
// opens with "SDx10x50" twice, and the 22 × 350 mm stud is "SDx2x350".
const std::vector<StudCatalogueEntry>& stud_catalogue();
// Designations in catalogue order (the stud combo box).
std::vector<std::string> stud_part_numbers();
// These throw CalculationError for a position outside the catalogue.
const StudCatalogueEntry& stud_catalogue_entry(int position);
double stud_diameter(int position);
double stud_height(int position);

}  // namespace qv
