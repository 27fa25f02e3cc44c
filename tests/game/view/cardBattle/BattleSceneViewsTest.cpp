// The battle scene's small views on the fake clock: hero slots, damage numbers, the experience
// line and level-up, line badges, the count-down and the leaves.
#include <gtest/gtest.h>

#include "enum/UnitTypeEnum.h"
#include "model/hero/HeroDataCache.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tweener.h"
#include "support/CardBattleFixture.h"
#include "utils/GameResource.h"
#include "view/cardBattle/ArmsOrDetail.h"
#include "view/cardBattle/Counter.h"
#include "view/cardBattle/DamageEffect.h"
#include "view/cardBattle/HeroSlot.h"
#include "view/cardBattle/LevelupEffect.h"
#include "view/cardBattle/SceneEffectLayer.h"

using view::cardBattle::HeroSlot;

namespace {

// Each test builds one small view, puts it on the stage or in a plain row, changes its input,
// steps the fake clock with runFor and reads back bitmaps, positions, alpha and child counts. Most
// views are checked just before and just after a moment when something should happen, so the
// runFor calls of a test add up and a new one in the middle shifts the checks behind it. Heroes
// taken from the hero cache are changed in place, which has to happen before the call that draws
// them.
class BattleSceneViewsTest : public testsupport::CardBattleTest {
protected:
    HeroPtr own(int32_t id) { return model::hero::HeroDataCache::getInstance()->getHeroByID(id); }
    // The side is set before the slot is handed out, because the background that setHero picks
    // depends on it.
    std::shared_ptr<HeroSlot> slot(bool blue) {
        auto s = std::make_shared<HeroSlot>();
        s->setIsBlue(blue);
        stage->addChild(s);
        return s;
    }
    // The tests compare the returned pointer with a view's bitmapData, so they count on one name
    // giving the same bitmap object at each call.
    static rt::BitmapDataPtr picture(const char* name) { return utils::GameResource::getBitmapResource(std::string(name)); }
    // Counts direct children only; a match nested deeper is not found.
    int childrenNamed(const rt::DisplayObjectContainer& c, const std::string& name) {
        int n = 0;
        for (int i = 0; i < c.numChildren(); ++i) n += c.getChildAt(i)->name() == name ? 1 : 0;
        return n;
    }
};

TEST_F(BattleSceneViewsTest, SlotBackgroundsBySideAndTheFirstHeroFillsTheBarInASecond) {
    auto fresh = slot(true);
    EXPECT_EQ(fresh->background()->bitmapData(), picture(HeroSlot::DEAD_BACKGROUND));
    fresh->setHero(own(1));
    EXPECT_EQ(fresh->background()->bitmapData(), picture(HeroSlot::BLUE_BACKGROUND));
    // The life count has its final value at once, while the progress bar is still running up to
    // it.
    EXPECT_EQ(fresh->lifeCount(), own(1)->life());
    runFor(500);
    EXPECT_GT(fresh->lifeProgress()->current(), 0);
    EXPECT_LT(fresh->lifeProgress()->current(), own(1)->life());
    // 500 + 520 = 1020 ms, just past the one second that the bar takes to fill.
    runFor(520);
    EXPECT_EQ(fresh->lifeProgress()->current(), own(1)->life());
    EXPECT_EQ(fresh->lifeProgress()->max(), own(1)->maxLife());
    fresh->setLifeCount(-5);
    EXPECT_EQ(fresh->lifeCount(), 0);

    // A summon fades the slot in over half a second, also when a re-layout redraws it meanwhile.
    fresh->playSummonEffect();
    fresh->setHero(fresh->hero());
    // At 240 of the 500 ms the alpha has to be somewhere in the middle. Had the second setHero
    // ended the fade it would already be 1 here, and 540 ms in all is past the end.
    runFor(240);
    EXPECT_GT(fresh->container()->alpha(), 0.3);
    EXPECT_LT(fresh->container()->alpha(), 0.7);
    runFor(300);
    EXPECT_DOUBLE_EQ(fresh->container()->alpha(), 1);

    auto boss = slot(false);
    boss->setHero(enemy(5));
    EXPECT_EQ(boss->background()->bitmapData(), picture(HeroSlot::GREEN_BACKGROUND));
    // This slot is on the same side as the one before it and still gets a red background instead
    // of a green one, so off the blue side the hero decides the colour too.
    auto plain = slot(false);
    plain->setHero(own(3));
    EXPECT_EQ(plain->background()->bitmapData(), picture(HeroSlot::RED_BACKGROUND));
}

TEST_F(BattleSceneViewsTest, AHeroDyingFadesOutOnALineInPlayAndShowsTheDeathImageOnAClosedOne) {
    for (bool inPlay : {true, false}) {
        SCOPED_TRACE(inPlay ? "line in play" : "closed line");
        auto hero = enemy(5);
        hero->headResource = "monster1";
        auto s = slot(false);
        s->setHero(hero);
        // True leaves the line open without a hero, so nothing may remain after the fade. False
        // closes the line, and the death background takes the hero's place.
        s->setIsEmptySlot(inPlay);
        // With no soldiers left the hero counts as dead. Handing the slot the hero it already
        // holds is the redraw that has to notice the change.
        hero->setUnitCount(0);
        s->setHero(s->hero());
        if (inPlay) {
            EXPECT_TRUE(s->isFading());
            // The portrait has to stay for the whole fade, or there would be nothing to see
            // fading. On a closed line it goes at once, without the clock moving.
            EXPECT_TRUE(s->heroImg()->bitmapData());
            runFor(520);
            EXPECT_FALSE(s->isFading());
            EXPECT_EQ(s->background()->bitmapData(), nullptr);
        } else {
            EXPECT_FALSE(s->isFading());
            EXPECT_EQ(s->background()->bitmapData(), picture(HeroSlot::DEAD_BACKGROUND));
        }
        EXPECT_EQ(s->heroImg()->bitmapData(), nullptr);
        EXPECT_FALSE(s->lifeProgress()->visible());
        // The fade runs on the container, which the slot goes on using, so its alpha has to be
        // back at 1 for whatever is drawn there next.
        EXPECT_DOUBLE_EQ(s->container()->alpha(), 1);
    }
}

TEST_F(BattleSceneViewsTest, TheSkillPulsesWhileThePowerReachesItsCost) {
    // The threshold is inclusive: with a cost of 5 a power of 5 pulses and a power of 4 stops it.
    config->getSkillByID(1)->costPower = 5;
    auto hero = own(1);
    auto s = slot(true);
    hero->power = 5;
    s->setHero(hero);
    EXPECT_TRUE(s->isPulsing());
    runFor(250);
    EXPECT_GT(s->icoSkill()->colorTransform().redOffset, 0);
    hero->power = 4;
    s->setHero(hero);
    EXPECT_FALSE(s->isPulsing());
    // The pulse is cut off in mid-swing, so the colour transform has to be put back to neutral,
    // offset 0 and multiplier 1, or the icon would keep its tint.
    EXPECT_EQ(s->icoSkill()->colorTransform().redOffset, 0);
    EXPECT_DOUBLE_EQ(s->icoSkill()->colorTransform().redMultiplier, 1);
}

TEST_F(BattleSceneViewsTest, AHeroWithSoldiersButNoHeroLifeIsShownLiving) {
    auto hero = own(1);
    hero->headResource = "hero1";
    // These two conditions make the case: if the hero had life of its own, the test would pass
    // even for a slot that looked at that life and not at the soldiers.
    ASSERT_EQ(hero->heroCurrentLife(), 0);
    ASSERT_GT(hero->unitCount(), 0);
    auto s = slot(true);
    s->setHero(hero);
    EXPECT_TRUE(s->heroImg()->bitmapData());
    EXPECT_EQ(s->background()->bitmapData(), picture(HeroSlot::BLUE_BACKGROUND));
}

TEST_F(BattleSceneViewsTest, ADamageNumberBouncesGlyphByGlyphAndFades) {
    auto layer = std::make_shared<rt::Sprite>();
    stage->addChild(layer);
    view::cardBattle::DamageEffect::showDamage(125, *layer, 100, 200);
    ASSERT_EQ(layer->numChildren(), 1);
    auto number = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(layer->getChildAt(0));
    // One glyph more than there are digits: 4 for 125, and 6 for 12345 further down.
    ASSERT_EQ(number->numChildren(), 4);
    EXPECT_DOUBLE_EQ(number->x(), 100);
    EXPECT_DOUBLE_EQ(number->getChildAt(0)->x(), -50);
    // The glyphs after the first have to stand on whole pixels; x is counted from the number's own
    // origin, which is at 100.
    for (int i = 1; i < 4; ++i) EXPECT_EQ(number->getChildAt(i)->x(), std::floor(number->getChildAt(i)->x()));
    auto last = number->getChildAt(3);
    // The last glyph is the one to watch for the delay between glyphs: it still rests at 180 ms,
    // is in the air at 240 ms and is down again at 400 ms.
    runFor(180);
    EXPECT_DOUBLE_EQ(last->y(), 0);
    runFor(60);
    EXPECT_LT(last->y(), 0);
    runFor(160);  // 0.40 s: back down at scale 1
    EXPECT_DOUBLE_EQ(last->y(), 0);
    EXPECT_DOUBLE_EQ(last->scaleX(), 1);
    runFor(860);  // 1.26 s
    EXPECT_DOUBLE_EQ(number->alpha(), 1);
    runFor(160);  // 1.42 s
    EXPECT_GT(number->alpha(), 0);
    EXPECT_LT(number->alpha(), 1);
    runFor(200);  // 1.62 s
    // The number takes itself off the layer when its fade is over, so the caller has nothing to
    // clean up.
    EXPECT_EQ(layer->numChildren(), 0);

    view::cardBattle::DamageEffect::showDamage(12345, *layer, 0, 0);
    number = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(layer->getChildAt(0));
    EXPECT_EQ(number->numChildren(), 6);
    // With six glyphs the number is still opaque at 1380 ms and fading at 1440 ms.
    runFor(1380);
    EXPECT_DOUBLE_EQ(number->alpha(), 1);
    runFor(60);
    EXPECT_LT(number->alpha(), 1);
}

TEST_F(BattleSceneViewsTest, ExperienceLinesAndLevelUps) {
    using view::cardBattle::LevelupEffect;
    auto row = std::make_shared<rt::Sprite>();
    stage->addChild(row);
    auto hero = own(1);
    // The hero holds 50 points. A gain of 50 can have come entirely within the present level,
    // while 51 is more than the hero now has, so a level must have been passed.
    hero->experience = 50;
    struct Case {
        const char* name;
        int32_t exp;
        bool line, levelup;
    };
    const Case cases[] = {{"no gain", 0, false, false}, {"gain equal to the experience", 50, true, false},
                          {"one more point", 51, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the lines of the previous case would be counted again.
        row->removeChildren();
        LevelupEffect::playAddExpAndLevelupEffect(row, 0, 0, c.exp, *hero);
        EXPECT_EQ(childrenNamed(*row, LevelupEffect::LINE_NAME), c.line ? 1 : 0);
        EXPECT_EQ(childrenNamed(*row, "levelup"), c.levelup ? 1 : 0);
    }
    // Growth in magic attack and cavalry leadership only: two rising items, 0.4 s apart.
    hero->physicalAttackGrowth = 0;
    hero->infantryLeadershipGrowth = 0;
    hero->archerLeadershipGrowth = 0;
    hero->magicAttackGrowth = 3;
    hero->cavalryLeadershipGrowth = 2;
    row->removeChildren();
    LevelupEffect::playAddExpAndLevelupEffect(row, 0, 0, 60, *hero);
    int ms = 0;
    // Stepping by 20 ms finds the end of the level-up to within one step, so that the waits below
    // can be measured from there. The limit turns an animation that never ends into a failed
    // assertion and not a hang.
    while (childrenNamed(*row, "levelup") > 0 && ms < 10000) {
        runFor(20);
        ms += 20;
    }
    ASSERT_LT(ms, 10000) << "the level-up animation ends";
    // 200 ms after the level-up the first item is out. At 600 ms the second one, 400 ms behind it,
    // has joined it.
    runFor(200);
    EXPECT_EQ(childrenNamed(*row, "attributeGrowth"), 1);
    runFor(400);
    EXPECT_EQ(childrenNamed(*row, "attributeGrowth"), 2);

    // Level 60: nothing at all; every line shares one label image.
    auto second = std::make_shared<rt::Sprite>();
    LevelupEffect::playAddExpAndLevelupEffect(second, 190, 0, 60, *hero);
    auto first = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(row->getChildAt(0));
    auto other = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(second->getChildAt(0));
    EXPECT_EQ(std::dynamic_pointer_cast<rt::Bitmap>(first->getChildAt(0))->bitmapData(),
              std::dynamic_pointer_cast<rt::Bitmap>(other->getChildAt(0))->bitmapData());
    // A separate hero of level 60 is built from a message, so the cached hero 1 keeps its own
    // level.
    auto capped = std::make_shared<protocol::hero::HeroDetailMessage>(record(1, 60));
    model::hero::HeroVo top;
    top.changeFromHeroDetailMessage(capped.get());
    auto third = std::make_shared<rt::Sprite>();
    LevelupEffect::playAddExpAndLevelupEffect(third, 0, 0, 500, top);
    EXPECT_EQ(third->numChildren(), 0);
}

TEST_F(BattleSceneViewsTest, LineBadges) {
    using enums::UnitTypeEnum;
    using view::cardBattle::ArmsOrDetail;
    struct Case {
        int32_t mine, theirs;
        const char* mark;
    };
    // Swapping the two sides turns green into red: archer against cavalry is green, cavalry
    // against archer is red. Equal types give the yellow mark.
    const Case cases[] = {{UnitTypeEnum::ARCHER, UnitTypeEnum::CAVALRY, ArmsOrDetail::GREEN_KE},
                          {UnitTypeEnum::INFANTRY, UnitTypeEnum::ARCHER, ArmsOrDetail::GREEN_KE},
                          {UnitTypeEnum::INFANTRY, UnitTypeEnum::CAVALRY, ArmsOrDetail::RED_KE},
                          {UnitTypeEnum::CAVALRY, UnitTypeEnum::ARCHER, ArmsOrDetail::RED_KE},
                          {UnitTypeEnum::CAVALRY, UnitTypeEnum::CAVALRY, ArmsOrDetail::YELLOW_WU}};
    // One badge serves all the cases, so each setDetail also has to replace what the previous one
    // drew.
    ArmsOrDetail badge;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mine) + " v " + std::to_string(c.theirs));
        badge.setDetail(c.mine, c.theirs);
        EXPECT_EQ(badge.myIcon()->bitmapData(), UnitTypeEnum::getTypeIcon(c.mine));
        EXPECT_EQ(badge.mark()->bitmapData(), picture(c.mark));
        EXPECT_EQ(badge.enemyIcon()->bitmapData(), UnitTypeEnum::getTypeIcon(c.theirs));
    }
    EXPECT_DOUBLE_EQ(badge.mark()->x(), 80);
    EXPECT_DOUBLE_EQ(badge.enemyIcon()->x(), 460);
    // Yellow is also the answer for a pair of types that has neither a green nor a red mark.
    badge.setDetail(5, 1);
    EXPECT_EQ(badge.mark()->bitmapData(), picture(ArmsOrDetail::YELLOW_WU));
    // With -1 and no second type all three pictures are cleared, including those left by the call
    // before.
    badge.setDetail(-1);
    EXPECT_EQ(badge.myIcon()->bitmapData(), nullptr);
    EXPECT_EQ(badge.mark()->bitmapData(), nullptr);
    EXPECT_EQ(badge.enemyIcon()->bitmapData(), nullptr);
}

TEST_F(BattleSceneViewsTest, TheCountDownTicksToItsCompletionAndZeroNeverCompletes) {
    auto counter = std::make_shared<view::cardBattle::Counter>();
    int completions = 0;
    counter->addEventListener(rt::Event::COMPLETE, this, "done", [&](rt::Event&) { ++completions; });
    stage->addChild(counter);
    // Zero still draws a picture but starts no count, so three seconds later there is still no
    // COMPLETE.
    counter->setTime(0);
    EXPECT_TRUE(counter->bitmapData());
    runFor(3000);
    EXPECT_EQ(completions, 0);

    counter->setTime(10);
    EXPECT_DOUBLE_EQ(counter->y(), 290);
    // The x position follows from the picture's width, so the number is centred on a stage 1136
    // wide.
    EXPECT_DOUBLE_EQ(counter->x(), (1136 - counter->width()) / 2);
    // The 10 ms on top carry the clock past the tick: 1010 ms give 9, and 6010 ms in all give 4.
    runFor(1010);
    EXPECT_EQ(counter->time(), 9);
    runFor(5000);
    EXPECT_EQ(counter->time(), 4);
    // Taken off it stops; put back it goes on from there.
    stage->removeChild(counter.get());
    runFor(3000);
    EXPECT_EQ(counter->time(), 4);
    stage->addChild(counter);
    runFor(1010);
    EXPECT_EQ(counter->time(), 3);
    // Just after a tick the new digit is still drawn larger than its normal size.
    EXPECT_GT(counter->scaleX(), 1);
    runFor(3000);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(counter->bitmapData(), nullptr);
    // A further three seconds show that the count has really stopped and COMPLETE does not come a
    // second time.
    runFor(3000);
    EXPECT_EQ(completions, 1);
}

TEST_F(BattleSceneViewsTest, LeavesDriftOnlyOverGrassLand) {
    using view::cardBattle::SceneEffectLayer;
    auto layer = std::make_shared<SceneEffectLayer>();
    // A fixed 0.5 makes the leaf predictable: it starts at x = 1.5 x 568 = 852 and y = 0.5 x 640 =
    // 320, and drifts for 6 s.
    layer->setRandomSource([] { return 0.5; });
    stage->addChild(layer);
    for (int32_t terrain : {2, 3}) {
        layer->setTerrain(terrain);
        // 8100 ms is longer than two of the 4000 ms waits for a leaf, so a leaf that was merely
        // late would show up too.
        runFor(8100);
        EXPECT_EQ(layer->numChildren(), 0) << terrain;
    }
    layer->setTerrain(1);
    // 3980 and then 40 ms more put one check on each side of the 4000 ms at which the first leaf
    // starts.
    runFor(3980);
    EXPECT_EQ(layer->numChildren(), 0);
    runFor(40);
    ASSERT_EQ(layer->numChildren(), 1);
    auto leaf = layer->getChildAt(0);
    // It starts at (1 + r1) x W / 2, r2 x H and has just set off.
    EXPECT_NEAR(leaf->x(), 1.5 * 1136 / 2, 4);
    EXPECT_NEAR(leaf->y(), 320, 4);
    runFor(3000);
    EXPECT_GT(leaf->alpha(), 0.5);
    // Away from grass land every leaf goes and none starts.
    layer->setTerrain(2);
    EXPECT_EQ(layer->numChildren(), 0);
    runFor(8100);
    EXPECT_EQ(layer->numChildren(), 0);
    // Off the stage and back: the first leaf 4000 ms after re-entry.
    layer->setTerrain(1);
    stage->removeChild(layer.get());
    // Time spent off the stage does not count: after these 6000 ms the full 4000 ms wait begins
    // again on re-entry.
    runFor(6000);
    EXPECT_EQ(layer->numChildren(), 0);
    stage->addChild(layer);
    runFor(3980);
    EXPECT_EQ(layer->numChildren(), 0);
    runFor(40);
    EXPECT_EQ(layer->numChildren(), 1);
    // A leaf's drift ends with it leaving the layer (4 + 4 x 0.5 = 6 s).
    runFor(6100);
    // About 10120 ms after re-entry the leaf of 4000 ms has ended at 10000 and the one of 8000 ms
    // is still drifting. A leaf that stayed on would make it two.
    EXPECT_EQ(layer->numChildren(), 1);
}

}  // namespace
