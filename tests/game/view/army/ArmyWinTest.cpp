// The army page on a test stage: which armies fill the five slots, selecting a slot and handing it
// a hero through the stage's hit test, and the selection after the army events.
#include "view/army/ArmyWin.h"

#include <gtest/gtest.h>

#include <map>

#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "enum/GuideControlsEnum.h"
#include "enum/HeroStatusEnum.h"
#include "model/army/ArmyDataCache.h"
#include "model/city/CityDataCache.h"
#include "model/role/RoleDataCache.h"
#include "support/CityFixture.h"
#include "support/RoleState.h"
#include "support/HeroViewFixture.h"

namespace {

using enums::HeroStatusEnum;
using protocol::army::ArmyDetailMessage;
using testsupport::Bytes;
using view::army::ArmyWin;

class ArmyWinTest : public testsupport::HeroViewTest {
protected:
    void SetUp() override {
        HeroViewTest::SetUp();
        role = model::role::RoleDataCache::getInstance();
        testsupport::role::setGuideStep(35);
        heroes = recruitHeroes(6);
    }
    std::shared_ptr<ArmyWin> page() {
        auto p = std::make_shared<ArmyWin>();
        stage->addChild(p);
        return p;
    }
    // Armies at the indexes, each with the one hero given (hero ids from 1), at home.
    void armies(const std::map<int32_t, int32_t>& heroByIndex) {
        std::map<int32_t, ArmyDetailMessage> batch;
        for (auto [index, heroID] : heroByIndex) {
            ArmyDetailMessage m;
            m.status = HeroStatusEnum::IN_ARMY;
            m.heroIDs[0] = heroID;
            batch[index] = m;
        }
        model::army::ArmyDataCache::getInstance()->updateArmyList(batch);
    }
    // A point of the slot that is neither a head nor a button.
    void clickSlot(const std::shared_ptr<view::army::ExpeditionArmyItem>& slot) {
        const rt::Point p = slot->localToGlobal({554, 150});
        clickAt(p.x, p.y);
    }
    int highlighted(const ArmyWin& p) const {
        int n = 0;
        for (const auto& s : p.slots()) n += s->selected() ? 1 : 0;
        return n;
    }
    model::role::RoleDataCache* role = nullptr;
    std::vector<std::shared_ptr<model::hero::HeroVo>> heroes;
};

TEST_F(ArmyWinTest, SlotsShowTheFiveLowestArmies) {
    armies({{0, 1}, {3, 2}});
    auto p = page();
    EXPECT_EQ(p->slots()[0]->txIndex->text(), "雄狮");
    EXPECT_EQ(p->slots()[1]->txIndex->text(), "饿狼");  // army 3
    for (size_t i = 2; i < 5; ++i) EXPECT_FALSE(p->slots()[i]->army()) << i;
    for (int i = 0; i < 5; ++i) EXPECT_EQ(p->slots()[static_cast<size_t>(i)]->open(), i);

    armies({{1, 3}, {2, 4}, {4, 5}, {5, 6}, {6, 0}});
    std::vector<int32_t> shown;
    for (const auto& s : p->slots()) shown.push_back(s->army() ? s->army()->index() : -1);
    EXPECT_EQ(shown, (std::vector<int32_t>{0, 1, 2, 3, 4}));
}

TEST_F(ArmyWinTest, AHeroTappedJoinsTheSelectedSlot) {
    auto p = page();
    click(p->heroItems()[0]->button);  // no slot selected: nothing
    EXPECT_TRUE(sent().empty());
    clickSlot(p->slots()[0]);
    EXPECT_EQ(p->selectedSlot(), 0);
    EXPECT_TRUE(p->slots()[0]->selected());
    click(p->heroItems()[1]->button);
    EXPECT_EQ(sent(), (Bytes{33, 0, 6, 0, 1, 2}));  // a new army with hero 2

    heroes[1]->status = HeroStatusEnum::IN_ARMY;  // with the hero refresh that comes along
    armies({{0, 2}});  // the new army arrives
    EXPECT_EQ(floatTexts().back(), "军团创建成功。");
    EXPECT_EQ(p->selectedSlot(), 0);
    EXPECT_EQ(highlighted(*p), 1);
    EXPECT_TRUE(p->heroItems()[1]->inArmy());

    // A hero in an army, or on the wall, is not taken.
    heroes[2]->status = HeroStatusEnum::STAY_IN_WALL;
    armies({{0, 2}});
    click(p->heroItems()[1]->button);
    runFor(600);
    click(p->heroItems()[2]->button);
    EXPECT_TRUE(sent().empty());
    runFor(600);
    click(p->heroItems()[3]->button);
    EXPECT_EQ(sent(), (Bytes{34, 0, 8, 0, 0, 2, 2, 4}));
}

TEST_F(ArmyWinTest, RemovalClearsTheSelection) {
    armies({{0, 1}, {1, 2}});
    auto p = page();
    clickSlot(p->slots()[1]);
    EXPECT_EQ(highlighted(*p), 1);
    std::map<int32_t, ArmyDetailMessage> gone;
    gone[3] = ArmyDetailMessage{};  // an empty index that was never shown
    model::army::ArmyDataCache::getInstance()->updateArmyList(gone);
    EXPECT_EQ(p->selectedSlot(), -1);
    EXPECT_EQ(highlighted(*p), 0);
}

TEST_F(ArmyWinTest, TutorialSwitchesSlotAndHeroTaps) {
    testsupport::role::setGuideStep(20);
    auto p = page();
    clickSlot(p->slots()[0]);
    EXPECT_EQ(p->selectedSlot(), -1);
    EXPECT_EQ(p->getControlsByID(enums::GuideControlsEnum::ARMYWIN_CREATE_ARMY_BUTTON), p->slots()[0]);
    clickSlot(p->slots()[0]);
    EXPECT_EQ(p->selectedSlot(), 0);
    click(p->heroItems()[0]->button);
    EXPECT_TRUE(sent().empty());
    // Hero 2 is present: the second entry.
    EXPECT_EQ(p->getControlsByID(enums::GuideControlsEnum::ARMYWIN_SELECT_HERO), p->heroItems()[1]);
    runFor(600);  // the entry's button cooldown
    click(p->heroItems()[0]->button);
    EXPECT_EQ(sent(), (Bytes{33, 0, 6, 0, 1, 1}));
    EXPECT_EQ(p->getControlsByID(8003), nullptr);
}

// A hero recruited at the tavern joins the hero list with the tavern's update, and can then be
// tapped into the selected slot.
TEST_F(ArmyWinTest, TheTavernsUpdateRefillsTheHeroList) {
    heroes[5]->recruit = false;
    auto p = page();
    ASSERT_EQ(p->heroItems().size(), 5u);
    heroes[5]->recruit = true;
    model::city::CityDataCache::getInstance()->updateBuildingInfo(
        testsupport::record(3, enums::BuildingEnum::TAVERN, enums::BuildingStatusEnum::IDLE, 2));
    ASSERT_EQ(p->heroItems().size(), 6u);
    clickSlot(p->slots()[0]);
    click(p->heroItems()[5]->button);
    EXPECT_EQ(sent(), (Bytes{33, 0, 6, 0, 1, 6}));
}

}  // namespace
