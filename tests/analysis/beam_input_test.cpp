/*
 * Checks how BeamInputSP266 and BeamInputSP35 turn ProjectRecords into calculation objects: steel
 * section and material, loads, concrete and combined sections, shear connection, stage forces and
 * working-condition factors. Each test starts from default-constructed records or the
 * slab-on-sheeting variant, edits a few fields and calls one make_ factory. It then compares
 * names, material rows and load components with numbers worked out by hand. Some factories also
 * have overloads that take geometry, sections and materials that are already built, and one test
 * requires them to agree with the self-contained calls. Bad indices and selectors must raise
 * CalculationError.
 */
#include "analysis/beam_input.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "materials/calculation_error.h"

namespace qv {
namespace {

// The default project: span 17885, spacings 5100, flat slab 90 mm, rolled 70Б2
// (A = 18364 mm², flanges 18.5 mm), С390Б, B25, A240 Ø6 at 100, SDx22x75.
ProjectRecords defaults() { return ProjectRecords{}; }

// Only the slab type differs from the defaults, so the sheeting position already stored in the
// records is what the loads and the concrete section then read.
ProjectRecords on_sheeting() {
    ProjectRecords r;
    r.project.slab_type = slab_on_sheeting;  // Н75-750-0.8 at position 4, 95 mm above it
    return r;
}

TEST(BeamInput, SteelSectionFollowsTheSectionType) {
    ProjectRecords r = defaults();
    r.steel_section.upper_fl_width = -1;  // plate sizes play no part in a rolled section
    // The call must not throw despite the negative plate width, so the rolled branch never checks
    // plate sizes.
    EXPECT_EQ(BeamInputSP266(r).make_steel_section()->name(), "70Б2");

    r = defaults();
    r.steel_section.sect_type = section_welded;
    r.steel_section.profile_index = 9999;  // nor the profile in a welded one
    r.steel_section.rolled_sect_type = -5;
    // Invalid rolled indices are left unread in the welded branch. The name and the 30000 mm² area
    // come only from the plates in the default records.
    const auto welded = BeamInputSP266(r).make_steel_section();
    EXPECT_EQ(welded->name(), "Св. 1236x500");
    EXPECT_DOUBLE_EQ(welded->area(), 30000);
}

TEST(BeamInput, SteelMaterialForTheThickestPlate) {
    // Grade and strength row are looked up together, so the row depends on the section built from
    // the same records.
    const SteelMaterial m = BeamInputSP266(defaults()).make_steel_material();
    EXPECT_EQ(m.steel_grade, "С390Б");
    EXPECT_TRUE(m.standard.empty());
    EXPECT_EQ(m.R_yn, 390);  // 18.5 mm: the row up to 30 mm
    EXPECT_EQ(m.R_un, 520);
    EXPECT_EQ(m.E_st, 206000);
    EXPECT_EQ(m.gamma_m, 1.025);

    ProjectRecords r = defaults();
    // Switching to welded lets the 45 mm upper flange become the thickest plate the lookup sees.
    r.steel_section.sect_type = section_welded;
    r.steel_section.upper_fl_thick = 45;  // the 30..60 row of С390Б
    EXPECT_EQ(BeamInputSP266(r).make_steel_material().R_yn, 370);
}

TEST(BeamInput, LoadsOfAFlatSlabIgnoreTheSheeting) {
    ProjectRecords r = defaults();
    r.project.corrugated_sheeting_index = 9999;  // stale: never read for a flat slab
    const BeamLoads l = BeamInputSP266(r).make_loads();
    // Self weight per mm of span: 18364 mm² × 7850 kg/m³ ÷ 1e9 gives 0.14416 kg/mm, and × 9.81
    // gives about 1.414 N/mm.
    EXPECT_NEAR(l.steel_beam, 18364 * 7850 / 1e9 * 9.81, 1e-12);
    EXPECT_EQ(l.SW_sheets, 0);
    // Concrete weight per mm² of plan: 2.5e-6 kg/mm³ × 9.81 × 90 mm gives about 2.21e-3 N/mm².
    EXPECT_NEAR(l.SW_concrete, 2.5e-6 * 9.81 * 90, 1e-15);
    EXPECT_EQ(l.sheeting_continuity_coeff, 1.0);  // whatever the project holds (1.25)
    EXPECT_EQ(l.sigma_bi, 0);
    EXPECT_EQ(l.sigma_si, 0);
    // The tributary width equals the default beam spacing of 5100.
    EXPECT_EQ(l.trib_width, 5100);
    EXPECT_DOUBLE_EQ(l.LL, 0.004);
    EXPECT_EQ(l.gamma_f_LL, 1.3);

    // The same flat slab goes through every factory.
    EXPECT_NO_THROW(BeamInputSP266(r).make_combined_section(true));
    EXPECT_NO_THROW(BeamInputSP266(r).make_shear_connection());
    // SP35 takes an integer modulus case instead of a long-term flag, and 0 is a valid case.
    EXPECT_NO_THROW(BeamInputSP35(r).make_combined_section(0));
}

TEST(BeamInput, LoadsOfASlabOnSheeting) {
    ProjectRecords r = on_sheeting();
    r.stud.part_index = 56;  // SDx22x125, taller than the 75 mm sheeting
    const BeamInputSP266 input(r);
    const BeamLoads l = input.make_loads();
    // Sheeting weight: 11.2 × 9.81 ÷ 1e6 gives about 1.10e-4 per mm² of plan.
    EXPECT_NEAR(l.SW_sheets, 11.2 * 9.81 / 1e6, 1e-15);
    // Narrow flanges up: ribs (92 + 137.5)/375·75 = 45.9 mm of concrete.
    EXPECT_NEAR(l.SW_concrete, 2.5e-6 * 9.81 * (45.9 + 95), 1e-15);
    // On sheeting the project's continuity coefficient is passed through, while a flat slab gets
    // 1.0.
    EXPECT_EQ(l.sheeting_continuity_coeff, 1.25);
    // The concrete section of a slab on sheeting takes its name from the sheeting profile.
    EXPECT_EQ(input.make_concrete_section()->name(), "Н75-750-0.8");

    // The default 75 mm stud cannot stand in 75 mm sheeting.
    EXPECT_THROW(BeamInputSP266(on_sheeting()).make_shear_connection(), CalculationError);
}

TEST(BeamInput, StudResistanceFollowsTheConcreteClass) {
    ProjectRecords r = defaults();
    // SP266: R_bn/γ_b = 18.5/1.3 (B25); SP35 position 4 is B30 with R_b = 22.1.
    EXPECT_NEAR(BeamInputSP266(r).make_shear_connection().resistance.P_rd, 47239.94398485574, 1e-8);
    EXPECT_NEAR(BeamInputSP35(r).make_shear_connection().resistance.P_rd, 58869.63223938128, 1e-8);
    r.concrete.grade_index = 5;  // SP266 B30: 22/1.3
    EXPECT_NEAR(BeamInputSP266(r).make_shear_connection().resistance.P_rd, 51515.13593856888, 1e-8);
    r.concrete.grade_index = 2;  // SP35 B25: 18.5 as tabulated
    EXPECT_NEAR(BeamInputSP35(r).make_shear_connection().resistance.P_rd, 53861.823214592354, 1e-8);

    const ShearConnectionSP35 c = BeamInputSP35(defaults()).make_shear_connection();
    EXPECT_EQ(c.resistance.part_number, "SDx22x75");
    EXPECT_EQ(c.rows.size(), 85u);
    EXPECT_EQ(c.edge_stud_rows_count, 2);  // rows index 1
    EXPECT_EQ(c.middle_stud_rows_count, 1);
}

TEST(BeamInput, CombinedSectionsOfBothCodes) {
    const BeamInputSP266 sp266(defaults());
    // Long-term loading raises n_b by 1 + φ_b,cr, so the long-to-short ratio is 1 + 2.3 = 3.3.
    const CombinedSectionSP266 long_term = sp266.make_combined_section(true);
    const CombinedSectionSP266 short_term = sp266.make_combined_section(false);
    EXPECT_TRUE(long_term.long_term);
    EXPECT_NEAR(long_term.n_b / short_term.n_b, 3.3, 1e-12);  // φ_b,cr = 2.3
    EXPECT_EQ(long_term.steel_material.R_yn, 390);
    EXPECT_EQ(long_term.concrete_material.conc_grade, "B25");

    const BeamInputSP35 sp35(defaults());
    // SP35 case 1 halves the concrete modulus, which doubles n_b.
    EXPECT_NEAR(sp35.make_combined_section(1).n_b / sp35.make_combined_section(0).n_b, 2.0, 1e-12);
    EXPECT_EQ(sp35.make_combined_section(2).modulus_case, 2);
    // Case 3 lies beyond the accepted modulus cases.
    EXPECT_THROW(sp35.make_combined_section(3), CalculationError);
}

TEST(BeamInput, PrebuiltObjectsGiveTheSameResults) {
    ProjectRecords r = defaults();
    // Two temporary supports: both paths to the stage forces must carry this count over from the
    // records.
    r.project.propp_supps_count = 2;
    const BeamInputSP266 input(r);
    const SystemGeometry geometry = input.make_system_geometry();
    const auto steel = input.make_steel_section();
    const auto slab = input.make_concrete_section(*steel);
    const ConcreteMaterialSP266 concrete = input.make_concrete_material();
    // Passing the prebuilt geometry, sections and material must give loads equal to those the
    // no-argument factory builds from the same records.
    const BeamLoads loads = input.make_loads(geometry, *steel, *slab, concrete);
    EXPECT_EQ(loads, input.make_loads());

    const StageForces built = input.make_stage_forces(geometry, loads);
    const StageForces fresh = input.make_stage_forces();
    EXPECT_EQ(fresh.get_propp_supps_count(), 2);
    EXPECT_EQ(fresh.get_span(), 17885);
    EXPECT_EQ(fresh.get_loads(), built.get_loads());
    // The two stage-force objects are compared at a single position, 5000 mm along the span.
    EXPECT_EQ(fresh.moment_1b(5000), built.moment_1b(5000));

    EXPECT_EQ(input.make_shear_connection(geometry, concrete).rows, input.make_shear_connection().rows);
    EXPECT_EQ(input.make_steel_material(*steel).R_yn, input.make_steel_material().R_yn);
    // The default records give working-condition factors of 1.0 each.
    EXPECT_EQ(input.make_working_conditions(), WorkingConditionFactors(1.0, 1.0, 1.0));
}

TEST(BeamInput, KeepsItsOwnCopiesOfTheRecords) {
    ProjectRecords r = defaults();
    // This constructor takes the six record groups separately and keeps copies, so later edits to
    // r must not reach input.
    const BeamInputSP35 input(r.project, r.concrete, r.steel_section, r.steel, r.rebar, r.stud);
    r.project.span = 6000;
    r.stud.part_number = "other";
    EXPECT_EQ(input.project.span, 17885);
    EXPECT_EQ(input.stud.part_number, "SDX22X75");
    EXPECT_EQ(input.make_system_geometry().get_span(), 17885);
}

TEST(BeamInput, RefusesEveryBadPositionAndSelector) {
    using Edit = std::function<void(ProjectRecords&)>;
    using Factory = std::function<void(const ProjectRecords&)>;
    const Factory combined = [](const ProjectRecords& r) { BeamInputSP266(r).make_combined_section(true); };
    const Factory combined35 = [](const ProjectRecords& r) { BeamInputSP35(r).make_combined_section(0); };
    const Factory loads = [](const ProjectRecords& r) { BeamInputSP266(r).make_loads(); };
    const Factory studs = [](const ProjectRecords& r) { BeamInputSP266(r).make_shear_connection(); };
    const Factory studs35 = [](const ProjectRecords& r) { BeamInputSP35(r).make_shear_connection(); };
    const Factory forces = [](const ProjectRecords& r) { BeamInputSP35(r).make_stage_forces(); };
    // Each case edits one field of fresh defaults and names the factory that must reject it,
    // because some fields are read only by certain factories.
    const struct {
        const char* what;
        Edit edit;
        Factory factory;
    } cases[] = {
        {"slab type", [](ProjectRecords& r) { r.project.slab_type = 2; }, loads},
        {"slab type in the studs", [](ProjectRecords& r) { r.project.slab_type = -1; }, studs},
        {"sheeting of a slab on sheeting",
         [](ProjectRecords& r) {
             // The sheeting index is checked only when the slab is on sheeting; with a flat slab
             // an out-of-range index is ignored.
             r.project.slab_type = slab_on_sheeting;
             r.project.corrugated_sheeting_index = 59;
         },
         combined},
        {"section type", [](ProjectRecords& r) { r.steel_section.sect_type = 2; }, combined},
        {"rolled series", [](ProjectRecords& r) { r.steel_section.rolled_sect_type = 6; }, combined},
        {"rolled profile", [](ProjectRecords& r) { r.steel_section.profile_index = -1; }, loads},
        {"steel standard", [](ProjectRecords& r) { r.steel.standard_index = 2; }, combined35},
        {"steel grade", [](ProjectRecords& r) { r.steel.grade_index = 8; }, combined},
        {"concrete class SP266", [](ProjectRecords& r) { r.concrete.grade_index = 12; }, combined},
        {"concrete class SP35", [](ProjectRecords& r) { r.concrete.grade_index = 11; }, studs35},
        {"reinforcement class", [](ProjectRecords& r) { r.rebar.grade_index = 6; }, combined},
        {"stud", [](ProjectRecords& r) { r.stud.part_index = 79; }, studs},
        {"studs per edge row", [](ProjectRecords& r) { r.stud.edge_stud_rows_index = 2; }, studs},
        {"studs per middle row", [](ProjectRecords& r) { r.stud.middle_stud_rows_index = -1; }, studs35},
        {"temporary supports", [](ProjectRecords& r) { r.project.propp_supps_count = 4; }, forces},
        {"stud spacing", [](ProjectRecords& r) { r.stud.middle_studs_dist = 0; }, studs35},
    };
    // Records are rebuilt for every case so that exactly one fault is present at a time.
    for (const auto& c : cases) {
        ProjectRecords r = defaults();
        c.edit(r);
        // c.what labels the failing case in the test output.
        EXPECT_THROW(c.factory(r), CalculationError) << c.what;
    }
}

}  // namespace
}  // namespace qv
