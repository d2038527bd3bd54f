#pragma once

#include "platform/canvas.h"

#include <QWidget>

#include <functional>

// A picture on a window: a canvas the size of the widget, shown as it is.
// Either the owner draws into canvas() and calls update(), or a painter set
// with set_painter draws the whole picture afresh on every paint.

namespace qv {

class CanvasView final : public QWidget {
    Q_OBJECT

public:
    explicit CanvasView(QWidget* parent = nullptr);

    // The picture, as large as the widget (cleared to white when the widget
    // changes its size).
    Canvas& canvas();
    const Canvas& canvas() const { return canvas_; }

    // Draws the picture on every paint; it must not open windows or throw.
    void set_painter(std::function<void(Canvas&)> painter) { painter_ = std::move(painter); }

    // The picture as the next paint shows it.
    const Canvas& render();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Canvas canvas_{1, 1};
    std::function<void(Canvas&)> painter_;
};

}  // namespace qv
