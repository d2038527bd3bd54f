#pragma once

// Small numeric helpers of the sections and the drawing code.

namespace qv {

// x < lo gives lo; otherwise hi < x gives hi; otherwise x. The lower bound is
// tested first, so with lo > hi a value below lo gives lo and any other value
// hi; a NaN x comes back unchanged. (Unlike std::clamp, lo > hi is allowed.)
double clamp(double x, double lo, double hi);

// x rounded to n decimals (n may be negative); an exact tie goes up, toward +∞,
// also for negative values: round_to_decimals(-2.5, 0) == -2.
double round_to_decimals(double x, int n);

// Angle of the direction (dx, dy) in degrees, −90 to 90. A vertical direction
// (|dx| < 1e-10) gives −90 when dx < 0, otherwise 90, whatever the sign of dy.
double angle_degrees(double dy, double dx);

}  // namespace qv
