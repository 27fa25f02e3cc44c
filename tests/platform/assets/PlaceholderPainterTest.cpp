/*
 * Calls the painter directly with hand-made styles, without the asset library. One test paints
 * each listed kind at extreme sizes, with and without an icon mask and with the name drawn; the
 * other checks that a style's colour decides the hue while the class name only varies the shade.
 */
#include "platform/assets/PlaceholderPainter.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/display/BitmapData.h"
#include "support/TestEnv.h"

namespace {

using rt::PlaceholderColor;
using rt::PlaceholderKind;
using rt::PlaceholderPainter;
using rt::PlaceholderStyle;

class PlaceholderPainterTest : public testsupport::RuntimeTest {};

// Kept by hand: a new kind is tested at the extreme sizes only once it is added here.
const PlaceholderKind kKinds[] = {PlaceholderKind::Panel,    PlaceholderKind::Button, PlaceholderKind::Item,
                                  PlaceholderKind::Icon,     PlaceholderKind::Portrait, PlaceholderKind::Building,
                                  PlaceholderKind::Tile,     PlaceholderKind::Bar,    PlaceholderKind::Digit};

TEST_F(PlaceholderPainterTest, EveryKindFitsTinyAndThinSizes) {
    // A size list may hold any size from 1 x 1 up: no shape may draw outside its bitmap.
    auto mask = rt::BitmapData::create(128, 128, true, 0xFFFFFFFFu);
    // Sides of one to three pixels leave no room for borders, insets or text, and the long thin
    // sizes do so in one direction only. With nine kinds and both mask choices this makes 108
    // pictures.
    const std::pair<int, int> sizes[] = {{1, 1}, {2, 3}, {3, 200}, {200, 3}, {7, 7}, {600, 12}};
    for (PlaceholderKind kind : kKinds)
        for (auto [w, h] : sizes)
            for (bool withIcon : {false, true}) {
                PlaceholderStyle style;
                style.kind = kind;
                auto bmp = PlaceholderPainter::paint("com.x.Thing9", w, h, style, withIcon ? mask.get() : nullptr, true);
                ASSERT_TRUE(bmp);
                EXPECT_EQ(bmp->width(), w);
                EXPECT_EQ(bmp->height(), h);
            }
}

TEST_F(PlaceholderPainterTest, TheColourWordOutweighsTheNameHash) {
    // Many names of red and of green buttons: each keeps its colour, and the names still vary it.
    PlaceholderStyle red, green;
    red.kind = green.kind = PlaceholderKind::Button;
    red.color = PlaceholderColor::Red;
    green.color = PlaceholderColor::Green;
    uint32_t first = PlaceholderPainter::baseColor("com.x.B0", red);
    bool varied = false;
    for (int i = 0; i < 200; ++i) {
        std::string name = "com.x.B" + std::to_string(i);
        uint32_t r = PlaceholderPainter::baseColor(name, red), g = PlaceholderPainter::baseColor(name, green);
        // The margin keeps the hue clear: a red of 200 needs a green below 120.
        EXPECT_GT((r >> 16) & 0xFF, ((r >> 8) & 0xFF) + 80) << name;
        EXPECT_GT((g >> 8) & 0xFF, ((g >> 16) & 0xFF) + 60) << name;
        // One name whose red differs from that of B0 is enough.
        varied = varied || r != first;
    }
    EXPECT_TRUE(varied);
}

}  // namespace
