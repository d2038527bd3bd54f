/*
 * Keeps the widget's picture in a canvas the widget's size and copies it to the screen on each
 * paint; with a painter set, the canvas is remade first.
 */
#include "ui/widgets/canvas_view.h"

#include <QPainter>

namespace qv {

CanvasView::CanvasView(QWidget* parent) : QWidget(parent) { setAttribute(Qt::WA_OpaquePaintEvent); }

Canvas& CanvasView::canvas() {
    // The 1-pixel floor keeps a zero-sized widget on its 1×1 canvas instead of remaking it.
    if (canvas_.width() != std::max(width(), 1) || canvas_.height() != std::max(height(), 1)) {
        canvas_ = Canvas(width(), height());
    }
    return canvas_;
}

const Canvas& CanvasView::render() {
    if (painter_) {
        canvas_ = Canvas(width(), height());
        painter_(canvas_);
    }
    return canvas();
}

void CanvasView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.drawImage(0, 0, render().image());
}

}  // namespace qv
