#include "ui/widgets/diagrams.h"

#include "analysis/calculation.h"
#include "analysis/number_text.h"
#include "default_projects.h"
#include "drawing_checks.h"
#include "separator_scope.h"
#include "platform/qt_printers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace qv {

// Readable failures.
void PrintTo(const DiagramLabel& label, std::ostream* os) { *os << "{node " << label.node << ", " << label.value << "}"; }

namespace {

using testing::color_near;
using testing::count_pixels;
using testing::is_dark;
using testing::same_pixels;

bool not_white(int c) { return c != color_white; }

// The size of the diagram on the main window.
constexpr int W = 1048;
constexpr int H = 214;

// Expected pixels: kx = (1048 - 120) / 10000 = 0.0928 (single precision);
// the axis at y0 = 107; band half-height 0.5 * (10000 / 50) * kx = 9.28, so
// the band spans y = 97 to 116 and x = 60 to int(60 + 10000 * kx) = 987;
// nodes every 2500 mm at x = 60, 291, 523, 755, 987.
const std::vector<double> positions = {0, 2500, 5000, 7500, 10000};

class ValueDiagram : public ::testing::Test {
protected:
    testing::SeparatorScope separator{","};

    // The label of a value at pixel p: its text in an opaque cell whose
    // top-left corner is at p + (2, 2). The corner next to p is left out: the
    // circle around p is drawn over it.
    static void expect_label(const Canvas& drawn, QPoint p, const QString& text) {
        Canvas reference(drawn.width(), drawn.height());
        draw_text(reference, p.x() + 2, p.y() + 2, text);
        const int w = reference.text_width(text);
        const int h = reference.text_height(text);
        EXPECT_GT(count_pixels(drawn, p.x() + 4, p.y() + 4, p.x() + 2 + w, p.y() + 2 + h, is_dark), 5);
        EXPECT_TRUE(same_pixels(drawn, reference, p.x() + 4, p.y() + 4, p.x() + 2 + w, p.y() + 2 + h))
            << text.toStdString();
    }
};

TEST_F(ValueDiagram, MomentsHangBelowTheAxisWithTheLargestLabelled) {
    Canvas canvas(W, H);
    // A parabola of 100 kN·m at mid-span; ky = (214 - 50) / (2 * 100) = 0.82,
    // so 75 is drawn at y = 168 and 100 at y = 188 (flip: positive below).
    const std::vector<double> moments = {0, 75, 100, 75, 0};
    const std::vector<double> supports = {0, 10000};
    ASSERT_EQ(draw_value_diagram(canvas, positions, moments, {}, supports, true, 2, true), 0);

    // Nothing above the band: the maximum of the drawn (negated) values is
    // never above 1e-9, so only the minimum, the largest moment, is labelled.
    EXPECT_EQ(count_pixels(canvas, 0, 0, W, 96, not_white), 0);

    // The band, framed, with its axis.
    EXPECT_EQ(canvas.pixel(400, 100), color_silver);
    EXPECT_EQ(canvas.pixel(400, 113), color_silver);
    EXPECT_EQ(canvas.pixel(400, 97), color_black);
    EXPECT_EQ(canvas.pixel(400, 116), color_black);
    EXPECT_EQ(canvas.pixel(400, 107), color_black);
    EXPECT_EQ(canvas.pixel(60, 100), color_black);
    EXPECT_EQ(canvas.pixel(987, 100), color_black);
    EXPECT_EQ(canvas.pixel(990, 100), color_white);

    // The curve, 2 pixels wide: through the nodes and halfway between them.
    EXPECT_TRUE(color_near(canvas, 291, 168, color_black));
    EXPECT_TRUE(color_near(canvas, 407, 178, color_black));
    EXPECT_TRUE(color_near(canvas, 755, 168, color_black));
    EXPECT_EQ(canvas.pixel(407, 150), color_white);

    // The largest moment: its own sign in the label, a circle around the node.
    expect_label(canvas, QPoint(523, 188), QStringLiteral("100,00"));
    EXPECT_EQ(canvas.pixel(520, 188), color_black);
    EXPECT_EQ(canvas.pixel(523, 188 - 3), color_black);

    // Supports under the band's ends (post from y 116 to 136, hinges, ground
    // line at y 139 with hatching) and the horizontal restraint at the left.
    for (const int x : {60, 987}) {
        EXPECT_TRUE(color_near(canvas, x, 126, color_black)) << x;
        EXPECT_EQ(canvas.pixel(x - 3, 136), color_black) << x;
        EXPECT_EQ(canvas.pixel(x - 8, 139), color_black) << x;
        EXPECT_EQ(canvas.pixel(x + 8, 139), color_black) << x;
        EXPECT_EQ(canvas.pixel(x - 8, 141), color_black) << x;  // stroke from (x - 10, 139) to (x - 6, 143)
        EXPECT_EQ(canvas.pixel(x, 146), color_white) << x;
    }
    EXPECT_TRUE(color_near(canvas, 47, 116, color_black));  // restraint from x 57 to 37
    EXPECT_EQ(canvas.pixel(34, 110), color_black);           // its wall at x 34, y 106 to 126
    EXPECT_EQ(canvas.pixel(32, 108), color_black);           // hatching from (34, 106) to (30, 110)
    EXPECT_EQ(canvas.pixel(25, 116), color_white);

    // The diagram leaves a thin pen and a solid white brush.
    EXPECT_EQ(canvas.pen(), (CanvasPen{color_black, 1}));
    EXPECT_EQ(canvas.brush(), (CanvasBrush{color_white, BrushStyle::solid}));
}

TEST_F(ValueDiagram, ShearStepsAtSupportsAndGoesOnFromTheJumpedValue) {
    Canvas canvas(W, H);
    // A beam on three supports under 8 kN/m: reactions 15, 50 and 15 kN as
    // jumps. The largest magnitude is the 50 kN jump: ky = 164 / 100 = 1.64.
    // With flip, -25 is drawn at y = 66, +25 at y = 147, -5 at 98, 5 at 115,
    // -15 at 82.
    const std::vector<double> shear = {15, -5, -25, 5, -15};
    const std::vector<double> reactions = {15, 0, 50, 0, 15};
    const std::vector<double> supports = {0, 5000, 10000};
    ASSERT_EQ(draw_value_diagram(canvas, positions, shear, reactions, supports, true, 2, true), 0);

    // The step at the middle support: one pixel wide, from y 66 to 147.
    for (const int y : {90, 100}) {
        EXPECT_EQ(canvas.pixel(523, y), color_black) << y;
        EXPECT_NE(canvas.pixel(521, y), color_black) << y;
        EXPECT_NE(canvas.pixel(525, y), color_black) << y;
    }
    // ... and at the right end, from -15 up to the axis.
    EXPECT_EQ(canvas.pixel(987, 90), color_black);
    // A jump of 0 draws no step.
    EXPECT_EQ(canvas.pixel(291, 85), color_white);
    EXPECT_EQ(canvas.pixel(291, 150), color_white);
    // The jump at the first node is not drawn: the curve starts at 15 (y 131).
    EXPECT_EQ(canvas.pixel(60, 150), color_white);
    EXPECT_TRUE(color_near(canvas, 175, 114, color_black));  // halfway from (60, 131) to (291, 98)

    // After the step the curve goes on from +25 (y 147) to 5 (y 115).
    EXPECT_TRUE(color_near(canvas, 639, 131, color_black));
    EXPECT_EQ(canvas.pixel(639, 90), color_white);

    // Both extremes lie at the middle support: the value and the value plus
    // the jump are labelled.
    expect_label(canvas, QPoint(523, 66), QStringLiteral("-25,00"));
    expect_label(canvas, QPoint(523, 147), QStringLiteral("25,00"));
}

// The shear of a propped beam after the props are removed: the prop's force
// at mid-span is the largest jump, the left end's reaction (the first node's
// jump) only half of it. The curve starts at the first node's value; that
// node's jump is no point of the curve and is not labelled, though the node
// holds an extreme.
TEST_F(ValueDiagram, TheFirstNodesJumpIsNeitherDrawnNorLabelled) {
    Canvas canvas(W, H);
    // ky = 164 / (2 * 164) = 0.5: 82 at y 148, -82 at y 66; 164 would be at y 189.
    const std::vector<double> shear = {82, 82, 82, -82, -82};
    const std::vector<double> reactions = {82, 0, -164, 0, 82};
    const std::vector<double> supports = {0, 10000};
    ASSERT_EQ(draw_value_diagram(canvas, positions, shear, reactions, supports, true, 2, true), 0);

    expect_label(canvas, QPoint(60, 148), QStringLiteral("82,00"));
    // Nothing below the first node's label: no circle at y 189, no "164,00".
    EXPECT_EQ(count_pixels(canvas, 30, 166, 230, H, not_white), 0);
    // The step at mid-span is labelled at both of its ends.
    expect_label(canvas, QPoint(523, 148), QStringLiteral("82,00"));
    expect_label(canvas, QPoint(523, 66), QStringLiteral("-82,00"));

    const std::vector<DiagramLabel> labels = {{2, 82}, {2, -82}, {0, 82}};
    EXPECT_EQ(value_diagram_labels(shear, reactions, true, true), labels);
}

TEST(ValueDiagramLabels, AJumpedValueIsLabelledOnlyWhereTheCurveSteps) {
    struct Case {
        const char* what;
        std::vector<double> values;
        std::vector<double> jumps;
        std::vector<DiagramLabel> labels;
    };
    // Without flip, so the largest drawn ordinate is the largest value.
    const Case cases[] = {
        {"extremes at steps", {5, 1, -2}, {0, 10, 4}, {{1, 1}, {1, 11}, {2, -2}, {2, 2}}},
        {"no step at the extreme's node", {5, 9, -3}, {0, 0, 3}, {{1, 9}, {2, -3}, {2, 0}}},
        {"extreme at the first node", {9, 1, -3}, {9, 0, 3}, {{0, 9}, {2, -3}, {2, 0}}},
        {"no jumps", {9, 1, -3}, {}, {{0, 9}, {2, -3}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(value_diagram_labels(c.values, c.jumps, true, false), c.labels) << c.what;
    }
}

// The diagrams of the default projects of both codes on 0 to 3 temporary
// supports, every action and quantity, as the main window draws them: each
// label stands on the curve, and the first node's jump (the left reaction,
// which the curve starts past) changes no pixel of a shear diagram.
TEST(ValueDiagramOfResults, EveryLabelStandsOnTheCurve) {
    struct Series {
        std::vector<double> positions, values, jumps, supports;
        bool flip = false;
    };
    const auto series_of = [](const auto& sets, int impact, int quantity) {
        Series s;
        const auto a = static_cast<Impact>(impact);
        for (const auto& r : sets.results.section_results) {
            if (r.node.is_support || (impact <= impact_1b && r.node.is_temp_support)) s.supports.push_back(r.node.x);
            s.positions.push_back(r.node.x);
            switch (quantity) {
                case 0:
                    s.values.push_back(r.forces.moment(a) * 1e-6);
                    break;
                case 1:
                    s.values.push_back(r.forces.shear(a) * 1e-3);
                    s.jumps.push_back(r.forces.reaction(a) * 1e-3);
                    break;
                default:
                    s.values.push_back(r.forces.deflection(a));
                    break;
            }
        }
        if (quantity == 3) {
            s.positions = sets.stud_results.shear_flow_positions;
            s.values = sets.stud_results.shear_flow_values;
        }
        s.flip = quantity <= 1;
        return s;
    };
    int labelled_first_nodes_with_a_jump = 0;
    const auto check = [&](const auto& sets, const std::string& name) {
        for (int impact = 0; impact < impact_count; ++impact) {
            for (int quantity = 0; quantity < 4; ++quantity) {
                SCOPED_TRACE(name + ", action " + std::to_string(impact) + ", quantity " + std::to_string(quantity));
                const Series s = series_of(sets, impact, quantity);
                const std::vector<DiagramLabel> labels = value_diagram_labels(s.values, s.jumps, true, s.flip);
                const bool all_zero = std::all_of(s.values.begin(), s.values.end(), [](double v) { return v == 0; });
                EXPECT_NE(labels.empty(), !all_zero);
                for (const DiagramLabel& l : labels) {
                    ASSERT_LT(l.node, s.values.size());
                    const bool steps = !s.jumps.empty() && l.node >= 1 && s.jumps[l.node] != 0;
                    EXPECT_TRUE(l.value == s.values[l.node] || (steps && l.value == s.values[l.node] + s.jumps[l.node]))
                        << "node " << l.node << ", " << l.value;
                    if (l.node == 0 && !s.jumps.empty() && s.jumps[0] != 0) ++labelled_first_nodes_with_a_jump;
                }
                if (s.jumps.empty()) continue;
                // The first jump does not set the scale: it is the shear there.
                ASSERT_LE(std::fabs(s.jumps[0]), std::fabs(s.values[0]) + 1e-9);
                Canvas drawn(W, H);
                ASSERT_EQ(draw_value_diagram(drawn, s.positions, s.values, s.jumps, s.supports, true, 2, s.flip), 0);
                std::vector<double> jumps = s.jumps;
                jumps[0] = 0;
                Canvas without_first(W, H);
                draw_value_diagram(without_first, s.positions, s.values, jumps, s.supports, true, 2, s.flip);
                EXPECT_TRUE(same_pixels(drawn, without_first, 0, 0, W, H));
            }
        }
    };
    for (int props = 0; props <= 3; ++props) {
        ProjectRecords sp266;
        sp266.project.propp_supps_count = props;
        check(calculate_project_sp266(sp266), "SP266, props " + std::to_string(props));
        ProjectRecords sp35 = testing::default_sp35_project();
        sp35.project.propp_supps_count = props;
        check(calculate_project_sp35(sp35), "SP35, props " + std::to_string(props));
    }
    // The sweep meets shear diagrams whose extreme lies at the first node.
    EXPECT_GT(labelled_first_nodes_with_a_jump, 0);
}

TEST_F(ValueDiagram, MaximumIsLabelledOnlyWhenAskedTheMinimumAlways) {
    // 10 and 20 without flip: ky = 164 / 40 = 4.1; 10 at y 66, 20 at y 25.
    const std::vector<double> ends = {0, 10000};
    const std::vector<double> values = {10, 20};
    for (const bool label_max : {true, false}) {
        Canvas canvas(W, H);
        ASSERT_EQ(draw_value_diagram(canvas, ends, values, {}, {}, label_max, 2, false), 0);
        // Closing lines from the axis at both ends.
        EXPECT_EQ(canvas.pixel(60, 80), color_black);
        EXPECT_EQ(canvas.pixel(987, 50), color_black);
        expect_label(canvas, QPoint(60, 66), QStringLiteral("10,00"));
        if (label_max) {
            expect_label(canvas, QPoint(987, 25), QStringLiteral("20,00"));
        } else {
            EXPECT_EQ(count_pixels(canvas, 991, 29, W, 40, not_white), 0);
        }
    }
}

TEST_F(ValueDiagram, AllZeroValuesLieOnTheAxisWithoutLabels) {
    Canvas canvas(W, H);
    const std::vector<double> zeros(5, 0.0);
    const std::vector<double> supports = {0, 10000};
    ASSERT_EQ(draw_value_diagram(canvas, positions, zeros, zeros, supports, true, 2, true), 0);
    EXPECT_EQ(count_pixels(canvas, 61, 107, 987, 108, [](int c) { return c != color_black; }), 0);
    EXPECT_EQ(count_pixels(canvas, 0, 0, W, 96, not_white), 0);
    EXPECT_EQ(count_pixels(canvas, 80, 118, 970, H, not_white), 0);
    EXPECT_EQ(count_pixels(canvas, 1000, 0, W, H, not_white), 0);
}

TEST_F(ValueDiagram, NarrowImageBandAndSupportAtTheLeftEnd) {
    // 620 pixels wide, span 8000 mm: kx = 500 / 8000 = 0.0625 exactly, the
    // band from x 60 to 560 and y 102 to 112 (half-height 5).
    Canvas canvas(620, H);
    const std::vector<double> ends = {0, 8000};
    const std::vector<double> zeros = {0, 0};
    const std::vector<double> supports = {0};
    ASSERT_EQ(draw_value_diagram(canvas, ends, zeros, {}, supports, true, 2, true), 0);
    for (const QPoint p : {QPoint(60, 105), QPoint(560, 105), QPoint(300, 102), QPoint(300, 112)}) {
        EXPECT_EQ(canvas.pixel(p.x(), p.y()), color_black) << p.x() << "," << p.y();
    }
    for (const QPoint p : {QPoint(300, 104), QPoint(300, 110), QPoint(61, 103), QPoint(559, 111)}) {
        EXPECT_EQ(canvas.pixel(p.x(), p.y()), color_silver) << p.x() << "," << p.y();
    }
    for (const QPoint p : {QPoint(561, 104), QPoint(59, 104), QPoint(300, 101), QPoint(300, 113)}) {
        EXPECT_EQ(canvas.pixel(p.x(), p.y()), color_white) << p.x() << "," << p.y();
    }
    // The support post under x 60 (y 112 to 132) beside the restraint (x 57 to 37).
    EXPECT_TRUE(color_near(canvas, 60, 122, color_black));
    EXPECT_TRUE(color_near(canvas, 47, 112, color_black));
    EXPECT_EQ(canvas.pixel(34, 106), color_black);
}

TEST_F(ValueDiagram, NothingIsDrawnWithoutASpan) {
    Canvas canvas(100, 60);
    canvas.set_brush_color(color_silver);
    canvas.fill_rect(0, 0, 100, 60);
    const std::vector<double> one = {5};
    const std::vector<double> same = {0, 0};
    const std::vector<double> backwards = {5, 1};
    const std::vector<double> values = {1, 2};
    EXPECT_EQ(draw_value_diagram(canvas, same, values, {}, {}, true, 2, true), 1);
    EXPECT_EQ(draw_value_diagram(canvas, backwards, values, {}, {}, true, 2, true), 1);
    EXPECT_EQ(draw_value_diagram(canvas, one, one, {}, {}, true, 2, true), 1);
    EXPECT_EQ(draw_value_diagram(canvas, {}, {}, {}, {}, true, 2, true), 1);
    // Arrays that do not match are not read.
    const std::vector<double> ends = {0, 10};
    EXPECT_EQ(draw_value_diagram(canvas, ends, one, {}, {}, true, 2, true), 1);
    EXPECT_EQ(draw_value_diagram(canvas, ends, values, one, {}, true, 2, true), 1);
    EXPECT_EQ(count_pixels(canvas, 0, 0, 100, 60, [](int c) { return c != color_silver; }), 0);
}

// A curve of `n` nodes across the diagram's width: node i at x = 60 +
// 928 * spread(t), y = 107 - 90 * shape(t), t = i / (n - 1), both truncated
// to pixels as the diagram does.
std::vector<QPoint> curve(int n, const std::function<double(double)>& spread,
                          const std::function<double(double)>& shape) {
    std::vector<QPoint> points;
    for (int i = 0; i < n; ++i) {
        const double t = static_cast<double>(i) / (n - 1);
        points.emplace_back(static_cast<int>(60 + 928 * spread(t)), static_cast<int>(107 - 90 * shape(t)));
    }
    return points;
}

// A repeatable jitter in [-1, 1).
double jitter(double t) {
    const double v = std::sin(t * 12345.678) * 43758.5453;
    return 2 * (v - std::floor(v)) - 1;
}

TEST(ThinnedPolyline, DrawsTheSamePixelsAsTheLinesBetweenItsPoints) {
    const auto even = [](double t) { return t; };
    const auto parabola = [](double t) { return 4 * t * (1 - t); };
    const auto wave = [](double t) { return std::sin(12 * t); };
    const struct {
        const char* name;
        std::vector<QPoint> points;
    } cases[] = {
        // Fewer points than pixel columns: nothing to thin.
        {"sparse wave", curve(300, even, wave)},
        {"three points", {{60, 107}, {500, 20}, {987, 180}}},
        // Many points per column, as the sections of a fine spacing.
        {"dense parabola", curve(17885, even, parabola)},
        {"dense wave", curve(10000, even, wave)},
        {"dense noise", curve(5000, even, [](double t) { return 0.3 * std::sin(5 * t) + 0.6 * jitter(t); })},
        // Dense at the ends and sparse between, as sections crowd round supports.
        {"crowded ends", curve(4000, [](double t) { return t * t * (3 - 2 * t); },
                               [](double t) { return 0.8 * std::cos(7 * t) + 0.1 * jitter(t); })},
        // A column crossed back and forth, and points repeated.
        {"one column", {{300, 50}, {300, 150}, {300, 60}, {300, 140}, {300, 100}, {301, 100}, {301, 100}}},
    };
    const auto expect_as_lines = [](const std::vector<QPoint>& points, int pen_width, const char* name) {
        Canvas thinned(W, H);
        thinned.set_pen_width(pen_width);
        draw_thinned_polyline(thinned, points);
        Canvas lines(W, H);
        lines.set_pen_width(pen_width);
        for (std::size_t i = 0; i + 1 < points.size(); ++i) lines.line(points[i], points[i + 1]);
        EXPECT_TRUE(same_pixels(thinned, lines, 0, 0, W, H)) << name << ", pen " << pen_width;
        EXPECT_GT(count_pixels(thinned, 0, 0, W, H, is_dark), 0) << name;
    };
    for (const auto& c : cases) expect_as_lines(c.points, 2, c.name);
    // A 1-pixel pen would join a polyline's lines differently from lines
    // drawn one by one.
    expect_as_lines(cases[0].points, 1, cases[0].name);
    // Fewer than two points draw nothing.
    Canvas canvas(W, H);
    const QPoint one[] = {{100, 100}};
    draw_thinned_polyline(canvas, one);
    draw_thinned_polyline(canvas, {});
    EXPECT_EQ(count_pixels(canvas, 0, 0, W, H, not_white), 0);
}

TEST(DimensionLine, HorizontalAboveThePoints) {
    Canvas canvas(160, 80);
    draw_dimension_line(canvas, QPoint(20, 50), QPoint(120, 50), false, -1, QStringLiteral("bf"), 13, 0, 0, 0);
    // Extension lines up to y 37, the dimension line at 50 - 13 + 4 = 41,
    // ticks from (x + 3, 38) to (x - 3, 44).
    for (const QPoint p : {QPoint(20, 45), QPoint(120, 45), QPoint(20, 38), QPoint(70, 41), QPoint(22, 39),
                           QPoint(18, 43), QPoint(122, 39), QPoint(118, 43)}) {
        EXPECT_EQ(canvas.pixel(p.x(), p.y()), color_black) << p.x() << "," << p.y();
    }
    EXPECT_EQ(canvas.pixel(20, 36), color_white);
    EXPECT_EQ(canvas.pixel(70, 45), color_white);
    // A text of two letters at x = 70 - 5, y = 41 - 14.
    Canvas reference(160, 80);
    draw_text(reference, 65, 27, QStringLiteral("bf"));
    const int w = reference.text_width(QStringLiteral("bf"));
    const int h = reference.text_height(QStringLiteral("bf"));
    EXPECT_TRUE(same_pixels(canvas, reference, 65, 27, 65 + w, 27 + h));
    EXPECT_GT(count_pixels(canvas, 65, 27, 65 + w, 27 + h, is_dark), 5);

    // One level further out is 20 pixels further; a longer text shifts left by 10.
    Canvas level(160, 80);
    draw_dimension_line(level, QPoint(20, 70), QPoint(120, 70), false, -1, QStringLiteral("300"), 13, 1, 0, 0);
    EXPECT_EQ(level.pixel(70, 41), color_black);
    Canvas long_reference(160, 80);
    draw_text(long_reference, 60, 27, QStringLiteral("300"));
    EXPECT_TRUE(same_pixels(level, long_reference, 60, 27, 60 + long_reference.text_width(QStringLiteral("300")),
                            27 + h));
}

TEST(DimensionLine, VerticalOnEitherSide) {
    struct Case {
        int side;
        int extension_x;  // a pixel on both extension lines
        int line_x;       // the dimension line
        int text_x;
    };
    // e = (6 + 5) * side; the dimension line at 100 + e - 4 * side; the text
    // 3 pixels right of it, or 12 pixels left (plus the shift of 4).
    const Case cases[] = {{+1, 105, 107, 110 + 4}, {-1, 95, 93, 81 + 4}};
    for (const Case& c : cases) {
        Canvas canvas(160, 160);
        draw_dimension_line(canvas, QPoint(100, 20), QPoint(100, 120), true, c.side, QStringLiteral("h"), 6, 0, 4, 0);
        EXPECT_EQ(canvas.pixel(c.extension_x, 20), color_black) << c.side;
        EXPECT_EQ(canvas.pixel(c.extension_x, 120), color_black) << c.side;
        EXPECT_EQ(canvas.pixel(c.line_x, 30), color_black) << c.side;
        EXPECT_EQ(canvas.pixel(c.line_x + 2, 18), color_black) << c.side;  // tick from (x + 3, 17) to (x - 3, 23)
        EXPECT_EQ(canvas.pixel(c.line_x - 2, 22), color_black) << c.side;
        // The text at y = (20 + 120) / 2 - 6 - 5 = 59.
        Canvas reference(160, 160);
        draw_text(reference, c.text_x, 59, QStringLiteral("h"));
        const int w = reference.text_width(QStringLiteral("h"));
        const int h = reference.text_height(QStringLiteral("h"));
        EXPECT_TRUE(same_pixels(canvas, reference, c.text_x, 59, c.text_x + w, 59 + h)) << c.side;
        EXPECT_GT(count_pixels(canvas, c.text_x, 59, c.text_x + w, 59 + h, is_dark), 3) << c.side;
    }
}

TEST(Hatching, StrokesEveryStepAlongTheSegment) {
    Canvas canvas(40, 40);
    draw_hatching(canvas, QPoint(10, 10), QPoint(30, 10), 4, 1, 1);
    // Strokes start at x 10, 14, 18, 22, 26 and run 4 pixels down-right.
    for (const int x : {10, 14, 18, 22, 26}) {
        EXPECT_EQ(canvas.pixel(x, 10), color_black) << x;
        EXPECT_EQ(canvas.pixel(x + 3, 13), color_black) << x;
    }
    EXPECT_EQ(canvas.pixel(30, 10), color_white);
    EXPECT_EQ(canvas.pixel(12, 10), color_white);
    EXPECT_EQ(count_pixels(canvas, 0, 0, 40, 40, [](int c) { return c == color_black; }), 25);
    draw_hatching(canvas, QPoint(0, 0), QPoint(0, 30), 0, 1, 1);  // no step: nothing, and no endless loop
}

// A label goes beside its point where it meets neither the beam band nor a
// support symbol.
TEST(LabelPlace, KeepsClearOfTheBandAndTheSupports) {
    const QSize text(30, 12);
    const QRect band(QPoint(60, 98), QPoint(988, 116));        // y0 107
    const QRect support(QPoint(289, 113), QSize(23, 32));      // a post at x 300
    const std::vector<QRect> symbols = {band, support};
    struct Case {
        const char* what;
        QPoint point;
        QPoint place;
    };
    const Case cases[] = {
        {"far below the band: below and right", {500, 190}, {502, 192}},
        {"far above the band: below and right", {500, 30}, {502, 32}},
        {"just above the band: above and right", {500, 90}, {502, 76}},
        {"below a support: below and right", {300, 150}, {302, 152}},
        {"on a support's post: lifted above the support and the band", {300, 140}, {302, 84}},
        {"on the band at a support: lifted above the band", {300, 107}, {302, 84}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(label_place(c.point, text, symbols), c.place) << c.what;
    }
}

}  // namespace
}  // namespace qv
