#pragma once

#include <array>
#include <memory>
#include <string>

// The steel beam's I-section. Heights are measured upward from the underside
// of the lower flange; units mm, mm², mm³, mm⁴, self-weight N/mm (= kN/m).
// Sections are immutable after construction and compute every property on
// demand.

namespace qv {

class GeneralSteelSection {
public:
    virtual ~GeneralSteelSection() = default;

    // An equal section for a second owner: each combined section owns its
    // steel section, and a calculation builds the section once.
    virtual std::unique_ptr<GeneralSteelSection> clone() const = 0;

    virtual double upper_flange_width() const = 0;
    virtual double upper_flange_thickness() const = 0;
    virtual double lower_flange_width() const = 0;
    virtual double lower_flange_thickness() const = 0;
    virtual double web_height() const = 0;
    virtual double web_thickness() const = 0;
    virtual double section_height() const = 0;
    virtual std::string name() const = 0;
    virtual double upper_fibre_distance() const = 0;
    virtual double lower_fibre_distance() const = 0;
    virtual double centroid_height() const = 0;
    virtual double area() const = 0;
    virtual double web_area() const = 0;
    virtual double upper_flange_area() const = 0;
    virtual double lower_flange_area() const = 0;
    virtual double moment_of_inertia() const = 0;
    virtual double upper_section_modulus() const = 0;
    virtual double lower_section_modulus() const = 0;

    // smaller flange area / larger flange area
    virtual double flange_area_ratio() const;
    // smaller flange area / web area
    virtual double min_flange_web_ratio() const;
    // (web area + smaller flange area) / area
    virtual double web_min_flange_area_share() const;
    // weight per unit length for steel of 7850 kg/m³, N/mm
    virtual double self_weight() const;

    // The thickest plate: the grade's strengths are looked up by it.
    double max_thickness() const;

    // The main window's steel grid, rows 1 to 6: area, moment_of_inertia,
    // upper and lower section moduli, upper and lower fibre distances. The
    // caller writes them as fixed-point text with 0 decimals.
    std::array<double, 6> properties_grid_values() const;

protected:
    GeneralSteelSection() = default;
    GeneralSteelSection(const GeneralSteelSection&) = default;
    GeneralSteelSection& operator=(const GeneralSteelSection&) = default;

private:
    // The upper flange's area when it is not larger than the lower's.
    double smaller_flange_area() const;
};

// A profile of the rolled catalogue; its properties are the catalogue's.
class RolledSection final : public GeneralSteelSection {
public:
    // Series position 0 to 5 (catalogue type + 11) and the profile's position
    // in it. A position outside the catalogue, or a profile for which the
    // catalogue holds no values, throws CalculationError.
    RolledSection(int rolled_sect_type, int profile_index);

    std::unique_ptr<GeneralSteelSection> clone() const override { return std::make_unique<RolledSection>(*this); }

    double upper_flange_width() const override { return b_f2_; }
    double upper_flange_thickness() const override { return t_f2_; }
    double lower_flange_width() const override { return b_f1_; }
    double lower_flange_thickness() const override { return t_f1_; }
    double web_height() const override { return h_w_; }
    double web_thickness() const override { return t_w_; }
    double section_height() const override { return t_f1_ + h_w_ + t_f2_; }
    std::string name() const override { return profile_name_; }
    double upper_fibre_distance() const override { return section_height() - y_c_; }
    double lower_fibre_distance() const override { return y_c_; }
    double centroid_height() const override { return y_c_; }
    double area() const override { return A_; }
    double web_area() const override { return h_w_ * t_w_; }
    double upper_flange_area() const override { return b_f2_ * t_f2_; }
    double lower_flange_area() const override { return b_f1_ * t_f1_; }
    double moment_of_inertia() const override { return I_x_; }
    double upper_section_modulus() const override { return I_x_ / upper_fibre_distance(); }
    double lower_section_modulus() const override { return I_x_ / lower_fibre_distance(); }

    double root_radius() const { return r_; }

private:
    std::string profile_name_;
    double b_f1_ = 0, t_f1_ = 0;
    double b_f2_ = 0, t_f2_ = 0;
    double h_w_ = 0;
    double t_w_ = 0;
    double r_ = 0;
    double y_c_ = 0;
    double A_ = 0;
    double I_x_ = 0;
};

struct OutlinePoint {
    double x = 0;
    double y = 0;
};

struct PixelPoint {
    int x = 0;
    int y = 0;
    bool operator==(const PixelPoint&) const = default;
};

// Three welded plates; the properties come from the outline polygon.
class WeldedSection final : public GeneralSteelSection {
public:
    // Lower flange b_f1 × t_f1, upper flange b_f2 × t_f2, web h_w × t_w (mm),
    // used unchanged.
    WeldedSection(double b_f1, double t_f1, double b_f2, double t_f2, double h_w, double t_w);

    std::unique_ptr<GeneralSteelSection> clone() const override { return std::make_unique<WeldedSection>(*this); }

    double upper_flange_width() const override;
    double upper_flange_thickness() const override;
    double lower_flange_width() const override;
    double lower_flange_thickness() const override;
    double web_height() const override;
    double web_thickness() const override;
    double section_height() const override;
    // "Св. " + height + "x" + wider flange width, both truncated to integers
    std::string name() const override;
    double upper_fibre_distance() const override;
    double lower_fibre_distance() const override;
    double centroid_height() const override;
    double area() const override;
    double web_area() const override;
    double upper_flange_area() const override;
    double lower_flange_area() const override;
    double moment_of_inertia() const override;
    double upper_section_modulus() const override;
    double lower_section_modulus() const override;

    // The closed outline, 13 points counter-clockwise (the last repeats the
    // first), x = 0 on the web's centre line.
    const std::array<OutlinePoint, 13>& outline() const { return outline_; }

    // The outline for drawing: 12 points from the upper flange's right edge,
    // y downward from the top, each coordinate truncated toward zero.
    std::array<PixelPoint, 12> outline_points() const;

private:
    std::array<OutlinePoint, 13> outline_;
};

}  // namespace qv
