/*
 * Computes easing curves as stateless functions of normalised time, so they can be passed around
 * as plain function pointers. The power curves share three helpers, and the bounce curves are all
 * built from bounceOut. The in-out forms join two half-size curves that meet at t = 0.5 with the
 * value 0.5.
 */
#include "platform/tween/Easing.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt::ease {
namespace {
constexpr double kPi = std::numbers::pi;
constexpr double kBack = 1.70158;        // overshoot of about 10 %
constexpr double kBackInOut = kBack * 1.525;
constexpr double kElasticPeriod = 0.3;   // period of the elastic swing, in units of the duration
constexpr double kElasticPeriodInOut = 0.3 * 1.5;

double powIn(double t, int n) { return std::pow(t, n); }
double powOut(double t, int n) { return 1 - std::pow(1 - t, n); }
// The first half is the ease-in at double speed and half height, the second its mirror image: for
// n = 2, t = 0.25 gives 0.125 and t = 0.75 gives 0.875.
double powInOut(double t, int n) {
    return t < 0.5 ? std::pow(2 * t, n) / 2 : 1 - std::pow(2 - 2 * t, n) / 2;
}
}  // namespace

double linear(double t) { return t; }

double quadIn(double t) { return powIn(t, 2); }
double quadOut(double t) { return powOut(t, 2); }
double quadInOut(double t) { return powInOut(t, 2); }

double cubicIn(double t) { return powIn(t, 3); }
double cubicOut(double t) { return powOut(t, 3); }
double cubicInOut(double t) { return powInOut(t, 3); }

double quartIn(double t) { return powIn(t, 4); }
double quartOut(double t) { return powOut(t, 4); }
double quartInOut(double t) { return powInOut(t, 4); }

double quintIn(double t) { return powIn(t, 5); }
double quintOut(double t) { return powOut(t, 5); }
double quintInOut(double t) { return powInOut(t, 5); }

double sineIn(double t) { return 1 - std::cos(t * kPi / 2); }
double sineOut(double t) { return std::sin(t * kPi / 2); }
double sineInOut(double t) { return -(std::cos(kPi * t) - 1) / 2; }

// The power never reaches zero (it is about 0.001 at t = 0), so the start is pinned to exactly 0.
double expoIn(double t) { return t <= 0 ? 0 : std::pow(2, 10 * (t - 1)); }
double expoOut(double t) { return t >= 1 ? 1 : 1 - std::pow(2, -10 * t); }
double expoInOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return t < 0.5 ? std::pow(2, 20 * t - 10) / 2 : (2 - std::pow(2, -20 * t + 10)) / 2;
}

// The max keeps the square root's argument from going negative when t is rounded to slightly above
// 1.
double circIn(double t) { return 1 - std::sqrt(std::max(0.0, 1 - t * t)); }
double circOut(double t) { return std::sqrt(std::max(0.0, 1 - (t - 1) * (t - 1))); }
double circInOut(double t) {
    return t < 0.5 ? (1 - std::sqrt(std::max(0.0, 1 - 4 * t * t))) / 2
                   : (std::sqrt(std::max(0.0, 1 - (2 - 2 * t) * (2 - 2 * t))) + 1) / 2;
}

// Dips below the start before moving forward: t = 0.5 gives about -0.088.
double backIn(double t) { return t * t * ((kBack + 1) * t - kBack); }
double backOut(double t) {
    double u = t - 1;
    return u * u * ((kBack + 1) * u + kBack) + 1;
}
double backInOut(double t) {
    double u = 2 * t;
    if (u < 1) return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
    u -= 2;
    return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
}

// The quarter-period shift puts the sine at its peak when t = 1, so the curve arrives at 1. At t =
// 0 the formula leaves a small remainder, which the first test removes.
double elasticIn(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    double s = kElasticPeriod / 4;
    double u = t - 1;
    return -std::pow(2, 10 * u) * std::sin((u - s) * 2 * kPi / kElasticPeriod);
}
double elasticOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    double s = kElasticPeriod / 4;
    return std::pow(2, -10 * t) * std::sin((t - s) * 2 * kPi / kElasticPeriod) + 1;
}
double elasticInOut(double t) {
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    double p = kElasticPeriodInOut, s = p / 4;
    double u = 2 * t - 1;
    if (u < 0) return -0.5 * std::pow(2, 10 * u) * std::sin((u - s) * 2 * kPi / p);
    return 0.5 * std::pow(2, -10 * u) * std::sin((u - s) * 2 * kPi / p) + 1;
}

// Four parabolas, each shifted to its own lowest point. Since n equals d squared, neighbouring
// pieces meet at exactly 1; the dips between them reach 0.75, 0.9375 and 0.984375.
double bounceOut(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}
double bounceIn(double t) { return 1 - bounceOut(1 - t); }
double bounceInOut(double t) { return t < 0.5 ? (1 - bounceOut(1 - 2 * t)) / 2 : (1 + bounceOut(2 * t - 1)) / 2; }

}  // namespace rt::ease
