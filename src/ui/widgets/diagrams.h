#pragma once

#include "platform/canvas.h"

#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>

#include <cstddef>
#include <span>
#include <vector>

// The diagram of one quantity along the span, shown under the static scheme,
// and the dimension line of the rolled-section sketch.

namespace qv {

// Draws the values along the beam on the whole canvas: a white background, the
// beam as a silver band with its axis, the curve through (positions[i],
// values[i]) in a pen 2 pixels wide, closing lines at both ends, the labelled
// extremes, a post for each support position and the horizontal restraint at
// the left end. Positions are in mm along the beam, counted from
// positions[0]; support positions too.
//   jumps:     empty, or one value per node added at that node (the support
//              reactions of a shear diagram): a vertical step is drawn there
//              and the curve goes on from the jumped value;
//   label_max: label the largest value (the smallest is always labelled);
//   digits:    decimals of the labels;
//   flip:      draw positive values below the axis (moments, shear forces).
// Returns 1 and draws nothing when the span (last position minus first) is not
// positive or the lengths of the arrays do not match; otherwise 0.
int draw_value_diagram(Canvas& canvas, std::span<const double> positions, std::span<const double> values,
                       std::span<const double> jumps, std::span<const double> supports, bool label_max, int digits,
                       bool flip);

// A labelled point of a value diagram: the node and the value written there.
struct DiagramLabel {
    std::size_t node;
    double value;
    bool operator==(const DiagramLabel&) const = default;
};

// The points draw_value_diagram labels, in the order it draws them. The
// extremes of the drawn ordinate (-value with flip, else value) are tracked
// along the curve: from the first node's value, then at each further node
// the jumped value where the curve steps there (a jump other than 0; the
// first node's jump is never drawn) and the node's own value; the first node
// reaching an extreme keeps it. The largest is labelled when label_max is set
// and it exceeds 1e-9, then the smallest unless it is 0 or not below 1e9.
// Each labels its node's value and, where the curve steps at that node, the
// jumped value too: every label stands on the curve.
std::vector<DiagramLabel> value_diagram_labels(std::span<const double> values, std::span<const double> jumps,
                                               bool label_max, bool flip);

// The lines with the pen between consecutive points. A pen 2 or more pixels
// wide rounds the lines' ends and joins, so they are drawn as one polyline,
// and where several consecutive points fall into one pixel column only the
// column's first, lowest, highest and last points are drawn: the same pixels,
// at a cost of at most four points per column whatever the number of points.
// A thinner pen draws each line by itself. Fewer than two points draw nothing.
void draw_thinned_polyline(Canvas& canvas, std::span<const QPoint> points);

// Where the text (of size `text`) labelling `point` goes: below and right of
// the point, else above and right, below and left, above and left, the first
// of them whose box meets none of `symbols`; else right of the point above
// the symbols it would meet; below and right when nothing is clear.
QPoint label_place(QPoint point, QSize text, std::span<const QRect> symbols);

// Short parallel strokes along the segment a–b, one every `step` pixels, each
// from its point to (point + step·(ux, uy)).
void draw_hatching(Canvas& canvas, QPoint a, QPoint b, int step, double ux, double uy);

// Text with the top-left corner of its cell at (x, y).
void draw_text(Canvas& canvas, int x, int y, const QString& text);

// A dimension between p1 and p2 with extension lines, ticks and its text, in
// the current pen. `side` is +1 or -1: below or above for a horizontal
// dimension, right or left for a vertical one; `offset` and `level` (20
// pixels each) set the distance from the points; text_dx and text_dy shift
// the text.
void draw_dimension_line(Canvas& canvas, QPoint p1, QPoint p2, bool vertical, int side, const QString& text,
                         int offset, int level, double text_dx, double text_dy);

}  // namespace qv
