#pragma once
// Numbers drawn from the glyph bitmaps of the asset library (package com.mirastel.ui.font): the
// plain set (27 px high), the yellow and blue sets (50 px high) and the gold digits (60 x 100
// cells). Each call returns fresh transparent pixel data sized exactly to the text, or null.
#include <map>
#include <string>
#include <vector>

#include "platform/display/BitmapData.h"

namespace com::mirastel::utils {

class BitmapNumeric {
public:
    static constexpr int NUMBER_HEIGHT = 27;
    static constexpr int NUMBERPLUS_HEIGHT = 50;
    static constexpr int SPACE_WIDTH = 10;
    static constexpr int GOLD_WIDTH = 60;
    static constexpr int GOLD_HEIGHT = 100;

    using GlyphMap = std::map<char32_t, rt::BitmapDataPtr>;
    static const GlyphMap& CHAR_MAP();
    static const GlyphMap& YELLOW_NUMS();
    static const GlyphMap& BLUE_NUMS();
    static const std::vector<rt::BitmapDataPtr>& GOLD_NUMS();

    static rt::BitmapDataPtr generate(const std::string& text);
    static rt::BitmapDataPtr generatePlus(const std::string& text, bool yellow);
    static rt::BitmapDataPtr createGoldNum(int n);

    // Test-only: the glyphs are loaded again on next use.
    static void resetForTests();

private:
    static int calcWidth(const std::u32string& text, const GlyphMap& set);
    static rt::BitmapDataPtr paint(const std::string& text, const GlyphMap& set, int height);
};

}  // namespace com::mirastel::utils
