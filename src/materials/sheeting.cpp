/*
 * Holds a fixed catalogue of profiled steel sheeting and the two rib quantities a slab calculation
 * takes from a sheet. Each profile is built from its dimensions and a mass per area, which the
 * constructor turns into a weight per area. sheeting_profiles builds the list on its first call
 * and hands out that same list afterwards. sheeting_profile_names and sheeting_profile read it in
 * catalogue order, the latter by checked position.
 */
#include "materials/sheeting.h"

#include <utility>

#include "materials/table_position.h"

namespace qv {

// mass is in kg/m². Multiplying by 9.81 gives N/m², and dividing by 10⁶ gives N/mm², so 8.8 kg/m²
// becomes 86.33 N/m², about 8.633e-5 N/mm². Only the converted value is kept, not the mass.
SheetingProfile::SheetingProfile(std::string part_number, double height, double thickness, double b1, double b2,
                                 double b3, double b4, double pitch, double mass)
    : part_number(std::move(part_number)),
      height(height),
      thickness(thickness),
      b1(b1),
      b2(b2),
      b3(b3),
      b4(b4),
      pitch(pitch),
      weight(mass * 9.81 / 1000000) {}

// Takes the mean of the chosen pair of rib widths, multiplies it by the height and divides by the
// pitch. For the first catalogue entry (height 60, pitch 211.2), wider flanges up gives (50 +
// 89.5) / 422.4 · 60 ≈ 19.8 mm, and otherwise (122 + 161.2) / 422.4 · 60 ≈ 40.2 mm.
double SheetingProfile::rib_concrete_thickness(bool is_wider_flange_up) const {
    if (is_wider_flange_up) {
        return (b4 + b1) / (2 * pitch) * height;
    }
    return (b3 + b2) / (2 * pitch) * height;
}

// Uses the same width pair as rib_concrete_thickness, so that value equals this one times height /
// pitch. For the first entry this gives 69.75 mm with the wider flanges up and 141.6 mm otherwise.
double SheetingProfile::mean_rib_width(bool is_wider_flange_up) const {
    if (is_wider_flange_up) {
        return (b1 + b4) * 0.5;
    }
    return (b2 + b3) * 0.5;
}

// A function-local static, so the list is built once on first call (initialisation is thread-safe
// since C++11) and every caller shares it. Positions are indices into this order, so inserting or
// reordering rows changes which profile each position refers to.
const std::vector<SheetingProfile>& sheeting_profiles() {
    // designation, height, thickness, b1, b2, b3, b4, pitch, mass in kg/m²
    static const std::vector<SheetingProfile> profiles = {
        SheetingProfile("Н60-845-0.7", 60, 0.7, 89.5, 161.2, 122, 50, 211.2, 8.8),
        SheetingProfile("Н60-845-0.8", 60, 0.8, 89.5, 161.2, 122, 50, 211.2, 9.9),
        SheetingProfile("Н60-845-0.9", 60, 0.9, 89.5, 161.2, 122, 50, 211.2, 11.1),
        SheetingProfile("Н75-750-0.7", 75, 0.7, 95.5, 137.5, 92, 50, 187.5, 9.8),
        SheetingProfile("Н75-750-0.8", 75, 0.8, 95.5, 137.5, 92, 50, 187.5, 11.2),
        SheetingProfile("Н75-750-0.9", 75, 0.9, 95.5, 137.5, 92, 50, 187.5, 12.5),
        SheetingProfile("Н114-600-0.8", 114, 0.8, 96, 140, 104, 60, 200, 14),
        SheetingProfile("Н114-600-0.9", 114, 0.9, 96, 140, 104, 60, 200, 15.6),
        SheetingProfile("Н114-600-1.0", 114, 1, 96, 140, 104, 60, 200, 17.2),
        SheetingProfile("Н114-750-0.8", 114, 0.8, 124, 170, 126, 80, 250, 12.5),
        SheetingProfile("Н114-750-0.9", 114, 0.9, 124, 170, 126, 80, 250, 14),
        SheetingProfile("Н114-750-1.0", 114, 1, 124, 170, 126, 80, 250, 15.4),
        SheetingProfile("Н153-850-0.8", 153, 0.8, 164, 241, 120, 43, 284, 11.5),
        SheetingProfile("Н153-850-1.0", 153, 1, 164, 241, 120, 43, 284, 14.4),
        SheetingProfile("Н153-850-1.2", 153, 1.2, 164, 241, 120, 43, 284, 17.1),
        SheetingProfile("Н153-850-1.5", 153, 1.5, 164, 241, 120, 43, 284, 21.3),
        SheetingProfile("НА50Z-600-0.6", 50, 0.6, 15, 96, 136, 40, 150, 9.4),
        SheetingProfile("НА50Z-600-0.65", 50, 0.65, 15, 96, 136, 40, 150, 10.12),
        SheetingProfile("НА50Z-600-0.7", 50, 0.7, 15, 96, 136, 40, 150, 10.83),
        SheetingProfile("НА50Z-600-0.8", 50, 0.8, 15, 96, 136, 40, 150, 12.27),
        SheetingProfile("НА50Z-600-0.9", 50, 0.9, 15, 96, 136, 40, 150, 13.72),
        SheetingProfile("НА50Z-600-1.0", 50, 1, 15, 96, 136, 40, 150, 15.15),
        SheetingProfile("НА50Z-600-1.2", 50, 1.2, 15, 96, 136, 40, 150, 18.03),
        SheetingProfile("НА60Z-845-0.55", 60, 0.55, 89, 161, 122, 50, 211, 7),
        SheetingProfile("НА60Z-845-0.6", 60, 0.6, 89, 161, 122, 50, 211, 7.6),
        SheetingProfile("НА60Z-845-0.65", 60, 0.65, 89, 161, 122, 50, 211, 8.2),
        SheetingProfile("НА60Z-845-0.7", 60, 0.7, 89, 161, 122, 50, 211, 8.7),
        SheetingProfile("НА60Z-845-0.8", 60, 0.8, 89, 161, 122, 50, 211, 9.9),
        SheetingProfile("НА60Z-845-0.9", 60, 0.9, 89, 161, 122, 50, 211, 11),
        SheetingProfile("НА60Z-845-1.0", 60, 1, 89, 161, 122, 50, 211, 12.5),
        SheetingProfile("НА90Z-1000-0.55", 90, 0.55, 188, 224, 142, 106, 330, 6.62),
        SheetingProfile("НА90Z-1000-0.6", 90, 0.6, 188, 224, 142, 106, 330, 7.17),
        SheetingProfile("НА90Z-1000-0.65", 90, 0.65, 188, 224, 142, 106, 330, 7.72),
        SheetingProfile("НА90Z-1000-0.7", 90, 0.7, 188, 224, 142, 106, 330, 8.27),
        SheetingProfile("НА90Z-1000-0.8", 90, 0.8, 188, 224, 142, 106, 330, 9.37),
        SheetingProfile("НА90Z-1000-0.9", 90, 0.9, 188, 224, 142, 106, 330, 10.47),
        SheetingProfile("НА90Z-1000-1.0", 90, 1, 188, 224, 142, 106, 330, 11.57),
        SheetingProfile("НА90Z-1000-1.2", 90, 1.2, 188, 224, 142, 106, 330, 13.77),
        SheetingProfile("НА114Z-750-0.7", 114, 0.7, 124, 170, 126, 80, 250, 11),
        SheetingProfile("НА114Z-750-0.8", 114, 0.8, 124, 170, 126, 80, 250, 12.5),
        SheetingProfile("НА114Z-750-0.9", 114, 0.9, 124, 170, 126, 80, 250, 14),
        SheetingProfile("НА114Z-750-1.0", 114, 1, 124, 170, 126, 80, 250, 15.4),
        SheetingProfile("НА114Z-750-1.2", 114, 1.2, 124, 170, 126, 80, 250, 18.36),
        SheetingProfile("НА153Z-900-0.8", 153, 0.8, 180, 239, 120, 61, 300, 11.89),
        SheetingProfile("НА153Z-900-0.9", 153, 0.9, 180, 239, 120, 61, 300, 13.33),
        SheetingProfile("НА153Z-900-1.0", 153, 1, 180, 239, 120, 61, 300, 14.67),
        SheetingProfile("НА153Z-900-1.1", 153, 1.1, 180, 239, 120, 61, 300, 16.11),
        SheetingProfile("НА153Z-900-1.2", 153, 1.2, 180, 239, 120, 61, 300, 17.44),
        SheetingProfile("НА153Z-900-1.3", 153, 1.3, 180, 239, 120, 61, 300, 18.89),
        SheetingProfile("НА153Z-900-1.4", 153, 1.4, 180, 239, 120, 61, 300, 20.22),
        SheetingProfile("НА153Z-900-1.5", 153, 1.5, 180, 239, 120, 61, 300, 21.67),
        SheetingProfile("НА157Z-800-0.8", 157, 0.8, 145.7, 204.7, 121, 62, 266.7, 13.38),
        SheetingProfile("НА157Z-800-0.9", 157, 0.9, 145.7, 204.7, 121, 62, 266.7, 15),
        SheetingProfile("НА157Z-800-1.0", 157, 1, 145.7, 204.7, 121, 62, 266.7, 16.5),
        SheetingProfile("НА157Z-800-1.1", 157, 1.1, 145.7, 204.7, 121, 62, 266.7, 18.13),
        SheetingProfile("НА157Z-800-1.2", 157, 1.2, 145.7, 204.7, 121, 62, 266.7, 19.63),
        SheetingProfile("НА157Z-800-1.3", 157, 1.3, 145.7, 204.7, 121, 62, 266.7, 21.25),
        SheetingProfile("НА157Z-800-1.4", 157, 1.4, 145.7, 204.7, 121, 62, 266.7, 22.75),
        SheetingProfile("НА157Z-800-1.5", 157, 1.5, 145.7, 204.7, 121, 62, 266.7, 24.38),
    };
    return profiles;
}

// Builds a fresh vector on each call, in the same order as sheeting_profiles, so an index in this
// list is a valid position for sheeting_profile.
std::vector<std::string> sheeting_profile_names() {
    std::vector<std::string> names;
    for (const SheetingProfile& p : sheeting_profiles()) {
        names.push_back(p.part_number);
    }
    return names;
}

// checked_table_position validates the position against the list size and returns the index used
// as the subscript. A negative or too-large position therefore throws before the vector is read.
// The caller receives a copy, which it may change freely.
SheetingProfile sheeting_profile(int position) {
    const auto& profiles = sheeting_profiles();
    return profiles[checked_table_position(position, profiles.size(), "Профилированные настилы")];
}

}  // namespace qv
