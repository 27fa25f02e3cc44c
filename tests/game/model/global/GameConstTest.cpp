/*
 * Checks the shared constants and start-up settings of GameConst: device series, channel bits, map
 * grid sizes, colour tints and the text outline. Most tests only read values, but the device test
 * assigns the static deviceType and then asks the two series queries about it. The tint tests run
 * single pixels through the colour transforms and compare the resulting channels.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "model/global/GameConst.h"
#include "support/TestEnv.h"

namespace {

using model::global::GameConst;

class GameConstTest : public testsupport::RuntimeTest {};

TEST_F(GameConstTest, DeviceSeries) {
    struct Case {
        const char* device;
        bool four;
        bool five;
    };
    // The number in the device string is not the series number: "iPhone3,1" counts as series 4 and
    // "iPhone6,2" as series 5. An empty string and "iPhone7,1" belong to neither.
    const Case cases[] = {
        {"", false, false},          {"iPhone4,1", true, false}, {"iPhone3,1", true, false},
        {"iPod4,1", true, false},    {"iPhone5,2", false, true}, {"iPhone5,1", false, true},
        {"iPhone6,2", false, true},  {"iPod5,1", false, true},   {"iPhone7,1", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.device);
        // The queries take no argument and read this static at the time of the call, so it has to
        // be set before each pair of checks.
        GameConst::deviceType = c.device;
        EXPECT_EQ(GameConst::isIphone4Series(), c.four);
        EXPECT_EQ(GameConst::isIphone5Series(), c.five);
    }
}

TEST_F(GameConstTest, StartUpValuesHaveTheirDefaults) {
    EXPECT_EQ(GameConst::operationPlatform, GameConst::APP_STORE);
    EXPECT_FALSE(GameConst::loadLocalFiles);
    EXPECT_TRUE(GameConst::deviceType.empty());
    EXPECT_EQ(GameConst::SCREEN_WIDTH, 1136);
    EXPECT_EQ(GameConst::SCREEN_HEIGHT, 640);
}

TEST_F(GameConstTest, ChannelMaskSixNamesUcAnd360Only) {
    // 6 is binary 110, that is 2 + 4, so exactly two of the single-bit channel values can match
    // it.
    const int mask = 6;
    EXPECT_TRUE(mask & GameConst::PLATFORM_UC);
    EXPECT_TRUE(mask & GameConst::PLATFORM_360);
    EXPECT_FALSE(mask & GameConst::APP_STORE);
    EXPECT_FALSE(mask & (GameConst::PLATFORM_ANZHI | GameConst::KUAIYONG | GameConst::LENGJING));
    // The channel values are distinct single bits.
    const int all[] = {GameConst::APP_STORE, GameConst::PLATFORM_UC, GameConst::PLATFORM_360,
                       GameConst::PLATFORM_ANZHI, GameConst::KUAIYONG, GameConst::LENGJING};
    int seen = 0;
    for (int v : all) {
        // v & (v - 1) clears the lowest set bit, so a value with one bit leaves 0: 4 & 3 is 0, but
        // 6 & 5 is 4. The check after it catches a bit that an earlier channel already used.
        EXPECT_EQ(v & (v - 1), 0);
        EXPECT_EQ(seen & v, 0);
        seen |= v;
    }
}

TEST_F(GameConstTest, MapCellsPerFileSize) {
    EXPECT_EQ(480 / GameConst::MAP_GRID_WIDTH, 3);
    EXPECT_EQ(320 / GameConst::MAP_GRID_HEIGHT, 2);
    // Integer division drops the remainder: 500 wide still makes 3 cells, like 480, with no part
    // cell counted.
    EXPECT_EQ(500 / GameConst::MAP_GRID_WIDTH, 3);
}

TEST_F(GameConstTest, TintsMapPixelsChannelByChannel) {
    // The channels are taken by value and changed in place, so the literals at the call sites
    // work. The result holds int because uint8_t would be printed as characters when a check
    // fails.
    auto apply = [](const rt::ColorTransform& t, uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        t.apply(r, g, b, a);
        return std::array<int, 4>{r, g, b, a};
    };
    // Black times 0.5 is still 0, and the added 127 gives the grey. Alpha is left alone, as the
    // next check shows with 90.
    EXPECT_EQ(apply(GameConst::LIGHTNESS, 0, 0, 0, 255), (std::array<int, 4>{127, 127, 127, 255}));
    EXPECT_EQ(apply(GameConst::LIGHTNESS, 0, 0, 0, 90), (std::array<int, 4>{127, 127, 127, 90}));
    EXPECT_EQ(apply(GameConst::DARKNESS, 200, 100, 50, 255), (std::array<int, 4>{100, 50, 25, 255}));
    EXPECT_EQ(apply(GameConst::DARKNESS, 200, 100, 50, 77), (std::array<int, 4>{100, 50, 25, 77}));
    EXPECT_EQ(apply(GameConst::RED_COLOR, 10, 20, 30, 40), (std::array<int, 4>{10, 0, 0, 40}));
    EXPECT_EQ(apply(GameConst::GREEN_COLOR, 10, 20, 30, 40), (std::array<int, 4>{0, 20, 0, 40}));
    EXPECT_TRUE(GameConst::NORMAL_COLOR.isIdentity());
    // 255 x 0.5 + 127 = 254.5, cut to a whole channel value.
    EXPECT_EQ(apply(GameConst::LIGHTNESS, 255, 255, 255, 255), (std::array<int, 4>{254, 254, 254, 255}));
}

TEST_F(GameConstTest, TextStrokeIsABlackGlow) {
    const auto& f = GameConst::TEXT_STROKE;
    EXPECT_EQ(f.color, 0u);
    EXPECT_EQ(f.alpha, 1.0);
    EXPECT_EQ(f.blurX, 5.0);
    EXPECT_EQ(f.blurY, 5.0);
    EXPECT_EQ(f.strength, 3.0);
}

}  // namespace
