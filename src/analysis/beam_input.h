#pragma once

#include <memory>
#include <optional>

#include "analysis/combined_section.h"
#include "analysis/geometry.h"
#include "analysis/loads.h"
#include "analysis/shear_connection.h"
#include "analysis/stage_forces.h"
#include "materials/concrete_classes.h"
#include "materials/concrete_section.h"
#include "materials/sheeting.h"
#include "materials/steel_grades.h"
#include "materials/steel_section.h"
#include "records/records.h"

// The input of one calculation: copies of the six records and the factories
// that build every calculation object from them.
//
// Every factory builds a new object from the records. Those that need other
// objects come in two forms: one without arguments that builds what it needs
// itself, and one that takes objects the caller has already built, so that a
// calculation builds each object once and reuses it. Both give the same result.
//
// Every list position and selector read from the records is checked; a bad one
// throws CalculationError naming it. The sheeting row is read only for a slab
// on sheeting.

namespace qv {

// What both codes build alike.
class BeamInput {
public:
    BeamInput(const ProjectRecord& project, const ConcreteRecord& concrete, const SteelSectionRecord& steel_section,
              const SteelRecord& steel, const RebarRecord& rebar, const StudRecord& stud);
    explicit BeamInput(const ProjectRecords& records);

    // The whole-records check of record_check.h on the six copies: the
    // calculation's models (beam_model.h) run it before they build anything,
    // so a calculation never starts from records a user could not have
    // entered. Throws CalculationError.
    void check_records() const;

    // True for a slab on profiled sheeting, false for a flat slab; throws for
    // any other slab type.
    bool on_sheeting() const;
    // The sheeting profile of a slab on sheeting; empty for a flat slab.
    std::optional<SheetingProfile> make_sheeting() const;

    SystemGeometry make_system_geometry() const;
    WorkingConditionFactors make_working_conditions() const;

    // A welded section from the six plate sizes, or a rolled one from the
    // series and profile positions.
    std::unique_ptr<GeneralSteelSection> make_steel_section() const;

    // A flat slab or a slab on sheeting with the slab reinforcement; the
    // effective width uses the upper flange width of the steel section.
    std::unique_ptr<GeneralConcreteSection> make_concrete_section() const;
    std::unique_ptr<GeneralConcreteSection> make_concrete_section(const GeneralSteelSection& steel_section) const;

    // The grade's strengths for the steel section's thickest plate.
    SteelMaterial make_steel_material() const;
    SteelMaterial make_steel_material(const GeneralSteelSection& steel_section) const;

    // The span and the props of `geometry`, and `loads`.
    StageForces make_stage_forces(const SystemGeometry& geometry, const BeamLoads& loads) const;

    ProjectRecord project;
    ConcreteRecord concrete;
    SteelSectionRecord steel_section;
    SteelRecord steel;
    RebarRecord rebar;
    StudRecord stud;

protected:
    // The loads for a concrete density in kg/mm³.
    BeamLoads make_loads_for_density(const SystemGeometry& geometry, const GeneralSteelSection& steel_section,
                                     const GeneralConcreteSection& concrete_section, double concrete_density) const;
    // Studs per row in the end thirds and the middle third (row index + 1).
    int edge_studs_per_row() const;
    int middle_studs_per_row() const;
};

class BeamInputSP266 : public BeamInput {
public:
    using BeamInput::BeamInput;

    ConcreteMaterialSP266 make_concrete_material() const;

    BeamLoads make_loads() const;
    BeamLoads make_loads(const SystemGeometry& geometry, const GeneralSteelSection& steel_section,
                         const GeneralConcreteSection& concrete_section,
                         const ConcreteMaterialSP266& concrete_material) const;

    // long_term: E_b / (1 + φ_b,cr) for the strength check; else E_b.
    CombinedSectionSP266 make_combined_section(bool long_term) const;

    using BeamInput::make_stage_forces;
    StageForces make_stage_forces() const;

    // The stud at its catalogue position with R_b = R_bn / γ_b, and its rows
    // along the span, reduced by the rib factor on sheeting.
    ShearConnectionSP266 make_shear_connection() const;
    ShearConnectionSP266 make_shear_connection(const SystemGeometry& geometry,
                                               const ConcreteMaterialSP266& concrete_material) const;
};

class BeamInputSP35 : public BeamInput {
public:
    using BeamInput::BeamInput;

    ConcreteMaterialSP35 make_concrete_material() const;

    BeamLoads make_loads() const;
    BeamLoads make_loads(const SystemGeometry& geometry, const GeneralSteelSection& steel_section,
                         const GeneralConcreteSection& concrete_section,
                         const ConcreteMaterialSP35& concrete_material) const;

    // modulus_case 0: E_b, 1: 0.5·E_b, 2: creep.
    CombinedSectionSP35 make_combined_section(int modulus_case) const;

    using BeamInput::make_stage_forces;
    StageForces make_stage_forces() const;

    // The stud at its catalogue position with the class's design strength R_b.
    ShearConnectionSP35 make_shear_connection() const;
    ShearConnectionSP35 make_shear_connection(const SystemGeometry& geometry,
                                              const ConcreteMaterialSP35& concrete_material) const;
};

}  // namespace qv
