/*
 * Shows a Canvas in a widget of the same fixed size, and each repaint copies the canvas image at
 * the origin.
 */
#include "ui/canvas_view.h"

#include <QPainter>

namespace qv {

CanvasView::CanvasView(int width, int height, QWidget* parent) : QWidget(parent), canvas_(width, height) {
    // The widget keeps the canvas's size, so the image drawn at 0,0 is never scaled or cropped.
    setFixedSize(width, height);
}

void CanvasView::clear() {
    // The brush is saved and restored so that clearing does not change the brush used by later
    // drawing.
    const CanvasBrush brush = canvas_.brush();
    canvas_.set_brush({color_white, BrushStyle::solid});
    canvas_.fill_rect(0, 0, canvas_.width(), canvas_.height());
    canvas_.set_brush(brush);
    update();
}

void CanvasView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, canvas_.image());
}

}  // namespace qv
