#pragma once

#include "platform/canvas.h"

// The two pictures of the combined section on the main window: a schematic
// cross-section of the slab (flat, or cast on profiled sheeting with its ribs)
// with its two layers of bars, joined by studs to the steel I-section below.
// The picture is not to scale; it fills the canvas.

namespace qv {

void draw_combined_section_picture(Canvas& canvas, bool on_sheeting);

}  // namespace qv
