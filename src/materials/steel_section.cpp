/*
 * Computes the section properties of steel I-sections. GeneralSteelSection derives ratios,
 * self-weight and the property-grid row from measures each section kind supplies, and
 * RolledSection copies its plate sizes, area and I_x from a catalogue row. WeldedSection stores a
 * closed 13-point outline and reads every plate size back from its vertices. It gets area,
 * centroid and second moment from polygon sums over the outline's edges, and emits a truncated
 * integer outline for the sketch.
 */
#include "materials/steel_section.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "materials/rolled_catalogue.h"

namespace qv {
namespace {

// Truncated toward zero; values beyond the range of Int saturate and NaN gives
// 0, so absurd plate sizes cannot make the conversion undefined.
template <class Int>
Int truncated(double v) {
    // NaN is tested first because it would fail both range comparisons. Comparing in double before
    // the cast keeps static_cast within Int's range, so for int 3e9 gives INT_MAX and -2.7 gives
    // -2.
    if (std::isnan(v)) return 0;
    if (v >= static_cast<double>(std::numeric_limits<Int>::max())) return std::numeric_limits<Int>::max();
    if (v <= static_cast<double>(std::numeric_limits<Int>::min())) return std::numeric_limits<Int>::min();
    return static_cast<Int>(v);
}

// Pixel coordinates of the sketch.
int truncated_int(double v) { return truncated<int>(v); }

// The dimensions of the welded name: 64 bits hold every plate size a record
// may hold (up to 1e16 mm) with all its digits.
std::string truncated_text(double v) { return std::to_string(truncated<std::int64_t>(v)); }

}  // namespace

// ---- GeneralSteelSection ----------------------------------------------------

double GeneralSteelSection::smaller_flange_area() const {
    const double upper = upper_flange_area();
    const double lower = lower_flange_area();
    return upper <= lower ? upper : lower;
}

// Always divides the smaller area by the larger, so the result is at most 1 whichever flange is
// smaller; 2000 and 3000 mm² give 0.667.
double GeneralSteelSection::flange_area_ratio() const {
    const double upper = upper_flange_area();
    const double lower = lower_flange_area();
    return upper <= lower ? upper / lower : lower / upper;
}

// With 200 × 10 flanges and a 300 × 8 web, this gives 2000 / 2400 ≈ 0.833.
double GeneralSteelSection::min_flange_web_ratio() const { return smaller_flange_area() / web_area(); }

// For the same section, (2400 + 2000) / 6400 = 0.6875.
double GeneralSteelSection::web_min_flange_area_share() const {
    return (web_area() + smaller_flange_area()) / area();
}

// For 6400 mm², 6400 · 7850 / 10⁹ = 0.05024 kg/mm, and multiplying by 9.81 gives about 0.493 N/mm.
double GeneralSteelSection::self_weight() const {
    // 7850 kg/m³ and g = 9.81 m/s²; area in mm² gives N/mm.
    return area() * 7850 / 1000000000 * 9.81;
}

double GeneralSteelSection::max_thickness() const {
    const double upper = upper_flange_thickness();
    const double lower = lower_flange_thickness();
    const double flange = upper >= lower ? upper : lower;
    const double web = web_thickness();
    return flange >= web ? flange : web;
}

std::array<double, 6> GeneralSteelSection::properties_grid_values() const {
    return {area(),
            moment_of_inertia(),
            upper_section_modulus(),
            lower_section_modulus(),
            upper_fibre_distance(),
            lower_fibre_distance()};
}

// ---- RolledSection ----------------------------------------------------------

RolledSection::RolledSection(int rolled_sect_type, int profile_index) {
    // Throws CalculationError before any member is set when the series position or profile is
    // invalid or the row has no values. Both flanges take the catalogue's b and t_f, so h = 200
    // and t_f = 8.5 give h_w = 183 and y_c = 100.
    const RolledSectionCatalogue catalogue = load_rolled_series(rolled_sect_type);
    const RolledSectionRow& row = catalogue.row_with_data(profile_index);
    profile_name_ = catalogue.name(profile_index);
    b_f1_ = row.b;
    t_f1_ = row.t_f;
    b_f2_ = row.b;
    t_f2_ = row.t_f;
    h_w_ = row.h - 2 * row.t_f;
    t_w_ = row.t_w;
    r_ = row.r;
    y_c_ = 0.5 * row.h;
    A_ = row.A;
    I_x_ = row.I_x;
}

// ---- WeldedSection ----------------------------------------------------------

WeldedSection::WeldedSection(double b_f1, double t_f1, double b_f2, double t_f2, double h_w, double t_w) {
    // Vertices run anticlockwise from the lower-left corner, with y measured up from the
    // underside, and the last vertex repeats the first so each pair of neighbours forms one edge.
    // The accessors read sizes back from fixed vertex positions, so the point order must not
    // change. y1, y2 and y3 are the tops of the lower flange, the web and the upper flange.
    const double y1 = t_f1;
    const double y2 = t_f1 + h_w;
    const double y3 = t_f2 + y2;
    outline_ = {{
        {-0.5 * b_f1, 0},
        {0.5 * b_f1, 0},
        {0.5 * b_f1, y1},
        {0.5 * t_w, y1},
        {0.5 * t_w, y2},
        {0.5 * b_f2, y2},
        {0.5 * b_f2, y3},
        {-0.5 * b_f2, y3},
        {-0.5 * b_f2, y2},
        {-0.5 * t_w, y2},
        {-0.5 * t_w, y1},
        {-0.5 * b_f1, y1},
        {-0.5 * b_f1, 0},
    }};
}

// Each size is a difference of two vertices: widths come from the x of a left and a right corner,
// and thicknesses and heights from the y of two corners on the same side.
double WeldedSection::upper_flange_width() const { return outline_[6].x - outline_[7].x; }
double WeldedSection::upper_flange_thickness() const { return outline_[6].y - outline_[5].y; }
double WeldedSection::lower_flange_width() const { return outline_[1].x - outline_[0].x; }
double WeldedSection::lower_flange_thickness() const { return outline_[2].y - outline_[1].y; }
double WeldedSection::web_height() const { return outline_[4].y - outline_[3].y; }
double WeldedSection::web_thickness() const { return outline_[3].x - outline_[10].x; }
double WeldedSection::section_height() const { return outline_[7].y - outline_[0].y; }

std::string WeldedSection::name() const {
    const double upper = upper_flange_width();
    const double lower = lower_flange_width();
    const double wider = upper >= lower ? upper : lower;
    // The height and the wider flange width are truncated toward zero. A section 320 high with 200
    // and 180 flanges ends in 320x200, and a height of 320.9 would still read 320.
    return "Св. " + truncated_text(section_height()) + "x" + truncated_text(wider);
}

double WeldedSection::upper_fibre_distance() const { return outline_[7].y - centroid_height(); }
double WeldedSection::lower_fibre_distance() const { return centroid_height(); }

// A shoelace sum over the 12 edges, which is positive because the outline runs anticlockwise. For
// 200 × 10 flanges and a 300 × 8 web, it gives 2 · 2000 + 2400 = 6400 mm².
double WeldedSection::area() const {
    double sum = 0;
    for (std::size_t i = 0; i + 1 < outline_.size(); ++i) {
        const OutlinePoint& p = outline_[i];
        const OutlinePoint& q = outline_[i + 1];
        sum += p.x * q.y - q.x * p.y;
    }
    return 0.5 * sum;
}

// The first-moment polygon sum divided by 6A gives the centroid's height above the underside; the
// example section gives 160.
double WeldedSection::centroid_height() const {
    double sum = 0;
    for (std::size_t i = 0; i + 1 < outline_.size(); ++i) {
        const OutlinePoint& p = outline_[i];
        const OutlinePoint& q = outline_[i + 1];
        sum += (p.x * q.y - q.x * p.y) * (p.y + q.y);
    }
    return sum / (6 * area());
}

// The polygon sum divided by 12 is the second moment about the underside, and subtracting A·y_c²
// moves it to the centroid. For the example, the flanges give 2 · (200·10³/12 + 2000·155²) and the
// web 8·300³/12, about 1.1413e8 mm⁴ in total.
double WeldedSection::moment_of_inertia() const {
    double sum = 0;
    for (std::size_t i = 0; i + 1 < outline_.size(); ++i) {
        const OutlinePoint& p = outline_[i];
        const OutlinePoint& q = outline_[i + 1];
        sum += (p.x * q.y - q.x * p.y) * (p.y * p.y + p.y * q.y + q.y * q.y);
    }
    const double y_c = centroid_height();
    return sum / 12 - area() * y_c * y_c;
}

double WeldedSection::web_area() const { return web_height() * web_thickness(); }
double WeldedSection::upper_flange_area() const { return upper_flange_width() * upper_flange_thickness(); }
double WeldedSection::lower_flange_area() const { return lower_flange_width() * lower_flange_thickness(); }
double WeldedSection::upper_section_modulus() const { return moment_of_inertia() / upper_fibre_distance(); }
double WeldedSection::lower_section_modulus() const { return moment_of_inertia() / lower_fibre_distance(); }

// Uses screen-style coordinates: y grows downward from the top of the upper flange, and x is
// centred on the web. There are 12 points, without the repeated closing vertex. Each coordinate is
// truncated toward zero separately, so a flange width of 201 gives ±100.
std::array<PixelPoint, 12> WeldedSection::outline_points() const {
    const double b_f2 = upper_flange_width();
    const double t_f2 = upper_flange_thickness();
    const double b_f1 = lower_flange_width();
    const double t_f1 = lower_flange_thickness();
    const double h_w = web_height();
    const double t_w = web_thickness();
    const auto truncated = [](double v) { return truncated_int(v); };
    const int y_top = 0;
    const int y_flange = truncated(t_f2);
    const int y_web = truncated(t_f2 + h_w);
    const int y_bottom = truncated(t_f2 + h_w + t_f1);
    return {{
        {truncated(0.5 * b_f2), y_top},
        {truncated(0.5 * b_f2), y_flange},
        {truncated(0.5 * t_w), y_flange},
        {truncated(0.5 * t_w), y_web},
        {truncated(0.5 * b_f1), y_web},
        {truncated(0.5 * b_f1), y_bottom},
        {truncated(-0.5 * b_f1), y_bottom},
        {truncated(-0.5 * b_f1), y_web},
        {truncated(-0.5 * t_w), y_web},
        {truncated(-0.5 * t_w), y_flange},
        {truncated(-0.5 * b_f2), y_flange},
        {truncated(-0.5 * b_f2), y_top},
    }};
}

}  // namespace qv
