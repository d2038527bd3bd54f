/*
 * Builds the calculation objects of a composite beam from six input records, for two design codes.
 * The base class holds the records and the factories both codes share: slab type, sheeting,
 * geometry, steel and concrete sections, steel material, loads and stud counts. The two derived
 * classes add their code's concrete material and the objects that depend on it. The overloads that
 * take already built objects read only what they need from them, so one steel section can feed the
 * concrete section, the steel material and the loads. Several selectors go through check helpers
 * just before they are used.
 */
#include "analysis/beam_input.h"

#include <string>
#include <utility>

#include "analysis/record_check.h"
#include "materials/calculation_error.h"
#include "materials/rebar.h"
#include "materials/studs.h"

namespace qv {
namespace {

// Rows index 0 gives one stud per row and index 2 gives three; the index is checked first, and
// `where` is the location text handed to that check.
int studs_per_row(int rows_index, const char* where) {
    check_stud_rows_index(rows_index, where);
    return rows_index + 1;
}

}  // namespace

// ---------------------------------------------------------------- common

BeamInput::BeamInput(const ProjectRecord& project, const ConcreteRecord& concrete,
                     const SteelSectionRecord& steel_section, const SteelRecord& steel, const RebarRecord& rebar,
                     const StudRecord& stud)
    : project(project), concrete(concrete), steel_section(steel_section), steel(steel), rebar(rebar), stud(stud) {}

BeamInput::BeamInput(const ProjectRecords& records)
    : BeamInput(records.project, records.concrete, records.steel_section, records.steel, records.rebar,
                records.stud) {}

// The qv:: qualifier is required because, inside the class, the unqualified name would find this
// member instead of the free function.
void BeamInput::check_records() const { qv::check_records(project, concrete, steel_section, steel, rebar, stud); }

bool BeamInput::on_sheeting() const {
    // The check runs before the comparison, so an unknown slab type is reported rather than being
    // taken as a flat slab.
    check_slab_type(project.slab_type);
    return project.slab_type == slab_on_sheeting;
}

std::optional<SheetingProfile> BeamInput::make_sheeting() const {
    if (!on_sheeting()) return std::nullopt;
    return sheeting_profile(project.corrugated_sheeting_index);
}

SystemGeometry BeamInput::make_system_geometry() const {
    return SystemGeometry(project.max_elem_length, project.end_beam, project.span, project.spacing_left,
                          project.spacing_right, project.propp_supps_count);
}

WorkingConditionFactors BeamInput::make_working_conditions() const {
    return WorkingConditionFactors(project.gamma_bi, project.gamma_si, project.gamma_c);
}

std::unique_ptr<GeneralSteelSection> BeamInput::make_steel_section() const {
    const SteelSectionRecord& s = steel_section;
    // Only the welded type returns before check_section_type, so every other value, including an
    // unknown one, passes that check before a rolled section is built from it.
    if (s.sect_type == section_welded) {
        return std::make_unique<WeldedSection>(s.lower_fl_width, s.lower_fl_thick, s.upper_fl_width, s.upper_fl_thick,
                                               s.web_height, s.web_thick);
    }
    check_section_type(s.sect_type);
    return std::make_unique<RolledSection>(s.rolled_sect_type, s.profile_index);
}

std::unique_ptr<GeneralConcreteSection> BeamInput::make_concrete_section() const {
    // The steel section built here is used only for its upper flange width and is destroyed at the
    // end of this statement; a caller that already has one should use the other overload.
    return make_concrete_section(*make_steel_section());
}

std::unique_ptr<GeneralConcreteSection> BeamInput::make_concrete_section(
    const GeneralSteelSection& steel_section) const {
    // The slab type is checked before the rebar material and layers are built, so a bad slab type
    // is the fault reported even when the rebar record is bad too.
    const bool sheeting = on_sheeting();
    const RebarMaterial material(rebar.grade_index, rebar.E_s, rebar.diameter, rebar.safety_factor);
    const RebarLayers layers(material, rebar.a_u, rebar.a_l, rebar.b, rebar.b);
    // This width is the only value the concrete section takes from the steel section; both slab
    // kinds receive it as a plain number.
    const double b_f2 = steel_section.upper_flange_width();
    if (sheeting) {
        return std::make_unique<CorrugatedConcreteSection>(
            sheeting_profile(project.corrugated_sheeting_index), project.is_wider_flange_up, project.h_f,
            project.span, project.spacing_left, project.spacing_right, b_f2, project.end_beam, layers);
    }
    // A flat slab reads h_f_flat and gap; the sheeting profile, h_f and the flange orientation are
    // not read on this path.
    return std::make_unique<SlabConcreteSection>(project.h_f_flat, project.gap, project.span, project.spacing_left,
                                                 project.spacing_right, b_f2, project.end_beam, layers);
}

SteelMaterial BeamInput::make_steel_material() const { return make_steel_material(*make_steel_section()); }

SteelMaterial BeamInput::make_steel_material(const GeneralSteelSection& steel_section) const {
    // Both lookups use the positions stored in the steel record; the thickness then picks which
    // strengths of that grade apply.
    const SteelGrade& grade = steel_standard(steel.standard_index).grade(steel.grade_index);
    const GradeStrengths& strengths = grade.strengths_for_thickness(steel_section.max_thickness());
    return SteelMaterial(grade.get_name(), strengths.R_yn, strengths.R_un, steel.E, steel.G, steel.nu, steel.density,
                         steel.gamma_m);
}

// Only the prop count and the span come from the geometry; everything about the load comes from
// `loads`.
StageForces BeamInput::make_stage_forces(const SystemGeometry& geometry, const BeamLoads& loads) const {
    return StageForces(geometry.get_propp_supps_count(), geometry.get_span(), loads);
}

BeamLoads BeamInput::make_loads_for_density(const SystemGeometry& geometry, const GeneralSteelSection& steel_section,
                                            const GeneralConcreteSection& concrete_section,
                                            double concrete_density) const {
    // make_sheeting is called once, and whether it is empty decides two values: on a flat slab the
    // sheeting weight is 0.0, and the continuity coefficient is 1.0 instead of the record's value.
    const std::optional<SheetingProfile> sheeting = make_sheeting();
    const ProjectRecord& p = project;
    // The self-weights come from the sections passed in, the concrete one computed for the given
    // density, so those sections must be the ones of this calculation.
    return BeamLoads(steel_section.self_weight(), sheeting ? sheeting->weight : 0.0,
                     concrete_section.self_weight(concrete_density), p.SW_add_concrete, p.DL_I, p.DL_II, p.LL,
                     p.gamma_f_st_SW, p.gamma_f_concrete_SW, p.gamma_f_add_concrete_SW, p.gamma_f_DL_I,
                     p.gamma_f_DL_II, p.gamma_f_LL, sheeting ? p.sheeting_continuity_coeff : 1.0,
                     p.quasi_perm_load_fact, 0.0, 0.0, geometry.get_trib_width(1));
}

// The location text goes to the rows check, so a bad index names the part of the span it belongs
// to.
int BeamInput::edge_studs_per_row() const { return studs_per_row(stud.edge_stud_rows_index, "в крайних третях пролёта"); }

int BeamInput::middle_studs_per_row() const {
    return studs_per_row(stud.middle_stud_rows_index, "в средней трети пролёта");
}

// ---------------------------------------------------------------- SP266

ConcreteMaterialSP266 BeamInputSP266::make_concrete_material() const {
    // Both codes build their concrete material from the same six concrete record fields; only the
    // class differs.
    return ConcreteMaterialSP266(concrete.grade_index, concrete.epsilon_b_lim, concrete.phi_b_cr, concrete.density,
                                 concrete.gamma_b, concrete.gamma_bt);
}

BeamLoads BeamInputSP266::make_loads() const {
    // The steel section is built first because the slab needs its upper flange width; both live
    // only for this call, since BeamLoads takes numbers computed from them.
    const std::unique_ptr<GeneralSteelSection> steel = make_steel_section();
    const std::unique_ptr<GeneralConcreteSection> slab = make_concrete_section(*steel);
    return make_loads(make_system_geometry(), *steel, *slab, make_concrete_material());
}

BeamLoads BeamInputSP266::make_loads(const SystemGeometry& geometry, const GeneralSteelSection& steel_section,
                                     const GeneralConcreteSection& concrete_section,
                                     const ConcreteMaterialSP266& concrete_material) const {
    // The density reaches the loads through the code's concrete material, which takes it from the
    // concrete record.
    return make_loads_for_density(geometry, steel_section, concrete_section, concrete_material.density);
}

CombinedSectionSP266 BeamInputSP266::make_combined_section(bool long_term) const {
    std::unique_ptr<GeneralSteelSection> steel = make_steel_section();
    // The steel material is made before `steel` is moved, because it reads the section's thickest
    // plate and a moved-from unique_ptr is null; the slab is built from *steel before the move for
    // the same reason.
    const SteelMaterial material = make_steel_material(*steel);
    std::unique_ptr<GeneralConcreteSection> slab = make_concrete_section(*steel);
    return CombinedSectionSP266(material, std::move(steel), make_concrete_material(), std::move(slab), long_term);
}

StageForces BeamInputSP266::make_stage_forces() const {
    // A single geometry serves both the loads and the stage forces, so both use the same span and
    // prop count.
    const SystemGeometry geometry = make_system_geometry();
    const std::unique_ptr<GeneralSteelSection> steel = make_steel_section();
    const std::unique_ptr<GeneralConcreteSection> slab = make_concrete_section(*steel);
    return make_stage_forces(geometry, make_loads(geometry, *steel, *slab, make_concrete_material()));
}

ShearConnectionSP266 BeamInputSP266::make_shear_connection() const {
    return make_shear_connection(make_system_geometry(), make_concrete_material());
}

ShearConnectionSP266 BeamInputSP266::make_shear_connection(const SystemGeometry& geometry,
                                                           const ConcreteMaterialSP266& concrete_material) const {
    // The stud's part number, diameter and height come from the catalogue entry at the record's
    // position; the yield strength and the safety factor come from the stud record itself.
    const StudCatalogueEntry& entry = stud_catalogue_entry(stud.part_index);
    // With R_bn = 22 and γ_b = 1.3, for example, the stud sees about 16.9.
    const StudResistanceSP266 resistance(entry.part_number, entry.diameter, entry.height, stud.yield_strength,
                                         concrete_material.R_bn / concrete_material.gamma_b, stud.safety_factor);
    // Unlike the SP35 version, this connection also receives the sheeting profile (empty on a flat
    // slab), the per-corrugation flags and the two orientation flags.
    return ShearConnectionSP266(resistance, geometry.get_span(), stud.edge_studs_dist, stud.middle_studs_dist,
                                edge_studs_per_row(), middle_studs_per_row(),
                                stud.are_several_edge_stud_per_corrugation,
                                stud.are_several_middle_stud_per_corrugation, make_sheeting(),
                                project.is_wider_flange_up, project.is_oriented_along);
}

// ---------------------------------------------------------------- SP35

ConcreteMaterialSP35 BeamInputSP35::make_concrete_material() const {
    return ConcreteMaterialSP35(concrete.grade_index, concrete.epsilon_b_lim, concrete.phi_b_cr, concrete.density,
                                concrete.gamma_b, concrete.gamma_bt);
}

BeamLoads BeamInputSP35::make_loads() const {
    const std::unique_ptr<GeneralSteelSection> steel = make_steel_section();
    const std::unique_ptr<GeneralConcreteSection> slab = make_concrete_section(*steel);
    return make_loads(make_system_geometry(), *steel, *slab, make_concrete_material());
}

BeamLoads BeamInputSP35::make_loads(const SystemGeometry& geometry, const GeneralSteelSection& steel_section,
                                    const GeneralConcreteSection& concrete_section,
                                    const ConcreteMaterialSP35& concrete_material) const {
    return make_loads_for_density(geometry, steel_section, concrete_section, concrete_material.density);
}

CombinedSectionSP35 BeamInputSP35::make_combined_section(int modulus_case) const {
    std::unique_ptr<GeneralSteelSection> steel = make_steel_section();
    // As in the SP266 version, the steel material is taken before `steel` is moved; modulus_case
    // is passed on unchanged.
    const SteelMaterial material = make_steel_material(*steel);
    std::unique_ptr<GeneralConcreteSection> slab = make_concrete_section(*steel);
    return CombinedSectionSP35(material, std::move(steel), make_concrete_material(), std::move(slab), modulus_case);
}

StageForces BeamInputSP35::make_stage_forces() const {
    const SystemGeometry geometry = make_system_geometry();
    const std::unique_ptr<GeneralSteelSection> steel = make_steel_section();
    const std::unique_ptr<GeneralConcreteSection> slab = make_concrete_section(*steel);
    return make_stage_forces(geometry, make_loads(geometry, *steel, *slab, make_concrete_material()));
}

ShearConnectionSP35 BeamInputSP35::make_shear_connection() const {
    return make_shear_connection(make_system_geometry(), make_concrete_material());
}

ShearConnectionSP35 BeamInputSP35::make_shear_connection(const SystemGeometry& geometry,
                                                         const ConcreteMaterialSP35& concrete_material) const {
    const StudCatalogueEntry& entry = stud_catalogue_entry(stud.part_index);
    // This code passes the material's R_b directly and gives the connection neither the sheeting
    // nor the per-corrugation flags, so a slab on sheeting does not change what this factory
    // builds.
    const StudResistanceSP35 resistance(entry.part_number, entry.diameter, entry.height, stud.yield_strength,
                                        concrete_material.R_b, stud.safety_factor);
    return ShearConnectionSP35(resistance, geometry.get_span(), stud.edge_studs_dist, stud.middle_studs_dist,
                               edge_studs_per_row(), middle_studs_per_row());
}

}  // namespace qv
