#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "analysis/beam_model.h"
#include "analysis/coefficient_tables.h"
#include "analysis/combined_section.h"
#include "analysis/geometry.h"
#include "analysis/loads.h"
#include "analysis/results_common.h"
#include "analysis/stage_forces.h"

// The SP35 strength check of the composite beam, section by section.
//
// The slab may be treated as a flat plate only while its own bending stiffness
// is small beside the steel beam's; otherwise the check refuses to run. The
// check keeps three combined sections, one for each way of choosing the
// concrete modulus (0: E_b, 1: 0.5·E_b, 2: creep), reduces the slab stresses by
// shrinkage and creep, and lets the steel flanges use the plastic reserve of the
// coefficient tables.
//
// Units: mm, N, N·mm, MPa. Ratios are stored as absolute values.

namespace qv {

// The slab is too stiff for the flat-plate method: E_b·I_b > 0.2·E_st·I_st.
// what() is the warning shown to the user.
class FlatPlateNotApplicable : public std::runtime_error {
public:
    FlatPlateNotApplicable();
};

// Keys of the coefficients of a section result.
enum class CoefficientKey : int {
    omega = 0,       // ω, plastic reserve of the steel section
    eta_uf = 1,      // η of the upper flange
    eta_lf = 2,      // η of the lower flange
    omega_3_uf = 3,  // 1 + (ω − 1)·η of the upper flange
    omega_3_lf = 4,  // 1 + (ω − 1)·η of the lower flange
    omega_4 = 5,     // ω3 / c, upper flange in state 0
};

// The coefficients of one section result, read like an ordered map from
// CoefficientKey to double (size, contains, at, and the pairs of the keys set
// in key order), held in a fixed slot per key with a mark of the keys set: a
// section result owns no further storage.
class SectionCoefficients {
public:
    static constexpr int key_count = 6;

    // The pairs (key, value) of the keys set, in key order.
    class const_iterator {
    public:
        using value_type = std::pair<CoefficientKey, double>;
        using difference_type = std::ptrdiff_t;

        const_iterator() = default;
        value_type operator*() const { return {static_cast<CoefficientKey>(slot_), owner_->values_[slot_]}; }
        const_iterator& operator++() {
            slot_ = owner_->next_set(slot_ + 1);
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const { return slot_ == other.slot_; }

    private:
        friend class SectionCoefficients;
        const_iterator(const SectionCoefficients* owner, int slot) : owner_(owner), slot_(slot) {}

        const SectionCoefficients* owner_ = nullptr;
        int slot_ = key_count;
    };

    std::size_t size() const { return static_cast<std::size_t>(std::popcount(set_)); }
    bool empty() const { return set_ == 0; }
    bool contains(CoefficientKey key) const { return (set_ >> slot(key)) & 1U; }
    // The value of a key set; throws std::out_of_range for a key not set.
    double at(CoefficientKey key) const;
    // The value of the key, which counts as set from now on (0 until written).
    double& operator[](CoefficientKey key) {
        set_ = static_cast<std::uint8_t>(set_ | (1U << slot(key)));
        return values_[slot(key)];
    }

    const_iterator begin() const { return const_iterator(this, next_set(0)); }
    const_iterator end() const { return const_iterator(this, key_count); }

    bool operator==(const SectionCoefficients&) const = default;

private:
    static int slot(CoefficientKey key) { return static_cast<int>(key); }
    int next_set(int from) const {
        while (from < key_count && !((set_ >> from) & 1U)) ++from;
        return from;
    }

    std::array<double, key_count> values_{};  // 0 in every slot not set
    std::uint8_t set_ = 0;                     // bit k: key k is set
};

// Forces of the slab and their ratios to the steel section's plastic force
// A_st·γ_c·R_y.
struct SlabForcesSP35 {
    double N_0 = 0;  // the stresses as found
    double N_1 = 0;  // bars as found, concrete at its strength
    double N_u = 0;  // bars and concrete at their strengths
    double u_0 = 0;
    double u_1 = 0;
    double u_u = 0;

    bool operator==(const SlabForcesSP35&) const = default;
};

// The plastic-reserve factors read from the tables: ω by the plate proportions,
// η for each slab-force ratio (0 when the ratio is above 0.7).
struct PlasticFactorsSP35 {
    double omega = 0;
    double eta_0 = 0;
    double eta_1 = 0;
    double eta_u = 0;

    bool operator==(const PlasticFactorsSP35&) const = default;
};

// The result at one calculation section.
struct SectionResultSP35 {
    SpanNode node;
    int stress_state = 0;  // 0 to 3, see BeamCheckSP35::classify_stress_state
    SectionForces forces;
    double sigma_b_shr = 0;  // shrinkage stress in the concrete
    double sigma_b_cr = 0;   // creep stress in the concrete
    double sigma_s_shr = 0;  // shrinkage stress in the slab bars
    double sigma_s_cr = 0;   // creep stress in the slab bars
    double sigma_b_add = 0;  // sigma_b_cr + sigma_b_shr
    double sigma_s_add = 0;  // sigma_s_cr + sigma_s_shr
    double sigma_b = 0;      // stress in the concrete of the slab
    double sigma_s = 0;      // stress in the slab bars
    SlabForcesSP35 slab_forces;
    PlasticFactorsSP35 plastic_factors;
    // The coefficients the state uses: 4 entries in state 0, 5 in states 1
    // and 2, only ω in state 3.
    SectionCoefficients coefficients;
    double uf_ratio = 0;         // upper steel flange
    double lf_ratio = 0;         // lower steel flange
    double conc_ratio = 0;       // concrete strain, state 2 only
    double ratio_shear = 0;      // web in shear
    double i_section_ratio = 0;  // steel section alone during erection

    // The largest of the upper flange, lower flange and concrete ratios.
    double get_bending_ratio() const;

    bool operator==(const SectionResultSP35&) const = default;
};

// The outcome of the SP35 strength check. A default-constructed set is empty:
// no sections, zero factors, combined sections without steel or concrete; all
// its read operations are safe, its governing values empty and its grid texts
// blank. Movable, not copyable.
class BeamResultsSP35 : public SectionResultsReadout<BeamResultsSP35, SectionResultSP35> {
public:
    // Column 1 of the main window's property grids, from the combined section
    // of modulus case 0 (empty texts for the empty set).
    std::array<std::string, 6> fill_steel_grid() const { return combined_sections[0].fill_steel_grid(); }
    std::array<std::string, 4> fill_concrete_grid() const { return combined_sections[0].fill_concrete_grid(); }
    std::array<std::string, 6> fill_combined_grid() const { return combined_sections[0].fill_combined_grid(); }

    SystemGeometry geometry;
    BeamLoads loads;
    WorkingConditionFactors working_conditions;
    std::array<CombinedSectionSP35, 3> combined_sections;  // modulus cases 0, 1, 2
    std::vector<SectionResultSP35> section_results;        // one per node, in node order
};

// Throw CalculationError naming the first quantity (and x where there is one)
// that is not a finite number: of one section result (its coefficients
// included), and of a whole set (geometry, loads, factors, the three combined
// sections with their materials and sections, and every section result). A set
// made by a calculation passes (calculation.h); the report writer checks a set
// before it writes anything.
void require_finite_section_result(const SectionResultSP35& result);
void require_finite_results(const BeamResultsSP35& results);

// The strength check on the objects of one calculation (the model, which
// must outlive the check): reads the values that do not change along the span
// once and reuses them for every section.
class BeamCheckSP35 {
public:
    explicit BeamCheckSP35(const BeamModelSP35& model);

    // Tests the flat-plate condition, then checks every node of the model's
    // geometry in order into `section_results`, which is emptied first and
    // keeps its storage. The model's set parts (geometry, loads, factors,
    // combined sections) are checked for finite numbers first; then
    // FlatPlateNotApplicable is thrown before any section when the condition
    // fails, and CalculationError when any number of a section result comes
    // out not finite, so the results hold finite numbers only. After a throw
    // `section_results` holds what was checked so far.
    void check_all_sections(std::vector<SectionResultSP35>& section_results) const;

    // E_b·I_b ≤ 0.2·E_st·I_st with the slab and steel of the case-0 section.
    bool is_flat_plate_applicable() const;

    SectionResultSP35 check_section(const SpanNode& node) const;

    // The state of the slab for its stresses, tested in this order: 0 when
    // 0 ≤ σ_b < R_b·γ_bi and σ_s < R_s·γ_si; 1 when the concrete has reached
    // its strength and the bars have not; 2 when both have; 3 otherwise.
    int classify_stress_state(double sigma_b, double sigma_s) const;

    // Shrinkage stresses {concrete, bars}; the same at every section.
    std::array<double, 2> shrinkage_stresses() const;
    // Creep stresses {concrete, bars} under the permanent second-stage moment
    // M_perm; both 0 while M_perm gives at most 0.2·R_b in the concrete.
    std::array<double, 2> creep_stresses(double M_perm) const;

private:
    // check_section into a result as a default-constructed one is, where the
    // section results keep it (no copy of each result).
    void check_section(const SpanNode& node, SectionResultSP35& result) const;

    // Values that do not change along the span, read once from the sections.
    struct Constants {
        double E_st = 0, R_y = 0;
        double A_st = 0, A_w = 0, A_fu = 0, A_fl = 0, I_st = 0, W_u = 0, W_l = 0;
        double f = 0, r = 0, s = 0;
        double E_b = 0, R_b = 0, epsilon_b_lim = 0, epsilon_shr = 0;
        double I_b = 0, A_b = 0, A_s = 0, R_s = 0, E_s = 0;
        double n_s = 0, n_b_0 = 0, W_b_red_0 = 0, W_st_b_0 = 0, I_red_0 = 0, z_b_0 = 0;
        double n_b_1 = 0, A_red_1 = 0, I_red_1 = 0, e_red_1 = 0, d_b_1 = 0, A_sr = 0, e_sr = 0;
        double n_b_2 = 0, W_b_red_2 = 0;
        double gamma_bi = 0, gamma_si = 0, gamma_c = 0;
        double omega = 0;
        bool use_t2 = true;  // the lower flange is not larger than the upper
        EtaTable eta;        // η at the section's flange-area ratio f
        double stiffness_steel = 0, stiffness_combined = 0;
        std::array<double, 2> shrinkage{};
    };

    void read_constants();

    const BeamModelSP35& model_;
    Constants k_;
};

}  // namespace qv
