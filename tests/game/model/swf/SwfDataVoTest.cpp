/*
 * Checks how an effect movie becomes a table of pictures with positions, looked up through
 * getBitAndPos(). Built from a movie alone, the table goes by frame index; built with a unit type
 * as well, it deals the children out to the attack, run and die actions and adds mirrored pictures
 * for the left facing. movieOf() gives child i the position (10 + i, -i), so the x of an
 * unmirrored result tells which child it came from.
 */
#include "model/swf/SwfDataVo.h"

#include <gtest/gtest.h>

#include "enum/UnitActionEnum.h"
#include "enum/UnitDirectionEnum.h"
#include "support/EffectFixtures.h"

using enums::UnitActionEnum;
using enums::UnitDirectionEnum;
using model::swf::EffectMovie;
using model::swf::MovieChild;
using model::swf::SwfDataVo;

namespace {

std::shared_ptr<EffectMovie> movieOf(int count, int emptyAt = -1) {
    auto m = std::make_shared<EffectMovie>();
    for (int i = 0; i < count; ++i) {
        MovieChild c;
        if (i != emptyAt) c.bitmap = std::make_shared<const rt::RgbaImage>(testsupport::patternImage(4 + i % 3, 3, uint8_t(i)));
        c.x = 10 + i;
        c.y = -i;
        m->children.push_back(c);
    }
    return m;
}

TEST(SwfDataVoTest, PlainTableKeepsChildOrderAndLeavesNonBitmapsEmpty) {
    auto movie = movieOf(5, 2);
    SwfDataVo table(movie);
    EXPECT_EQ(table.totalFrames(), 5);
    EXPECT_EQ(table.unitType(), 0);
    EXPECT_EQ(table.getBitAndPos(0, 0, 2), nullptr);
    for (int f : {0, 1, 3, 4}) {
        const auto* r = table.getBitAndPos(7, 9, f);  // action and direction are ignored
        ASSERT_NE(r, nullptr) << f;
        EXPECT_EQ(r->bmpData, movie->children[size_t(f)].bitmap);
        EXPECT_EQ(r->x, 10 + f);
        EXPECT_EQ(r->y, -f);
    }
    // Plain frame indexes do not wrap: one past the end gives null, as a negative one does.
    for (int f : {-1, 5, 1000}) EXPECT_EQ(table.getBitAndPos(0, 0, f), nullptr) << f;
    EXPECT_EQ(SwfDataVo(std::make_shared<EffectMovie>()).getBitAndPos(0, 0, 0), nullptr);
}

TEST(SwfDataVoTest, UnitSheetTakesFramesPerActionAndMirrorsTheLeftFacing) {
    auto movie = movieOf(20);
    // Copied before the table is built, because building takes children out of the movie's root.
    const auto first = movie->children[0];
    SwfDataVo table(movie, 1);
    EXPECT_EQ(table.totalFrames(), 3) << "8 + 8 + 1 children left the root";

    const auto* right = table.getBitAndPos(UnitActionEnum::ATTACK, UnitDirectionEnum::RIGHT, 0);
    const auto* left = table.getBitAndPos(UnitActionEnum::ATTACK, UnitDirectionEnum::LEFT, 0);
    ASSERT_TRUE(right && left);
    EXPECT_EQ(right->bmpData, first.bitmap);
    EXPECT_EQ(right->x, 10);
    const int w = first.bitmap->width();
    // Mirroring works within a box MAX_WIDTH wide: the right-facing picture covers 10 to 10 + w,
    // so its mirror image starts at MAX_WIDTH - (10 + w). Child 0 is 4 wide, which gives MAX_WIDTH
    // - 14.
    EXPECT_EQ(left->x, SwfDataVo::MAX_WIDTH - w - 10);
    EXPECT_EQ(left->y, first.y);
    for (int y = 0; y < first.bitmap->height(); ++y)
        for (int x = 0; x < w; ++x) EXPECT_EQ(left->bmpData->getPixel(w - 1 - x, y), first.bitmap->getPixel(x, y));

    // Frames wrap around their action's list; RUN starts at child 8, DIE is child 16.
    EXPECT_EQ(table.getBitAndPos(UnitActionEnum::RUN, UnitDirectionEnum::RIGHT, 9)->x, 10 + 9);
    // DIE has a single picture, so frame 5 wraps to 0 and gives child 16, x = 26.
    EXPECT_EQ(table.getBitAndPos(UnitActionEnum::DIE, UnitDirectionEnum::RIGHT, 5)->x, 10 + 16);
    EXPECT_EQ(table.getBitAndPos(4, UnitDirectionEnum::RIGHT, 0), nullptr);
    EXPECT_EQ(table.getBitAndPos(UnitActionEnum::RUN, 3, 0), nullptr);
}

TEST(SwfDataVoTest, UnitSheetWithTooFewChildrenGivesNoneForTheMissingActions) {
    SwfDataVo table(movieOf(5), 2);
    EXPECT_EQ(table.totalFrames(), 0);
    // The five children all went to ATTACK; frame 7 lies past them and still finds a picture by
    // wrapping.
    EXPECT_NE(table.getBitAndPos(UnitActionEnum::ATTACK, UnitDirectionEnum::LEFT, 7), nullptr);
    EXPECT_EQ(table.getBitAndPos(UnitActionEnum::RUN, UnitDirectionEnum::LEFT, 0), nullptr);
    EXPECT_EQ(table.getBitAndPos(UnitActionEnum::DIE, UnitDirectionEnum::RIGHT, 0), nullptr);
}

}  // namespace
