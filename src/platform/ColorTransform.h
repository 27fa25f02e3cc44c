/*
 * Scales and shifts the four channels of a colour, and folds nested transforms into one so that a
 * pixel needs a single pass.
 */
#pragma once
// A colour transform maps each channel c to c * multiplier + offset, clamped to 0..255.
#include <algorithm>
#include <cstdint>

namespace rt {

struct ColorTransform {
    double redMultiplier = 1, greenMultiplier = 1, blueMultiplier = 1, alphaMultiplier = 1;
    double redOffset = 0, greenOffset = 0, blueOffset = 0, alphaOffset = 0;

    static uint8_t channel(double c, double m, double o) {
        double v = c * m + o;
        // Clamping has to come before the cast, because converting an out-of-range double to
        // uint8_t is undefined. The cast drops the fraction: 201 * 0.5 gives 100.5 and is stored
        // as 100.
        return static_cast<uint8_t>(std::clamp(v, 0.0, 255.0));
    }
    void apply(uint8_t& r, uint8_t& g, uint8_t& b, uint8_t& a) const {
        r = channel(r, redMultiplier, redOffset);
        g = channel(g, greenMultiplier, greenOffset);
        b = channel(b, blueMultiplier, blueOffset);
        a = channel(a, alphaMultiplier, alphaOffset);
    }
    // This transform applied after `inner` (the child's transform inside its parent's).
    ColorTransform concat(const ColorTransform& inner) const {
        ColorTransform r;
        r.redMultiplier = redMultiplier * inner.redMultiplier;
        r.greenMultiplier = greenMultiplier * inner.greenMultiplier;
        r.blueMultiplier = blueMultiplier * inner.blueMultiplier;
        r.alphaMultiplier = alphaMultiplier * inner.alphaMultiplier;
        // The inner offset is scaled by the outer multiplier, since outer(inner(c)) = m * (mi * c
        // + oi) + o. With outer 0.5 and 10 and inner 2 and 20, the result is multiplier 1 and
        // offset 10 + 0.5 * 20 = 20.
        r.redOffset = redOffset + redMultiplier * inner.redOffset;
        r.greenOffset = greenOffset + greenMultiplier * inner.greenOffset;
        r.blueOffset = blueOffset + blueMultiplier * inner.blueOffset;
        r.alphaOffset = alphaOffset + alphaMultiplier * inner.alphaOffset;
        return r;
    }
    bool isIdentity() const {
        // The comparison is exact, so a product that rounding leaves just beside 1 does not count
        // as identity.
        return redMultiplier == 1 && greenMultiplier == 1 && blueMultiplier == 1 && alphaMultiplier == 1 &&
               redOffset == 0 && greenOffset == 0 && blueOffset == 0 && alphaOffset == 0;
    }
    bool operator==(const ColorTransform&) const = default;
};

}  // namespace rt
