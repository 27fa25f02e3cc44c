// One place of the city map: what it shows for each record and plot state, its frames, the badge,
// the count-down bar and its ticker, the ruin and the level-up effect.
#include <gtest/gtest.h>

#include "com/mirastel/components/progressBar/TransparentProgressBar.h"
#include "effect/BlinkEffect.h"
#include "effect/EffectPlayer.h"
#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "enum/LandStatusEnum.h"
#include "events/RoleDataEvent.h"
#include "managers/HeartbeatManager.h"
#include "model/city/CityDataCache.h"
#include "model/role/RoleDataCache.h"
#include "support/RoleState.h"
#include "support/CityFixture.h"
#include "view/city/MapBuilding.h"

using enums::BuildingEnum;
using enums::BuildingStatusEnum;
using enums::LandStatusEnum;
using testsupport::record;
using view::city::MapBuilding;
using view::city::MapClip;

namespace {

// Each test drives one view on a real stage through its setters and the two caches, then reads
// back what it shows. SetUp runs before every test, so the clock, the town hall and the view start
// afresh each time.
class MapBuildingTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // The records of running work carry 10000 as the second at which their time left was
        // measured. At this clock no time has passed since, so 30 s left is still 30 s left; a
        // test that wants elapsed time moves the clock on.
        setServerSeconds(10000);
        // Town hall 5 meets every prerequisite of the levels used here.
        model::city::CityDataCache::getInstance()->updateBuildingInfo(record(39, BuildingEnum::TOWN_HALL, 1, 5));
        view = std::make_shared<MapBuilding>();
        view->setShowProgress(true);
        stage->addChild(view);
    }
    // The kinds of the pool clips the view shows, bottom to top, and "bar" / "badge".
    std::vector<std::string> parts() const {
        // Children are listed in drawing order, so a comparison checks the stacking as well as the
        // presence. A child that is neither a pool clip, the bar nor the badge is skipped without
        // a trace.
        std::vector<std::string> out;
        for (int i = 0; i < view->numChildren(); ++i) {
            auto c = view->getChildAt(i);
            if (auto clip = std::dynamic_pointer_cast<MapClip>(c)) out.push_back(clip->name());
            else if (c == view->bar()) out.push_back("bar");
            else if (c == view->badge()) out.push_back("badge");
        }
        return out;
    }
    std::shared_ptr<MapBuilding> view;
    model::role::RoleDataCache& role() { return *model::role::RoleDataCache::getInstance(); }
};

TEST_F(MapBuildingTest, LooksByPlaceAndRecord) {
    using V = std::vector<std::string>;
    // The flag tells which half of the wall the view draws and is empty for the other places. The
    // shows list must match exactly, in order.
    struct Case {
        const char* what;
        bool opened;
        int32_t groundStatus;
        protocol::city::BuildingPtr building;
        const char* flag;
        V shows;
    };
    const int32_t UP = BuildingStatusEnum::UPGRADE;
    // Record arguments start with place, building type, status and level. For running work the
    // last two are the seconds left and the server second of that measurement.
    const std::vector<Case> cases = {
        {"open, no record", true, LandStatusEnum::HAS_BOUGHT, nullptr, "", {"EmptyGround1"}},
        {"open, to be bought", true, LandStatusEnum::OPENED_NOT_BUY, nullptr, "", {"ForbiddenView"}},
        {"under construction", true, 2, record(3, 7, UP, 0, 2, 30, 10000), "", {"BuildInProgress", "bar"}},
        {"wall under construction", true, 2, record(38, 2, UP, 0, 2, 30, 10000), BuildingEnum::FULL_WALL_BOTTOM, {"bar"}},
        {"level 0 idle", true, 2, record(3, 7, 1, 0), "", {"BuildInProgress"}},
        {"level 0 removing", true, 2, record(3, 7, 4, 0), "", {"BuildInProgress"}},
        {"wall level 0 idle", true, 2, record(38, 2, 1, 0), BuildingEnum::FULL_WALL_BOTTOM, {}},
        {"idle, short of gold", true, 2, record(3, 7, 1, 9), "", {"GoldMineView"}},
        {"upgrading", true, 2, record(3, 7, UP, 2, 2, 30, 10000), "", {"UpgradeInProgressBottom", "GoldMineView", "UpgradeInProgressTop", "bar"}},
        {"removing", true, 2, record(3, 7, BuildingStatusEnum::REMOVEING, 2), "", {"GoldMineView"}},
        {"cleared plot", true, 2, record(3, 0, 0, 0), "", {"RuinView"}},
        {"cleared closed plot", false, 2, record(3, 0, 0, 0), "", {"RuinView"}},
        {"no status, a type", true, 2, record(3, 7, 0, 2), "", {"EmptyGround1"}},
        {"closed", false, 2, record(3, 7, 1, 2), "", {}},
        {"wall top upgrading", true, 2, record(38, 2, UP, 2, 2, 30, 10000), BuildingEnum::FULL_WALL_TOP, {"WallTopView"}},
    };
    // Without gold the idle gold mine can't afford its next level, so no "badge" entry joins its
    // exact list.
    testsupport::role::setGoldCoins(0);
    for (const auto& c : cases) {
        // Flag, opened state and plot state go in before the record, so by the time the record
        // arrives the view already has the rest of the row.
        view->setFlag(c.flag);
        view->setIsOpened(c.opened);
        view->setGroundStatus(c.groundStatus);
        view->setBuilding(c.building);
        EXPECT_EQ(parts(), c.shows) << c.what;
        // Dropping the record here keeps the next row's flag and plot state from being applied to
        // this row's building.
        view->setBuilding(nullptr);
    }
    view->setIsOpened(true);
    // The loop has left no record behind, so the ground alone is shown. At plot state 2 the first
    // city gave EmptyGround1; the city flag is what changes the clip.
    view->setIsSecondCity(true);
    view->setGroundStatus(2);
    EXPECT_EQ(parts(), V{"EmptyGround2"});
}

TEST_F(MapBuildingTest, OneFramePerFiveLevels) {
    // The pairs sit on the edges of the steps and fit (level - 1) / 5 + 1 in whole numbers: level
    // 5 gives 0 + 1 = 1, level 6 gives 1 + 1 = 2, and level 60 gives 11 + 1 = 12.
    for (auto [level, frame] : std::vector<std::pair<int, int>>{{1, 1}, {5, 1}, {6, 2}, {60, 12}}) {
        view->setBuilding(record(3, BuildingEnum::TAVERN, 1, level));
        ASSERT_TRUE(view->picture());
        EXPECT_EQ(view->picture()->currentFrame(), frame) << level;
    }
}

TEST_F(MapBuildingTest, TheBadgeShowsExactlyWhenTheNextLevelWouldBeSent) {
    // A gold mine's level 3 costs 2700 coin and 1800 stone and asks for town hall 3.
    auto mine = record(3, BuildingEnum::GOLD_MINE, 1, 2);
    // Both stocks equal the price exactly, so having just enough has to count. The steps below
    // take away one condition at a time and restore it before the next.
    testsupport::role::setGoldCoins(2700);
    testsupport::role::setStone(1800);
    view->setBuilding(mine);
    EXPECT_TRUE(view->badgeShown());
    EXPECT_TRUE(effect::BlinkEffect::hasEffect(view->badge().get()));
    rt::Point top = view->topPoint();
    EXPECT_EQ(view->badge()->x(), top.x + 10);
    EXPECT_EQ(view->badge()->y(), top.y + 60);

    // One coin short. The dispatched event, not a call to redraw(), has to take the badge away
    // here, so the view must be listening to the role cache.
    testsupport::role::setGoldCoins(2699);
    role().dispatchEvent(events::RoleDataEvent(events::RoleDataEvent::RESOURCE_UPDATE));
    EXPECT_FALSE(view->badgeShown());
    // Coins are back at the price, which leaves the stone, one short, as the reason for the
    // missing badge.
    testsupport::role::setGoldCoins(2700);
    testsupport::role::setStone(1799);
    view->redraw();
    EXPECT_FALSE(view->badgeShown());
    testsupport::role::setStone(1800);
    // The stocks suffice again, but town hall 2 is below the 3 that level 3 of the mine asks for.
    model::city::CityDataCache::getInstance()->updateBuildingInfo(record(39, BuildingEnum::TOWN_HALL, 1, 2));
    view->redraw();
    EXPECT_FALSE(view->badgeShown()) << "the town hall is below the prerequisite";
    // The town hall goes back to 5 first, so that the city flag alone decides the next check.
    model::city::CityDataCache::getInstance()->updateBuildingInfo(record(39, BuildingEnum::TOWN_HALL, 1, 5));
    view->setIsSecondCity(true);  // the scene shows the first city
    view->redraw();
    EXPECT_FALSE(view->badgeShown());
    view->setIsSecondCity(false);
    // The city flag is cleared beforehand, as it would hide the badge by itself. At level 10 there
    // is no next level to send.
    view->setBuilding(record(3, BuildingEnum::GOLD_MINE, 1, 10));  // top level
    EXPECT_FALSE(view->badgeShown());
}

// The row's required level, 5, is compared with the cached town hall's level even though the row
// names the wall. A cached hall at 5 passes with no wall at all, while a hall at 4 fails beside a
// wall at 10.
TEST_F(MapBuildingTest, TheBadgeWeighsTheTownHallsLevelWhateverBuildingTheRowNames) {
    // The town hall's level 6 asks for the wall at level 5 and costs 10800 coin and 7200 stone.
    testsupport::role::setGoldCoins(10800);
    testsupport::role::setStone(7200);
    struct Case {
        const char* what;
        int32_t cachedLevel;  // the town hall the city cache holds
        bool showTheCachedRecord;  // else a separate town hall record at level 5
        int32_t wallLevel;  // 0 for no wall
        bool badge;
    };
    const Case cases[] = {
        {"the town hall itself below 60, without a wall", 5, true, 0, true},
        {"the town hall itself, the wall below the row's level", 5, true, 3, true},
        {"another record at 5, the town hall at 5, no wall", 5, false, 0, true},
        {"another record at 5, the town hall at 4, the wall at 10", 4, false, 10, false},
    };
    auto& city = *model::city::CityDataCache::getInstance();
    for (const auto& c : cases) {
        // Emptying the cache keeps a wall from one row out of the next: the second row adds one at
        // level 3, and the third must run without any.
        city.CleanUp();
        if (c.wallLevel) city.updateBuildingInfo(record(38, BuildingEnum::WALL, BuildingStatusEnum::IDLE, c.wallLevel));
        city.updateBuildingInfo(record(39, BuildingEnum::TOWN_HALL, BuildingStatusEnum::IDLE, c.cachedLevel));
        // Either way the view gets a town hall at level 5, so level 6 is the one weighed. A
        // separate record lets the shown level and the cached level differ, as in the last row
        // with 5 against 4.
        view->setBuilding(c.showTheCachedRecord ? city.townHall() : record(39, BuildingEnum::TOWN_HALL, BuildingStatusEnum::IDLE, 5));
        EXPECT_EQ(view->badgeShown(), c.badge) << c.what;
    }
}

TEST_F(MapBuildingTest, TheWallShowsItsBarAndBadgeOnTheBottomHalfOnly) {
    // Ample stock rules out the price as the reason why the top half has no badge.
    testsupport::role::setGoldCoins(100000);
    testsupport::role::setStone(100000);
    for (const char* flag : {BuildingEnum::FULL_WALL_TOP, BuildingEnum::FULL_WALL_BOTTOM}) {
        view->setFlag(flag);
        view->setBuilding(record(38, BuildingEnum::WALL, 1, 2));
        const bool bottom = std::string(flag) == BuildingEnum::FULL_WALL_BOTTOM;
        EXPECT_EQ(view->badgeShown(), bottom) << flag;
        // Positions are read on the bottom half alone, since the top half shows no badge to
        // measure. The wall's offset is 530, against 10 for the gold mine.
        if (bottom) {
            EXPECT_EQ(view->badge()->x(), view->topPoint().x + 530);
        }
        // Same wall and level, now with work running: the badge's place is taken by the bar, again
        // on the bottom half.
        view->setBuilding(record(38, BuildingEnum::WALL, BuildingStatusEnum::UPGRADE, 2, 2, 100, 10000));
        EXPECT_EQ(view->barShown(), bottom) << flag;
        if (bottom) {
            EXPECT_EQ(view->bar()->x(), view->topPoint().x + 455);
        }
        // The record is cleared before the flag changes, so the other half starts from an empty
        // view.
        view->setBuilding(nullptr);
    }
}

TEST_F(MapBuildingTest, TheBarTicksEvery666MsAtSpeed150AndPulses) {
    // At speed 150 a second of work takes 1000 / 1.5 ms, cut to 666, which is the ticker's period.
    testsupport::role::setBuildSpeed(150);
    // Level 2 of a gold mine takes 240 s; 100 s left, measured 20 server seconds ago (30 s done).
    setServerSeconds(10020);
    view->setBuilding(record(3, BuildingEnum::GOLD_MINE, BuildingStatusEnum::UPGRADE, 1, 2, 100, 10000));
    ASSERT_TRUE(view->barShown());
    // The bar counts work done, not time left. The 20 seconds at speed 150 did 30 s of work, so
    // 100 - 30 = 70 s remain and the bar stands at 170 of 240, while the text shows the 70 s.
    EXPECT_EQ(view->bar()->max(), 240);
    EXPECT_EQ(view->bar()->current(), 240 - 70);
    EXPECT_EQ(view->bar()->shownText(), "00:01:10");
    EXPECT_TRUE(effect::BlinkEffect::hasEffect(view->picture().get()));
    const int start = view->bar()->current();
    // 660 ms falls just short of one period, and the next 10 ms crosses it at 670. The short steps
    // make that edge visible.
    runFor(660, 10);
    EXPECT_EQ(view->bar()->current(), start);
    runFor(10, 10);
    EXPECT_EQ(view->bar()->current(), start + 1);
    // In all 2668 ms have passed, just over four periods (4 * 666 = 2664), so the bar has moved
    // four in total.
    runFor(666 * 3, 6);
    EXPECT_EQ(view->bar()->current(), start + 4);

    // Off the stage the ticker and the pulse stop; back on, the bar is taken from the clock.
    stage->removeChild(view.get());
    EXPECT_FALSE(view->tickerRunning());
    EXPECT_FALSE(effect::BlinkEffect::hasEffect(view->picture().get()));
    stage->addChild(view);
    EXPECT_TRUE(view->tickerRunning());

    // The upgrade is still running, yet the pulse ends: it goes with the raised speed, not with
    // the upgrade itself.
    testsupport::role::setBuildSpeed(100);
    view->redraw();
    EXPECT_FALSE(effect::BlinkEffect::hasEffect(view->picture().get()));
    // An idle record has to remove the bar altogether, not just hide it, and stop the ticker with
    // it.
    view->setBuilding(record(3, BuildingEnum::GOLD_MINE, 1, 2));
    EXPECT_FALSE(view->bar());
    EXPECT_FALSE(view->tickerRunning());
}

TEST_F(MapBuildingTest, TheRuinLastsTenSecondsAndPartsGoBackToThePool) {
    view->setBuilding(record(3, 0, 0, 0));
    ASSERT_TRUE(view->ground());
    // Holding this pointer keeps the clip alive, so its address can't be reused and the later
    // equality checks prove it is the same object.
    auto ruin = view->ground();
    EXPECT_EQ(ruin->kind(), MapClip::RUIN_VIEW);
    // The two runs end at 9.9 s and 10.1 s, on either side of the ten-second limit.
    runFor(9900, 100);
    EXPECT_EQ(view->ground(), ruin);
    runFor(200, 100);
    // The view drops the record by itself when the time is up; with no record, the open plot falls
    // back to plain ground.
    EXPECT_FALSE(view->building());
    EXPECT_EQ(view->ground()->kind(), MapClip::EMPTY_GROUND_1);
    EXPECT_FALSE(managers::HeartbeatManager::hasTimeCall(rt::CallbackKey{view.get(), "MapBuilding.ruin"}))
        << "a timer that fires once";
    // The ruin went back to its pool and comes straight back from it.
    view->setBuilding(record(3, 0, 0, 0));
    EXPECT_EQ(view->ground(), ruin);
}

TEST_F(MapBuildingTest, TheLevelUpEffectPlaysOverTheBuilding) {
    view->setBuilding(record(3, BuildingEnum::KITCHEN, 1, 3));
    view->playLevelupEffect();
    std::shared_ptr<effect::EffectPlayer> fx;
    for (int i = 0; i < view->numChildren(); ++i)
        if (auto p = std::dynamic_pointer_cast<effect::EffectPlayer>(view->getChildAt(i))) fx = p;
    ASSERT_TRUE(fx);
    EXPECT_EQ(fx->effectFile(), MapBuilding::LEVEL_UP_EFFECT);
    // One loop plus removal on completion means the player leaves the view without any call from
    // the owner.
    EXPECT_EQ(fx->maxLoop(), 1);
    EXPECT_TRUE(fx->autoRemoveOnComplete());
    rt::Point top = view->topPoint();
    EXPECT_EQ(fx->x(), top.x);
    EXPECT_EQ(fx->y(), top.y + 20);
    // A kitchen's top point sits 100 px lower than its picture's.
    rt::Rect r = view->picture()->getBounds(view.get());
    EXPECT_EQ(top.y, r.y - 50 + 100);
}

}  // namespace
