/*
 * Carries out the Canvas drawing calls on its QImage, opening a new QPainter for each call. The
 * stored pen, brush and font are turned into Qt objects through make_pen, make_brush and make_font
 * on every call, so a change to the drawing state applies from the next drawing call onward.
 * Colours are passed around as 0xBBGGRR integers: to_qcolor unpacks them and pixel packs them
 * back.
 */
#include "platform/canvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPolygon>

#include <algorithm>

namespace qv {
namespace {

QPen make_pen(const CanvasPen& pen) {
    QPen qpen(to_qcolor(pen.color));
    const int width = std::max(pen.width, 1);
    qpen.setWidth(width);
    if (width == 1) {
        // A thin line covers both of its end points.
        qpen.setCapStyle(Qt::SquareCap);
        qpen.setJoinStyle(Qt::MiterJoin);
    } else {
        qpen.setCapStyle(Qt::RoundCap);
        qpen.setJoinStyle(Qt::RoundJoin);
    }
    return qpen;
}

QBrush make_brush(const CanvasBrush& brush) {
    // With Qt::NoBrush, polygon and ellipse draw only their outline.
    if (brush.style == BrushStyle::clear) return Qt::NoBrush;
    return QBrush(to_qcolor(brush.color));
}

QFont make_font(const CanvasFont& font) {
    QFont qfont;
    if (!font.family.isEmpty()) qfont.setFamily(font.family);
    // The size is set in pixels, not points, so it matches the canvas's pixel coordinates. A
    // height of 0 or less becomes 1.
    qfont.setPixelSize(std::max(font.height, 1));
    qfont.setBold(font.bold);
    qfont.setItalic(font.italic);
    qfont.setUnderline(font.underline);
    return qfont;
}

}  // namespace

QColor to_qcolor(int color) {
    // Red comes from the low byte: 0x0000FF gives red 255, green 0, blue 0. The masks drop any
    // bits above bit 23.
    return QColor(color & 0xFF, (color >> 8) & 0xFF, (color >> 16) & 0xFF);
}

// Sizes below 1 are raised to 1, so the image always has at least one pixel.
Canvas::Canvas(int width, int height) : image_(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32) {
    image_.fill(Qt::white);
}

int Canvas::pixel(int x, int y) const {
    // x and y must lie inside the image. The result reverses to_qcolor: a pixel drawn in
    // color_silver reads back as 0xC0C0C0.
    const QRgb rgb = image_.pixel(x, y);
    return qRed(rgb) | (qGreen(rgb) << 8) | (qBlue(rgb) << 16);
}

void Canvas::line(QPoint from, QPoint to) {
    QPainter painter(&image_);
    painter.setPen(make_pen(pen_));
    painter.drawLine(from, to);
}

void Canvas::polyline(std::span<const QPoint> points) {
    if (points.empty()) return;
    QPainter painter(&image_);
    painter.setPen(make_pen(pen_));
    painter.drawPolyline(points.data(), static_cast<int>(points.size()));
}

void Canvas::polygon(std::span<const QPoint> points) {
    if (points.empty()) return;
    QPainter painter(&image_);
    painter.setPen(make_pen(pen_));
    painter.setBrush(make_brush(brush_));
    // With odd-even filling, areas that a self-crossing polygon covers twice are left unfilled.
    painter.drawPolygon(points.data(), static_cast<int>(points.size()), Qt::OddEvenFill);
}

void Canvas::rectangle(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    QPainter painter(&image_);
    // fillRect covers the whole box, e.g. rectangle(0, 0, 10, 5) fills columns 0 to 9 and rows 0
    // to 4. The frame is drawn after the fill, with no brush, so the fill never covers it.
    if (brush_.style == BrushStyle::solid) {
        painter.fillRect(QRect(left, top, right - left, bottom - top), to_qcolor(brush_.color));
    }
    painter.setPen(make_pen(pen_));
    painter.setBrush(Qt::NoBrush);
    // A 1-pixel frame of a QRect covers one pixel more than its width.
    painter.drawRect(QRect(left, top, right - left - 1, bottom - top - 1));
}

void Canvas::fill_rect(int left, int top, int right, int bottom) {
    // Only the brush is used here; nothing is drawn for an empty box or a clear brush.
    if (right <= left || bottom <= top || brush_.style == BrushStyle::clear) return;
    QPainter painter(&image_);
    painter.fillRect(QRect(left, top, right - left, bottom - top), to_qcolor(brush_.color));
}

void Canvas::ellipse(int left, int top, int right, int bottom) {
    if (right <= left || bottom <= top) return;
    QPainter painter(&image_);
    painter.setPen(make_pen(pen_));
    painter.setBrush(make_brush(brush_));
    // The box is shrunk by one pixel, as in rectangle, so a 1-pixel outline stays inside [left,
    // right) x [top, bottom).
    painter.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

void Canvas::text_out(int x, int y, const QString& text) {
    if (text.isEmpty()) return;
    const QFont font = make_font(font_);
    const QFontMetrics metrics(font, &image_);
    QPainter painter(&image_);
    // Translating before rotating makes (x, y) the pivot. With orientation 900 the rotation is
    // −90°, and the text reads upward from (x, y).
    painter.translate(x, y);
    if (font_.orientation != 0) painter.rotate(-font_.orientation / 10.0);
    if (brush_.style == BrushStyle::solid) {
        // The background box is filled inside the rotated frame, so it turns together with the
        // text.
        painter.fillRect(QRect(0, 0, metrics.horizontalAdvance(text), metrics.height()), to_qcolor(brush_.color));
    }
    painter.setFont(font);
    painter.setPen(to_qcolor(font_.color));
    // drawText places the baseline at the given point, so shifting it down by the ascent puts the
    // top of the cell at the origin.
    painter.drawText(QPoint(0, metrics.ascent()), text);
}

int Canvas::text_width(const QString& text) const {
    // Uses the same font as text_out and the image's metrics, so the width matches what text_out
    // draws.
    return QFontMetrics(make_font(font_), &image_).horizontalAdvance(text);
}

// Every text of one font is as high as the font's cell.
int Canvas::text_height(const QString&) const {
    return QFontMetrics(make_font(font_), &image_).height();
}

}  // namespace qv
