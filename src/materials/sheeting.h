#pragma once

#include <string>
#include <vector>

// Profiled steel sheeting on which a slab can be cast. Lengths in mm, the
// weight per plan area in N/mm². Designations use the Cyrillic Н and А and the
// Latin Z, e.g. "Н60-845-0.7", "НА50Z-600-0.6".

namespace qv {

class SheetingProfile {
public:
    // Stores the dimensions and weight = mass · 9.81 / 1 000 000, mass in kg/m².
    SheetingProfile(std::string part_number, double height, double thickness, double b1, double b2, double b3,
                    double b4, double pitch, double mass);

    // Concrete volume in the ribs per unit plan area, mm: the rib widths b1 and
    // b4 apply when the wider flanges face up, b2 and b3 otherwise.
    double rib_concrete_thickness(bool is_wider_flange_up) const;
    // Mean width of a concrete rib, mm, with the same choice of widths.
    double mean_rib_width(bool is_wider_flange_up) const;

    std::string part_number;
    double height = 0;     // profile height
    double thickness = 0;  // sheet thickness
    double b1 = 0;
    double b2 = 0;
    double b3 = 0;
    double b4 = 0;
    double pitch = 0;   // repeat length of one rib
    double weight = 0;  // N/mm²
};

// The 59 profiles in catalogue order.
const std::vector<SheetingProfile>& sheeting_profiles();
// Designations in catalogue order (the sheeting combo box).
std::vector<std::string> sheeting_profile_names();
// A copy of the profile at `position`; CalculationError outside the catalogue.
SheetingProfile sheeting_profile(int position);

}  // namespace qv
