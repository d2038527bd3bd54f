/*
 * Pairs each catalogue's list of names with a Russian title used in messages about project files.
 * The names come from the materials and records modules, and the series, standard or code passed
 * in picks both the list and its title.
 */
#include "files/catalogue_lists.h"

#include "materials/concrete_classes.h"
#include "materials/rebar.h"
#include "materials/rolled_catalogue.h"
#include "materials/sheeting.h"
#include "materials/steel_grades.h"
#include "materials/studs.h"
#include "records/records.h"

namespace qv {

NamedList rolled_profile_list(int series) {
    static const char* const captions[] = {"Балочный нормальный (Б)", "Широкополочный (Ш)", "Колонный (К)",
                                           "Свайный (С)", "Балочный дополнит. (ДБ)", "Колонный дополнит. (ДК)"};
    // The names are taken before captions is indexed, so the series check they make comes before
    // any of the six captions is read.
    std::vector<std::string> names = rolled_profile_names(series);  // checks the series
    return {std::string("Прокатные двутавры: ") + captions[series], std::move(names)};
}

NamedList steel_grade_list(int standard) {
    // The title carries the standard's own name, so messages tell the two grade lists apart.
    const SteelStandard& s = steel_standard(standard);
    return {"Марки стали (" + s.get_name() + ")", s.grade_names()};
}

NamedList concrete_class_list(int code) {
    // Any code other than code_sp266 gets the SP 35 list; the header allows only code_sp266 and
    // code_sp35.
    if (code == code_sp266) return {"Классы бетона по СП 266.1325800.2016", concrete_class_names_sp266()};
    return {"Классы бетона по СП 35.13330.2011", concrete_class_names_sp35()};
}

NamedList rebar_class_list() { return {"Классы арматуры", rebar_grade_names()}; }

NamedList stud_list() { return {"Гибкие упоры", stud_part_numbers()}; }

NamedList sheeting_list() { return {"Профилированные настилы", sheeting_profile_names()}; }

}  // namespace qv
