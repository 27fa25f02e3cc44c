// The compact army row and the attribute item.
#include <gtest/gtest.h>

#include "com/mirastel/utils/BitmapNumeric.h"
#include "enum/AttributeEnum.h"
#include "enum/HeroStatusEnum.h"
#include "model/hero/HeroDataCache.h"
#include "support/HeroViewFixture.h"
#include "view/army/ArmyHeroItem.h"
#include "view/hero/AttributeItem.h"
#include "view/hero/HeroItem.h"

namespace {

using enums::HeroStatusEnum;

// The fixture adds nothing to its base: each test builds a view as a local, drives it through its
// setters and reads the child display objects back. No test here puts its view on the stage or
// taps it, so what is checked follows from the setters alone. Heroes come from recruitHeroes,
// which also puts them in the roster that the army row consults.
class SmallHeroViewsTest : public testsupport::HeroViewTest {};

TEST_F(SmallHeroViewsTest, ArmyRowShowsStatusSumAndKnownHeads) {
    auto heroes = recruitHeroes(3);
    auto army = std::make_shared<model::army::ArmyVo>();
    army->setIndex(1);
    army->status = HeroStatusEnum::IN_ARENA;
    auto stranger = hero(9);  // not in the roster
    // Five places in order: an unknown hero, a recruited one, a gap, a recruited one, a gap. Heads
    // keep their place in the list, so heads[1] has a picture while heads[0] and heads[2] stay
    // empty.
    army->heroList = {stranger, heroes[0], nullptr, heroes[2], nullptr};
    view::army::ArmyHeroItem row;
    row.setArmy(army);
    EXPECT_EQ(row.txIndex->text(), "金熊");
    EXPECT_EQ(row.txStatus->text(), "竞技场中");
    EXPECT_EQ(row.txStatus->defaultTextFormat().color, 0xFF0000u);
    // The sum skips the stranger as well as the null places, so only two attacks count.
    EXPECT_EQ(row.txFight->text(), std::to_string(heroes[0]->cardAttack() + heroes[2]->cardAttack()));
    EXPECT_FALSE(row.heads[0]->bitmapData());
    EXPECT_TRUE(row.heads[1]->bitmapData());
    EXPECT_FALSE(row.heads[2]->bitmapData());
    EXPECT_DOUBLE_EQ(row.heads[0]->scaleX(), 0.8);
    // Neighbouring heads are 50 apart even where head 2 is empty, so the spacing does not depend
    // on the pictures.
    EXPECT_DOUBLE_EQ(row.heads[3]->x() - row.heads[2]->x(), 50);
    army->status = HeroStatusEnum::IN_ARMY;
    // The same army object is passed again after its status changed. The row must redraw for an
    // equal pointer, or it would keep the arena text and its red.
    row.setArmy(army);
    EXPECT_EQ(row.txStatus->text(), "空闲");
    EXPECT_EQ(row.txStatus->defaultTextFormat().color, 0x00FF00u);
    EXPECT_TRUE(row.enabled());
    row.setEnabled(false);
    EXPECT_TRUE(row.mask->visible());
    // A null army must wipe what the previous one left, both the sum and the heads.
    row.setArmy(nullptr);
    EXPECT_EQ(row.txFight->text(), "");
    EXPECT_FALSE(row.heads[1]->bitmapData());
}

TEST_F(SmallHeroViewsTest, AttributeItemNumberTintAndPlace) {
    view::hero::AttributeItem item;
    item.setValue(12);
    EXPECT_FALSE(item.number->bitmapData());  // no attribute: no number
    item.setShowAdd(true);
    item.setTextColor(0x00FF00);
    // The value 12 was set before there was an attribute, and choosing one now draws it. With
    // setShowAdd the text is "+12", which the expected bitmap below is generated from.
    item.setAttribute(6);
    EXPECT_EQ(item.icon->bitmapData(), enums::AttributeEnum::getIconByAttribute(6));
    ASSERT_TRUE(item.number->bitmapData());
    const auto expected = com::mirastel::utils::BitmapNumeric::generate("+12");
    EXPECT_EQ(item.number->bitmapData()->width(), expected->width());
    // The number is centred in a width of 160 and rounded down to a whole pixel: a bitmap 45 wide
    // would give 57.5 and so lie at 57.
    EXPECT_DOUBLE_EQ(item.number->x(), std::floor((160 - expected->width()) / 2.0));
    EXPECT_DOUBLE_EQ(item.number->y(), 7);
    // The tint is a multiplier per channel: 0x00FF00 has red 0 and green 255, giving 0 and 1.
    EXPECT_DOUBLE_EQ(item.number->colorTransform().redMultiplier, 0);
    EXPECT_DOUBLE_EQ(item.number->colorTransform().greenMultiplier, 1);
    item.setTextColor(0xFFFFFF);
    EXPECT_DOUBLE_EQ(item.number->colorTransform().redMultiplier, 1);
    // Attribute 12 shows no number, so the bitmap drawn for attribute 6 has to be cleared.
    item.setAttribute(12);
    EXPECT_FALSE(item.number->bitmapData());
}

}  // namespace

// The in-army mark, the level and the name share the entry without covering one another, and all
// lie on the entry's button, with a long name.
TEST_F(SmallHeroViewsTest, HeroEntryMarkLevelAndNameStandApart) {
    auto heroes = recruitHeroes(1);
    heroes[0]->nickname = "Hero12345";
    view::hero::HeroItem item;
    item.setHero(heroes[0]);
    item.setInArmy(true);
    // Both bitmaps must exist first, because empty bounds overlap nothing and would satisfy the
    // overlap checks without testing them.
    ASSERT_TRUE(item.mark->bitmapData() && item.level->bitmapData());
    // All bounds are taken in the entry's own coordinates, so they can be compared whatever parent
    // each part has.
    const rt::Rect button = item.button->getBounds(&item), mark = item.mark->getBounds(&item),
                   level = item.level->getBounds(&item);
    // A rectangle lies inside the button exactly when clipping it to the button changes nothing.
    // One 20 wide that starts 10 before the right edge would be clipped to 10 and fail.
    auto inside = [&button](const rt::Rect& r) { return r.intersection(button) == r; };
    EXPECT_TRUE(inside(mark)) << mark.x << "," << mark.y << " " << mark.width << "x" << mark.height << " on "
                              << button.x << "," << button.y << " " << button.width << "x" << button.height;
    EXPECT_TRUE(inside(level)) << level.x << "," << level.y << " " << level.width << "x" << level.height;
    EXPECT_TRUE(mark.intersection(level).isEmpty()) << "the mark covers the level " << level.y << " " << level.height;
    if (const auto& label = item.button->labelField()) {
        const rt::Rect name = label->getBounds(&item);
        EXPECT_TRUE(mark.intersection(name).isEmpty()) << "the mark covers the name " << name.x << "," << name.y << " "
                                                       << name.width << "x" << name.height;
    }
}
