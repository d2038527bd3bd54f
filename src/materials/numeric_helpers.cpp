/*
 * Small scalar helpers: a bound that tolerates reversed limits, decimal rounding and a direction
 * angle in degrees.
 */
#include "materials/numeric_helpers.h"

#include <cmath>

namespace qv {

double clamp(double x, double lo, double hi) {
    if (x < lo) return lo;
    if (hi < x) return hi;
    return x;
}

double round_to_decimals(double x, int n) {
    const double p = std::pow(10.0, n);
    const double s = x * p;
    const double f = std::floor(s);
    const double c = std::ceil(s);
    // A whole s gives f == c. Otherwise the nearer of f and c wins, and an exact half picks c.
    const double r = (s - f < c - s) ? f : c;
    return r / p;
}

double angle_degrees(double dy, double dx) {
    if (std::fabs(dx) < 1e-10) {
        return dx < 0 ? -90.0 : 90.0;
    }
    return std::atan(dy / dx) * 57.29577951308232;
}

}  // namespace qv
