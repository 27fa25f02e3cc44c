#pragma once
// Bitmap filters as values. Display objects carry a list of them; the renderer applies them.
#include <array>
#include <cstdint>
#include <variant>
#include <vector>

namespace rt {

struct GlowFilter {
    uint32_t color = 0xFF0000;
    double alpha = 1;
    double blurX = 6, blurY = 6;
    double strength = 2;
    int quality = 1;
    bool inner = false;
    bool knockout = false;
    bool operator==(const GlowFilter&) const = default;
};

struct BlurFilter {
    double blurX = 4, blurY = 4;
    int quality = 1;
    bool operator==(const BlurFilter&) const = default;
};

struct DropShadowFilter {
    double distance = 4, angle = 45;
    uint32_t color = 0;
    double alpha = 1, blurX = 4, blurY = 4, strength = 1;
    int quality = 1;
    bool inner = false, knockout = false, hideObject = false;
    bool operator==(const DropShadowFilter&) const = default;
};

// 4 x 5 matrix, row-major: r' = m0*r + m1*g + m2*b + m3*a + m4, and so on.
struct ColorMatrixFilter {
    std::array<double, 20> matrix{1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    bool operator==(const ColorMatrixFilter&) const = default;
};

using BitmapFilter = std::variant<GlowFilter, BlurFilter, DropShadowFilter, ColorMatrixFilter>;
using FilterList = std::vector<BitmapFilter>;

}  // namespace rt
