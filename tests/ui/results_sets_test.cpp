#include "ui/commands/results_sets.h"

#include <gtest/gtest.h>

#include "materials/calculation_error.h"

namespace qv {
namespace {

class ResultsSetsTest : public ::testing::Test {
protected:
    void SetUp() override { clear_results_sets(); }
    void TearDown() override { clear_results_sets(); }
};

void expect_shown(const ResultsSetsSP266& expected) {
    EXPECT_EQ(results_sp266().section_results, expected.results.section_results);
    EXPECT_EQ(results_sp266().loads, expected.results.loads);
    EXPECT_EQ(results_sp266().fill_steel_grid(), expected.results.fill_steel_grid());
    EXPECT_EQ(stud_results_sp266().row_results, expected.stud_results.row_results);
    EXPECT_EQ(stud_results_sp266().shear_flow_values, expected.stud_results.shear_flow_values);
}

// The sets on show are swapped with a spare pair that the next calculation
// fills. After two complete runs the spare holds the older one: a third run
// failing in the stud check must leave the second on show, and a fourth run
// into the spare the failure emptied gives what a fresh calculation gives.
// The sets on show keep the revision of the inputs of their own run.
TEST_F(ResultsSetsTest, AFailedRunAfterTwoCompleteOnesShowsTheSecond) {
    ProjectRecords first;
    first.project.propp_supps_count = 2;
    ProjectRecords second;
    second.project.span = 12000;
    second.project.max_elem_length = 3;
    ProjectRecords failing;
    failing.project.slab_type = slab_on_sheeting;  // 75 mm ribs
    failing.stud.part_index = 54;                  // SDx22x75: as high as the ribs

    calculate_code(first, 1);
    calculate_code(second, 2);
    EXPECT_THROW(calculate_code(failing, 3), CalculationError);
    EXPECT_TRUE(has_results(code_sp266));
    expect_shown(calculate_project_sp266(second));
    // The sets on show still name the inputs they came from.
    EXPECT_EQ(results_revision(code_sp266), 2u);

    calculate_code(first, 4);
    expect_shown(calculate_project_sp266(first));
    EXPECT_EQ(results_revision(code_sp266), 4u);
    EXPECT_FALSE(has_results(code_sp35));
    EXPECT_EQ(results_revision(code_sp35), 0u);
}

}  // namespace
}  // namespace qv
