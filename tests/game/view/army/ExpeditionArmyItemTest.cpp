// The army slot on the stage: status lines and buttons by status, the march time and its
// count-down, the empty and VIP-locked lines, and taking heroes in and out, disbanding, retreat
// and fast march clicked through the stage's hit test, with the bytes that go out.
#include "view/army/ExpeditionArmyItem.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "enum/HeroStatusEnum.h"
#include "managers/ConfigDataCache.h"
#include "model/cardBattle/CardBattleDataCache.h"
#include "model/config/StaticConfig.h"
#include "model/global/ServerTimeData.h"
#include "model/role/RoleDataCache.h"
#include "support/RoleState.h"
#include "support/HeroViewFixture.h"

namespace {

using enums::HeroStatusEnum;
using model::army::ArmyVo;
using testsupport::Bytes;
using view::army::ExpeditionArmyItem;

// The value stays below the int32_t maximum of 2,147,483,647, so casting it for leaveTime loses
// nothing.
constexpr uint32_t NOW = 1'800'000'000;

// The fixture puts real slots on the stage with a known server time and map scale. Clicks and the
// count-down then run as they do in the game, and each test reads the outgoing bytes and tips
// afterwards.
class ExpeditionArmyItemTest : public testsupport::HeroViewTest {
protected:
    void SetUp() override {
        HeroViewTest::SetUp();
        // One map cell counts as 10 units of distance and speeds are units per minute. A target 5
        // cells away is thus 50 units, or 600 seconds at speed 5. The times expected below all
        // rest on this value.
        const std::string xml = R"(<configs><config name="distancePerGrid" type="int" value="10"/></configs>)";
        config->staticConfig = model::config::StaticConfig::createFromByte(std::vector<uint8_t>(xml.begin(), xml.end()));
        model::global::ServerTimeData::updateServerTime(NOW);
        role = model::role::RoleDataCache::getInstance();
        // At step 35 the heads and the close button work. The tutorial test sets 20 instead, where
        // they do nothing.
        testsupport::role::setGuideStep(35);
    }
    // Army `index` with heroes of the given speeds (0 leaves the place empty), at home.
    std::shared_ptr<ArmyVo> army(int32_t index, std::vector<int32_t> speeds, int32_t status = HeroStatusEnum::IN_ARMY) {
        auto a = std::make_shared<ArmyVo>();
        a->setIndex(index);
        a->status = status;
        // A negative speed leaves the place empty, while 0 makes a hero with speed 0. Hero ids are
        // the place plus one, so {5, -1, 5} gives heroes 1 and 3 with a gap between them. Nothing
        // here checks the length, so the list must not outrun heroList.
        for (size_t i = 0; i < speeds.size(); ++i)
            if (speeds[i] >= 0) {
                a->heroList[i] = hero(static_cast<int32_t>(i + 1), speeds[i]);
                // The hero points back to its army, and the tests watch this field turn to -1 when
                // the hero leaves.
                a->heroList[i]->armyIndex = index;
            }
        return a;
    }
    // Slots all land on the same spot, so a later one lies over the earlier ones. A test that
    // makes several must click the newest. The slot also has to be on the stage for the hit test
    // to find it and for its time to count down.
    std::shared_ptr<ExpeditionArmyItem> slot(std::shared_ptr<ArmyVo> a, int32_t open = 0) {
        auto item = std::make_shared<ExpeditionArmyItem>();
        item->setOpen(open);
        item->setArmy(std::move(a));
        item->setX(100);
        item->setY(100);
        stage->addChild(item);
        return item;
    }
    model::role::RoleDataCache* role = nullptr;
};

TEST_F(ExpeditionArmyItemTest, StatusLinesAndButtonsFollowTheArmy) {
    struct Case {
        int32_t status;
        bool arenaRuns;
        std::string targetName;
        std::string line;
        bool timed, retreat, fast;
    };
    // IN_ARENA stands twice because its line and retreat button also depend on whether the arena
    // is running. A march out can be called back, a march home can only be sped up. The name loses
    // its suffix from the underscore on, so Brann_12 reads Brann, and an empty name leaves just
    // the coordinates.
    const std::vector<Case> cases{
        {HeroStatusEnum::IN_ARMY, false, "", "", false, false, false},
        {HeroStatusEnum::IDLE, false, "", "", false, false, false},
        {HeroStatusEnum::STAY_IN_MY_PORT, false, "", "", false, false, false},
        {HeroStatusEnum::MY_REINFORCE_BATTLE, false, "", "", false, false, false},
        {HeroStatusEnum::IN_COPYSCENE, false, "", "副本战斗中", false, false, false},
        {HeroStatusEnum::IN_ARENA, true, "", "竞技场战斗中", false, false, false},
        {HeroStatusEnum::IN_ARENA, false, "", "竞技场队列中", false, true, false},
        {HeroStatusEnum::WORLD_EXPEDITION_GOING, false, "Brann_12", "前往攻打Brann(3,4)途中", true, true, true},
        {HeroStatusEnum::WORLD_EXPEDITION_BATTLE, false, "", "正在战斗", false, false, false},
        {HeroStatusEnum::WORLD_EXPEDITION_RETURNING, false, "Brann", "从Brann(3,4)返回途中", true, false, true},
        {HeroStatusEnum::STAY_IN_WALL, false, "", "城墙守卫中", false, true, false},
        {HeroStatusEnum::STAY_IN_OTHER_PORT, false, "Ysolde_7", "驻扎在Ysolde(3,4)的港口", false, true, false},
        {HeroStatusEnum::WORLD_RESOURCE_GOING, false, "", "前往攻打资源矿3,4途中", true, true, true},
        {HeroStatusEnum::WORLD_RESOURCE_RETURNING, false, "", "从资源矿3,4返回途中", true, false, true},
        {HeroStatusEnum::WORLD_EXPEDITION_GOING, false, "", "前往攻打(3,4)途中", true, true, true},
    };
    // One slot object for all: a port army after a march shows an empty time line.
    auto item = slot(nullptr);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line + " status " + std::to_string(c.status));
        // The cache is shared and keeps its value, so each row sets it rather than inherit it from
        // the row before.
        model::cardBattle::CardBattleDataCache::getInstance()->setIsArenaTime(c.arenaRuns);
        auto a = army(2, {5});
        a->status = c.status;
        a->targetX = 3;
        a->targetY = 4;
        a->targetName = c.targetName;
        // Leaving at this very moment keeps the whole trip ahead. Target 3,4 is 5 cells from 0,0,
        // which makes the ten minutes expected for the timed rows.
        a->leaveTime = static_cast<int32_t>(NOW);
        item->setArmy(a);
        EXPECT_EQ(item->txIndex->text(), "黑豹");
        EXPECT_EQ(item->txStatus->text(), c.line);
        EXPECT_EQ(item->txTime->text(), c.timed ? "剩余到达时间：00:10:00" : "");
        EXPECT_EQ(item->pbRetreat->visible(), c.retreat);
        EXPECT_EQ(item->pbFastArrive->visible(), c.fast);
        // This bitmap carries the line of an empty slot. It must be gone once an army is set, also
        // on the first row, where the slot was empty before.
        EXPECT_FALSE(item->txArmyStatus->bitmapData());
    }
}

TEST_F(ExpeditionArmyItemTest, MarchTimeUsesTheMeanSpeedAndCountsDown) {
    testsupport::role::setWorldMapX(10);
    testsupport::role::setWorldMapY(10);
    // The mean covers the four heroes and skips the gap: 21 / 4 is 5 in whole numbers. Counting
    // the gap would give 21 / 5 = 4 and a trip of 750 seconds, and keeping the fraction would give
    // about 571.
    auto a = army(0, {5, 5, -1, 5, 6}, HeroStatusEnum::WORLD_EXPEDITION_GOING);
    a->targetX = 13;  // 5 cells away: 50 units at speed 5 is 10 minutes
    a->targetY = 14;
    // Of the 600 seconds 100 are gone, which leaves 500, shown as 00:08:20.
    a->leaveTime = static_cast<int32_t>(NOW) - 100;
    auto item = slot(a);
    EXPECT_EQ(item->remainTime(), 500);
    EXPECT_EQ(item->txTime->text(), "剩余到达时间：00:08:20");
    runFor(1000);
    EXPECT_EQ(item->remainTime(), 499);
    EXPECT_EQ(item->txTime->text(), "剩余到达时间：00:08:19");
    // Taking the slot off the stage must stop its ticking, or a closed window would go on
    // counting.
    stage->removeChild(item.get());
    runFor(3000);
    EXPECT_EQ(item->remainTime(), 499);  // off the stage nothing ticks

    struct Case {
        std::vector<int32_t> speeds;
        int32_t targetX, leftAgo;
        std::string time;
    };
    for (const auto& c : std::vector<Case>{{{60}, 11, 100, "00:00:00"},  // 100 s into a 10 s trip
                                           {{0}, 20, 0, "00:00:00"},     // mean speed 0
                                           {{1, 2}, 20, 0, "01:40:00"},  // mean 1: 100 units
                                           {{}, 20, 0, ""}}) {           // no hero: no time at all
        auto b = army(1, c.speeds, HeroStatusEnum::WORLD_RESOURCE_RETURNING);
        b->targetX = c.targetX;
        b->targetY = 10;
        // The clock has been run by four seconds at this point, so the leave time is taken from
        // the current server time instead of NOW.
        b->leaveTime = model::global::ServerTimeData::currentSeverSeconds() - c.leftAgo;
        item->setArmy(b);
        EXPECT_EQ(item->txTime->text(), "剩余到达时间：" + c.time);
        // An overdue trip is held at 0 rather than going negative, and a zero mean gives 0 instead
        // of a division. The one real time is 100 units at speed 1, so 100 minutes or 6000
        // seconds. An army without heroes also returns 0, but its line ends after the label.
        EXPECT_EQ(ExpeditionArmyItem::getTime(*b), c.time == "01:40:00" ? 6000 : 0);
    }
}

TEST_F(ExpeditionArmyItemTest, EmptySlotsShowTheirLineAndTheVipLocks) {
    struct Case {
        int32_t open, vip;
        bool locked;
    };
    // The rows sit on both sides of each limit: place 3 opens at VIP 1 and place 4 at VIP 3, while
    // places 0 and 2 are open at VIP 0.
    for (const auto& c : std::vector<Case>{{0, 0, false}, {2, 0, false}, {3, 0, true}, {3, 1, false}, {3, 2, false},
                                           {4, 0, true}, {4, 2, true}, {4, 3, false}, {4, 4, false}}) {
        SCOPED_TRACE("slot " + std::to_string(c.open) + " vip " + std::to_string(c.vip));
        // The level has to be set before the slot is made, because the line is drawn when the
        // empty army is set.
        testsupport::role::setVipLevel(c.vip);
        auto item = slot(nullptr, c.open);
        auto shown = item->txArmyStatus->bitmapData();
        ASSERT_TRUE(shown);
        auto expected = std::make_shared<ExpeditionArmyItem>();
        // The same line drawn by a slot of a place that is never locked, for comparison.
        expected->setOpen(0);
        expected->setArmy(nullptr);
        const auto& other = *expected->txArmyStatus->bitmapData();
        // The line is a drawn picture, so it is compared by pixels. The sizes are compared first,
        // which keeps std::equal from reading past the end of a smaller picture.
        const bool sameAsOpen = shown->width() == other.width() && shown->height() == other.height() &&
                                std::equal(shown->data(), shown->data() + shown->width() * shown->height(), other.data());
        EXPECT_EQ(sameAsOpen, !c.locked);
        // The line is centred and rounded down to a whole pixel: a spare width of 41 gives x 20.
        EXPECT_DOUBLE_EQ(item->txArmyStatus->x(), std::floor((ExpeditionArmyItem::WIDTH - shown->width()) / 2.0));
        EXPECT_FALSE(item->pbRetreat->visible());
        EXPECT_FALSE(item->pbFastArrive->visible());
        EXPECT_EQ(item->txIndex->text(), "");
        stage->removeChild(item.get());
    }
}

TEST_F(ExpeditionArmyItemTest, TakingHeroesInClosesTheListUpAndRefusesASixth) {
    auto a = army(1, {5, -1, 5});
    auto item = slot(a);
    auto newcomer = hero(9);
    // Heroes 1 and 3 move up to places 0 and 1, and the newcomer takes place 2. The army on this
    // side changes at once, without waiting for a reply.
    item->setHeads(newcomer);
    // u8 army index, u8 n, n x u8 hero id: the gap closed, the newcomer last.
    EXPECT_EQ(sent(), (Bytes{34, 0, 9, 0, 1, 3, 1, 3, 9}));
    EXPECT_EQ(floatTexts(), std::vector<std::string>{"英雄已加入军团。"});
    EXPECT_EQ(tips()->floatTips().back()->color(), 0x00FF00u);
    EXPECT_EQ(a->heroList[2], newcomer);
    EXPECT_TRUE(item->heroHeads[2]->numChildren() > 0);

    item->setHeads(hero(10));
    item->setHeads(hero(11));
    // Reading the sent bytes also empties them, so the check after the sixth hero sees only what
    // that hero caused.
    sent();
    EXPECT_EQ(a->heroIDList(), (std::vector<int32_t>{1, 3, 9, 10, 11}));
    item->setHeads(hero(12));
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(floatTexts().back(), "军团已满。");
    EXPECT_EQ(tips()->floatTips().back()->color(), 0xFF0000u);

    // An empty slot asks for a new army; an army away takes no one.
    auto empty = slot(nullptr, 4);
    empty->setHeads(hero(5));
    // The request for a new army holds the count and the hero ids but no army index. Its length of
    // 6 is the 4-byte header plus these two bytes.
    EXPECT_EQ(sent(), (Bytes{33, 0, 6, 0, 1, 5}));
    auto away = slot(army(3, {5}, HeroStatusEnum::STAY_IN_WALL));
    away->setHeads(hero(6));
    EXPECT_TRUE(sent().empty());
}

TEST_F(ExpeditionArmyItemTest, TappingAHeadTakesTheHeroOutOrDisbandsALoneHero) {
    auto a = army(2, {5, 5, 5});
    auto item = slot(a);
    // The pointer is kept because the list closes up: after the tap, place 1 holds hero 3.
    auto second = a->heroList[1];
    click(item->heroHeads[1]);
    EXPECT_EQ(sent(), (Bytes{34, 0, 8, 0, 2, 2, 1, 3}));
    EXPECT_EQ(second->armyIndex, -1);
    EXPECT_EQ(a->heroIDList(), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(floatTexts(), std::vector<std::string>{"英雄已离开军团。"});
    // The head drawn at the now empty third place does nothing.
    click(item->heroHeads[0]);
    sent();
    EXPECT_TRUE(item->heroHeads[2]->numChildren() == 0);

    // A lone hero behind a gap: its tap disbands the army.
    auto lone = army(3, {-1, 5});
    auto loneSlot = slot(lone);
    click(loneSlot->heroHeads[1]);
    EXPECT_EQ(sent(), (Bytes{35, 0, 5, 0, 3}));
    EXPECT_EQ(lone->heroList[1]->armyIndex, -1);

    auto marching = slot(army(4, {5, 5}, HeroStatusEnum::WORLD_EXPEDITION_GOING));
    click(marching->heroHeads[0]);
    EXPECT_TRUE(sent().empty());
    EXPECT_EQ(floatTexts().back(), "军团正在出征。");
}

TEST_F(ExpeditionArmyItemTest, DisbandingMarksTheHeroesIdle) {
    auto a = army(1, {5, 5});
    auto item = slot(a);
    // The hero is held directly so that its own status and index can be checked after the army is
    // gone.
    auto first = a->heroList[0];
    click(item->pbClose);
    EXPECT_EQ(sent(), (Bytes{35, 0, 5, 0, 1}));
    EXPECT_EQ(first->status, HeroStatusEnum::IDLE);
    EXPECT_EQ(first->armyIndex, -1);
    EXPECT_EQ(floatTexts(), std::vector<std::string>{"军团已解散。"});
    auto away = slot(army(2, {5}, HeroStatusEnum::IN_ARENA));
    click(away->pbClose);
    EXPECT_TRUE(sent().empty());
}

TEST_F(ExpeditionArmyItemTest, NothingChangesOrClaimsSuccessWhileNotConnected) {
    auto a = army(1, {5, 5});
    auto item = slot(a);
    // With no connection none of the three actions may touch the army or show a tip. Otherwise the
    // player would see a change that the server never heard of.
    sm().disconnect();
    item->setHeads(hero(9));
    click(item->heroHeads[0]);
    click(item->pbClose);
    EXPECT_EQ(a->heroIDList(), (std::vector<int32_t>{1, 2}));
    EXPECT_EQ(a->heroList[0]->armyIndex, 1);
    EXPECT_EQ(a->heroList[0]->status, HeroStatusEnum::IN_ARMY);
    EXPECT_TRUE(floatTexts().empty());
}

TEST_F(ExpeditionArmyItemTest, DuringTheTutorialHeadsAndCloseDoNothing) {
    // The step must be set before the slot is made, since the close button stays hidden even when
    // the step rises later.
    testsupport::role::setGuideStep(20);
    auto a = army(1, {5, 5});
    auto item = slot(a);
    EXPECT_FALSE(item->pbClose->visible());
    testsupport::role::setGuideStep(35);
    EXPECT_FALSE(item->pbClose->visible());  // stays hidden for the slot's life
    // The step goes back to 20 so that the tap on the head still happens inside the tutorial.
    testsupport::role::setGuideStep(20);
    click(item->heroHeads[0]);
    EXPECT_TRUE(sent().empty());
    item->setHeads(hero(9));  // taking in still works
    EXPECT_EQ(sent(), (Bytes{34, 0, 9, 0, 1, 3, 1, 2, 9}));
}

TEST_F(ExpeditionArmyItemTest, RetreatAndFastMarchAskFirst) {
    auto going = army(4, {5}, HeroStatusEnum::WORLD_EXPEDITION_GOING);
    auto item = slot(going);
    click(item->pbRetreat);
    EXPECT_EQ(confirmText(), "确定要撤退吗？");
    EXPECT_TRUE(sent().empty());
    clickConfirmOK();
    EXPECT_EQ(sent(), (Bytes{73, 0, 5, 0, 4}));
    click(item->pbFastArrive);
    EXPECT_EQ(confirmText(), "立即到达");
    clickConfirmOK();
    EXPECT_EQ(sent(), (Bytes{146, 0, 5, 0, 4}));

    // The same slot gets a new army, and its retreat button now acts by that army's status.
    // Leaving the wall sends at once, without a question and without an army index, so the packet
    // is the bare 4-byte header.
    item->setArmy(army(4, {5}, HeroStatusEnum::STAY_IN_WALL));
    click(item->pbRetreat);
    EXPECT_FALSE(confirmShown());
    EXPECT_EQ(sent(), (Bytes{70, 0, 4, 0}));

    item->setArmy(army(4, {5}, HeroStatusEnum::STAY_IN_OTHER_PORT));
    click(item->pbRetreat);
    EXPECT_EQ(confirmText(), "确定要召回援军吗？");
    clickConfirmOK();
    // Calling back reinforcements has its own command, 90, and names the army, unlike leaving the
    // wall.
    EXPECT_EQ(sent(), (Bytes{90, 0, 5, 0, 4}));
}

}  // namespace
