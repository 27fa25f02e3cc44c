/*
 * Composes number images by copying glyph bitmaps side by side. The glyph sets are loaded together
 * on first use and shared by all later calls. Text in the plain, yellow and blue sets is measured
 * first and then painted with a moving pen, while gold numbers use cells of fixed size and need no
 * measuring.
 */
#include "com/mirastel/utils/BitmapNumeric.h"

#include <memory>

#include "platform/assets/AssetLibrary.h"
#include "platform/text/TextLayout.h"

namespace com::mirastel::utils {
namespace {

constexpr const char* PACKAGE = "com.mirastel.ui.font.";

struct Glyphs {
    BitmapNumeric::GlyphMap plain, yellow, blue;
    std::vector<rt::BitmapDataPtr> gold;
};

// Held by pointer so that the sets can be dropped and loaded again; references handed out by the
// getters end with resetForTests.
std::unique_ptr<Glyphs>& glyphs() {
    static std::unique_ptr<Glyphs> g;
    return g;
}

void put(BitmapNumeric::GlyphMap& m, char32_t c, const std::string& cls) {
    // A glyph that is not found gets no entry, so measuring and painting both pass over its
    // character.
    if (auto b = rt::AssetLibrary::findBitmap(PACKAGE + cls)) m[c] = b;
}

const Glyphs& load() {
    auto& g = glyphs();
    if (g) return *g;
    g = std::make_unique<Glyphs>();
    for (int d = 0; d <= 9; ++d) {
        char32_t c = U'0' + d;
        std::string n = std::to_string(d);
        put(g->plain, c, "Numeric" + n);
        put(g->yellow, c, "YellowNumer" + n);
        put(g->blue, c, "BlueNumer" + n);
        // Stored even when null, so that the index always equals the digit, as createGoldNum
        // relies on.
        g->gold.push_back(rt::AssetLibrary::findBitmap(PACKAGE + ("GoldNumer" + n)));
    }
    put(g->plain, U'-', "NumericMinus");
    put(g->plain, U'/', "NumericDivide");
    put(g->plain, U'+', "NumericPlus");
    put(g->plain, U'%', "NumericPercent");
    put(g->plain, U':', "NumericColon");
    put(g->plain, U'?', "NumericInterrogation");
    put(g->plain, U'!', "NumericExclamation");
    put(g->plain, U'L', "CharL");
    put(g->plain, U'v', "Charv");
    put(g->plain, U'\u2192', "RightArrow");
    put(g->plain, U'\uFFE5', "NumericRMB");
    put(g->yellow, U'+', "YellowNumerPlus");
    // Class names are looked up exactly as spelled here; without a match the set would have no
    // minus.
    put(g->yellow, U'-', "YellowNumerDiveide");
    put(g->blue, U'+', "BlueNumerPlus");
    put(g->blue, U'-', "BlueNumerDivide");
    return *g;
}

}  // namespace

const BitmapNumeric::GlyphMap& BitmapNumeric::CHAR_MAP() { return load().plain; }
const BitmapNumeric::GlyphMap& BitmapNumeric::YELLOW_NUMS() { return load().yellow; }
const BitmapNumeric::GlyphMap& BitmapNumeric::BLUE_NUMS() { return load().blue; }
const std::vector<rt::BitmapDataPtr>& BitmapNumeric::GOLD_NUMS() { return load().gold; }

void BitmapNumeric::resetForTests() { glyphs().reset(); }

// Has to count the same characters that paint draws, or the image would be cut off or end in a
// gap. With glyphs 15 wide, "1 2" measures 15 + 10 + 15 = 40.
int BitmapNumeric::calcWidth(const std::u32string& text, const GlyphMap& set) {
    int w = 0;
    for (char32_t c : text) {
        if (c == U' ') w += SPACE_WIDTH;
        else if (auto it = set.find(c); it != set.end()) w += it->second->width();
    }
    return w;
}

rt::BitmapDataPtr BitmapNumeric::paint(const std::string& text, const GlyphMap& set, int height) {
    std::u32string u = rt::TextLayout::toUtf32(text);
    int width = calcWidth(u, set);
    // Empty text and text made only of unknown characters have width 0 and give null, as does text
    // too wide for one bitmap.
    if (width <= 0 || width > rt::BitmapData::MAX_SIDE) return nullptr;
    auto out = rt::BitmapData::create(width, height, true, 0);
    int pen = 0;
    for (char32_t c : u) {
        if (c == U' ') {
            pen += SPACE_WIDTH;
            continue;
        }
        auto it = set.find(c);
        if (it == set.end()) continue;
        const auto& g = *it->second;
        // Only the top rows up to the set's height are copied, so a taller glyph is cut at the
        // bottom.
        out->copyPixels(g, rt::Rect{0, 0, double(g.width()), double(height)}, rt::Point{double(pen), 0});
        pen += g.width();
    }
    return out;
}

rt::BitmapDataPtr BitmapNumeric::generate(const std::string& text) { return paint(text, CHAR_MAP(), NUMBER_HEIGHT); }

rt::BitmapDataPtr BitmapNumeric::generatePlus(const std::string& text, bool yellow) {
    // These sets hold only digits, plus and minus; other characters except the space vanish, so
    // "+5/9" is drawn as "+59".
    return paint(text, yellow ? YELLOW_NUMS() : BLUE_NUMS(), NUMBERPLUS_HEIGHT);
}

rt::BitmapDataPtr BitmapNumeric::createGoldNum(int n) {
    // The gold set has no minus sign.
    if (n < 0) return nullptr;
    std::string digits = std::to_string(n);
    // One cell for each digit: 120 gives an image 180 wide, and 0 still gets one cell.
    auto out = rt::BitmapData::create(static_cast<int>(digits.size()) * GOLD_WIDTH, GOLD_HEIGHT, true, 0);
    const auto& gold = GOLD_NUMS();
    for (size_t i = 0; i < digits.size(); ++i) {
        const auto& g = gold[static_cast<size_t>(digits[i] - '0')];
        // A missing digit leaves its cell transparent and the others in place.
        if (g) out->copyPixels(*g, rt::Rect{0, 0, GOLD_WIDTH, GOLD_HEIGHT}, rt::Point{double(i * GOLD_WIDTH), 0});
    }
    return out;
}

}  // namespace com::mirastel::utils
