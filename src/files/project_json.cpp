/*
 * Reads and writes the JSON project file. Reading streams the text through ReadKeeper, which keeps
 * only the groups and keys listed in groups_read(). read_document then pulls each field through a
 * GroupReader that checks its kind and range, and check_records tests the whole set. Every content
 * fault becomes a DocumentFault, which the public functions turn into a ProjectFileError naming
 * the file. Writing builds the document with GroupWriter, turns it into text, and runs the same
 * parse and read on a copy of the records before the file is written.
 */
#include "files/project_json.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "analysis/record_check.h"
#include "files/catalogue_lists.h"
#include "files/file_io.h"
#include "files/json_messages.h"
#include "files/json_writing.h"
#include "files/message_text.h"
#include "files/name_lookup.h"
#include "files/project_file_error.h"

namespace qv {

namespace {

using Json = nlohmann::ordered_json;

// A fault in the document's content, with the group and key it concerns.
struct DocumentFault {
    // The whole message after the file's name: a place from where() plus a reason, or the text of
    // check_records. The public functions end it with a full stop.
    std::string detail;
};

// An empty key names the group alone, used when the group itself is missing or is not an object.
std::string where(std::string_view group, std::string_view key) {
    std::string text = "группа «";
    text += group;
    text += "»";
    if (!key.empty()) {
        text += ", ключ «";
        text += key;
        text += "»";
    }
    return text;
}

// Every content check below ends here, so a single fault stops the read or the write at once.
[[noreturn]] void fault(std::string_view group, std::string_view key, const std::string& reason) {
    throw DocumentFault{where(group, key) + ": " + reason};
}

// ---------------------------------------------------------------- reading --

// The groups of "sections" with every key the reader below may ask of them.
// The parser keeps these values and nothing else of the file.
struct GroupKeys {
    std::string_view group;
    std::vector<std::string_view> keys;

    bool has(std::string_view key) const { return std::find(keys.begin(), keys.end(), key) != keys.end(); }
};

// A function-local static, built on first use. ReadKeeper uses it to decide what survives parsing,
// and GroupReader refuses to ask for anything it lacks. A key added to read_document must
// therefore be added here too, or reading it throws logic_error.
const std::vector<GroupKeys>& groups_read() {
    static const std::vector<GroupKeys> groups = {
        {"calc_params", {"code", "max_elem_lenght"}},
        {"syst_geom", {"span", "spacing_left", "spacing_right", "end_beam", "propp_supps_count"}},
        {"loads", {"SW_add_concrete", "DL_I", "DL_II", "LL"}},
        {"load_factors",
         {"gamma_f_st_SW", "gamma_f_concrete_SW", "SW_gamma_f_add_concr", "gamma_f_DL_I", "gamma_f_DL_II",
          "gamma_f_LL"}},
        {"work_cond_factrs", {"gamma_c", "gamma_bi", "gamma_si"}},
        {"mics_coeffs", {"sheeting_continuity_coeff", "quasi_perm_load_fact"}},
        {"steel_sect",
         {"sect_type", "rolled_sect_type", "name", "upper_fl_width", "upper_fl_thick", "lower_fl_width",
          "lower_fl_thick", "web_height", "web_thick"}},
        {"steel", {"standard_index", "steel_grade", "gamma_m"}},
        {"conc_sect",
         {"slab_shape", "conc_depth", "gap", "part_number", "conc_depth_above_profile", "is_wider_flange_up",
          "is_oriented_along"}},
        {"conc", {"conc_grade", "density", "gamma_b", "gamma_bt", "epsilon_b_lim", "phi_b_cr"}},
        {"rebars", {"rebar", "E_s", "safety_factor", "diameter", "b", "a_u", "a_l"}},
        {"studs",
         {"part_number", "yield_strength", "safety_factor", "edge_studs_dist", "edge_stud_rows_count",
          "are_several_edge_stud_per_corrugation", "middle_studs_dist", "middle_stud_rows_count",
          "are_several_middle_stud_per_corrugation"}},
    };
    return groups;
}

// A linear search by name. It returns null for a group the table lacks, and ReadKeeper then drops
// that group.
const GroupKeys* group_read(std::string_view name) {
    for (const GroupKeys& g : groups_read()) {
        if (g.group == name) return &g;
    }
    return nullptr;
}

// One group of "sections": keyed access, and the conversions of the format.
// A group or key that groups_read() does not list is a fault of this code (the
// parser would have dropped its value), never of the file.
class GroupReader {
public:
    // The logic_error guards this code, not the file: the name always comes from read_document. A
    // missing group, or one that is not an object, is a fault of the file. The reader keeps a
    // pointer into sections, so sections must outlive it.
    GroupReader(const Json& sections, const char* name) : name_(name), keys_(group_read(name)) {
        if (keys_ == nullptr) throw std::logic_error(std::string("the parser keeps no group ") + name);
        const auto found = sections.find(name);
        if (found == sections.end()) fault(name_, "", "отсутствует");
        if (!found->is_object()) fault(name_, "", json_kind_mismatch(JsonKind::object, *found));
        group_ = &*found;
    }

    const char* name() const { return name_; }

    // Accepts any JSON number; integers kept as signed or unsigned convert to double.
    double real(const char* key) const {
        const Json& value = at(key);
        if (!value.is_number()) fault(name_, key, json_kind_mismatch(JsonKind::number, value));
        return value.get<double>();
    }

    bool boolean(const char* key) const {
        const Json& value = at(key);
        if (!value.is_boolean()) fault(name_, key, json_kind_mismatch(JsonKind::boolean, value));
        return value.get<bool>();
    }

    std::string text(const char* key) const {
        const Json& value = at(key);
        if (!value.is_string()) fault(name_, key, json_kind_mismatch(JsonKind::string, value));
        return value.get<std::string>();
    }

    // Any JSON number (a real cut toward zero) or a boolean (0 or 1), which
    // must lie in lowest..highest.
    int integer(const char* key, int lowest, int highest) const {
        const Json& value = at(key);
        auto out_of_range = [&] {
            fault(name_, key,
                  "значение " + value.dump() + " вне допустимого диапазона от " + std::to_string(lowest) + " до " +
                      std::to_string(highest));
        };
        if (value.is_boolean()) {
            const int n = value.get<bool>() ? 1 : 0;
            if (n < lowest || n > highest) out_of_range();
            return n;
        }
        if (value.is_number_unsigned()) {
            const auto n = value.get<std::uint64_t>();
            // highest < 0 is tested first because no unsigned value can lie in a wholly negative
            // range, and casting a negative highest to unsigned would make it huge.
            if (highest < 0 || n > static_cast<std::uint64_t>(highest) ||
                static_cast<std::int64_t>(n) < lowest) {
                out_of_range();
            }
            return static_cast<int>(n);
        }
        if (value.is_number_integer()) {
            const auto n = value.get<std::int64_t>();
            if (n < lowest || n > highest) out_of_range();
            return static_cast<int>(n);
        }
        if (value.is_number_float()) {
            const double x = value.get<double>();
            // An infinity or NaN cannot be compared with the range in any useful way, so it is
            // refused before trunc.
            if (!std::isfinite(x)) fault(name_, key, "значение не является конечным числом");
            const double n = std::trunc(x);
            if (n < lowest || n > highest) out_of_range();
            return static_cast<int>(n);
        }
        // Strings, null, arrays and objects reach this point. fault never returns, so the function
        // needs no return after it.
        fault(name_, key, json_kind_mismatch(JsonKind::integer, value));
    }

    // A number of a record field, in its field's range.
    template <class Record>
    double number(const char* key, double Record::*member) const {
        // Reads the value as real() does, then takes the check and caption from the record field's
        // description, so the file is held to the range that description sets.
        const double value = real(key);
        const NumberField<Record>& field = number_field(member);
        if (!number_accepted(field.check, value)) {
            fault(name_, key, field_value_refusal(field.caption, field.check, value));
        }
        return value;
    }

    // The position of `name` in the list, letter case ignored (the first of
    // equal names, as the windows' lists find it); a name not listed is a fault.
    int listed(const char* key, const std::string& name, const NamedList& list, std::string_view what) const {
        // The position found is stored as the index, while the record keeps the file's own
        // spelling of the name. The name goes into the message through file_excerpt, so the
        // message stays valid UTF-8 of bounded length.
        const int position = find_name_ignoring_case(list.names, name);
        if (position < 0) {
            fault(name_, key, std::string(what) + " «" + file_excerpt(name) + "» нет в списке «" + list.title + "»");
        }
        return position;
    }

private:
    // A key missing from the table never survives parsing, so asking for it would always look like
    // a missing key. The logic_error tells that case apart from a fault of the file.
    const Json& at(const char* key) const {
        if (!keys_->has(key)) throw std::logic_error(std::string("the parser keeps no key ") + key + " of " + name_);
        const auto found = group_->find(key);
        if (found == group_->end()) fault(name_, key, "отсутствует");
        return *found;
    }

    const char* name_;
    const GroupKeys* keys_;
    // Points into the caller's sections; set by the constructor before any read.
    const Json* group_ = nullptr;
};

// Fills r in a fixed order and throws at the first fault, leaving r partly changed, so callers
// pass a copy. Some groups depend on earlier ones: the steel grade list on standard_index, the
// concrete class list and phi_b_cr on the code, and a slab on sheeting on the code being SP266.
void read_document(const Json& document, ProjectRecords& r) {
    if (!document.is_object()) {
        throw DocumentFault{"документ: " + json_kind_mismatch(JsonKind::object, document)};
    }
    const auto found = document.find("sections");
    if (found == document.end()) throw DocumentFault{"ключ «sections»: отсутствует"};
    if (!found->is_object()) throw DocumentFault{"ключ «sections»: " + json_kind_mismatch(JsonKind::object, *found)};
    const Json* sections = &*found;
    ProjectRecord& p = r.project;
    {
        const GroupReader g(*sections, "calc_params");
        // Only the exact text "SP266" selects that code; any other string selects code_sp35.
        p.code = g.text("code") == "SP266" ? code_sp266 : code_sp35;
        p.max_elem_length = g.number("max_elem_lenght", &ProjectRecord::max_elem_length);
    }
    {
        const GroupReader g(*sections, "syst_geom");
        p.span = g.number("span", &ProjectRecord::span);
        p.spacing_left = g.number("spacing_left", &ProjectRecord::spacing_left);
        p.spacing_right = g.number("spacing_right", &ProjectRecord::spacing_right);
        p.end_beam = g.boolean("end_beam");
        // Through integer(), a boolean is also accepted here, as 0 or 1.
        p.propp_supps_count = g.integer("propp_supps_count", 0, 3);
    }
    {
        const GroupReader g(*sections, "loads");
        p.SW_add_concrete = g.number("SW_add_concrete", &ProjectRecord::SW_add_concrete);
        p.DL_I = g.number("DL_I", &ProjectRecord::DL_I);
        p.DL_II = g.number("DL_II", &ProjectRecord::DL_II);
        p.LL = g.number("LL", &ProjectRecord::LL);
    }
    {
        const GroupReader g(*sections, "load_factors");
        p.gamma_f_st_SW = g.number("gamma_f_st_SW", &ProjectRecord::gamma_f_st_SW);
        p.gamma_f_concrete_SW = g.number("gamma_f_concrete_SW", &ProjectRecord::gamma_f_concrete_SW);
        p.gamma_f_add_concrete_SW = g.number("SW_gamma_f_add_concr", &ProjectRecord::gamma_f_add_concrete_SW);
        p.gamma_f_DL_I = g.number("gamma_f_DL_I", &ProjectRecord::gamma_f_DL_I);
        p.gamma_f_DL_II = g.number("gamma_f_DL_II", &ProjectRecord::gamma_f_DL_II);
        p.gamma_f_LL = g.number("gamma_f_LL", &ProjectRecord::gamma_f_LL);
    }
    {
        const GroupReader g(*sections, "work_cond_factrs");
        p.gamma_c = g.number("gamma_c", &ProjectRecord::gamma_c);
        p.gamma_bi = g.number("gamma_bi", &ProjectRecord::gamma_bi);
        p.gamma_si = g.number("gamma_si", &ProjectRecord::gamma_si);
    }
    {
        const GroupReader g(*sections, "mics_coeffs");
        p.sheeting_continuity_coeff = g.number("sheeting_continuity_coeff", &ProjectRecord::sheeting_continuity_coeff);
        p.quasi_perm_load_fact = g.number("quasi_perm_load_fact", &ProjectRecord::quasi_perm_load_fact);
    }
    {
        SteelSectionRecord& s = r.steel_section;
        const GroupReader g(*sections, "steel_sect");
        // Any sect_type other than "rolled" is read as a welded section. Only the keys of the
        // chosen kind are read; the others keep the caller's values.
        if (g.text("sect_type") == "rolled") {
            // The profile list depends on rolled_sect_type, so the type is read before the name is
            // looked up.
            s.rolled_sect_type = g.integer("rolled_sect_type", 0, 5);
            s.name = g.text("name");
            s.profile_index = g.listed("name", s.name, rolled_profile_list(s.rolled_sect_type), "профиля");
            s.sect_type = section_rolled;
        } else {
            s.upper_fl_width = g.number("upper_fl_width", &SteelSectionRecord::upper_fl_width);
            s.upper_fl_thick = g.number("upper_fl_thick", &SteelSectionRecord::upper_fl_thick);
            s.lower_fl_width = g.number("lower_fl_width", &SteelSectionRecord::lower_fl_width);
            s.lower_fl_thick = g.number("lower_fl_thick", &SteelSectionRecord::lower_fl_thick);
            s.web_height = g.number("web_height", &SteelSectionRecord::web_height);
            s.web_thick = g.number("web_thick", &SteelSectionRecord::web_thick);
            s.sect_type = section_welded;
        }
    }
    {
        SteelRecord& s = r.steel;
        const GroupReader g(*sections, "steel");
        // standard_index chooses which grade list the grade is looked up in, so it is read first.
        s.standard_index = g.integer("standard_index", 0, 1);
        s.steel_grade = g.text("steel_grade");
        s.grade_index = g.listed("steel_grade", s.steel_grade, steel_grade_list(s.standard_index), "марки стали");
        s.gamma_m = g.number("gamma_m", &SteelRecord::gamma_m);
    }
    {
        const GroupReader g(*sections, "conc_sect");
        if (g.text("slab_shape") == "flat") {
            p.h_f_flat = g.number("conc_depth", &ProjectRecord::h_f_flat);
            p.gap = g.number("gap", &ProjectRecord::gap);
            p.slab_type = slab_flat;
        } else {
            // A slab on sheeting requires the SP266 code, which was read from calc_params above.
            // The fault is reported on slab_shape.
            if (p.code != code_sp266) {
                fault(g.name(), "slab_shape",
                      "плита по профилированному настилу рассчитывается только по СП 266.1325800.2016, а "
                      "задан расчёт по СП 35.13330.2011");
            }
            p.corrugated_sheeting_part_number = g.text("part_number");
            p.corrugated_sheeting_index =
                g.listed("part_number", p.corrugated_sheeting_part_number, sheeting_list(), "настила");
            p.h_f = g.number("conc_depth_above_profile", &ProjectRecord::h_f);
            p.is_wider_flange_up = g.boolean("is_wider_flange_up");
            p.is_oriented_along = g.boolean("is_oriented_along");
            p.slab_type = slab_on_sheeting;
        }
    }
    {
        ConcreteRecord& c = r.concrete;
        const GroupReader g(*sections, "conc");
        c.conc_grade = g.text("conc_grade");
        // The class list depends on p.code, already set from calc_params.
        c.grade_index = g.listed("conc_grade", c.conc_grade, concrete_class_list(p.code), "класса бетона");
        c.density = g.number("density", &ConcreteRecord::density);
        c.gamma_b = g.number("gamma_b", &ConcreteRecord::gamma_b);
        c.gamma_bt = g.number("gamma_bt", &ConcreteRecord::gamma_bt);
        c.epsilon_b_lim = g.number("epsilon_b_lim", &ConcreteRecord::epsilon_b_lim);
        // phi_b_cr is read only under SP266, just as build_document writes it only then. Under
        // SP35 the caller's value stays.
        if (p.code == code_sp266) c.phi_b_cr = g.number("phi_b_cr", &ConcreteRecord::phi_b_cr);
    }
    {
        RebarRecord& b = r.rebar;
        const GroupReader g(*sections, "rebars");
        b.rebar_grade = g.text("rebar");
        b.grade_index = g.listed("rebar", b.rebar_grade, rebar_class_list(), "класса арматуры");
        b.E_s = g.number("E_s", &RebarRecord::E_s);
        b.safety_factor = g.number("safety_factor", &RebarRecord::safety_factor);
        b.diameter = g.number("diameter", &RebarRecord::diameter);
        b.b = g.number("b", &RebarRecord::b);
        b.a_u = g.number("a_u", &RebarRecord::a_u);
        b.a_l = g.number("a_l", &RebarRecord::a_l);
    }
    {
        StudRecord& s = r.stud;
        const GroupReader g(*sections, "studs");
        s.part_number = g.text("part_number");
        s.part_index = g.listed("part_number", s.part_number, stud_list(), "упора");
        s.yield_strength = g.number("yield_strength", &StudRecord::yield_strength);
        s.safety_factor = g.number("safety_factor", &StudRecord::safety_factor);
        s.edge_studs_dist = g.number("edge_studs_dist", &StudRecord::edge_studs_dist);
        s.edge_stud_rows_count = g.integer("edge_stud_rows_count", 1, 2);
        // The rows index is the count minus one (0 or 1). It is derived here and never stored in
        // the file.
        s.edge_stud_rows_index = s.edge_stud_rows_count - 1;
        s.are_several_edge_stud_per_corrugation = g.boolean("are_several_edge_stud_per_corrugation");
        s.middle_studs_dist = g.number("middle_studs_dist", &StudRecord::middle_studs_dist);
        s.middle_stud_rows_count = g.integer("middle_stud_rows_count", 1, 2);
        s.middle_stud_rows_index = s.middle_stud_rows_count - 1;
        s.are_several_middle_stud_per_corrugation = g.boolean("are_several_middle_stud_per_corrugation");
    }

    // The fields the file does not hold keep the caller's values: the whole
    // set must still be one a user could have entered.
    try {
        // Its CalculationError is rethrown as a DocumentFault with the text unchanged, so callers
        // handle a single kind of content fault.
        check_records(r);
    } catch (const CalculationError& e) {
        throw DocumentFault{e.what()};
    }
}

// The deepest nesting of arrays and objects a file may have. The format's own
// values lie three levels down; keys of a file's own may hold more, up to this.
// Deeper text is refused while it is parsed, so the parser's stacks stay small.
constexpr std::size_t deepest_nesting = 64;

// Builds, from the parser's events, the part of the document the reader asks
// for: the document's kind, "sections", its groups and their keys (a value of
// a key that is an array or object as an empty one of its kind, which is all
// the reader tells of it). Everything else is parsed and dropped, so a file of
// any shape costs memory by what the reader uses, not by what it holds. Values
// go where the library's own parser would put them: the last of equal keys
// wins, numbers keep the library's kinds.
class ReadKeeper {
public:
    // The first value parsed goes into the document itself. After that, slot_ is set only by
    // key(), for a wanted key.
    explicit ReadKeeper(Json& document) : slot_(&document) {}

    // Set when open() refused a level. sax_parse then returns false instead of throwing, so
    // parse_document has to check this flag.
    bool too_deep() const { return too_deep_; }

    // Each scalar event stores into the current slot, if any, and clears it. Values of unwanted
    // keys, and every array element, meet a null slot and are dropped.
    bool null() { return value(nullptr); }
    bool boolean(bool v) { return value(v); }
    bool number_integer(Json::number_integer_t v) { return value(v); }
    bool number_unsigned(Json::number_unsigned_t v) { return value(v); }
    bool number_float(Json::number_float_t v, const Json::string_t& /*text*/) { return value(v); }
    bool string(Json::string_t& v) { return value(v); }
    bool binary(Json::binary_t& /*v*/) { return value(nullptr); }  // not in JSON text

    // An array or object first becomes an empty one of its kind; only objects at the first three
    // levels go on to keep members.
    bool start_object(std::size_t /*elements*/) { return open(Json::object()); }
    bool start_array(std::size_t /*elements*/) { return open(Json::array()); }
    bool end_object() { return close(); }
    bool end_array() { return close(); }

    // Called for each key of every object, kept or not. It clears slot_ first, so the value of an
    // unwanted key goes nowhere. The number of open levels tells which table applies: one is the
    // document, two is "sections", three is a group. operator[] on the parent overwrites an
    // earlier equal key, so the last one wins.
    bool key(Json::string_t& name) {
        const Level& parent = levels_.back();
        slot_ = nullptr;
        next_group_ = nullptr;
        if (parent.kept == nullptr) return true;
        bool wanted = false;
        switch (levels_.size()) {
        case 1:  // the document's keys
            wanted = name == "sections";
            break;
        case 2:  // the groups
            next_group_ = group_read(name);
            wanted = next_group_ != nullptr;
            break;
        case 3:  // a group's keys
            wanted = parent.group->has(name);
            break;
        default:
            break;
        }
        if (wanted) slot_ = &(*parent.kept)[name];
        return true;
    }

    template <class Exception>
    bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Exception& error) {
        throw error;
    }

private:
    struct Level {
        Json* kept;  // the object whose members are kept, or null
        const GroupKeys* group;
    };

    template <class Value>
    bool value(Value&& v) {
        if (slot_ != nullptr) *slot_ = Json(std::forward<Value>(v));
        slot_ = nullptr;
        return true;
    }

    // The level is refused before it is pushed, so levels_ never holds more than deepest_nesting
    // entries. Example: with 64, the bracket that would open a 65th level returns false, and the
    // parse stops there.
    bool open(Json empty) {
        if (levels_.size() == deepest_nesting) {
            too_deep_ = true;
            return false;
        }
        Json* kept = nullptr;
        // The empty container is stored even when its members are dropped, so the reader sees an
        // array or object of the right kind and can name that kind in a mismatch.
        if (slot_ != nullptr) {
            const bool object = empty.is_object();
            *slot_ = std::move(empty);
            // The members of the document, of "sections" and of its groups.
            if (object && levels_.size() < 3) kept = slot_;
        }
        // Each level records the kept object and the group table chosen by the key that led to it.
        // next_group_ is then reset, so the table applies to this object only.
        levels_.push_back({kept, next_group_});
        slot_ = nullptr;
        next_group_ = nullptr;
        return true;
    }

    // There is no check for an empty stack: the parser reports each end only after its start, and
    // after a refused start the parse has already stopped.
    bool close() {
        levels_.pop_back();
        return true;
    }

    Json* slot_;  // where the next value goes, or null to drop it
    // The group table found by the last key at the "sections" level, handed to the object that key
    // opens.
    const GroupKeys* next_group_ = nullptr;
    std::vector<Level> levels_;
    bool too_deep_ = false;
};

// Parses the first JSON value of the text, keeping what the reader asks for;
// what follows the value is not examined. A syntax error throws the library's
// exception; nesting deeper than deepest_nesting, a DocumentFault.
Json parse_document(const std::string& text) {
    Json document;
    ReadKeeper keeper(document);
    Json::sax_parse(text.begin(), text.end(), &keeper, Json::input_format_t::json, false);
    // A handler that returns false stops the parse without an exception, so this flag is the only
    // sign of it. The nesting message takes the text so it can locate the bracket.
    if (keeper.too_deep()) throw DocumentFault{json_nesting_problem(text, deepest_nesting)};
    return document;
}

// ---------------------------------------------------------------- writing --

// One group being built, in key order.
class GroupWriter {
public:
    // The object keeps insertion order, so the order of the calls below becomes the order of keys
    // in the file.
    explicit GroupWriter(const char* name) : name_(name), group_(Json::object()) {}

    GroupWriter& real(const char* key, double value) {
        // A NaN or infinity has no JSON number form and would not read back, so it is refused here
        // with its group and key.
        if (!std::isfinite(value)) fault(name_, key, "значение не является конечным числом");
        group_[key] = value;
        return *this;
    }
    GroupWriter& integer(const char* key, int value) {
        group_[key] = value;
        return *this;
    }
    GroupWriter& boolean(const char* key, bool value) {
        group_[key] = value;
        return *this;
    }
    GroupWriter& text(const char* key, const std::string& value) {
        group_[key] = value;
        return *this;
    }

    // Moves the object out; the writer is left empty and is not used again.
    Json take() { return std::move(group_); }

private:
    const char* name_;
    Json group_;
};

// Refuses enum values outside the two known ones before building anything, since the branches
// below choose between exactly two kinds. Only the keys of the chosen section kind and slab kind
// are written, and phi_b_cr only under SP266, which matches what read_document asks for.
Json build_document(const ProjectRecords& r) {
    const ProjectRecord& p = r.project;
    if (p.code != code_sp266 && p.code != code_sp35) {
        fault("calc_params", "code",
              "недопустимый расчётный код " + std::to_string(p.code) +
                  " (допустимы 0 — СП 266.1325800.2016 и 1 — СП 35.13330.2011)");
    }
    const SteelSectionRecord& section = r.steel_section;
    if (section.sect_type != section_rolled && section.sect_type != section_welded) {
        fault("steel_sect", "sect_type",
              "недопустимый тип сечения " + std::to_string(section.sect_type) +
                  " (допустимы 0 — прокатный двутавр и 1 — сварной)");
    }
    if (p.slab_type != slab_flat && p.slab_type != slab_on_sheeting) {
        fault("conc_sect", "slab_shape",
              "недопустимый тип плиты " + std::to_string(p.slab_type) +
                  " (допустимы 0 — плоская плита и 1 — плита по настилу)");
    }

    // Groups are inserted in the order read_document reads them, and that order is kept in the
    // file.
    Json sections = Json::object();
    sections["calc_params"] = GroupWriter("calc_params")
                                  .text("code", p.code == code_sp266 ? "SP266" : "SP35")
                                  .real("max_elem_lenght", p.max_elem_length)
                                  .take();
    sections["syst_geom"] = GroupWriter("syst_geom")
                                .real("span", p.span)
                                .real("spacing_left", p.spacing_left)
                                .real("spacing_right", p.spacing_right)
                                .boolean("end_beam", p.end_beam)
                                .integer("propp_supps_count", p.propp_supps_count)
                                .take();
    sections["loads"] = GroupWriter("loads")
                            .real("SW_add_concrete", p.SW_add_concrete)
                            .real("DL_I", p.DL_I)
                            .real("DL_II", p.DL_II)
                            .real("LL", p.LL)
                            .take();
    sections["load_factors"] = GroupWriter("load_factors")
                                   .real("gamma_f_st_SW", p.gamma_f_st_SW)
                                   .real("gamma_f_concrete_SW", p.gamma_f_concrete_SW)
                                   .real("SW_gamma_f_add_concr", p.gamma_f_add_concrete_SW)
                                   .real("gamma_f_DL_I", p.gamma_f_DL_I)
                                   .real("gamma_f_DL_II", p.gamma_f_DL_II)
                                   .real("gamma_f_LL", p.gamma_f_LL)
                                   .take();
    sections["work_cond_factrs"] = GroupWriter("work_cond_factrs")
                                       .real("gamma_c", p.gamma_c)
                                       .real("gamma_bi", p.gamma_bi)
                                       .real("gamma_si", p.gamma_si)
                                       .take();
    sections["mics_coeffs"] = GroupWriter("mics_coeffs")
                                  .real("sheeting_continuity_coeff", p.sheeting_continuity_coeff)
                                  .real("quasi_perm_load_fact", p.quasi_perm_load_fact)
                                  .take();

    GroupWriter steel_sect("steel_sect");
    // The rolled kind writes the list type and the profile name; the welded kind writes only its
    // plate sizes, so a read of the file leaves the other kind's fields alone.
    if (section.sect_type == section_rolled) {
        steel_sect.text("sect_type", "rolled")
            .integer("rolled_sect_type", section.rolled_sect_type)
            .text("name", section.name);
    } else {
        steel_sect.text("sect_type", "welded")
            .real("upper_fl_width", section.upper_fl_width)
            .real("upper_fl_thick", section.upper_fl_thick)
            .real("lower_fl_width", section.lower_fl_width)
            .real("lower_fl_thick", section.lower_fl_thick)
            .real("web_height", section.web_height)
            .real("web_thick", section.web_thick);
    }
    sections["steel_sect"] = steel_sect.take();

    sections["steel"] = GroupWriter("steel")
                            .integer("standard_index", r.steel.standard_index)
                            .text("steel_grade", r.steel.steel_grade)
                            .real("gamma_m", r.steel.gamma_m)
                            .take();

    GroupWriter conc_sect("conc_sect");
    if (p.slab_type == slab_flat) {
        conc_sect.text("slab_shape", "flat").real("conc_depth", p.h_f_flat).real("gap", p.gap);
    } else {
        conc_sect.text("slab_shape", "corrugated")
            .text("part_number", p.corrugated_sheeting_part_number)
            .real("conc_depth_above_profile", p.h_f)
            .boolean("is_wider_flange_up", p.is_wider_flange_up)
            .boolean("is_oriented_along", p.is_oriented_along);
    }
    sections["conc_sect"] = conc_sect.take();

    const ConcreteRecord& c = r.concrete;
    GroupWriter conc("conc");
    conc.text("conc_grade", c.conc_grade)
        .real("density", c.density)
        .real("gamma_b", c.gamma_b)
        .real("gamma_bt", c.gamma_bt)
        .real("epsilon_b_lim", c.epsilon_b_lim);
    if (p.code == code_sp266) conc.real("phi_b_cr", c.phi_b_cr);
    sections["conc"] = conc.take();

    const RebarRecord& b = r.rebar;
    sections["rebars"] = GroupWriter("rebars")
                             .text("rebar", b.rebar_grade)
                             .real("E_s", b.E_s)
                             .real("safety_factor", b.safety_factor)
                             .real("diameter", b.diameter)
                             .real("b", b.b)
                             .real("a_u", b.a_u)
                             .real("a_l", b.a_l)
                             .take();

    const StudRecord& s = r.stud;
    sections["studs"] = GroupWriter("studs")
                            .text("part_number", s.part_number)
                            .real("yield_strength", s.yield_strength)
                            .real("safety_factor", s.safety_factor)
                            .real("edge_studs_dist", s.edge_studs_dist)
                            .integer("edge_stud_rows_count", s.edge_stud_rows_count)
                            .boolean("are_several_edge_stud_per_corrugation", s.are_several_edge_stud_per_corrugation)
                            .real("middle_studs_dist", s.middle_studs_dist)
                            .integer("middle_stud_rows_count", s.middle_stud_rows_count)
                            .boolean("are_several_middle_stud_per_corrugation",
                                     s.are_several_middle_stud_per_corrugation)
                            .take();

    Json document = Json::object();
    // "version" is written, but read_document never asks for it, so ReadKeeper drops it on
    // reading.
    document["version"] = "2.3";
    document["sections"] = std::move(sections);
    return document;
}

}  // namespace

// Building, converting and checking share one try block. Content faults, a string that is not
// UTF-8, and parse errors all become a single ProjectFileError naming the file, before the disk is
// touched.
void write_project_json(const std::filesystem::path& path, const ProjectRecords& records) {
    const std::string refused = "Не удалось записать файл проекта «" + path_text(path) + "»: ";
    std::string text;
    try {
        text = json_document_text(build_document(records));
        // Read the text back as the reader will: a file it refuses is not written.
        ProjectRecords check = records;
        // The check runs on a copy, so the caller's records stay as they are. Fields the file does
        // not hold come from that copy, as they would on a later read.
        read_document(parse_document(text), check);
    } catch (const DocumentFault& f) {
        throw ProjectFileError(refused + with_full_stop(f.detail));
    } catch (const ProjectFileError& e) {
        throw ProjectFileError(refused + with_full_stop(e.what()));
    } catch (const Json::exception& e) {
        // A parse error of the freshly made text is described from that text, the same way a read
        // would describe it.
        throw ProjectFileError(refused + with_full_stop(json_syntax_problem(text, e)));
    }
    // Reached only after the read-back accepted the text.
    write_file_replacing(path, text);
}

// read_whole_file runs outside the try blocks, so its own ProjectFileError passes through
// unchanged. Parsing and reading are separate steps, and each turns its faults into one message
// naming the file.
void read_project_json(const std::filesystem::path& path, ProjectRecords& records) {
    const std::string text = read_whole_file(path);
    const std::string refused = "Не удалось прочитать файл проекта «" + path_text(path) + "»: ";
    Json document;
    try {
        document = parse_document(text);
    } catch (const Json::exception& e) {
        throw ProjectFileError(refused + with_full_stop(json_syntax_problem(text, e)));
    } catch (const DocumentFault& f) {
        throw ProjectFileError(refused + with_full_stop(f.detail));
    }
    // read_document writes into a copy: a fault midway leaves the caller's records untouched, and
    // fields the file lacks start from the caller's values.
    ProjectRecords work = records;
    try {
        read_document(document, work);
    } catch (const DocumentFault& f) {
        throw ProjectFileError(refused + with_full_stop(f.detail));
    }
    // The caller's records change only here, after every check has passed.
    records = std::move(work);
}

}  // namespace qv
