#pragma once

#include <QWidget>

#include "platform/canvas.h"

// A picture the program draws into, shown at its own size.

namespace qv {

class CanvasView final : public QWidget {
    Q_OBJECT

public:
    CanvasView(int width, int height, QWidget* parent = nullptr);

    Canvas& canvas() { return canvas_; }
    const Canvas& canvas() const { return canvas_; }

    // Fills the picture white.
    void clear();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Canvas canvas_;
};

}  // namespace qv
