/*
 * Turns the compiled rolled I-section table into one series at a time. SetProfil clears a
 * RolledSectionCatalogue, keeps the table entries of the requested type in table order and
 * converts each to calculation units, with the designations in a parallel vector. The checked
 * accessors validate both the loaded type and the position before indexing. load_rolled_series
 * maps a dialog position to a type, and rolled_profile_names and rolled_profile_data build a fresh
 * catalogue on every call and read from it.
 */
#include "materials/rolled_catalogue.h"

#include <cstdint>
#include <string>

#include "materials/calculation_error.h"
#include "materials/rolled_table.h"
#include "materials/table_position.h"

namespace qv {
namespace {

// The accepted type numbers, inclusive. check_index, SetProfil and load_rolled_series all test
// against this pair, so a cleared catalogue (type -1) reads as not loaded.
constexpr int first_type = 11;
constexpr int last_type = 16;

// The series' letters as the designations write them, for messages.
const char* series_letter(int type) {
    switch (type) {
    case 11: return "Б";
    case 12: return "Ш";
    case 13: return "K";
    case 14: return "C";
    case 15: return "ДБ";
    case 16: return "ДК";
    default: return "?";
    }
}

[[noreturn]] void refuse_type(std::int64_t type) {
    throw CalculationError("Ошибочный тип профиля двутавра " + std::to_string(type));
}

// Values arrive in the table's units and only areas, second moments and moduli are scaled. For
// example, A 26.8 cm² becomes 2680 mm² and I_x 1840 cm⁴ becomes 18 400 000 mm⁴, while lengths,
// mass and radii pass through unchanged.
RolledSectionRow converted_row(const rolled_table::Entry& entry) {
    const double* v = entry.values;
    RolledSectionRow row;
    row.h = v[0];
    row.b = v[1];
    row.t_w = v[2];
    row.t_f = v[3];
    row.A = v[4] * 100;        // cm² -> mm²
    row.mass = v[5];
    row.I_x = v[6] * 10000;    // cm⁴ -> mm⁴
    row.W_x = v[7] * 1000;     // cm³ -> mm³
    row.S_x = v[8] * 1000;
    row.i_x = v[9];            // the table stores radii of gyration in mm
    row.I_y = v[10] * 10000;
    row.W_y = v[11] * 1000;
    row.i_y = v[12];
    row.r = v[13];
    row.has_data = entry.has_data;
    return row;
}

}  // namespace

void RolledSectionCatalogue::clear() {
    type_ = -1;
    rows_.clear();
    names_.clear();
}

// The type test comes first so that a default or cleared catalogue gets its own message rather
// than an out-of-range one. The table name carries the series letter so that a position error says
// which series was indexed.
void RolledSectionCatalogue::check_index(int index) const {
    if (type_ < first_type || type_ > last_type) {
        throw CalculationError("Каталог прокатных двутавров: серия профилей не загружена.");
    }
    const std::string table = "Прокатные двутавры, серия " + std::string(series_letter(type_));
    checked_table_position(index, rows_.size(), table);
}

const std::string& RolledSectionCatalogue::name(int index) const {
    check_index(index);
    return names_[static_cast<std::size_t>(index)];
}

const RolledSectionRow& RolledSectionCatalogue::row(int index) const {
    check_index(index);
    return rows_[static_cast<std::size_t>(index)];
}

const RolledSectionRow& RolledSectionCatalogue::row_with_data(int index) const {
    const RolledSectionRow& found = row(index);
    if (!found.has_data) {
        throw CalculationError("В каталоге прокатных двутавров нет данных профиля " + name(index) +
                               ". Выберите другой профиль.");
    }
    return found;
}

// Clearing first means a refused type leaves the catalogue empty with type -1. The whole table is
// scanned and rows of other types are skipped, so rows and names stay index-aligned and in table
// order.
void SetProfil(RolledSectionCatalogue& catalogue, int type) {
    catalogue.clear();
    if (type < first_type || type > last_type) refuse_type(type);
    catalogue.type_ = type;
    for (std::size_t i = 0; i < rolled_table::entry_count; ++i) {
        const rolled_table::Entry& entry = rolled_table::entries[i];
        if (entry.type != type) continue;
        catalogue.rows_.push_back(converted_row(entry));
        catalogue.names_.emplace_back(entry.designation);
    }
}

RolledSectionCatalogue load_rolled_series(int rolled_sect_type) {
    // The position is widened to 64 bits before adding 11, so a huge position cannot overflow int.
    // Position 0 gives type 11 and 5 gives 16; 6 or any negative value is refused, with the
    // widened number in the message.
    const std::int64_t type = std::int64_t{rolled_sect_type} + first_type;
    if (type < first_type || type > last_type) refuse_type(type);
    RolledSectionCatalogue catalogue;
    SetProfil(catalogue, static_cast<int>(type));
    return catalogue;
}

std::vector<std::string> rolled_profile_names(int rolled_sect_type) {
    return load_rolled_series(rolled_sect_type).get_names();
}

RolledProfileData rolled_profile_data(int rolled_sect_type, int profile_index) {
    // The catalogue lives only for this call, so every field, the name included, is copied out
    // before it is destroyed. With h = 200 and t_f = 8.5, h_w becomes 183 and y_c becomes 100.
    const RolledSectionCatalogue catalogue = load_rolled_series(rolled_sect_type);
    const RolledSectionRow& row = catalogue.row_with_data(profile_index);
    RolledProfileData data;
    data.t_w = row.t_w;
    data.h_w = row.h - 2 * row.t_f;
    data.b_f2 = row.b;
    data.t_f2 = row.t_f;
    data.b_f1 = row.b;
    data.t_f1 = row.t_f;
    data.name = catalogue.name(profile_index);
    data.r = row.r;
    data.y_c = 0.5 * row.h;
    data.A = row.A;
    data.I_x = row.I_x;
    data.i_x = row.i_x;
    return data;
}

}  // namespace qv
