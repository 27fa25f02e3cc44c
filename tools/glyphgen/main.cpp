// Draws the digit and sign glyphs of the asset library (package com.mirastel.ui.font) as PNG files:
//   glyphgen <output folder>
// The plain set is 27 px high, the yellow and blue sets 50 px high, the gold digits 60 x 100 cells.
// Each glyph is the character in the CJK font, filled with the set's colour and outlined in dark.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/text/TextLayout.h"

namespace {

struct Glyph {
    std::string name;
    std::string text;
};

bool writeGlyph(const std::string& folder, const std::string& name, const std::string& text, int size, int height,
                int cellWidth, uint32_t fill, uint32_t outline) {
    rt::ResolvedTextFormat f;
    f.font = "黑体";
    f.size = size;
    f.bold = true;
    f.color = fill;
    auto layout = rt::TextLayout::layout({rt::TextRun{text, f}}, 10000, false);
    int textW = static_cast<int>(layout.textWidth);
    int width = cellWidth > 0 ? cellWidth : textW + 2;
    // Centre the text in its cell, vertically on the line box.
    double lineH = layout.textHeight;
    int ox = (width - textW) / 2 - rt::TextLayout::GUTTER;
    int oy = static_cast<int>((height - lineH) / 2) - rt::TextLayout::GUTTER;
    layout.lines[0].x = rt::TextLayout::GUTTER;
    std::vector<uint32_t> mask(static_cast<size_t>(width) * height, 0);
    rt::TextLayout::draw(layout, rt::PixelView{mask.data(), width, height, width}, ox, oy, 0, 0, width, height);
    // A one-pixel outline under the glyph: the dilated coverage in the outline colour.
    std::vector<uint32_t> out(mask.size(), 0);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            unsigned a = 0;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    int xx = x + dx, yy = y + dy;
                    if (xx >= 0 && yy >= 0 && xx < width && yy < height) a = std::max(a, mask[yy * width + xx] >> 24);
                }
            uint32_t m = mask[y * width + x];
            unsigned ma = m >> 24;
            if (ma == 255) out[y * width + x] = m;
            else if (a) {
                // Mix the fill over the outline by the glyph's own coverage.
                auto ch = [&](int s) { return (((fill >> s) & 0xFF) * ma + ((outline >> s) & 0xFF) * (255 - ma)) / 255; };
                out[y * width + x] = (a << 24) | (ch(16) << 16) | (ch(8) << 8) | ch(0);
            }
        }
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(out.data(), width, height, 32, width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return false;
    std::string path = folder + "/com.mirastel.ui.font." + name + ".png";
    bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    if (!ok) std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: glyphgen <output folder>\n");
        return 2;
    }
    std::string folder = argv[1];
    std::vector<Glyph> plain = {{"NumericMinus", "-"},   {"NumericDivide", "/"},        {"NumericPlus", "+"},
                                {"NumericPercent", "%"}, {"NumericColon", ":"},         {"NumericInterrogation", "?"},
                                {"NumericExclamation", "!"}, {"CharL", "L"},            {"Charv", "v"},
                                {"RightArrow", "→"},     {"NumericRMB", "￥"}};
    std::vector<Glyph> yellow = {{"YellowNumerPlus", "+"}, {"YellowNumerDiveide", "-"}};
    std::vector<Glyph> blue = {{"BlueNumerPlus", "+"}, {"BlueNumerDivide", "-"}};
    for (int d = 0; d <= 9; ++d) {
        std::string t(1, static_cast<char>('0' + d));
        plain.push_back({"Numeric" + t, t});
        yellow.push_back({"YellowNumer" + t, t});
        blue.push_back({"BlueNumer" + t, t});
    }
    bool ok = true;
    for (auto& g : plain) ok &= writeGlyph(folder, g.name, g.text, 22, 27, 0, 0xFFFFFF, 0x202020);
    for (auto& g : yellow) ok &= writeGlyph(folder, g.name, g.text, 42, 50, 0, 0xFFD200, 0x5A3000);
    for (auto& g : blue) ok &= writeGlyph(folder, g.name, g.text, 42, 50, 0, 0x40B8FF, 0x002050);
    for (int d = 0; d <= 9; ++d)
        ok &= writeGlyph(folder, "GoldNumer" + std::to_string(d), std::string(1, static_cast<char>('0' + d)), 80, 100, 60,
                         0xFFC400, 0x603000);
    return ok ? 0 : 1;
}
