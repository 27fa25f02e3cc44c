/*
 * Evaluates each easing function at its start, middle and end and compares the results with a
 * table of known values. Further checks cover the default curve and the symmetry of the in-out
 * curves.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/tween/Easing.h"

namespace {

struct EaseCase {
    const char* name;
    rt::EaseFn fn;
    double mid;  // value at t = 0.5, worked out by hand from Penner's equations
};

// An out curve mirrors its in curve, so the two middle values add up to 1: quadIn 0.25 and quadOut
// 0.75. For the in-out curves the middle is 0.5, which says little about their shape, so several
// are tested again for symmetry.
const EaseCase kCases[] = {
    {"linear", rt::ease::linear, 0.5},
    {"quadIn", rt::ease::quadIn, 0.25},
    {"quadOut", rt::ease::quadOut, 0.75},
    {"quadInOut", rt::ease::quadInOut, 0.5},
    {"cubicIn", rt::ease::cubicIn, 0.125},
    {"cubicOut", rt::ease::cubicOut, 0.875},
    {"cubicInOut", rt::ease::cubicInOut, 0.5},
    {"quartIn", rt::ease::quartIn, 0.0625},
    {"quartOut", rt::ease::quartOut, 0.9375},
    {"quartInOut", rt::ease::quartInOut, 0.5},
    {"quintIn", rt::ease::quintIn, 0.03125},
    {"quintOut", rt::ease::quintOut, 0.96875},
    {"quintInOut", rt::ease::quintInOut, 0.5},
    {"sineIn", rt::ease::sineIn, 1 - std::sqrt(0.5)},
    {"sineOut", rt::ease::sineOut, std::sqrt(0.5)},
    {"sineInOut", rt::ease::sineInOut, 0.5},
    {"expoIn", rt::ease::expoIn, 0.03125},
    {"expoOut", rt::ease::expoOut, 0.96875},
    {"expoInOut", rt::ease::expoInOut, 0.5},
    {"circIn", rt::ease::circIn, 1 - std::sqrt(0.75)},
    {"circOut", rt::ease::circOut, std::sqrt(0.75)},
    {"circInOut", rt::ease::circInOut, 0.5},
    // 0.25 * (2.70158 * 0.5 - 1.70158)
    {"backIn", rt::ease::backIn, -0.0876975},
    {"backOut", rt::ease::backOut, 1.0876975},
    {"backInOut", rt::ease::backInOut, 0.5},
    // 2^-5 * sin((0.5 - 0.075) * 2pi / 0.3) + 1, the sine being 0.5
    {"elasticIn", rt::ease::elasticIn, -0.015625},
    {"elasticOut", rt::ease::elasticOut, 1.015625},
    {"elasticInOut", rt::ease::elasticInOut, 0.5},
    // 7.5625 * (0.5 - 1.5 / 2.75)^2 + 0.75
    {"bounceIn", rt::ease::bounceIn, 1 - 0.765625},
    {"bounceOut", rt::ease::bounceOut, 0.765625},
    {"bounceInOut", rt::ease::bounceInOut, 0.5},
};

TEST(Easing, EndPointsAndMiddle) {
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        // The tolerance is tight on purpose. The bare exponential 2^(10(t - 1)) gives about
        // 0.00098 at 0, so expoIn passes only if it really starts at 0.
        EXPECT_NEAR(c.fn(0), 0, 1e-9);
        EXPECT_NEAR(c.fn(1), 1, 1e-9);
        // Looser than the end points, as some table values are rounded decimals.
        EXPECT_NEAR(c.fn(0.5), c.mid, 1e-6);
    }
}

TEST(Easing, DefaultIsQuadraticEaseOut) {
    EXPECT_EQ(rt::ease::defaultEase, rt::ease::quadOut);
    // 1 - (1 - 0.25)^2 = 0.4375.
    EXPECT_NEAR(rt::ease::defaultEase(0.25), 0.4375, 1e-12);
}

TEST(Easing, InOutIsSymmetricAboutTheMiddle) {
    for (auto fn : {rt::ease::quadInOut, rt::ease::cubicInOut, rt::ease::sineInOut, rt::ease::expoInOut,
                    rt::ease::circInOut, rt::ease::backInOut, rt::ease::elasticInOut, rt::ease::bounceInOut}) {
        // For quadInOut at 0.3 the first half gives 2 * 0.09 = 0.18 and the second half, at 0.7,
        // gives 0.82. The sum is 1 only if both halves fit together.
        for (double t : {0.1, 0.3, 0.45}) EXPECT_NEAR(fn(t) + fn(1 - t), 1, 1e-9) << t;
    }
}

}  // namespace
