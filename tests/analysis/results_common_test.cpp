#include "analysis/results_common.h"

#include <gtest/gtest.h>

#include <limits>

#include "analysis/beam_check_sp266.h"
#include "analysis/beam_check_sp35.h"
#include "analysis/calculation.h"

namespace qv {
namespace {

template <class Results>
void expect_one_pass_finds_what_the_finders_find(const Results& r) {
    const auto g = r.find_governing_sections();
    EXPECT_EQ(g.erection, r.find_governing_erection());
    EXPECT_EQ(g.bending, r.find_governing_bending());
    EXPECT_EQ(g.shear, r.find_governing_shear());
    if constexpr (requires { r.find_governing_rigid_plastic(); }) {
        EXPECT_EQ(g.rigid_plastic, r.find_governing_rigid_plastic());
    } else {
        EXPECT_EQ(g.rigid_plastic, nullptr);
    }
}

// Ratios with ties, a larger value late, and a first value that is not a
// number (which no later value replaces), each ratio on its own pattern.
template <class Results>
Results crafted_set(double first) {
    Results r;
    const double ratios[] = {first, 0.8, 0.3, 0.8, 0.9, 0.9, 0.1};
    for (int i = 0; i < 7; ++i) {
        typename decltype(r.section_results)::value_type s;
        s.node.id = i;
        s.i_section_ratio = ratios[i];
        s.ratio_shear = ratios[6 - i];
        s.uf_ratio = ratios[(i + 2) % 7];
        s.conc_ratio = i == 3 ? 0.95 : 0;
        if constexpr (requires { s.rigid_plastic_ratio; }) s.rigid_plastic_ratio = ratios[(i + 4) % 7];
        r.section_results.push_back(s);
    }
    return r;
}

// The report writer and the results grid find all governing sections in one
// pass: the same sections the finders give one by one.
TEST(ResultsCommon, OnePassFindsTheSameGoverningSections) {
    for (double first : {0.5, std::numeric_limits<double>::quiet_NaN()}) {
        expect_one_pass_finds_what_the_finders_find(crafted_set<BeamResultsSP266>(first));
        expect_one_pass_finds_what_the_finders_find(crafted_set<BeamResultsSP35>(first));
    }
    expect_one_pass_finds_what_the_finders_find(BeamResultsSP266{});
    expect_one_pass_finds_what_the_finders_find(BeamResultsSP35{});
    EXPECT_EQ(BeamResultsSP266{}.find_governing_sections().erection, nullptr);

    ProjectRecords records;
    records.project.propp_supps_count = 2;
    records.project.span = 6050;
    expect_one_pass_finds_what_the_finders_find(calculate_project_sp266(records).results);
    records.project.code = code_sp35;
    records.concrete.grade_index = 0;
    records.concrete.conc_grade = "B20";
    expect_one_pass_finds_what_the_finders_find(calculate_project_sp35(records).results);
}

}  // namespace
}  // namespace qv
