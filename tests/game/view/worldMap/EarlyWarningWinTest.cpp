// The early-warning window opened from the city's notice button through the hit test: rows for
// warnings not yet arrived, newest first, their texts and colours, the count-down, a warning that
// comes while the window is open, and the close button.
#include <gtest/gtest.h>

#include "enum/BuildingEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "model/city/CityDataCache.h"
#include "model/global/ServerTimeData.h"
#include "model/worldMap/WorldMapDataCache.h"
#include "support/CityFixture.h"
#include "com/mirastel/components/button/PushButton.h"
#include "view/city/CityMap.h"
#include "view/city/LeftPushButton.h"
#include "view/layers/UILayer.h"
#include "view/worldMap/EarlyWarningWin.h"

using enums::InternalLanguageEnum;
using managers::LanguageManager;
using model::worldMap::WorldMapDataCache;
using view::worldMap::EarlyWarningItem;
using view::worldMap::EarlyWarningWin;

namespace {

// An arbitrary start for the server clock; arrival times are set relative to it.
constexpr int NOW = 1'000'000;

class EarlyWarningWinTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // The building goes into the cache before the city is shown, so it is there when the map
        // appears.
        model::city::CityDataCache::getInstance()->updateBuildingInfo(testsupport::record(39, enums::BuildingEnum::TOWN_HALL, 1, 4));
        layer = showCity();
        setServerSeconds(NOW);
    }
    // Puts a warning into the cache, as a server update would, reaching its target reachIn seconds
    // from the current server time; a negative value means it has already arrived. Needs the
    // server clock to be set first.
    std::shared_ptr<protocol::worldMap::AttackWarningMessage> warn(int attacker, int reachIn, bool retreated = false) {
        auto w = std::make_shared<protocol::worldMap::AttackWarningMessage>();
        w->attackerID = attacker;
        // A higher attacker number means a later departure, so the number also fixes the order of
        // the rows: 3 leaves at 30 and comes above 1, which leaves at 10.
        w->leaveTime = attacker * 10;
        w->attackerName = "P" + std::to_string(attacker);
        w->attackerX = 12;
        w->attackerY = 40;
        w->reachTime = model::global::ServerTimeData::currentSeverSeconds() + reachIn;
        w->enemyIsRetreated = retreated;
        WorldMapDataCache::getInstance()->updateAttackWarning(w);
        return w;
    }
    std::shared_ptr<EarlyWarningWin> open() {
        click(map->hudButton("pbNotice"));
        runFor(1000);
        auto win = layer->earlyWarningWin();
        // EXPECT and not ASSERT, because a googletest ASSERT returns without a value and so cannot
        // be used in a function that returns one.
        EXPECT_TRUE(win->stage());
        return win;
    }
    static std::string lang(int32_t id) { return LanguageManager::getInternalString(id).value_or("?"); }
    static std::string reach(const std::string& time) {
        return LanguageManager::fill(lang(InternalLanguageEnum::WARNING_REACH_TIME), {{"time", time}});
    }
    static uint32_t colour(const rt::TextField& t) { return t.getTextFormat().color.value_or(0); }
    std::shared_ptr<view::layers::UILayer> layer;
};

TEST_F(EarlyWarningWinTest, RowsForWarningsStillToComeNewestFirst) {
    // The window is opened before the warnings exist, so the rows below come from updates and not
    // from the opening.
    auto win = open();
    EXPECT_TRUE(win->itemList().empty());
    warn(1, 90'000);
    warn(2, -1);  // arrived: no row
    warn(3, 61);
    ASSERT_EQ(win->itemList().size(), 2u) << "refreshed on each update while open";
    // These refer into the window's list, and an update refreshes that list, so no further warn()
    // should come while they are in use.
    const auto& first = win->itemList()[0];
    const auto& second = win->itemList()[1];
    EXPECT_EQ(first->warning()->attackerID, 3);
    EXPECT_EQ(second->y() - first->y(), 80) << "no gap for the arrived one";
    EXPECT_EQ(first->txAttacker->text(),
              LanguageManager::fill(lang(InternalLanguageEnum::ATTACK_WARNING_INFO), {{"name", "P3"}, {"position", "(12,40)"}}));
    // Minutes are rounded up: 61 s reads as 2 minutes, and the 60 s left after one more second
    // read as 1.
    EXPECT_EQ(first->txTime->text(), reach("2分钟"));
    EXPECT_EQ(colour(*first->txAttacker), EarlyWarningItem::COMING_COLOR);
    // 90,000 s is one day of 86,400 s plus 3,600 s, exactly one hour.
    EXPECT_EQ(second->txTime->text(), reach("1天1小时"));

    // One second later 60 s are left: a minute.
    runFor(1000);
    EXPECT_EQ(first->remainTime(), 60);
    EXPECT_EQ(first->txTime->text(), reach("1分钟"));
}

TEST_F(EarlyWarningWinTest, RetreatedAndArrivingNowAreGrey) {
    warn(4, 30, true);
    // Zero seconds left still gets a row, unlike the -1 of the test above, but it already reads as
    // over.
    warn(5, 0);
    auto win = open();
    ASSERT_EQ(win->itemList().size(), 2u);
    // Attacker 5 left at 50 and attacker 4 at 40, so the one arriving now comes first.
    const auto& now = win->itemList()[0];
    const auto& retreated = win->itemList()[1];
    EXPECT_EQ(now->txTime->text(), lang(InternalLanguageEnum::BATTLE_IS_OVER));
    EXPECT_EQ(colour(*now->txAttacker), EarlyWarningItem::OVER_COLOR);
    // The retreat decides the text even though 30 s are still left on this warning.
    EXPECT_EQ(retreated->txTime->text(), lang(InternalLanguageEnum::ENEMY_IS_RETREATED));
    EXPECT_EQ(colour(*retreated->txAttacker), EarlyWarningItem::OVER_COLOR);
}

TEST_F(EarlyWarningWinTest, CloseButtonClosesAndTheBadgeStaysWhileOpen) {
    auto win = open();
    warn(6, 100);
    EXPECT_EQ(map->warningButton->num(), 0) << "not counted while the window is open";
    ASSERT_EQ(win->itemList().size(), 1u);
    click(win->pbClose());
    runFor(1000);
    EXPECT_FALSE(win->stage());
    warn(7, 100);
    // One and not two: warning 6 is still on its way, but it came while the window was open and is
    // not added to the badge afterwards.
    EXPECT_EQ(map->warningButton->num(), 1);
}

}  // namespace
