#include "ui/commands/results_sets.h"

#include <gtest/gtest.h>

#include "analysis/beam_check_sp35.h"
#include "materials/calculation_error.h"
#include "platform/qt_printers.h"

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

    calculate_code(first, new_inputs_revision());
    const std::uint64_t second_revision = new_inputs_revision();
    calculate_code(second, second_revision);
    EXPECT_THROW(calculate_code(failing, new_inputs_revision()), CalculationError);
    EXPECT_TRUE(has_results(code_sp266));
    expect_shown(calculate_project_sp266(second));
    // The sets on show still name the inputs they came from.
    EXPECT_EQ(results_revision(code_sp266), second_revision);

    const std::uint64_t fourth_revision = new_inputs_revision();
    calculate_code(first, fourth_revision);
    expect_shown(calculate_project_sp266(first));
    EXPECT_EQ(results_revision(code_sp266), fourth_revision);
    EXPECT_FALSE(has_results(code_sp35));
    EXPECT_EQ(results_revision(code_sp35), 0u);
}

// Revisions are handed out once: a clean-up of the sets does not start
// them again.
TEST_F(ResultsSetsTest, RevisionsAreNeverHandedOutTwice) {
    const std::uint64_t first = new_inputs_revision();
    clear_results_sets();
    const std::uint64_t second = new_inputs_revision();
    EXPECT_NE(first, 0u);
    EXPECT_GT(second, first);
}

// Inputs of the other code, run or refused, leave a code's sets stale for
// good: their storage is given back, whatever it held.
TEST_F(ResultsSetsTest, ARunOfOneCodeGivesBackTheOtherCodesSets) {
    ProjectRecords fine_sp266;
    fine_sp266.project.max_elem_length = 1;
    ProjectRecords fine_sp35 = fine_sp266;
    fine_sp35.project.code = code_sp35;
    ProjectRecords refused_sp35 = fine_sp35;
    refused_sp35.project.h_f_flat = 300;  // too stiff a flat slab for SP35

    calculate_code(fine_sp266, new_inputs_revision());
    ASSERT_TRUE(has_results(code_sp266));
    calculate_code(fine_sp35, new_inputs_revision());
    EXPECT_TRUE(has_results(code_sp35));
    EXPECT_FALSE(has_results(code_sp266));
    EXPECT_EQ(results_revision(code_sp266), 0u);
    EXPECT_EQ(results_sp266().section_results.capacity(), 0u);
    EXPECT_EQ(stud_results_sp266().shear_flow_values.capacity(), 0u);

    calculate_code(fine_sp266, new_inputs_revision());
    EXPECT_FALSE(has_results(code_sp35));
    EXPECT_EQ(results_sp35().section_results.capacity(), 0u);
    EXPECT_THROW(calculate_code(refused_sp35, new_inputs_revision()), FlatPlateNotApplicable);
    EXPECT_FALSE(has_results(code_sp266));
    EXPECT_EQ(results_sp266().section_results.capacity(), 0u);
}

}  // namespace
}  // namespace qv
