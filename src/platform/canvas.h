#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QString>

#include <span>

// A picture the program draws into: a QImage with the drawing state of a
// painter's canvas (pen, brush, font) that stays between drawing steps, as
// one routine leaves it for the next. Coordinates are pixels with y growing
// downwards. Rectangles and ellipses are given by their bounding box with
// the right and bottom edges excluded; a line covers both of its end points.

namespace qv {

// Colours are 24-bit values 0xBBGGRR: blue in the high byte, red in the low.
inline constexpr int color_black = 0x000000;
inline constexpr int color_white = 0xFFFFFF;
inline constexpr int color_silver = 0xC0C0C0;
inline constexpr int color_medium_grey = 0xA4A0A0;  // blue A4, green A0, red A0

QColor to_qcolor(int color);

enum class BrushStyle { solid, clear };

struct CanvasPen {
    int color = color_black;
    int width = 1;  // pixels; below 1 counts as 1
    bool operator==(const CanvasPen&) const = default;
};

struct CanvasBrush {
    int color = color_white;
    BrushStyle style = BrushStyle::solid;
    bool operator==(const CanvasBrush&) const = default;
};

struct CanvasFont {
    QString family;           // empty: the application's font
    int height = 11;          // character height in pixels
    bool bold = false;
    bool italic = false;
    bool underline = false;
    int orientation = 0;      // tenths of a degree counter-clockwise; 900 reads upwards
    int color = color_black;
    bool operator==(const CanvasFont&) const = default;
};

class Canvas {
public:
    // A white picture of the given size.
    Canvas(int width, int height);

    int width() const { return image_.width(); }
    int height() const { return image_.height(); }
    const QImage& image() const { return image_; }
    // The picture becomes a copy of `image`, a picture of this canvas drawn
    // before (same size; Qt shares the pixels until either is drawn on).
    void set_image(const QImage& image) { image_ = image; }
    // The colour of one pixel, 0xBBGGRR.
    int pixel(int x, int y) const;

    const CanvasPen& pen() const { return pen_; }
    void set_pen(const CanvasPen& pen) { pen_ = pen; }
    void set_pen_color(int color) { pen_.color = color; }
    void set_pen_width(int width) { pen_.width = width; }

    const CanvasBrush& brush() const { return brush_; }
    void set_brush(const CanvasBrush& brush) { brush_ = brush; }
    void set_brush_color(int color) { brush_.color = color; }
    void set_brush_style(BrushStyle style) { brush_.style = style; }

    const CanvasFont& font() const { return font_; }
    void set_font(const CanvasFont& font) { font_ = font; }
    void set_font_height(int height) { font_.height = height; }
    void set_font_bold(bool bold) { font_.bold = bold; }
    void set_font_italic(bool italic) { font_.italic = italic; }
    void set_font_underline(bool underline) { font_.underline = underline; }
    void set_font_orientation(int tenths_of_degree) { font_.orientation = tenths_of_degree; }
    void set_font_color(int color) { font_.color = color; }

    // A line with the pen from `from` to `to`, both included.
    void line(QPoint from, QPoint to);
    void line(int x1, int y1, int x2, int y2) { line(QPoint(x1, y1), QPoint(x2, y2)); }
    // Connected lines with the pen.
    void polyline(std::span<const QPoint> points);
    // A closed polygon filled with the brush and outlined with the pen.
    void polygon(std::span<const QPoint> points);
    // The box [left, right) x [top, bottom) filled with the brush, framed with the pen.
    void rectangle(int left, int top, int right, int bottom);
    // The box [left, right) x [top, bottom) filled with the brush, no frame.
    void fill_rect(int left, int top, int right, int bottom);
    // The ellipse inscribed in the box, filled with the brush, outlined with the pen.
    void ellipse(int left, int top, int right, int bottom);

    // Text in the font with the top-left corner of its cell at (x, y); the
    // cell is turned by the font's orientation about that corner. With a
    // solid brush the cell (text_width x text_height) is first filled with the
    // brush colour; with a clear brush the background shows through.
    void text_out(int x, int y, const QString& text);
    int text_width(const QString& text) const;
    int text_height(const QString& text) const;

private:
    QImage image_;
    CanvasPen pen_;
    CanvasBrush brush_;
    CanvasFont font_;
};

}  // namespace qv
