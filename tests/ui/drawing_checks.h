#pragma once

#include "platform/canvas.h"

#include <QPoint>
#include <QString>

#include <gtest/gtest.h>

// Pixel checks on a canvas that a routine drew into.

namespace qv::testing {

inline bool is_dark(int color) {
    return (color & 0xFF) < 0x80 && ((color >> 8) & 0xFF) < 0x80 && ((color >> 16) & 0xFF) < 0x80;
}

// Pixels of the box [left, right) x [top, bottom) for which `test` holds.
template <class Test>
int count_pixels(const Canvas& canvas, int left, int top, int right, int bottom, Test test) {
    int n = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (test(canvas.pixel(x, y))) ++n;
        }
    }
    return n;
}

// True when a pixel of `color` lies within `r` pixels of (x, y): a line of
// width 2 may be drawn on either side of its mathematical position.
inline bool color_near(const Canvas& canvas, int x, int y, int color, int r = 1) {
    return count_pixels(canvas, x - r, y - r, x + r + 1, y + r + 1, [color](int c) { return c == color; }) > 0;
}

// The box [left, right) x [top, bottom) of `drawn` equals that of `reference`.
inline ::testing::AssertionResult same_pixels(const Canvas& drawn, const Canvas& reference, int left, int top,
                                              int right, int bottom) {
    int differing = 0;
    for (int y = top; y < bottom; ++y) {
        for (int x = left; x < right; ++x) {
            if (drawn.pixel(x, y) != reference.pixel(x, y)) ++differing;
        }
    }
    if (differing == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ in (" << left << ", " << top << ") - ("
                                         << right << ", " << bottom << ")";
}

}  // namespace qv::testing
