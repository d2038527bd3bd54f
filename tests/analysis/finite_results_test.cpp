#include "analysis/finite_results.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "analysis/calculation.h"
#include "materials/calculation_error.h"

namespace qv {
namespace {

using Edit = std::function<void(ProjectRecords&)>;

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

template <class Run>
std::string refusal(Run run) {
    try {
        run();
    } catch (const CalculationError& e) {
        return e.what();
    }
    return "";
}

// Inputs that pass the record check but overflow the calculation: the run
// refuses, naming the quantity (and x where there is one), instead of
// returning a set with an infinity or a NaN.
TEST(FiniteResults, OverflowingInputsAreRefusedNamingTheQuantity) {
    struct Case {
        const char* what;
        Edit edit;
        std::vector<std::string> message_parts;
        bool sp35 = true;  // the SP35 check gives the same message
    };
    const Case cases[] = {
        // Within the fields' range, bars of 1e16 mm on the welded section
        // still take the slab's section modulus beyond the doubles.
        {"huge bars", [](ProjectRecords& r) {
             r.steel_section.sect_type = section_welded;
             r.rebar.diameter = r.rebar.E_s = 1e16;
         },
         {"«момент сопротивления приведённого сечения W_b_red» не является конечным числом"}, false},
        {"huge bars, tiny spacing", [](ProjectRecords& r) {
             r.steel_section.sect_type = section_welded;
             r.rebar.diameter = 1e16;
             r.rebar.b = 1e-5;
         },
         {"«момент сопротивления приведённого сечения W_b_red» не является конечным числом"}, false},
        // Beyond it, the record check refuses first, naming the field: a
        // long-term factor of 1e308 made f_total −∞, an erection load of 1e308
        // the first-stage deflections NaN, a bar modulus of 1e308 gave "INF"
        // in the combined section's grid.
        {"huge long-term factor", [](ProjectRecords& r) { r.project.quasi_perm_load_fact = 1e308; },
         {"\"Учёт длит. части врем. нагрузки 2 стадии\": 1e+308 (допустимый диапазон 0 : +1e16)"}},
        {"huge erection load", [](ProjectRecords& r) { r.project.DL_I = 1e308; }, {"\"Монтажная  нагрузка,  кН/м2\": 1e+308"}},
        {"huge live-load factor", [](ProjectRecords& r) { r.project.gamma_f_LL = 1e306; },
         {"\"Временная  нагрузка\": 1e+306"}},
        {"huge bar modulus", [](ProjectRecords& r) { r.rebar.E_s = 1e308; },
         {"\"Модуль упругости, МПа\": 1e+308 (допустимый диапазон +1e-6 : +1e16)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProjectRecords records;
        c.edit(records);
        const std::string message = refusal([&] { calculate_project_sp266(records); });
        for (const std::string& part : c.message_parts) EXPECT_TRUE(contains(message, part)) << message;
        if (c.sp35) {
            records.project.code = code_sp35;
            const std::string message35 = refusal([&] { calculate_project_sp35(records); });
            for (const std::string& part : c.message_parts) EXPECT_TRUE(contains(message35, part)) << message35;
        }
    }
}

// The scans used by the report writer find a value that is not finite
// anywhere in a set, its maps and rows included, and pass the sets a run
// returns.
TEST(FiniteResults, SetScansFindEveryNonFiniteValue) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    ResultsSetsSP266 sets = calculate_project_sp266(ProjectRecords{});
    BeamResultsSP266& sp266 = sets.results;
    StudCheckResultSP266& studs = sets.stud_results;
    EXPECT_NO_THROW(require_finite_results(sp266));
    EXPECT_NO_THROW(require_finite_stud_results(studs));

    sp266.section_results[895].forces.f_total = -inf;
    EXPECT_TRUE(contains(refusal([&] { require_finite_results(sp266); }), "«прогиб f_total» при x = 8943 мм"));
    sp266.section_results[895].forces.f_total = 0;
    sp266.loads.steel_beam = nan;
    EXPECT_TRUE(contains(refusal([&] { require_finite_results(sp266); }), "собственный вес стальной балки"));

    studs.row_results[3].st_rat = nan;
    EXPECT_TRUE(contains(refusal([&] { require_finite_stud_results(studs); }), "ряда упоров"));
    studs.row_results[3].st_rat = 0;
    studs.shear_flow_values[2] = inf;
    EXPECT_TRUE(contains(refusal([&] { require_finite_stud_results(studs); }), "сдвигающее погонное усилие"));

    ProjectRecords records;
    records.project.code = code_sp35;
    ResultsSetsSP35 sets35 = calculate_project_sp35(records);
    BeamResultsSP35& sp35 = sets35.results;
    EXPECT_NO_THROW(require_finite_results(sp35));
    EXPECT_NO_THROW(require_finite_stud_results(sets35.stud_results));
    sp35.section_results[10].coefficients[CoefficientKey::omega] = nan;
    EXPECT_TRUE(contains(refusal([&] { require_finite_results(sp35); }), "коэффициент пластической работы"));
}

// The stud check sums the shear flow millimetre by millimetre over the span:
// a span beyond 10 km is refused before anything is summed (a 1e10 mm span
// with 1e6 mm stud spacings used to run for minutes).
TEST(FiniteResults, StudCheckRefusesASpanItCannotSum) {
    EXPECT_NO_THROW(check_stud_check_span(1e7));
    EXPECT_THROW(check_stud_check_span(1e7 + 1), CalculationError);

    ProjectRecords records;
    records.project.span = 1e10;
    records.project.max_elem_length = 1e7;
    records.stud.edge_studs_dist = records.stud.middle_studs_dist = 1e6;
    const std::string message = refusal([&] { calculate_project_sp266(records); });
    EXPECT_TRUE(contains(message, "пролёт 10000000000 мм слишком велик")) << message;
    records.project.code = code_sp35;
    EXPECT_TRUE(contains(refusal([&] { calculate_project_sp35(records); }), "10000000000 мм"));
}

}  // namespace
}  // namespace qv
