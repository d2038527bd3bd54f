#pragma once

#include <string>
#include <vector>

// The table lists a project file refers to, with their names for messages.
// Positions given here are the ones the readers have checked.

namespace qv {

struct NamedList {
    std::string title;  // e.g. "Гибкие упоры", for messages
    std::vector<std::string> names;
};

NamedList rolled_profile_list(int series);     // series 0–5
NamedList steel_grade_list(int standard);      // standard 0–1
NamedList concrete_class_list(int code);       // code_sp266 or code_sp35
NamedList rebar_class_list();
NamedList stud_list();
NamedList sheeting_list();

}  // namespace qv
