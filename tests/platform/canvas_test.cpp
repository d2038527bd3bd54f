/*
 * Fixes how Canvas draws into its image: colours as 0xBBGGRR integers, which edges a rectangle,
 * line or ellipse covers, how pen, brush and font stay set between calls, and where plain and
 * turned text lands. Each test draws on a fresh white canvas and reads pixels back through
 * pixel(). Where exact positions depend on the font, count_pixels counts pixels in a box that pass
 * a test.
 */
#include "platform/canvas.h"
#include "platform/qt_printers.h"

#include <QPoint>

#include <gtest/gtest.h>

namespace qv {
namespace {

// Red sits in the lowest byte, so pure red is 0x0000FF here and not 0xFF0000.
constexpr int red = 0x0000FF;  // 0xBBGGRR

// True when all three colour bytes are below half intensity, so glyph pixels count even when
// smoothed, as long as they are dark. For example, 0x7F7F7F is dark and 0x807F7F is not.
bool is_dark(int color) {
    return (color & 0xFF) < 0x80 && ((color >> 8) & 0xFF) < 0x80 && ((color >> 16) & 0xFF) < 0x80;
}

// Counts the pixels of a box [left, right) x [top, bottom) for which `test` holds.
template <class Test>
int count_pixels(const Canvas& canvas, int left, int top, int right, int bottom, Test test) {
    // The box is half-open: (10, 0, 11, 40) is the single column x = 10 over 40 rows.
    int n = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (test(canvas.pixel(x, y))) ++n;
        }
    }
    return n;
}

TEST(Canvas, StartsWhiteWithBlackPenWhiteSolidBrushAndLevelFont) {
    const Canvas canvas(30, 20);
    EXPECT_EQ(canvas.width(), 30);
    EXPECT_EQ(canvas.height(), 20);
    EXPECT_EQ(count_pixels(canvas, 0, 0, 30, 20, [](int c) { return c != color_white; }), 0);
    EXPECT_EQ(canvas.pen(), (CanvasPen{color_black, 1}));
    EXPECT_EQ(canvas.brush(), (CanvasBrush{color_white, BrushStyle::solid}));
    EXPECT_EQ(canvas.font().orientation, 0);
}

TEST(Canvas, ColoursAreBlueGreenRedValues) {
    Canvas canvas(4, 4);
    canvas.set_brush_color(color_medium_grey);
    canvas.fill_rect(0, 0, 4, 4);
    EXPECT_EQ(canvas.pixel(1, 1), 0xA4A0A0);
    // QImage::pixel gives 0xAARRGGBB, so after masking off alpha the same grey reads A0A0A4 there
    // but A4A0A0 from Canvas::pixel.
    EXPECT_EQ(canvas.image().pixel(1, 1) & 0xFFFFFF, 0xA0A0A4u);  // red A0, green A0, blue A4
}

TEST(Canvas, RectangleCoversItsBoxWithoutRightAndBottomEdges) {
    Canvas canvas(40, 30);
    canvas.set_brush_color(color_silver);
    // Box x 10..20, y 10..15: the frame lies on x 10 and 19 and y 10 and 14, the brush fills the
    // inside, and x 20 and y 15 stay white.
    canvas.rectangle(10, 10, 20, 15);
    for (const QPoint p : {QPoint(10, 10), QPoint(19, 10), QPoint(10, 14), QPoint(19, 14), QPoint(15, 10)}) {
        EXPECT_EQ(canvas.pixel(p.x(), p.y()), color_black) << p.x() << "," << p.y();
    }
    EXPECT_EQ(canvas.pixel(15, 12), color_silver);
    for (const QPoint p : {QPoint(20, 12), QPoint(15, 15), QPoint(9, 12), QPoint(15, 9)}) {
        EXPECT_EQ(canvas.pixel(p.x(), p.y()), color_white) << p.x() << "," << p.y();
    }

    // A plain fill has no frame; a clear brush fills nothing.
    canvas.fill_rect(25, 20, 30, 25);
    // The fill (25, 20, 30, 25) paints its corner but not x 30, its excluded right edge.
    EXPECT_EQ(canvas.pixel(25, 20), color_silver);
    EXPECT_EQ(canvas.pixel(30, 20), color_white);
    canvas.set_brush_style(BrushStyle::clear);
    canvas.fill_rect(0, 20, 5, 25);
    EXPECT_EQ(canvas.pixel(2, 22), color_white);
    // With the clear brush a rectangle still draws its pen frame but leaves its inside white.
    canvas.rectangle(0, 0, 5, 5);
    EXPECT_EQ(canvas.pixel(0, 0), color_black);
    EXPECT_EQ(canvas.pixel(2, 2), color_white);
}

TEST(Canvas, LinesCoverBothEndsAndHaveThePenWidth) {
    Canvas canvas(40, 40);
    // A line covers both end points, 5 and 15, and nothing beyond them.
    canvas.line(5, 5, 15, 5);
    EXPECT_EQ(canvas.pixel(5, 5), color_black);
    EXPECT_EQ(canvas.pixel(15, 5), color_black);
    EXPECT_EQ(canvas.pixel(16, 5), color_white);
    EXPECT_EQ(canvas.pixel(4, 5), color_white);
    canvas.line(30, 15, 30, 8);  // drawn upwards: both ends too
    EXPECT_EQ(canvas.pixel(30, 15), color_black);
    EXPECT_EQ(canvas.pixel(30, 8), color_black);
    EXPECT_EQ(canvas.pixel(30, 7), color_white);
    // Column x 10 crosses only the first line, and exactly one black pixel there shows that the
    // width-1 pen is one pixel thick.
    EXPECT_EQ(count_pixels(canvas, 10, 0, 11, 40, [](int c) { return c == color_black; }), 1);

    canvas.set_pen({red, 2});
    canvas.line(5, 20, 35, 20);
    // With the width-2 pen the same column test finds two red pixels.
    EXPECT_EQ(count_pixels(canvas, 20, 10, 21, 30, [](int c) { return c == red; }), 2);

    const QPoint steps[] = {{5, 30}, {20, 30}, {20, 38}};
    canvas.set_pen({color_black, 1});
    // Consecutive points are joined, along y 30 and then down x 20, and the last point (20, 38) is
    // included.
    canvas.polyline(steps);
    EXPECT_EQ(canvas.pixel(12, 30), color_black);
    EXPECT_EQ(canvas.pixel(20, 34), color_black);
    EXPECT_EQ(canvas.pixel(20, 38), color_black);
    EXPECT_EQ(canvas.pixel(20, 39), color_white);
}

TEST(Canvas, PolygonAndEllipseAreFilledWithTheBrushAndOutlinedWithThePen) {
    Canvas canvas(60, 60);
    canvas.set_brush_color(color_silver);
    const QPoint triangle[] = {{10, 10}, {40, 10}, {10, 40}};
    canvas.polygon(triangle);
    EXPECT_EQ(canvas.pixel(15, 15), color_silver);
    EXPECT_EQ(canvas.pixel(25, 10), color_black);
    EXPECT_EQ(canvas.pixel(10, 25), color_black);
    // (35, 35) lies beyond the long side x + y = 50 joining (40, 10) and (10, 40), so it stays
    // white.
    EXPECT_EQ(canvas.pixel(35, 35), color_white);

    // A circle of radius 3 around (50, 50), as its bounding box.
    canvas.set_brush_color(red);
    canvas.ellipse(47, 47, 53, 53);
    EXPECT_EQ(canvas.pixel(50, 50), red);
    EXPECT_EQ(canvas.pixel(47, 50), color_black);
    EXPECT_EQ(canvas.pixel(50, 47), color_black);
    // Nothing appears from x 53 or y 53 on: like rectangle, the box 47..53 leaves out its right
    // and bottom edges.
    EXPECT_EQ(count_pixels(canvas, 53, 40, 60, 60, [](int c) { return c != color_white; }), 0);
    EXPECT_EQ(count_pixels(canvas, 40, 53, 60, 60, [](int c) { return c != color_white; }), 0);
}

TEST(Canvas, TextStandsInItsCellWithTheBrushBehindIt) {
    Canvas canvas(200, 100);
    canvas.set_brush_color(color_silver);
    canvas.fill_rect(0, 0, 200, 100);

    const QString text = QStringLiteral("Жёсткость");
    // Width and height are measured before drawing; the cell checks below use them as the text's
    // box.
    const int w = canvas.text_width(text);
    const int h = canvas.text_height(text);
    EXPECT_GT(w, canvas.text_width(QStringLiteral("Ж")));
    EXPECT_GT(canvas.text_width(QStringLiteral("Ж")), 0);
    EXPECT_GE(h, 11);

    // A solid brush paints the whole cell behind the letters.
    canvas.set_brush_color(color_white);
    canvas.text_out(10, 10, text);
    // No silver is left in the w × h cell at (10, 10), because the white brush covered it, while
    // the dark letters show. The two later counts show nothing changed above the cell or to its
    // right.
    EXPECT_EQ(count_pixels(canvas, 10, 10, 10 + w, 10 + h, [](int c) { return c == color_silver; }), 0);
    EXPECT_GT(count_pixels(canvas, 10, 10, 10 + w, 10 + h, is_dark), 10);
    EXPECT_EQ(count_pixels(canvas, 0, 0, 200, 10, [](int c) { return c != color_silver; }), 0);
    EXPECT_EQ(count_pixels(canvas, 10 + w, 0, 200, 50, [](int c) { return c != color_silver; }), 0);

    // A clear brush leaves the background as it was.
    canvas.set_brush_style(BrushStyle::clear);
    canvas.text_out(10, 50, text);
    // No white pixel in the second cell: with the clear brush the silver stays under the letters.
    EXPECT_EQ(count_pixels(canvas, 10, 50, 10 + w, 50 + h, [](int c) { return c == color_white; }), 0);
    EXPECT_GT(count_pixels(canvas, 10, 50, 10 + w, 50 + h, is_dark), 10);
}

TEST(Canvas, TurnedTextReadsUpwardsFromItsCorner) {
    Canvas canvas(100, 120);
    const QString text = QStringLiteral("Высота");
    const int w = canvas.text_width(text);
    const int h = canvas.text_height(text);
    canvas.set_font_orientation(900);
    canvas.text_out(40, 100, text);
    // The cell is turned about (40, 100): it covers x 40..40+h and y 100-w..100.
    const int inside = count_pixels(canvas, 40, 100 - w, 40 + h, 100, is_dark);
    EXPECT_GT(inside, 10);
    // Every dark pixel of the whole canvas lies in the turned cell, so the text was turned and not
    // drawn flat next to it.
    EXPECT_EQ(count_pixels(canvas, 0, 0, 100, 120, is_dark), inside);
    // Measuring does not depend on the turn.
    EXPECT_EQ(canvas.text_width(text), w);
}

TEST(Canvas, DrawingStateStaysUntilChangedAndCanBeRestored) {
    Canvas canvas(20, 20);
    // Pen and font are saved by value so they can be restored after the changes below.
    const CanvasPen pen = canvas.pen();
    const CanvasFont font = canvas.font();
    canvas.set_pen({red, 3});
    canvas.set_font_bold(true);
    canvas.set_font_height(20);
    canvas.line(0, 2, 20, 2);
    EXPECT_EQ(canvas.pen(), (CanvasPen{red, 3}));
    canvas.set_pen(pen);
    canvas.set_font(font);
    canvas.line(0, 15, 20, 15);
    // After restoring, the line at y 15 is one black pixel thick and y 16 stays white, so the
    // width-3 red pen no longer applies.
    EXPECT_EQ(canvas.pixel(5, 15), color_black);
    EXPECT_EQ(canvas.pixel(5, 16), color_white);
    EXPECT_EQ(canvas.font(), font);
}

}  // namespace
}  // namespace qv
