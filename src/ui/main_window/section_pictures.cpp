#include "ui/main_window/section_pictures.h"

#include <QPoint>

#include <algorithm>
#include <vector>

namespace qv {
namespace {

constexpr int concrete_color = 0xDCDCDC;  // light grey
constexpr int steel_color = 0x8C8C8C;     // mid grey

void fill_box(Canvas& canvas, int left, int top, int right, int bottom, int color) {
    canvas.set_pen({color_black, 1});
    canvas.set_brush({color, BrushStyle::solid});
    canvas.rectangle(left, top, right, bottom);
}

// A row of bar sections, small black discs every `step` pixels.
void draw_bars(Canvas& canvas, int left, int right, int y, int step) {
    canvas.set_pen({color_black, 1});
    canvas.set_brush({color_black, BrushStyle::solid});
    for (int x = left; x <= right; x += step) canvas.ellipse(x - 2, y - 2, x + 3, y + 3);
}

// A stud standing on the flange at x, `height` pixels high, with its head.
void draw_stud(Canvas& canvas, int x, int flange_top, int height) {
    canvas.set_pen({color_black, 2});
    canvas.line(x, flange_top - 1, x, flange_top - height + 3);
    canvas.set_pen({color_black, 1});
    canvas.set_brush({color_black, BrushStyle::solid});
    canvas.rectangle(x - 4, flange_top - height, x + 5, flange_top - height + 3);
}

}  // namespace

void draw_combined_section_picture(Canvas& canvas, bool on_sheeting) {
    const int w = canvas.width();
    const int h = canvas.height();
    canvas.set_brush({color_white, BrushStyle::solid});
    canvas.fill_rect(0, 0, w, h);

    // Vertical proportions: slab 30 %, steel section 55 % of the height.
    const int margin = 10;
    const int left = margin;
    const int right = w - margin;
    const int slab_top = margin + 4;
    const int slab_depth = on_sheeting ? h * 18 / 100 : h * 26 / 100;
    const int slab_bottom = slab_top + slab_depth;
    const int rib_depth = on_sheeting ? h * 14 / 100 : 0;
    const int flange_top = slab_bottom + rib_depth;
    const int steel_bottom = h - margin;
    const int centre = w / 2;

    // The steel I-section: flanges 40 % of the width, web between them.
    const int flange_half = w * 20 / 100;
    const int flange_t = std::max(4, h * 5 / 100);
    const int web_half = std::max(2, w / 90);
    fill_box(canvas, centre - flange_half, flange_top, centre + flange_half, flange_top + flange_t, steel_color);
    fill_box(canvas, centre - web_half, flange_top + flange_t - 1, centre + web_half + 1, steel_bottom - flange_t + 1,
             steel_color);
    fill_box(canvas, centre - flange_half, steel_bottom - flange_t, centre + flange_half, steel_bottom,
             steel_color);

    // Studs stand on the flange, a quarter of the flange width either side of
    // the web; on sheeting, in the concrete ribs that rest on the flange.
    int stud_offset = flange_half / 2;
    if (!on_sheeting) {
        fill_box(canvas, left, slab_top, right, slab_bottom, concrete_color);
    } else {
        // The slab above the sheeting and the concrete in the ribs, outlined
        // by the sheet: a trapezoidal wave whose troughs rest on the flange,
        // one of them centred on the beam.
        std::vector<QPoint> outline;
        const int pitch = std::max(40, w / 6);
        const int trough = pitch * 30 / 100;  // rib bottom width
        const int slope = pitch * 12 / 100;
        // The ribs next to the middle one when they stand on the flange,
        // else both studs in the middle rib.
        stud_offset = pitch + trough / 2 <= flange_half ? pitch : trough / 4;
        outline.emplace_back(left, slab_top);
        outline.emplace_back(right, slab_top);
        std::vector<QPoint> sheet;
        // Ribs centred on the beam, from the right end to the left.
        const int first = centre - ((centre - left) / pitch) * pitch;
        sheet.emplace_back(right, slab_bottom);
        for (int c = first + ((right - first) / pitch) * pitch; c >= left; c -= pitch) {
            const int half_top = trough / 2 + slope;
            const QPoint points[] = {{c + half_top, slab_bottom},
                                     {c + trough / 2, flange_top},
                                     {c - trough / 2, flange_top},
                                     {c - half_top, slab_bottom}};
            for (const QPoint& p : points) {
                if (p.x() <= right && p.x() >= left) sheet.push_back(p);
            }
        }
        sheet.emplace_back(left, slab_bottom);
        outline.insert(outline.end(), sheet.begin(), sheet.end());
        canvas.set_pen({color_black, 1});
        canvas.set_brush({concrete_color, BrushStyle::solid});
        canvas.polygon(outline);
        canvas.set_pen({color_black, 2});
        canvas.polyline(sheet);
    }

    // Two layers of bars in the slab above the sheeting or in the flat slab.
    const int cover = std::max(5, slab_depth / 5);
    draw_bars(canvas, left + 10, right - 10, slab_top + cover, 20);
    draw_bars(canvas, left + 10, right - 10, slab_bottom - cover, 20);

    // Two studs on the upper flange, reaching into the slab.
    const int stud_height = (flange_top - slab_top) * 65 / 100;
    draw_stud(canvas, centre - stud_offset, flange_top, stud_height);
    draw_stud(canvas, centre + stud_offset, flange_top, stud_height);

    canvas.set_pen({color_black, 1});
    canvas.set_brush({color_white, BrushStyle::solid});
}

}  // namespace qv
