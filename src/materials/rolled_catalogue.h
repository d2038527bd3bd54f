#pragma once

#include <string>
#include <vector>

// The catalogue of hot-rolled I-sections with parallel flange faces. Six
// series are offered, by type number (the steel-section dialog's series
// position p requests type p + 11):
//   11 Б (49 rows), 12 Ш (74), 13 K (89), 14 C (14), 15 ДБ (77), 16 ДК (37).
// Series 13 and 14 write their letter as the Latin K and C. The order of the
// designations is fixed: project files store a profile by its position.
//
// Some rows keep their place in the list although the table holds no values
// for them; reading such a row for a calculation or for display is refused
// with a CalculationError that names the profile.

namespace qv {

// One profile in the units of the calculation (after loading).
struct RolledSectionRow {
    double h = 0;     // section height, mm
    double b = 0;     // flange width, mm
    double t_w = 0;   // web thickness, mm
    double t_f = 0;   // flange thickness, mm
    double A = 0;     // area, mm²
    double mass = 0;  // kg/m
    double I_x = 0;   // second moment about the strong axis, mm⁴
    double W_x = 0;   // section modulus, mm³
    double S_x = 0;   // first moment of the half-section, mm³
    double i_x = 0;   // radius of gyration, mm
    double I_y = 0;   // second moment about the weak axis, mm⁴
    double W_y = 0;   // section modulus about the weak axis, mm³
    double i_y = 0;   // radius of gyration about the weak axis, mm
    double r = 0;     // root radius, mm
    bool has_data = false;  // false: the catalogue holds no values for the profile
};

// One series of the catalogue, filled by SetProfil.
class RolledSectionCatalogue {
public:
    // Empty: no series loaded, type() is -1.
    RolledSectionCatalogue() = default;

    // Forgets the loaded series.
    void clear();

    int count() const { return static_cast<int>(rows_.size()); }
    // The type last loaded, -1 when none.
    int type() const { return type_; }

    // The designations in row order (UTF-8).
    const std::vector<std::string>& get_names() const { return names_; }

    // Checked access: a position outside the series throws CalculationError.
    const std::string& name(int index) const;
    const RolledSectionRow& row(int index) const;
    // As row(), and a row without values throws CalculationError naming it.
    const RolledSectionRow& row_with_data(int index) const;

private:
    friend void SetProfil(RolledSectionCatalogue& catalogue, int type);

    void check_index(int index) const;

    int type_ = -1;
    std::vector<RolledSectionRow> rows_;
    std::vector<std::string> names_;
};

// Loads series `type` (11 to 16) into the catalogue, converting areas to mm²,
// second moments to mm⁴ and moduli to mm³. Any other type empties the
// catalogue and throws CalculationError ("Ошибочный тип профиля двутавра N").
void SetProfil(RolledSectionCatalogue& catalogue, int type);

// The display record of one profile (the steel-section dialog's grid and sketch).
struct RolledProfileData {
    double t_w = 0;   // web thickness
    double h_w = 0;   // web height, h - 2·t_f
    double b_f2 = 0;  // upper flange width
    double t_f2 = 0;  // upper flange thickness
    double b_f1 = 0;  // lower flange width
    double t_f1 = 0;  // lower flange thickness
    std::string name; // designation (UTF-8)
    double r = 0;     // root radius
    double y_c = 0;   // centroid height above the underside, h/2
    double A = 0;     // mm²
    double I_x = 0;   // mm⁴
    double i_x = 0;   // radius of gyration, mm
};

// The designations of series position rolled_sect_type (0 to 5), in row order,
// rows without values included.
std::vector<std::string> rolled_profile_names(int rolled_sect_type);

// The display record of profile profile_index of series position
// rolled_sect_type. Throws CalculationError for a position outside the
// catalogue or a profile without values.
RolledProfileData rolled_profile_data(int rolled_sect_type, int profile_index);

// Loads series position rolled_sect_type (0 to 5) into a catalogue; a position
// outside that range throws CalculationError.
RolledSectionCatalogue load_rolled_series(int rolled_sect_type);

}  // namespace qv
