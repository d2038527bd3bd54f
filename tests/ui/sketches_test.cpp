#include "ui/main_window/section_pictures.h"
#include "ui/widgets/sketches.h"

#include "drawing_checks.h"
#include "platform/qt_printers.h"

#include <gtest/gtest.h>

#include <vector>

namespace qv {
namespace {

using testing::count_pixels;
using testing::is_dark;
using testing::same_pixels;

constexpr int red = 0x0000FF;  // 0xBBGGRR

using Head = std::array<QPoint, 4>;

TEST(ArrowLine, HeadOfLimitedLengthAtTheEnd) {
    struct Case {
        QPoint p1;
        QPoint p2;
        Head head;
    };
    // The head is 10 long (or the whole arrow when shorter) and 0.3 of that
    // to each side, truncated towards zero: a vertical arrow of 40 has its
    // base 30 from P1 and corners 3 to either side.
    const Case cases[] = {
        {{50, 50}, {50, 10}, {QPoint(47, 20), QPoint(50, 10), QPoint(53, 20), QPoint(47, 20)}},  // up
        {{50, 50}, {90, 50}, {QPoint(80, 53), QPoint(90, 50), QPoint(80, 47), QPoint(80, 53)}},  // right
        {{90, 50}, {50, 50}, {QPoint(60, 53), QPoint(50, 50), QPoint(60, 47), QPoint(60, 53)}},  // left
        // 3-4-5 direction: base (24, 32); across (-0.8, 0.6) * 3 gives (-2, 1).
        {{0, 0}, {30, 40}, {QPoint(22, 33), QPoint(30, 40), QPoint(26, 31), QPoint(22, 33)}},
        // Shorter than the head: the head is the whole arrow, 6 long, base at P1.
        {{10, 10}, {10, 16}, {QPoint(9, 10), QPoint(10, 16), QPoint(11, 10), QPoint(9, 10)}},
        // No length: everything at P1, no division by the length.
        {{5, 5}, {5, 5}, {QPoint(5, 5), QPoint(5, 5), QPoint(5, 5), QPoint(5, 5)}},
    };
    for (const Case& c : cases) {
        ArrowLine arrow(c.p1, c.p2, 0, 10);
        arrow.compute();
        EXPECT_EQ(arrow.head, c.head) << c.p1.x() << "," << c.p1.y() << " -> " << c.p2.x() << "," << c.p2.y();
        EXPECT_EQ(arrow.shaft, (std::array<QPoint, 3>{c.p1, c.p2, c.p1}));
    }
}

TEST(PointOperations, RotationsRoundToWholePixels) {
    EXPECT_EQ(rotate_point(QPoint(15, 0), 90), QPoint(0, 15));
    EXPECT_EQ(rotate_point(QPoint(15, 0), 270), QPoint(0, -15));
    EXPECT_EQ(rotate_point(QPoint(15, 0), 180), QPoint(-15, 0));
    EXPECT_EQ(rotate_point(QPoint(10, 0), 45), QPoint(7, 7));      // 7.07
    EXPECT_EQ(rotate_point(QPoint(-10, 0), 30), QPoint(-9, -5));   // (-8.66, -5.00)
    EXPECT_EQ(rotate_point_about(QPoint(20, 10), QPoint(10, 10), 90), QPoint(10, 20));

    const Polyline triangle = {{0, 0}, {-15, 4}, {-15, -4}};
    const Polyline up = {{0, 0}, {4, 15}, {-4, 15}};
    EXPECT_EQ(rotate_polyline(triangle, 270), up);
    EXPECT_EQ(rotate_polyline_about(translate_polyline(triangle, 60, 20), QPoint(60, 20), 270),
              translate_polyline(up, 60, 20));
    EXPECT_EQ(rotate_shape({triangle, {{15, 0}}}, 270), (Shape{up, {{0, -15}}}));
}

TEST(PointOperations, TranslationsAndMoves) {
    EXPECT_EQ(translate_point(QPoint(1, 2), 3, -4), QPoint(4, -2));
    const Polyline line = {{1, 2}, {3, 5}};
    EXPECT_EQ(translate_polyline(line, 1, 1), (Polyline{{2, 3}, {4, 6}}));
    EXPECT_EQ(move_polyline_to(line, QPoint(10, 10)), (Polyline{{10, 10}, {12, 13}}));
    const Shape shape = {line, {{0, 0}}};
    EXPECT_EQ(translate_shape(shape, -1, 0), (Shape{{{0, 2}, {2, 5}}, {{-1, 0}}}));
    EXPECT_EQ(move_shape_to(shape, QPoint(11, 12)), (Shape{{{11, 12}, {13, 15}}, {{10, 10}}}));
    EXPECT_TRUE(move_polyline_to({}, QPoint(1, 1)).empty());
    EXPECT_EQ(move_shape_to({{}, line}, QPoint(1, 1)), (Shape{{}, line}));
}

TEST(SketchTools, LineAndAxesDrawInTheirColoursAndRestoreTheCanvas) {
    Canvas canvas(120, 100);
    canvas.set_pen_color(red);
    canvas.set_brush_color(color_silver);

    SketchLine(canvas, color_black).draw(QPoint(5, 90), QPoint(50, 90));
    EXPECT_EQ(canvas.pixel(20, 90), color_black);

    // Axes at (60, 60): up to (60, 20), right to (100, 60), a white circle of
    // radius 4 over the crossing, heads 15 long and 4 wide at both ends.
    SketchAxes(canvas).draw(QPoint(60, 60));
    EXPECT_EQ(canvas.pixel(60, 45), color_black);
    EXPECT_EQ(canvas.pixel(75, 60), color_black);
    EXPECT_EQ(canvas.pixel(60, 60), color_white);  // the circle's filling
    EXPECT_EQ(canvas.pixel(56, 60), color_black);  // its outline
    for (const QPoint p : {QPoint(58, 33), QPoint(62, 33), QPoint(90, 58), QPoint(90, 62)}) {
        EXPECT_EQ(canvas.pixel(p.x(), p.y()), color_black) << p.x() << "," << p.y();
    }
    for (const QPoint p : {QPoint(66, 33), QPoint(54, 33), QPoint(60, 15), QPoint(90, 66), QPoint(105, 60)}) {
        EXPECT_EQ(canvas.pixel(p.x(), p.y()), color_white) << p.x() << "," << p.y();
    }
    EXPECT_EQ(canvas.pen().color, red);
    EXPECT_EQ(canvas.brush().color, color_silver);

    // Coloured axes.
    Canvas coloured(120, 100);
    SketchAxes(coloured, red, color_silver).draw(QPoint(60, 60));
    EXPECT_EQ(coloured.pixel(60, 45), red);
    EXPECT_EQ(coloured.pixel(60, 60), color_silver);
    EXPECT_EQ(coloured.pixel(58, 33), red);
}

TEST(SketchTools, ArrowHeadPointsAlongItsAngle) {
    Canvas canvas(60, 60);
    SketchArrowHead(canvas, red).draw(QPoint(30, 30), 90);  // pointing down
    EXPECT_EQ(canvas.pixel(30, 20), red);
    EXPECT_EQ(canvas.pixel(27, 17), red);
    EXPECT_EQ(canvas.pixel(30, 35), color_white);
    EXPECT_EQ(canvas.pixel(30, 10), color_white);
    EXPECT_EQ(canvas.pen().color, color_black);
    EXPECT_EQ(canvas.brush().color, color_white);
}

TEST(SketchTools, HorizontalDimensionAboveThePoints) {
    Canvas canvas(200, 140);
    canvas.set_pen_color(red);
    canvas.set_brush_color(color_silver);
    const QString text = QStringLiteral("300");
    SketchDimension(QPoint(40, 100), QPoint(140, 100), text, 10, 0).draw(canvas);

    // The strokes use the pen the canvas had: the dimension line at y 90,
    // extension lines up to y 88, ticks from (x - 5, 95) to (x + 5, 85).
    for (const QPoint p : {QPoint(90, 90), QPoint(40, 95), QPoint(140, 95), QPoint(40, 88), QPoint(37, 93),
                           QPoint(43, 87), QPoint(137, 93), QPoint(143, 87)}) {
        EXPECT_EQ(canvas.pixel(p.x(), p.y()), red) << p.x() << "," << p.y();
    }
    EXPECT_EQ(canvas.pixel(40, 87), color_white);

    // The text in italics on white, centred, its cell ending 2 pixels above the
    // extension lines.
    Canvas reference(200, 140);
    reference.set_font_italic(true);
    const int w = reference.text_width(text);
    const int h = reference.text_height(text);
    reference.text_out(90 - w / 2, 88 - h, text);
    EXPECT_TRUE(same_pixels(canvas, reference, 90 - w / 2, 88 - h, 90 - w / 2 + w, 88));
    EXPECT_GT(count_pixels(canvas, 90 - w / 2, 88 - h, 90 - w / 2 + w, 88, is_dark), 5);

    EXPECT_EQ(canvas.pen().color, red);
    EXPECT_EQ(canvas.brush().color, color_silver);
    EXPECT_TRUE(canvas.font().italic);  // stays italic
}

TEST(SketchTools, VerticalDimensionLeftOfThePointsReadsUpwards) {
    Canvas canvas(200, 160);
    canvas.set_pen_color(red);
    const QString text = QStringLiteral("1236");
    SketchDimension(QPoint(100, 30), QPoint(100, 130), text, 10, 1).draw(canvas);

    // Every stroke black: the dimension line at x 90, extension lines to
    // x 88, ticks from (x - 4, y + 4) to (x + 4, y - 4).
    for (const QPoint p : {QPoint(90, 80), QPoint(95, 30), QPoint(88, 30), QPoint(95, 130), QPoint(88, 32),
                           QPoint(92, 28), QPoint(88, 132), QPoint(92, 128)}) {
        EXPECT_EQ(canvas.pixel(p.x(), p.y()), color_black) << p.x() << "," << p.y();
    }
    EXPECT_EQ(canvas.pixel(87, 30), color_white);

    // The text turned by 90 degrees with its corner at (90 - h - 2, 80 + w / 2).
    Canvas reference(200, 160);
    reference.set_font_italic(true);
    const int w = reference.text_width(text);
    const int h = reference.text_height(text);
    reference.set_font_orientation(900);
    reference.text_out(88 - h, 80 + w / 2, text);
    EXPECT_TRUE(same_pixels(canvas, reference, 88 - h, 80 + w / 2 - w, 88, 80 + w / 2));
    EXPECT_GT(count_pixels(canvas, 88 - h, 80 + w / 2 - w, 88, 80 + w / 2, is_dark), 5);

    EXPECT_EQ(canvas.font().orientation, 0);
    EXPECT_TRUE(canvas.font().italic);
    EXPECT_EQ(canvas.pen().color, red);
}

TEST(SketchTools, DimensionOfAnotherOrientationDrawsNothing) {
    Canvas canvas(100, 100);
    SketchDimension(QPoint(10, 50), QPoint(90, 50), QStringLiteral("300"), 10, 2).draw(canvas);
    EXPECT_EQ(count_pixels(canvas, 0, 0, 100, 100, [](int c) { return c != color_white; }), 0);
    EXPECT_EQ(canvas.font(), CanvasFont{});
    EXPECT_EQ(canvas.pen(), CanvasPen{});
}

// The studs of both combined-section pictures stand on the flange inside
// concrete: in the flat slab, or in the ribs of the sheeting, never in the
// voids under the sheet.
TEST(CombinedSectionPicture, StudsStandInConcrete) {
    constexpr int steel = 0x8C8C8C;
    constexpr int concrete = 0xDCDCDC;
    for (const bool on_sheeting : {false, true}) {
        SCOPED_TRACE(on_sheeting ? "on sheeting" : "flat");
        Canvas canvas(500, 270);
        draw_combined_section_picture(canvas, on_sheeting);
        int flange_top = 0;
        while (flange_top < canvas.height() && canvas.pixel(250, flange_top) != steel) ++flange_top;
        ASSERT_LT(flange_top, canvas.height());
        // Shafts: upright dark lines across the flange (the middle 40 % of
        // the width) standing on it; the sheet's sloping sides move between
        // the two rows.
        const int y = flange_top - 4;
        const auto shaft_at = [&canvas, y](int x) {
            return is_dark(canvas.pixel(x, y)) && is_dark(canvas.pixel(x, y - 32));
        };
        std::vector<int> shafts;
        for (int x = 150; x < 350; ++x) {
            if (shaft_at(x) && !shaft_at(x - 1)) shafts.push_back(x);
        }
        ASSERT_EQ(shafts.size(), 2u);
        for (const int x : shafts) {
            EXPECT_EQ(canvas.pixel(x - 5, y), concrete) << "left of the stud at " << x;
            EXPECT_EQ(canvas.pixel(x + 6, y), concrete) << "right of the stud at " << x;
        }
    }
}

}  // namespace
}  // namespace qv
