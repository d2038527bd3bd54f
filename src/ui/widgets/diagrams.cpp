#include "ui/widgets/diagrams.h"

#include "analysis/number_text.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

namespace qv {
namespace {

void circle(Canvas& canvas, QPoint centre, int radius) {
    canvas.ellipse(centre.x() - radius, centre.y() - radius, centre.x() + radius, centre.y() + radius);
}

// Thins a polyline, point by point, to the points that shape its picture.
// Consecutive points in one pixel column join by vertical strokes within that
// column, which together cover the column from its lowest point to its
// highest: the column's first and last points (where the curve comes in and
// goes on) and its lowest and highest ones draw the same pixels as all of
// them. Those are put out in their order along the curve.
class ColumnThinning {
public:
    explicit ColumnThinning(std::vector<QPoint>& out) : out_(out) {}

    void add(QPoint p) {
        if (open_ && p.x() == first_.x()) {
            if (p.y() < low_.y()) {
                low_ = p;
                low_at_ = next_;
            }
            if (p.y() > high_.y()) {
                high_ = p;
                high_at_ = next_;
            }
            last_ = p;
            last_at_ = next_++;
            return;
        }
        finish();
        first_ = low_ = high_ = last_ = p;
        first_at_ = low_at_ = high_at_ = last_at_ = next_++;
        open_ = true;
    }

    // Puts the points of the open column out.
    void finish() {
        if (!open_) return;
        open_ = false;
        out_.push_back(first_);
        const bool low_before_high = low_at_ < high_at_;
        const QPoint between[] = {low_before_high ? low_ : high_, low_before_high ? high_ : low_};
        const std::size_t between_at[] = {std::min(low_at_, high_at_), std::max(low_at_, high_at_)};
        for (int k = 0; k < 2; ++k) {
            const std::size_t at = between_at[k];
            if (at != first_at_ && at != last_at_ && (k == 0 || at != between_at[0])) out_.push_back(between[k]);
        }
        if (last_at_ != first_at_) out_.push_back(last_);
    }

private:
    std::vector<QPoint>& out_;
    QPoint first_, low_, high_, last_;
    std::size_t first_at_ = 0, low_at_ = 0, high_at_ = 0, last_at_ = 0;
    std::size_t next_ = 0;
    bool open_ = false;
};

}  // namespace

std::vector<DiagramLabel> value_diagram_labels(std::span<const double> values, std::span<const double> jumps,
                                               bool label_max, bool flip) {
    std::vector<DiagramLabel> labels;
    const std::size_t count = values.size();
    if (count == 0 || (!jumps.empty() && jumps.size() != count)) return labels;
    const double sign = flip ? -1.0 : 1.0;
    // A jump is drawn at a node after the first, and only when it is not 0.
    const auto jump_drawn = [&](std::size_t node) { return !jumps.empty() && node >= 1 && jumps[node] != 0; };

    // Extremes of the drawn ordinate (sign·value); the first node reaching
    // one keeps it. At a node with a jump the jumped value comes first.
    const double first_drawn = sign * values[0];
    double max_value = first_drawn > 1e-9 ? first_drawn : 1e-9;
    double min_value = first_drawn < 1e9 ? first_drawn : 1e9;
    std::size_t max_node = 0;
    std::size_t min_node = 0;
    const auto track = [&](double drawn, std::size_t node) {
        if (drawn > max_value) {
            max_value = drawn;
            max_node = node;
        }
        if (drawn < min_value) {
            min_value = drawn;
            min_node = node;
        }
    };
    for (std::size_t i = 1; i < count; ++i) {
        if (jump_drawn(i)) track(sign * (values[i] + jumps[i]), i);
        track(sign * values[i], i);
    }

    // The node's value and, where the curve steps there, the jumped value:
    // both are points of the curve.
    const auto label = [&](std::size_t node) {
        labels.push_back({node, values[node]});
        if (jump_drawn(node)) labels.push_back({node, values[node] + jumps[node]});
    };
    if (label_max && max_value != 1e-9 && max_value != 0) label(max_node);
    if (min_value != 1e9 && min_value != 0) label(min_node);
    return labels;
}

QPoint label_place(QPoint point, QSize text, std::span<const QRect> symbols) {
    const int right = point.x() + 2;
    const int left = point.x() - 2 - text.width();
    const int below = point.y() + 2;
    const int above = point.y() - 2 - text.height();
    const auto clear = [&symbols](const QRect& box) {
        return std::none_of(symbols.begin(), symbols.end(), [&box](const QRect& s) { return s.intersects(box); });
    };
    const QPoint places[] = {{right, below}, {right, above}, {left, below}, {left, above}};
    for (const QPoint place : places) {
        if (clear(QRect(place, text))) return place;
    }
    // A point on the band or a support (a value near 0): right of it, lifted
    // above whatever the text would meet there.
    QPoint lifted(right, above);
    for (std::size_t lifts = 0; lifts < symbols.size() && !clear(QRect(lifted, text)); ++lifts) {
        int top = lifted.y();
        for (const QRect& s : symbols) {
            if (s.intersects(QRect(lifted, text))) top = std::min(top, s.top() - 2 - text.height());
        }
        lifted.setY(top);
    }
    return clear(QRect(lifted, text)) ? lifted : places[0];
}

int draw_value_diagram(Canvas& canvas, std::span<const double> positions, std::span<const double> values,
                       std::span<const double> jumps, std::span<const double> supports, bool label_max, int digits,
                       bool flip) {
    const std::size_t count = positions.size();
    if (count == 0 || values.size() != count || (!jumps.empty() && jumps.size() != count)) return 1;
    const double origin = positions[0];
    const double span = positions[count - 1] - origin;
    if (!(span > 0)) return 1;
    const bool has_jumps = !jumps.empty();

    const int w = canvas.width();
    const int h = canvas.height();
    const double sign = flip ? -1.0 : 1.0;

    // Scales and the largest magnitude are held in single precision.
    const float kx = static_cast<float>((w - 120) / span);
    double largest = 0;
    for (const double v : values) largest = std::max(largest, std::fabs(v));
    for (const double j : jumps) largest = std::max(largest, std::fabs(j));
    const float a = static_cast<float>(largest);
    const float ky = a == 0 ? 0.0f : static_cast<float>(h - 50) / (2.0f * a);

    const int y0 = h / 2;
    const double hb = 0.5 * (span / 50) * kx;
    const int x_end = static_cast<int>(60 + span * kx);
    const auto pixel = [&](double x, double v) {
        return QPoint(static_cast<int>((x - origin) * kx + 60), static_cast<int>(y0 - sign * v * ky));
    };

    // Background.
    canvas.set_brush({color_white, BrushStyle::solid});
    canvas.fill_rect(0, 0, w, h);

    // The beam band and its axis.
    canvas.set_brush_color(color_silver);
    canvas.set_pen_color(color_black);
    const QPoint band[] = {
        {60, static_cast<int>(y0 - hb)},
        {60, static_cast<int>(y0 + hb)},
        {x_end, static_cast<int>(y0 + hb)},
        {x_end, static_cast<int>(y0 - hb)},
    };
    canvas.polygon(band);
    canvas.set_brush_color(color_white);
    canvas.line(60, y0, x_end, y0);
    canvas.set_pen_color(color_black);
    canvas.set_brush({color_white, BrushStyle::solid});

    // The curve, in runs of connected pixels: a node with a jump ends a run
    // with a thin vertical step, and the next run goes on from the jumped
    // value. Each run is one polyline, thinned as it is traced.
    canvas.set_pen_width(2);
    std::vector<QPoint> run;
    run.reserve(std::min(count, 4 * static_cast<std::size_t>(w) + 4));
    ColumnThinning thinning(run);
    const auto draw_run = [&] {
        thinning.finish();
        if (run.size() >= 2) canvas.polyline(run);
        run.clear();
    };
    std::vector<std::pair<QPoint, QPoint>> steps;
    thinning.add(pixel(positions[0], values[0]));
    for (std::size_t i = 1; i < count; ++i) {
        const QPoint end = pixel(positions[i], values[i]);
        thinning.add(end);
        if (has_jumps && jumps[i] != 0) {
            const QPoint jumped = pixel(positions[i], values[i] + jumps[i]);
            steps.emplace_back(end, jumped);
            draw_run();
            thinning.add(jumped);
        }
    }
    draw_run();
    canvas.set_pen_width(1);
    for (const auto& [from, to] : steps) canvas.line(from, to);

    // Closing lines from the axis at both ends.
    const QPoint first = pixel(positions[0], values[0]);
    const QPoint last = pixel(positions[count - 1], values[count - 1]);
    canvas.line(first.x(), y0, first.x(), first.y());
    canvas.line(last.x(), y0, last.x(), last.y());

    // What a label's text keeps clear of where it can: the beam band, each
    // support's post, hinges and ground, and the restraint at the left end.
    const int band_bottom = static_cast<int>(y0 + hb);
    const auto support_x = [&](double c) { return static_cast<int>((c - origin) * kx + 60); };
    std::vector<QRect> symbols;
    symbols.reserve(supports.size() + 2);
    symbols.emplace_back(QPoint(60, static_cast<int>(y0 - hb)), QPoint(x_end, band_bottom));
    for (const double c : supports) symbols.emplace_back(QPoint(support_x(c) - 11, band_bottom - 3), QSize(23, 32));
    symbols.emplace_back(QPoint(30, band_bottom - 11), QPoint(60, band_bottom + 11));

    for (const DiagramLabel& l : value_diagram_labels(values, jumps, label_max, flip)) {
        const QPoint p = pixel(positions[l.node], l.value);
        const QString text = QString::fromStdString(format_fixed(l.value, digits));
        const QPoint place = label_place(p, QSize(canvas.text_width(text), canvas.text_height(text)), symbols);
        draw_text(canvas, place.x(), place.y(), text);
        circle(canvas, p, 3);
    }

    // Supports: a post under the band with hinges at both ends, the ground
    // line and its hatching.
    for (const double c : supports) {
        const QPoint top(support_x(c), band_bottom);
        const QPoint bottom(top.x(), top.y() + 20);
        canvas.set_pen_width(2);
        canvas.line(top, bottom);
        canvas.set_pen_width(1);
        circle(canvas, top, 3);
        circle(canvas, bottom, 3);
        const QPoint ground_a(bottom.x() - 10, bottom.y() + 3);
        const QPoint ground_b(bottom.x() + 10, bottom.y() + 3);
        canvas.line(ground_a, ground_b);
        draw_hatching(canvas, ground_a, ground_b, 4, 1, 1);
    }

    // The horizontal restraint at the left end.
    const QPoint top(57, band_bottom);
    const QPoint bottom(37, band_bottom);
    canvas.set_pen_width(2);
    canvas.line(top, bottom);
    canvas.set_pen_width(1);
    circle(canvas, bottom, 3);
    const QPoint wall_a(bottom.x() - 3, bottom.y() - 10);
    const QPoint wall_b(bottom.x() - 3, bottom.y() + 10);
    canvas.line(wall_a, wall_b);
    draw_hatching(canvas, wall_a, wall_b, 4, -1, 1);
    return 0;
}

void draw_thinned_polyline(Canvas& canvas, std::span<const QPoint> points) {
    if (points.size() < 2) return;
    if (canvas.pen().width < 2) {
        // Thin lines meet without round joins: each is drawn by itself.
        for (std::size_t i = 0; i + 1 < points.size(); ++i) canvas.line(points[i], points[i + 1]);
        return;
    }
    std::vector<QPoint> kept;
    kept.reserve(std::min(points.size(), 4 * static_cast<std::size_t>(canvas.width()) + 4));
    ColumnThinning thinning(kept);
    for (const QPoint p : points) thinning.add(p);
    thinning.finish();
    canvas.polyline(kept);
}

void draw_hatching(Canvas& canvas, QPoint a, QPoint b, int step, double ux, double uy) {
    if (step < 1) return;
    const int dx = b.x() - a.x();
    const int dy = b.y() - a.y();
    const float d = static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
    for (float t = 0; t < d; t = std::trunc(t + step)) {
        const QPoint p(static_cast<int>(a.x() + t * dx / d), static_cast<int>(a.y() + t * dy / d));
        canvas.line(p, QPoint(static_cast<int>(p.x() + ux * step), static_cast<int>(p.y() + uy * step)));
    }
}

void draw_text(Canvas& canvas, int x, int y, const QString& text) { canvas.text_out(x, y, text); }

void draw_dimension_line(Canvas& canvas, QPoint p1, QPoint p2, bool vertical, int side, const QString& text,
                         int offset, int level, double text_dx, double text_dy) {
    const int d = offset + 20 * level;
    const auto tick = [&canvas](QPoint p) {
        canvas.line(p.x() + 3, p.y() - 3, p.x() - 3, p.y() + 3);
    };
    int text_x = 0;
    int text_y = 0;
    if (!vertical) {
        const int e = d * side;
        canvas.line(p1, QPoint(p1.x(), p1.y() + e));
        canvas.line(p2, QPoint(p2.x(), p2.y() + e));
        const QPoint a(p1.x(), p1.y() + e - 4 * side);
        const QPoint b(p2.x(), p2.y() + e - 4 * side);
        canvas.line(a, b);
        tick(a);
        tick(b);
        const int k = text.size() > 2 ? 10 : 5;
        text_x = static_cast<int>(text_dx + (p1.x() + p2.x()) / 2 - k);
        text_y = static_cast<int>((a.y() + b.y()) / 2 - 14 + text_dy);
    } else {
        const int e = (d + 5) * side;
        canvas.line(p1, QPoint(p1.x() + e, p1.y()));
        canvas.line(p2, QPoint(p2.x() + e, p2.y()));
        const QPoint a(p1.x() + e - 4 * side, p1.y());
        const QPoint b(p2.x() + e - 4 * side, p2.y());
        canvas.line(a, b);
        tick(a);
        tick(b);
        text_x = static_cast<int>(text_dx + (a.x() + b.x()) / 2 + (side >= 0 ? 3 : -12));
        text_y = static_cast<int>(6 * level - 6 + (p1.y() + p2.y()) / 2 - 5 + text_dy);
    }
    draw_text(canvas, text_x, text_y, text);
}

}  // namespace qv
