/*
 * Integer geometry and small drawing tools for the section sketches, all on a shared Canvas.
 * Rotation, translation and move helpers map points, polylines and shapes to new copies. ArrowLine
 * turns two end points into shaft and head point lists. The Sketch tools draw directly, each
 * guarding the canvas colours with SavedColors so they are back as found when draw returns.
 */
#include "ui/widgets/sketches.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

#include "materials/numeric_helpers.h"

namespace qv {
namespace {

// Uses pi to eight decimals.
double radians(double degrees) { return degrees * 3.14159265 / 180; }

// Restores the pen and brush colours captured at construction when it goes out of scope, including
// on early returns. It is not copyable, so the restore runs once.
struct SavedColors {
    explicit SavedColors(Canvas& canvas)
        : canvas(canvas), pen(canvas.pen().color), brush(canvas.brush().color) {}
    ~SavedColors() {
        canvas.set_pen_color(pen);
        canvas.set_brush_color(brush);
    }
    SavedColors(const SavedColors&) = delete;
    SavedColors& operator=(const SavedColors&) = delete;

    Canvas& canvas;
    int pen;
    int brush;
};

}  // namespace

ArrowLine::ArrowLine(QPoint p1, QPoint p2, float spare, int head_length)
    : x1(p1.x()), y1(p1.y()), x2(p2.x()), y2(p2.y()), spare(spare), head_length(head_length) {}

void ArrowLine::compute() {
    const int dx = x2 - x1;
    const int dy = y2 - y1;
    const float length = static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
    // The constant is degrees per radian; adding a quarter turn makes `o` point across the shaft.
    const double across = angle_degrees(dy, dx) / 57.29577951308232 + std::numbers::pi / 2;
    // Example: from (0,0) to (100,0) with head_length 20, h is 20, w is 6 and base is (80,0), so
    // the head's base is 12 px wide.
    const int h = static_cast<int>(std::min(length, static_cast<float>(head_length)));
    const double w = 0.3 * h;
    const QPoint o(static_cast<int>(std::cos(across) * w), static_cast<int>(std::sin(across) * w));
    const QPoint p1(x1, y1);
    const QPoint p2(x2, y2);
    QPoint base = p1;
    // A zero-length arrow keeps base at p1 and avoids dividing by zero.
    if (std::fabs(length) > 0.001f) {
        base += QPoint(static_cast<int>(dx * (length - h) / length), static_cast<int>(dy * (length - h) / length));
    }
    shaft = {p1, p2, p1};
    head = {base + o, p2, base - o, base + o};
}

int to_pixel(double v) {
    if (std::isnan(v)) return 0;
    constexpr double limit = std::numeric_limits<int>::max();
    // Clamping first matters because converting a double outside the int range is undefined; the
    // lower bound is -INT_MAX.
    return static_cast<int>(std::clamp(v, -limit, limit));
}

QPoint rotate_point(QPoint p, double degrees) {
    const double a = radians(degrees);
    const double c = std::cos(a);
    const double s = std::sin(a);
    // Example: (10,0) turned by 90 gives (0,10), i.e. straight down on the screen.
    return QPoint(static_cast<int>(std::lround(c * p.x() - s * p.y())),
                  static_cast<int>(std::lround(s * p.x() + c * p.y())));
}

Polyline rotate_polyline(const Polyline& polyline, double degrees) {
    Polyline out;
    out.reserve(polyline.size());
    for (const QPoint& p : polyline) out.push_back(rotate_point(p, degrees));
    return out;
}

Shape rotate_shape(const Shape& shape, double degrees) {
    Shape out;
    out.reserve(shape.size());
    for (const Polyline& polyline : shape) out.push_back(rotate_polyline(polyline, degrees));
    return out;
}

QPoint rotate_point_about(QPoint p, QPoint centre, double degrees) {
    // Shifts the point so the centre becomes the origin, rotates it, then shifts it back.
    return rotate_point(p - centre, degrees) + centre;
}

Polyline rotate_polyline_about(const Polyline& polyline, QPoint centre, double degrees) {
    Polyline out;
    out.reserve(polyline.size());
    for (const QPoint& p : polyline) out.push_back(rotate_point_about(p, centre, degrees));
    return out;
}

QPoint translate_point(QPoint p, int dx, int dy) { return p + QPoint(dx, dy); }

Polyline translate_polyline(const Polyline& polyline, int dx, int dy) {
    Polyline out;
    out.reserve(polyline.size());
    for (const QPoint& p : polyline) out.push_back(translate_point(p, dx, dy));
    return out;
}

Shape translate_shape(const Shape& shape, int dx, int dy) {
    Shape out;
    out.reserve(shape.size());
    for (const Polyline& polyline : shape) out.push_back(translate_polyline(polyline, dx, dy));
    return out;
}

Polyline move_polyline_to(const Polyline& polyline, QPoint target) {
    // An empty polyline has no first point and comes back unchanged.
    if (polyline.empty()) return polyline;
    const QPoint shift = target - polyline.front();
    return translate_polyline(polyline, shift.x(), shift.y());
}

Shape move_shape_to(const Shape& shape, QPoint target) {
    // A shape whose first polyline is empty comes back unchanged, even when later polylines have
    // points.
    if (shape.empty() || shape.front().empty()) return shape;
    const QPoint shift = target - shape.front().front();
    return translate_shape(shape, shift.x(), shift.y());
}

void SketchLine::draw(QPoint p, QPoint q) const {
    const SavedColors saved(*canvas);
    canvas->set_pen_color(color);
    canvas->line(p, q);
}

void SketchArrowHead::draw(QPoint tip, int degrees) const {
    const SavedColors saved(*canvas);
    // The triangle is built pointing along +x with its base `length` behind the tip, then turned
    // about the tip. With 15 and 4 at 270 degrees it points up.
    const Polyline triangle = rotate_polyline_about(
        {tip, tip + QPoint(-length, half_width), tip + QPoint(-length, -half_width)}, tip, degrees);
    canvas->set_pen_color(color);
    canvas->set_brush_color(color);
    canvas->polygon(triangle);
}

void SketchAxes::draw(QPoint origin) const {
    const SavedColors saved(*canvas);
    canvas->set_pen_color(line_color);
    canvas->set_brush_color(fill_color);
    const QPoint up(origin.x(), origin.y() - axis_length);
    const QPoint right(origin.x() + axis_length, origin.y());
    canvas->line(origin, up);
    canvas->line(origin, right);
    canvas->ellipse(origin.x() - circle_radius, origin.y() - circle_radius, origin.x() + circle_radius,
                    origin.y() + circle_radius);
    // Each head is placed at the far end of its axis, turned to point outward.
    arrow_head.draw(up, 270);
    arrow_head.draw(right, 0);
}

void SketchDimension::draw(Canvas& canvas) const {
    // Returns before saving the colours, so nothing on the canvas changes.
    if (orientation != 0 && orientation != 1) return;
    const SavedColors saved(canvas);
    canvas.set_pen_color(color_black);
    canvas.set_brush_color(color_white);
    canvas.set_font_italic(true);
    const int w = canvas.text_width(text);
    const int h = canvas.text_height(text);

    // The text is drawn in black on a white brush; the strokes then use the colours saved on
    // entry. Each end gets a 45-degree slash of 5 px either way.
    if (orientation == 0) {
        // Above the points; the text first, the strokes in the pen found.
        canvas.text_out((p1.x() + p2.x()) / 2 - w / 2, p1.y() - offset - 2 - h, text);
        canvas.set_pen_color(saved.pen);
        canvas.set_brush_color(saved.brush);
        const QPoint a(p1.x(), p1.y() - offset);
        const QPoint b(p2.x(), p2.y() - offset);
        canvas.line(a, b);
        canvas.line(p1, QPoint(p1.x(), p1.y() - offset - 2));
        canvas.line(p2, QPoint(p2.x(), p2.y() - offset - 2));
        canvas.line(a.x() - 5, a.y() + 5, a.x() + 5, a.y() - 5);
        canvas.line(b.x() - 5, b.y() + 5, b.x() + 5, b.y() - 5);
        return;
    }

    // Left of the points, every stroke black, the text reading upwards.
    const int xd = std::min(p1.x(), p2.x()) - offset;
    const QPoint a(xd, p1.y());
    const QPoint b(xd, p2.y());
    canvas.line(a, b);
    canvas.line(p1, QPoint(xd - overshoot, p1.y()));
    canvas.line(p2, QPoint(xd - overshoot, p2.y()));
    canvas.line(a.x() - tick, a.y() + tick, a.x() + tick, a.y() - tick);
    canvas.line(b.x() - tick, b.y() + tick, b.x() + tick, b.y() - tick);
    canvas.set_font_orientation(900);
    // Upward text runs toward smaller y, so it starts w/2 below the midpoint to end up centred.
    canvas.text_out(xd - h - text_gap, (p1.y() + p2.y()) / 2 + w / 2, text);
    canvas.set_font_orientation(0);
}

}  // namespace qv
