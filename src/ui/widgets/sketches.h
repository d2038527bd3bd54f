#pragma once

#include "platform/canvas.h"

#include <QPoint>
#include <QString>

#include <array>
#include <vector>

// The drawing kit of the section sketches: the geometry of an arrow, integer
// point operations, and small tools that draw a line, an arrow head, the axis
// marker and a dimension. Coordinates are canvas pixels, y growing downwards.

namespace qv {

using Polyline = std::vector<QPoint>;
using Shape = std::vector<Polyline>;

// An arrow from p1 to p2 whose head is at most head_length long (the whole
// arrow when it is shorter). compute() fills the shaft (p1, p2, p1) and the
// head, a closed triangle (left, p2, right, left) 0.6 of its length wide.
struct ArrowLine {
    ArrowLine(QPoint p1, QPoint p2, float spare, int head_length);
    void compute();

    int x1;
    int y1;
    int x2;
    int y2;
    float spare;      // kept with the arrow; the geometry does not use it
    int head_length;
    std::array<QPoint, 3> shaft{};
    std::array<QPoint, 4> head{};
};

// A pixel coordinate from a value in pixels: truncated toward zero, kept
// inside the int range, 0 for NaN.
int to_pixel(double v);

// Rotations by an angle in degrees (y downwards, so a positive angle turns
// clockwise on the screen), each coordinate rounded half away from zero.
QPoint rotate_point(QPoint p, double degrees);
Polyline rotate_polyline(const Polyline& polyline, double degrees);
Shape rotate_shape(const Shape& shape, double degrees);
QPoint rotate_point_about(QPoint p, QPoint centre, double degrees);
Polyline rotate_polyline_about(const Polyline& polyline, QPoint centre, double degrees);

QPoint translate_point(QPoint p, int dx, int dy);
Polyline translate_polyline(const Polyline& polyline, int dx, int dy);
Shape translate_shape(const Shape& shape, int dx, int dy);
// Shifts the polyline so that its first point lands on the target.
Polyline move_polyline_to(const Polyline& polyline, QPoint target);
// Shifts every polyline by the same amount, so that the first point of the
// first polyline lands on the target.
Shape move_shape_to(const Shape& shape, QPoint target);

// Each tool saves the pen and brush colours it finds and restores them when
// it has finished.

struct SketchLine {
    SketchLine(Canvas& canvas, int color) : color(color), canvas(&canvas) {}
    explicit SketchLine(Canvas& canvas) : SketchLine(canvas, color_black) {}
    void draw(QPoint p, QPoint q) const;

    int color;
    Canvas* canvas;
};

// A filled triangular arrow head; at 0 degrees it points in +x, at 270 upwards.
struct SketchArrowHead {
    SketchArrowHead(Canvas& canvas, int length, int half_width, int color)
        : canvas(&canvas), length(length), half_width(half_width), color(color) {}
    SketchArrowHead(Canvas& canvas, int length, int half_width)
        : SketchArrowHead(canvas, length, half_width, color_black) {}
    SketchArrowHead(Canvas& canvas, int color) : SketchArrowHead(canvas, 15, 4, color) {}
    void draw(QPoint tip, int degrees) const;

    Canvas* canvas;
    int length;
    int half_width;
    int color;
};

// The axis marker: a circle at the origin with arrows up and to the right.
struct SketchAxes {
    explicit SketchAxes(Canvas& canvas) : SketchAxes(canvas, color_black, color_white) {}
    SketchAxes(Canvas& canvas, int line_color, int fill_color)
        : canvas(&canvas),
          line_color(line_color),
          fill_color(fill_color),
          axis_length(40),
          circle_radius(4),
          arrow_head(canvas, 15, 4, line_color) {}
    void draw(QPoint origin) const;

    Canvas* canvas;
    int line_color;
    int fill_color;
    int axis_length;
    int circle_radius;
    SketchArrowHead arrow_head;
};

// A dimension between two points with its text in italics: orientation 0
// draws it above the points, 1 left of them with the text reading upwards;
// any other orientation draws nothing. The font stays italic afterwards.
struct SketchDimension {
    SketchDimension(QPoint p1, QPoint p2, const QString& text, int offset, int orientation)
        : p1(p1), p2(p2), text(text), offset(offset), orientation(orientation) {}
    void draw(Canvas& canvas) const;

    QPoint p1;
    QPoint p2;
    QString text;
    int offset;
    int overshoot = 2;
    int tick = 4;
    int orientation;
    int text_gap = 2;
};

}  // namespace qv
