// The arena page of the wide layout in the expedition window: locked, waiting and started with the
// town hall's level and the arena notices, the count-down to the next opening on the device's
// clock, the medal score's reward, the army picker and the order of Go's refusals.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "com/mirastel/utils/BitmapNumeric.h"
#include "enum/BuildingEnum.h"
#include "enum/FixedBuildingPosition.h"
#include "enum/HeroStatusEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "model/cardBattle/CardBattleDataCache.h"
#include "model/city/CityDataCache.h"
#include "model/global/ServerTimeData.h"
#include "model/role/RoleDataCache.h"
#include "protocol/city/BuildingMessage.h"
#include "protocol/role/RoleMessage.h"
#include "support/ExpeditionFixture.h"
#include "view/arena/ArenaPageBase.h"

using enums::HeroStatusEnum;
using enums::InternalLanguageEnum;
using testsupport::Bytes;

namespace {

// Puts game state into the shared caches and the server clock, then reads the arena page back
// through its texts, visible parts, floating tips and sent bytes. Tests start with the arena tab
// open at 13:00 and the town hall at level 3, which unlocks it. Changes of town hall, score or
// army reach the open page directly, while a new server time is followed by changeTab() to show
// the page again.
std::string lang(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }

class ArenaPageTest : public testsupport::ExpeditionTest {
protected:
    void SetUp() override {
        const char* tz = std::getenv("TZ");
        hadTz_ = tz != nullptr;
        // Copied at once, because the setenv() below may overwrite what getenv() points to; hadTz_
        // keeps an unset TZ apart from an empty one.
        if (tz) oldTz_ = tz;
        // POSIX counts offsets westward, so CST-8 is eight hours ahead of UTC, without summer
        // time. It has to be in place before serverTimeAt() calls mktime(), which reads the time
        // as local.
        setenv("TZ", "CST-8", 1);
        tzset();
        ExpeditionTest::SetUp();
        // This row covers the score 150 but not 999, the two scores the reward test uses.
        auto reward = std::make_shared<model::config::copy::ArenaRewardVo>();
        reward->minScore = 101;
        reward->maxScore = 300;
        reward->food = 1000;
        reward->stone = 2000;
        reward->gold = 3000;
        config->arenaRewardData.put(0, reward);
        townHall(3);
        serverTimeAt(13, 0, 0);
        openWindow();
        window().changeTab(interfaces::IExpeditionWin::TAB_ARENA);
        sent();
    }
    void TearDown() override {
        ExpeditionTest::TearDown();
        if (hadTz_) setenv("TZ", oldTz_.c_str(), 1);
        else unsetenv("TZ");
        tzset();
    }
    view::arena::ArenaPageBase& arena() { return *window().arenaPageView(); }
    void townHall(int32_t level) {
        auto b = std::make_shared<protocol::city::BuildingMessage>();
        b->position = enums::FixedBuildingPosition::TOWN_HALL_POSITION;
        b->id = enums::BuildingEnum::TOWN_HALL;
        b->level = level;
        model::city::CityDataCache::getInstance()->updateBuildingInfo(b);
    }
    void serverTimeAt(int h, int m, int s) {
        std::tm tm{};
        tm.tm_year = 126;
        tm.tm_mon = 0;
        tm.tm_mday = 8;
        tm.tm_hour = h;
        tm.tm_min = m;
        tm.tm_sec = s;
        tm.tm_isdst = -1;
        model::global::ServerTimeData::updateServerTime(static_cast<uint32_t>(std::mktime(&tm)));
    }
    void score(int32_t value) {
        protocol::role::RoleMessage m;
        m.guideStep = 35;
        m.arenaScore = value;
        model::role::RoleDataCache::getInstance()->updateOtherInfo(m);
    }
    // Numbers on the page are bitmaps without text to read, so tests compare widths with a bitmap
    // from the same generator.
    static int widthOf(int64_t n) { return com::mirastel::utils::BitmapNumeric::generate(std::to_string(n))->width(); }
    // Which of the waiting and started parts are visible, in a fixed order.
    std::vector<bool> parts() {
        return {arena().txRemainTime->visible(), arena().txMedal->visible(), arena().icoFood->visible(),
                arena().pbGo->visible(), arena().pbRetreat->visible(), arena().txJoin->visible()};
    }
    bool hadTz_ = false;
    std::string oldTz_;
};

TEST_F(ArenaPageTest, LockedWaitingAndStarted) {
    townHall(2);
    window().changeTab(interfaces::IExpeditionWin::TAB_ARENA);
    EXPECT_EQ(arena().txOpening->text(), lang(InternalLanguageEnum::JOIN_ARENA_CONDITION));
    EXPECT_EQ(parts(), std::vector<bool>(6, false));
    EXPECT_TRUE(arena().selectedArmy()->visible());
    EXPECT_TRUE(arena().pbLeft->visible());
    EXPECT_EQ(arena().txRemainTime->time(), 0);

    townHall(3);
    EXPECT_EQ(arena().txOpening->text(), lang(InternalLanguageEnum::ARENA_NEXT_OPEN_TIME)) << "unlocked at once";
    EXPECT_EQ(parts(), std::vector<bool>(6, true));
    // From 13:00 to the opening at 18:30 is 5.5 hours, 19800 seconds.
    EXPECT_EQ(arena().txRemainTime->time(), 5 * 3600 + 1800);

    model::cardBattle::CardBattleDataCache::getInstance()->setIsArenaTime(true);
    EXPECT_EQ(arena().txOpening->text(), lang(InternalLanguageEnum::ARENA_IS_STARTED));
    // Once started, the count-down, Go and Retreat are hidden, while medal, food and join text
    // stay. The outer parentheses keep the commas in the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(parts(), (std::vector<bool>{false, true, true, false, false, true}));
    model::cardBattle::CardBattleDataCache::getInstance()->setIsArenaTime(false);
    EXPECT_EQ(parts(), std::vector<bool>(6, true));
}

TEST_F(ArenaPageTest, CountDownToTheNextOpening) {
    // Openings are at 8:30 and 18:30. At 19:00 the count runs 13.5 hours to the next morning,
    // 48600 seconds, whereas 18:45 and 8:40 fall shortly after an opening and give 0.
    const struct {
        int h, m, s, seconds;
    } cases[] = {{18, 29, 59, 1}, {19, 0, 0, 13 * 3600 + 1800}, {8, 0, 0, 1800}, {18, 45, 0, 0}, {8, 40, 0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.h) + ":" + std::to_string(c.m));
        serverTimeAt(c.h, c.m, c.s);
        window().changeTab(interfaces::IExpeditionWin::TAB_ARENA);
        EXPECT_EQ(arena().txRemainTime->time(), c.seconds);
    }
}

TEST_F(ArenaPageTest, TheMedalScoreAndItsReward) {
    score(150);
    EXPECT_EQ(arena().txMedal->width(), widthOf(150));
    EXPECT_EQ(arena().txFood->width(), widthOf(1000));
    EXPECT_EQ(arena().txGold->width(), widthOf(3000));
    // Above the row's maximum of 300, so the amounts drop to a drawn 0 and do not keep those of
    // 150.
    score(999);
    EXPECT_EQ(arena().txFood->width(), widthOf(0)) << "no row covers the score";
    EXPECT_EQ(arena().txStone->width(), widthOf(0));
}

TEST_F(ArenaPageTest, GoRefusesInOrderThenJoins) {
    click(arena().pbGo);
    EXPECT_EQ(floatTexts().back(), lang(InternalLanguageEnum::NEED_SELECT_HEROS)) << "no army at all";
    // The first case has no units and also heroes on the wall, and the unit tip wins, so units are
    // checked before the wall. The other two have 10 units and differ in status.
    const struct {
        int heroes;
        int32_t status, units, tip;
    } cases[] = {
        {2, HeroStatusEnum::STAY_IN_WALL, 0, InternalLanguageEnum::PLEASE_ALLOCATE_UNIT},
        {1, HeroStatusEnum::STAY_IN_WALL, 10, InternalLanguageEnum::HERO_IN_WALL},
        {1, HeroStatusEnum::WORLD_EXPEDITION_GOING, 10, InternalLanguageEnum::ARMY_IS_EXPEDITION},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tip);
        army(0, c.heroes, c.status, c.units);
        click(arena().pbGo);
        EXPECT_EQ(floatTexts().back(), lang(c.tip));
    }
    // Covers all the refused clicks together: SetUp emptied the log and nothing has read it since.
    EXPECT_EQ(sent(), Bytes{});
    army(0, 2, HeroStatusEnum::IN_ARMY);
    click(arena().pbGo);
    EXPECT_EQ(sent(), (Bytes{0x25, 0x00, 0x05, 0x00, 0x00}));
}

TEST_F(ArenaPageTest, ArrowsWalkEveryArmyUntilTheNextArmyEvent) {
    army(0, 1, HeroStatusEnum::IN_ARMY);
    click(arena().pbLeft);
    click(arena().pbRight);
    EXPECT_EQ(arena().selectedArmy()->army()->index(), 0) << "one army stays";
    // Army 2 is on an expedition and there is no army 1; the arrows neither skip the one nor stop
    // at the gap.
    army(2, 1, HeroStatusEnum::WORLD_EXPEDITION_GOING);
    click(arena().pbLeft);
    EXPECT_EQ(arena().selectedArmy()->army()->index(), 2) << "from the first to the last";
    click(arena().pbRight);
    EXPECT_EQ(arena().selectedArmy()->army()->index(), 0);
    // Moves on to army 2 first; from army 0 the return to the first would not show.
    click(arena().pbRight);
    army(0, 2, HeroStatusEnum::IN_ARMY);
    EXPECT_EQ(arena().selectedArmy()->army()->index(), 0) << "an army update goes back to the first";

    // Retreat asks only while an army is in the arena.
    click(arena().pbRetreat);
    EXPECT_FALSE(confirmShown());
    // The update puts the picker back on army 0, yet Retreat now asks: an army in the arena is
    // enough, selected or not.
    army(2, 1, HeroStatusEnum::IN_ARENA);
    click(arena().pbRetreat);
    EXPECT_TRUE(confirmShown());
}

}  // namespace
