/*
 * Runs whole projects through calculate_project_sp266 and calculate_project_sp35, both as calls
 * that return new result sets and as calls that refill existing ones. The tests hold three rules.
 * A refill leaves the sets equal to a fresh run. A failing run empties the sets instead of leaving
 * them half filled. When several faults are present, the one reported is the first the run meets.
 * Failures are identified by looking for a fragment of the exception text.
 */
#include "analysis/calculation.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "materials/calculation_error.h"

#include "default_projects.h"

namespace qv {
namespace {

// SP35 tests start from the shared default project of the test helpers, not from
// default-constructed records.
ProjectRecords sp35_project() { return testing::default_sp35_project(); }

// Compares what both set types hold in common. The code-specific combined sections are compared by
// the callers.
template <class Sets>
void expect_same_sets(const Sets& a, const Sets& b) {
    EXPECT_EQ(a.results.section_results, b.results.section_results);
    EXPECT_EQ(a.results.geometry.get_nodes(), b.results.geometry.get_nodes());
    EXPECT_EQ(a.results.loads, b.results.loads);
    EXPECT_EQ(a.results.working_conditions, b.results.working_conditions);
    EXPECT_EQ(a.results.fill_steel_grid(), b.results.fill_steel_grid());
    EXPECT_EQ(a.results.fill_concrete_grid(), b.results.fill_concrete_grid());
    EXPECT_EQ(a.stud_results.row_results, b.stud_results.row_results);
    EXPECT_EQ(a.stud_results.shear_connection.rows, b.stud_results.shear_connection.rows);
    EXPECT_EQ(a.stud_results.shear_flow_values, b.stud_results.shear_flow_values);
    EXPECT_EQ(a.stud_results.shear_flow_positions, b.stud_results.shear_flow_positions);
}

// Sets refilled after another project's run (more sections, props, another
// section) hold what sets calculated afresh hold.
TEST(Calculation, RefilledSetsEqualFreshOnes) {
    ProjectRecords first;
    // A maximum element length of 1 gives the first run far more sections than the second, so any
    // stale entries left by a refill would show.
    first.project.max_elem_length = 1;
    first.project.propp_supps_count = 3;
    first.steel_section.sect_type = section_welded;
    ProjectRecords second;
    second.project.propp_supps_count = 1;
    second.project.slab_type = slab_on_sheeting;
    second.stud.part_index = 56;

    ResultsSetsSP266 sets = calculate_project_sp266(first);
    // Refills the existing sets in place with the second project.
    calculate_project_sp266(second, sets);
    const ResultsSetsSP266 fresh = calculate_project_sp266(second);
    expect_same_sets(sets, fresh);
    EXPECT_EQ(sets.results.combined_section.fill_combined_grid(), fresh.results.combined_section.fill_combined_grid());
    EXPECT_EQ(sets.results.combined_section.M_pl, fresh.results.combined_section.M_pl);

    ProjectRecords first35 = sp35_project();
    first35.project.max_elem_length = 1;
    ProjectRecords second35 = sp35_project();
    second35.project.propp_supps_count = 2;
    ResultsSetsSP35 sets35 = calculate_project_sp35(first35);
    calculate_project_sp35(second35, sets35);
    const ResultsSetsSP35 fresh35 = calculate_project_sp35(second35);
    expect_same_sets(sets35, fresh35);
    // Each of the three SP35 combined sections is compared by its grid text.
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(sets35.results.combined_sections[k].fill_combined_grid(),
                  fresh35.results.combined_sections[k].fill_combined_grid());
    }
}

// A run that fails, in the strength check or only in the stud check, leaves
// the sets it was to refill empty rather than half filled.
TEST(Calculation, FailedRunLeavesTheRefilledSetsEmpty) {
    ProjectRecords stud_as_high_as_ribs;
    stud_as_high_as_ribs.project.slab_type = slab_on_sheeting;  // 75 mm ribs
    stud_as_high_as_ribs.stud.part_index = 54;                  // SDx22x75
    ProjectRecords no_steel_strength;
    // A γ_c of 0 is refused when the records are read, before anything is built.
    no_steel_strength.project.gamma_c = 0;
    // One project fails only in the stud check, the other in the records, so both stages must
    // clear the sets.
    for (const ProjectRecords& failing : {stud_as_high_as_ribs, no_steel_strength}) {
        // The sets are filled by a successful default run first, so the emptiness checks below
        // show they were cleared.
        ResultsSetsSP266 sets = calculate_project_sp266(ProjectRecords{});
        EXPECT_THROW(calculate_project_sp266(failing, sets), CalculationError);
        EXPECT_TRUE(sets.results.section_results.empty());
        EXPECT_TRUE(sets.results.geometry.get_nodes().empty());
        EXPECT_FALSE(sets.results.combined_section.has_sections());
        EXPECT_TRUE(sets.stud_results.row_results.empty());
        EXPECT_TRUE(sets.stud_results.shear_flow_values.empty());
    }

    ProjectRecords light = sp35_project();
    light.steel_section.profile_index = 0;  // too light for the flat-plate method
    ResultsSetsSP35 sets35 = calculate_project_sp35(sp35_project());
    // The SP35 refusal has its own exception type.
    EXPECT_THROW(calculate_project_sp35(light, sets35), FlatPlateNotApplicable);
    EXPECT_TRUE(sets35.results.section_results.empty());
    EXPECT_FALSE(sets35.results.combined_sections[0].has_sections());
    EXPECT_TRUE(sets35.stud_results.row_results.empty());
}

// Of several faults the first met wins: the records before anything is
// built, the strength check before the stud check.
TEST(Calculation, TheFirstFaultMetIsReported) {
    // Returns the exception text, or an empty string when nothing throws, so a run that does not
    // fail also fails the contains check.
    const auto message = [](const std::function<void()>& run) -> std::string {
        try {
            run();
        } catch (const std::exception& e) {
            return e.what();
        }
        return "";
    };
    const auto contains = [](const std::string& text, const char* part) {
        return text.find(part) != std::string::npos;
    };

    // Span 1500: the shear flow's end zone reaches mid-span.
    ProjectRecords short_span;
    short_span.project.span = 1500;
    EXPECT_TRUE(contains(message([&] { calculate_project_sp266(short_span); }), "не меньше половины пролёта"));

    ProjectRecords refused = short_span;
    // The record fault added to the short span must win, because records are checked before the
    // shear flow is computed.
    refused.project.gamma_c = 0;
    const std::string record_message = message([&] { calculate_project_sp266(refused); });
    EXPECT_TRUE(contains(record_message, "\"Композитная балка\": 0")) << record_message;

    // Studs as high as the sheeting ribs fail the stud check only; bars of
    // 1e16 mm on the welded section fail the strength check first.
    ProjectRecords stud_as_high_as_ribs;
    stud_as_high_as_ribs.project.slab_type = slab_on_sheeting;
    stud_as_high_as_ribs.stud.part_index = 54;
    EXPECT_TRUE(contains(message([&] { calculate_project_sp266(stud_as_high_as_ribs); }), "высоты упора и настила"));
    ProjectRecords huge_bars = stud_as_high_as_ribs;
    huge_bars.steel_section.sect_type = section_welded;
    // A chained assignment sets both the bar diameter and the bar modulus to 1e16.
    huge_bars.rebar.diameter = huge_bars.rebar.E_s = 1e16;
    const std::string strength_message = message([&] { calculate_project_sp266(huge_bars); });
    EXPECT_TRUE(contains(strength_message, "«момент сопротивления приведённого сечения W_b_red»")) << strength_message;

    ProjectRecords light = sp35_project();
    light.steel_section.profile_index = 0;
    // With both faults present the flat-plate refusal is reported, not the short-span fault.
    light.project.span = 1500;
    EXPECT_THROW(calculate_project_sp35(light), FlatPlateNotApplicable);
}

}  // namespace
}  // namespace qv
