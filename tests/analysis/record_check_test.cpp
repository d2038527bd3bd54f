/*
 * Tests for check_records, which refuses records with a CalculationError whose message names the
 * field, its value and the allowed range or positions. Each case starts from a default
 * ProjectRecords, changes it through a lambda and passes it to refusal, which turns the outcome
 * into a string. Number fields out of range are compared whole. Selector and list positions are
 * compared by fragments. Values the windows allow must give the empty string. for_each_number
 * walks every number field through number_fields<Record>(), so the upper bound is tested in each
 * field without naming them one by one.
 */
#include "analysis/record_check.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "analysis/beam_model.h"
#include "analysis/calculation.h"
#include "analysis/number_text.h"
#include "materials/calculation_error.h"
#include "separator_scope.h"

namespace qv {
namespace {

using Edit = std::function<void(ProjectRecords&)>;

// Substring test, used where only part of a message is fixed.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The message check_records gives, or "" when the records pass.
std::string refusal(const ProjectRecords& records) {
    // Only CalculationError is caught, so any other exception leaves the helper and fails the test
    // instead of counting as a refusal.
    try {
        check_records(records);
    } catch (const CalculationError& e) {
        return e.what();
    }
    return "";
}

// Number fields are refused with the caption in quotes, the value as written (1e-06, 1e+17) or a
// word for NaN and the infinities, and the range. The range starts at +1e-6 for fields that must
// be positive and at 0 for those that may be zero.
TEST(RecordCheck, NumberFieldsNameTheCaptionAndTheValue) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char* what;
        Edit edit;
        std::string message;  // the whole message
    };
    // Each case changes one field of the default records, so the message can be compared whole.
    // The bar spacing case shows the positive lower bound is exclusive: 1e-6 itself is refused,
    // while 1.5e-6 passes in AcceptsWhatTheWindowsAllow.
    const Case cases[] = {
        // Zero is refused where it divides or gives a plainly wrong result: a
        // steel factor of 0 under SP35 made every steel ratio 0.00.
        {"steel factor under SP35",
         [](ProjectRecords& r) {
             // The concrete class is set to position 0 along with the code, so that under SP35 the
             // steel factor is the field refused.
             r.project.code = code_sp35;
             r.concrete.grade_index = 0;
             r.steel.gamma_m = 0;
         },
         "Недопустимое значение поля \"Коэффициент надежности по материалу γm\": 0 (допустимый диапазон "
         "+1e-6 : +1e16)."},
        {"stud yield strength", [](ProjectRecords& r) { r.stud.yield_strength = 0; },
         "Недопустимое значение поля \"Предел текучести, [МПа]\": 0 (допустимый диапазон +1e-6 : +1e16)."},
        {"bar spacing", [](ProjectRecords& r) { r.rebar.b = 1e-6; },
         "Недопустимое значение поля \"Шаг арматуры, мм\": 1e-06 (допустимый диапазон +1e-6 : +1e16)."},
        {"section spacing, caption without its colon", [](ProjectRecords& r) { r.project.max_elem_length = 0; },
         "Недопустимое значение поля \"Максимальное расстояние между расчётными сечениями\": 0 (допустимый диапазон "
         "+1e-6 : +1e16)."},
        {"negative load", [](ProjectRecords& r) { r.project.LL = -0.5; },
         "Недопустимое значение поля \"Временная  нагрузка, кН/м2\": -0.5 (допустимый диапазон 0 : +1e16)."},
        {"span not a number", [=](ProjectRecords& r) { r.project.span = nan; },
         "Недопустимое значение поля \"Пролёт, мм\": не число (допустимый диапазон +1e-6 : +1e16)."},
        {"infinite bar modulus", [=](ProjectRecords& r) { r.rebar.E_s = inf; },
         "Недопустимое значение поля \"Модуль упругости, МПа\": бесконечность (допустимый диапазон +1e-6 : +1e16)."},
        // The upper bound that the range names is tested too.
        {"span above 1e16", [](ProjectRecords& r) { r.project.span = 1e17; },
         "Недопустимое значение поля \"Пролёт, мм\": 1e+17 (допустимый диапазон +1e-6 : +1e16)."},
        {"largest double", [](ProjectRecords& r) { r.project.LL = 1.7976931348623157e308; },
         "Недопустимое значение поля \"Временная  нагрузка, кН/м2\": 1.7976931348623157e+308 (допустимый диапазон 0 "
         ": +1e16)."},
        {"gap", [=](ProjectRecords& r) { r.project.gap = -inf; },
         "Недопустимое значение поля \"Зазор между плитой и полкой, мм\": минус бесконечность (допустимый диапазон "
         "0 : +1e16)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectRecords records;
        c.edit(records);
        // The whole text is compared, the closing full stop included.
        EXPECT_EQ(refusal(records), c.message);
    }

    // The other fields whose zero divides: one case each, named by caption.
    const std::vector<std::pair<Edit, const char*>> zeros = {
        {[](ProjectRecords& r) { r.project.gamma_c = 0; }, "\"Композитная балка\": 0"},
        {[](ProjectRecords& r) { r.project.gamma_bi = 0; }, "\"Бетон\": 0"},
        {[](ProjectRecords& r) { r.project.gamma_si = 0; }, "\"Арматура\": 0"},
        {[](ProjectRecords& r) { r.project.h_f_flat = 0; }, "\"Толщина плиты, мм\": 0"},
        {[](ProjectRecords& r) { r.project.h_f = 0; }, "\"Толщина плиты над настилом, мм\": 0"},
        {[](ProjectRecords& r) { r.steel.E = 0; }, "\"Модуль Юнга, E (МПа)\": 0"},
        {[](ProjectRecords& r) { r.steel.G = -1; }, "\"Модуль сдвига, G (МПа)\": -1"},
        {[](ProjectRecords& r) { r.steel.nu = 0; }, "\"Коэффициент Пуассона, nu\": 0"},
        {[](ProjectRecords& r) { r.steel.density = 0; }, "\"Плотность (кг/м3)\": 0"},
        {[](ProjectRecords& r) { r.steel_section.web_thick = 0; }, "\"Толщина стенки, мм\": 0"},
    };
    // Only the caption and value are checked here; the shear modulus of -1 shows a negative value
    // is refused in the same way as zero.
    for (const auto& [edit, part] : zeros) {
        ProjectRecords records;
        edit(records);
        // refusal is called a second time only to print the message when the check fails.
        EXPECT_TRUE(contains(refusal(records), part)) << part << ": " << refusal(records);
    }

    // The value is written with the user's separator.
    const testing::SeparatorScope comma(",");
    // The comma separator is set after the cases above, so they ran with ".", and it holds to the
    // end of this test body.
    ProjectRecords records;
    records.concrete.density = -2.5;
    EXPECT_TRUE(contains(refusal(records), "\": -2,5 (")) << refusal(records);
}

// Calls `visit(value, field)` for every number of the six records.
template <class Visit>
void for_each_number(ProjectRecords& r, Visit visit) {
    // Generic lambda: Record is deduced from each record in turn, and number_fields<Record>()
    // gives that record's fields as member pointers with captions.
    const auto each = [&](auto& record) {
        using Record = std::remove_reference_t<decltype(record)>;
        // record.*field.member is a reference to the double, so a visitor may change the value as
        // well as read it.
        for (const NumberField<Record>& field : number_fields<Record>()) visit(record.*field.member, field.caption);
    };
    // The records are walked in this fixed order on every call, which lets
    // EveryNumberIsHeldToTheUpperBound pick the i-th field by counting.
    each(r.project);
    each(r.steel_section);
    each(r.steel);
    each(r.concrete);
    each(r.rebar);
    each(r.stud);
}

// Every number of the six records is held to the bound its message names:
// 1e16 itself passes everywhere, the next double above it is refused in
// each field, naming that field. No default comes near it.
TEST(RecordCheck, EveryNumberIsHeldToTheUpperBound) {
    ProjectRecords defaults;
    // No default reaches 1e6, so every later edit to the bound is a real change.
    for_each_number(defaults, [](double& value, std::string_view) { EXPECT_LT(value, 1e6); });

    ProjectRecords at_bound;
    // Every number at 1e16 at once still passes: the bound is inclusive, and the selectors are
    // left at their defaults.
    for_each_number(at_bound, [](double& value, std::string_view) { value = 1e16; });
    EXPECT_EQ(refusal(at_bound), "");

    int count = 0;
    // Counts the number fields once. Then each pass below builds fresh records with only the i-th
    // field raised.
    for_each_number(defaults, [&](double&, std::string_view) { ++count; });
    for (int i = 0; i < count; ++i) {
        ProjectRecords records;
        std::string caption;
        int k = 0;
        for_each_number(records, [&](double& value, std::string_view field_caption) {
            if (k++ == i) {
                // The next double above 1e16 is 1e16 + 2 (doubles are 2 apart at that size), and
                // the expected text prints it in full as 10000000000000002.
                value = std::nextafter(1e16, 1e17);
                caption = std::string(field_caption);
            }
        });
        while (!caption.empty() && (caption.back() == ':' || caption.back() == ' ')) caption.pop_back();
        // The caption was trimmed of a trailing colon and blanks because the message quotes it
        // bare, as in the section spacing case.
        const std::string message = refusal(records);
        EXPECT_TRUE(contains(message, "\"" + caption + "\": 10000000000000002 (допустимый диапазон ")) << message;
    }
}

// Selectors and list positions outside their lists. The message must carry the list or field name
// and the refused position.
TEST(RecordCheck, SelectorsAndPositionsInRange) {
    struct Case {
        const char* what;
        Edit edit;
        std::vector<std::string> message_parts;
    };
    const Case cases[] = {
        {"temporary supports", [](ProjectRecords& r) { r.project.propp_supps_count = 4; }, {"временных опор", "4"}},
        {"diagram action", [](ProjectRecords& r) { r.project.impact = 5; }, {"Воздействие для эпюры", "номер 5"}},
        {"diagram quantity", [](ProjectRecords& r) { r.project.internal_forces_type = -1; }, {"Вид усилий", "-1"}},
        {"code", [](ProjectRecords& r) { r.project.code = 2; }, {"Нормы расчёта", "(2)"}},
        {"slab type", [](ProjectRecords& r) { r.project.slab_type = 2; }, {"железобетонного сечения", "(2)"}},
        {"slab on sheeting under SP35",
         [](ProjectRecords& r) {
             // A slab on sheeting is refused under SP35 even with a valid concrete class, and the
             // message names SP266 as the only code for it.
             r.project.code = code_sp35;
             r.concrete.grade_index = 0;
             r.project.slab_type = slab_on_sheeting;
         },
         {"только по СП 266.1325800.2016"}},
        {"sheeting of a slab on sheeting",
         [](ProjectRecords& r) {
             // Position 59 of the sheeting list is refused only for a slab on sheeting; on a flat
             // slab, 99 passes in the next test.
             r.project.slab_type = slab_on_sheeting;
             r.project.corrugated_sheeting_index = 59;
         },
         {"Профилированные настилы", "59"}},
        {"section type", [](ProjectRecords& r) { r.steel_section.sect_type = 2; }, {"стального сечения", "(2)"}},
        {"rolled series", [](ProjectRecords& r) { r.steel_section.rolled_sect_type = 6; }, {"Серия", "номер 6"}},
        {"rolled profile", [](ProjectRecords& r) { r.steel_section.profile_index = -1; }, {"Прокатные двутавры"}},
        {"steel standard", [](ProjectRecords& r) { r.steel.standard_index = 2; }, {"Стандарты на сталь"}},
        {"steel grade", [](ProjectRecords& r) { r.steel.grade_index = 8; }, {"Марки стали", "8"}},
        {"concrete class of SP35",
         [](ProjectRecords& r) {
             r.project.code = code_sp35;  // position 11 is B60 of SP266 only
             r.concrete.grade_index = 11;
         },
         {"СП 35.13330.2011", "11"}},
        {"reinforcement class", [](ProjectRecords& r) { r.rebar.grade_index = 6; }, {"Классы арматуры", "6"}},
        {"stud", [](ProjectRecords& r) { r.stud.part_index = 79; }, {"Гибкие упоры", "79"}},
        {"studs per end row", [](ProjectRecords& r) { r.stud.edge_stud_rows_index = 2; }, {"крайних третях"}},
        {"studs per middle row", [](ProjectRecords& r) { r.stud.middle_stud_rows_index = -1; }, {"средней трети"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectRecords records;
        c.edit(records);
        const std::string message = refusal(records);
        // Stops the case at once if the records pass, rather than failing once per part.
        ASSERT_FALSE(message.empty());
        for (const std::string& part : c.message_parts) EXPECT_TRUE(contains(message, part)) << message;
    }
}

TEST(RecordCheck, AcceptsWhatTheWindowsAllow) {
    // Each edit must leave the records passing; a refusal here would block a project the windows
    // let the user enter.
    const Edit accepted[] = {
        [](ProjectRecords&) {},  // the default project
        // Positions a calculation does not read: the sheeting of a flat slab,
        // the rolled profile of a welded section.
        [](ProjectRecords& r) { r.project.corrugated_sheeting_index = 99; },
        [](ProjectRecords& r) {
            // For a welded section the rolled series and profile positions are not read, so -1 and
            // 999 pass.
            r.steel_section.sect_type = section_welded;
            r.steel_section.rolled_sect_type = -1;
            r.steel_section.profile_index = 999;
        },
        // Zero where the field is non-negative.
        [](ProjectRecords& r) {
            // Every field whose range starts at 0 is set to zero together, to show zero itself is
            // inside those ranges.
            r.project.SW_add_concrete = r.project.DL_I = r.project.DL_II = r.project.LL = 0;
            r.project.gamma_f_st_SW = r.project.gamma_f_LL = 0;
            r.project.sheeting_continuity_coeff = r.project.quasi_perm_load_fact = 0;
            r.project.gap = 0;
            r.concrete.phi_b_cr = r.concrete.density = 0;
            r.rebar.diameter = r.rebar.a_u = r.rebar.a_l = 0;
        },
        [](ProjectRecords& r) { r.rebar.b = 1.5e-6; },  // just above the positive limit
        [](ProjectRecords& r) {
            // Position 10 passes under SP35, while position 11 is refused in
            // SelectorsAndPositionsInRange.
            r.project.code = code_sp35;
            r.concrete.grade_index = 10;
        },
        [](ProjectRecords& r) {
            // The first sheeting position is accepted for a slab on sheeting.
            r.project.slab_type = slab_on_sheeting;
            r.project.corrugated_sheeting_index = 0;
        },
    };
    int i = 0;
    for (const Edit& edit : accepted) {
        ProjectRecords records;
        edit(records);
        EXPECT_EQ(refusal(records), "") << "case " << i++;
    }
}

// The calculations of both codes, and the models their checks run on, run
// the check before building anything.
TEST(RecordCheck, EveryCalculationEntryRefusesFailingRecords) {
    ProjectRecords records;
    // One failing field, so every entry must refuse with the same message.
    records.steel.gamma_m = 0;
    // The model entries build their input from the records. A message naming the steel factor
    // shows the check ran before any building, and not some later failure.
    const std::function<void(const ProjectRecords&)> entries[] = {
        [](const ProjectRecords& r) { BeamModelSP266{BeamInputSP266(r)}; },
        [](const ProjectRecords& r) { calculate_project_sp266(r); },
        [](const ProjectRecords& r) { BeamModelSP35{BeamInputSP35(r)}; },
        [](const ProjectRecords& r) { calculate_project_sp35(r); },
    };
    for (const auto& entry : entries) {
        try {
            entry(records);
            // Reached only if the entry returned normally.
            ADD_FAILURE() << "accepted";
        } catch (const CalculationError& e) {
            EXPECT_TRUE(contains(e.what(), "\"Коэффициент надежности по материалу γm\": 0")) << e.what();
        }
    }
}

}  // namespace
}  // namespace qv
