// The hero book against tools/localserver with the sample world, reached as the player reaches it:
// login, the city, the hero button. Its hero page, its soldier tab with a card selected and the
// slider moved, and its army tab with the marching army are compared with golden frames; the
// marching army is turned back and hurried home through the army slot's buttons.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Main.h"
#include "com/mirastel/components/button/PushButton.h"
#include "com/mirastel/components/slider/Slider.h"
#include "com/mirastel/window/StandardTipWin.h"
#include "enum/HeroStatusEnum.h"
#include "managers/HeartbeatManager.h"
#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/city/CityDataCache.h"
#include "model/global/ServerTimeData.h"
#include "model/hero/HeroDataCache.h"
#include "platform/display/Stage.h"
#include "protocol/city/BuildingMessage.h"
#include "support/GameSession.h"
#include "support/Golden.h"
#include "support/LocalServerProcess.h"
#include "support/QuietCity.h"
#include "view/army/ArmyWin.h"
#include "view/army/ExpeditionArmyItem.h"
#include "view/city/CityMap.h"
#include "view/city/LeftPushButton.h"
#include "view/city/MainUI.h"
#include "view/city/Snow.h"
#include "view/hero/AllocateUnitPage.h"
#include "view/hero/HeroBook.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/unit/UnitBaseCard.h"
#include "view/utils/BitmapButton.h"

namespace {

using enums::HeroStatusEnum;
using managers::StageManager;
using model::army::ArmyDataCache;

// The sample world's marches set out at L; the server's clock stands 5 s later for the whole test.
// Ann's army 1 (hero 3, speed 63) is on a trip of 20 s to (41, 50): 15 s are left.
constexpr uint32_t L = 1798400000, T0 = L + 5;

class HeroBookIntegrationTest : public testsupport::GameSessionTest {
protected:
    void beforeStart() override { ASSERT_TRUE(server->command("time " + std::to_string(T0))); }
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GameSessionTest::SetUp());
        // The forces are in (the copy progress comes last), the marching army with its target's name,
        // and the client's clock is the server's.
        ASSERT_TRUE(until([] { return ArmyDataCache::getInstance()->copyIsFinished(1) || ArmyDataCache::getInstance()->armyList().size() > 2; }));
        ASSERT_TRUE(until([] { return ArmyDataCache::getInstance()->getArmyByIndex(1) != nullptr; }));
        ASSERT_TRUE(until([] {
            const int64_t s = model::global::ServerTimeData::currentSeverSeconds();
            return s >= T0 && s < T0 + 60;
        }));
        map = StageManager::uiLayer()->cityMap();
        ASSERT_TRUE(map && map->stage());
    }
    // Frames with the server clock held at T0, as if each frame brought a keep-alive answer.
    void pinnedFrames(int n) {
        for (int i = 0; i < n; ++i) {
            model::global::ServerTimeData::updateServerTime(T0);
            frameAfter(33);
        }
    }
    // The city still (no snow; the tavern's bar started again at the pinned clock, as the next entry
    // would send its record), then the drawer, the hero button and the book's opening effect.
    std::shared_ptr<view::hero::HeroBook> openBook() {
        testsupport::quietCity(*map);
        auto* city = model::city::CityDataCache::getInstance();
        if (const auto tavern = city->getBuildingByPosition(3))
            city->updateBuildingInfo(std::make_shared<protocol::city::BuildingMessage>(*tavern));
        pinnedFrames(40);
        click(map->drawerButton->button());
        pinnedFrames(20);
        click(StageManager::uiLayer()->mainUI()->button("pbHero"));
        pinnedFrames(30);
        auto book = StageManager::uiLayer()->heroBook();
        EXPECT_TRUE(book->stage());
        return book;
    }
    view::layers::TipLayer& tips() { return *StageManager::tipLayer(); }
    void confirm() {
        ASSERT_TRUE(tips().confirmWin() && tips().confirmWin()->parent());
        click(tips().confirmWin()->pbOK);
    }

    std::shared_ptr<view::city::CityMap> map;
};

// The tavern behind the book pulses in brightness while it upgrades; the sanitizer build meets the
// pulse at another phase, so the pictures are compared in the default build only.
#if defined(__SANITIZE_ADDRESS__)
#define COMPARE_GOLDEN(name) GTEST_SKIP() << "picture compared in the default build"
#else
#define COMPARE_GOLDEN(name)                          \
    testsupport::quietCity(*map);                     \
    pinnedFrames(1);                                  \
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, name))
#endif

TEST_F(HeroBookIntegrationTest, GoldenHeroPage) {
    auto book = openBook();
    EXPECT_EQ(book->selectedPage(), book->heroPage());
    COMPARE_GOLDEN("hero_book_login_hero_page");
}

TEST_F(HeroBookIntegrationTest, GoldenSoldierTabWithACardSelectedAndTheSliderMoved) {
    auto book = openBook();
    click(book->tabUnit);
    pinnedFrames(5);
    auto page = book->allocateUnitPage();
    ASSERT_EQ(book->selectedPage(), page);
    ASSERT_FALSE(page->unitList().empty());
    click(page->unitList()[0]);
    pinnedFrames(5);
    ASSERT_EQ(page->selectedCard(), page->unitList()[0]);
    const int before = page->mcSlider->current();
    for (int i = 0; i < 5; ++i) {
        click(page->rightBar);
        pinnedFrames(20);  // past the button's cool-down
    }
    EXPECT_EQ(page->mcSlider->current(), before + 5);
    COMPARE_GOLDEN("hero_book_login_soldier_tab");
}

TEST_F(HeroBookIntegrationTest, GoldenArmyTabWithAMarchingArmy) {
    auto book = openBook();
    click(book->ArmyTab);
    pinnedFrames(5);
    auto slot = book->armyPage()->slots()[1];
    ASSERT_TRUE(slot->army());
    EXPECT_EQ(slot->txTime->text().find("00:00:15") != std::string::npos, true) << slot->txTime->text();
    COMPARE_GOLDEN("hero_book_login_army_tab");
}

// Turned back 5 s out, the army shows its way back; hurried, it is home at once.
TEST_F(HeroBookIntegrationTest, TheMarchingArmyTurnsBackAndIsHurriedHome) {
    auto book = openBook();
    click(book->ArmyTab);
    pinnedFrames(5);
    auto* armies = ArmyDataCache::getInstance();
    auto slot = book->armyPage()->slots()[1];
    ASSERT_TRUE(slot->pbRetreat->visible());
    click(slot->pbRetreat);
    pinnedFrames(5);
    confirm();
    ASSERT_TRUE(until([&] { return armies->getArmyByIndex(1)->status == HeroStatusEnum::WORLD_EXPEDITION_RETURNING; }));
    EXPECT_EQ(armies->getArmyByIndex(1)->leaveTime, L - 10);
    pinnedFrames(5);
    slot = book->armyPage()->slots()[1];
    EXPECT_FALSE(slot->pbRetreat->visible());
    ASSERT_TRUE(slot->pbFastArrive->visible());
    // The way back takes the 5 s the way out took; the slot's count-down may have ticked since.
    model::global::ServerTimeData::updateServerTime(T0);
    EXPECT_EQ(view::army::ExpeditionArmyItem::getTime(*armies->getArmyByIndex(1)), 5);
    EXPECT_TRUE(slot->txTime->text().find("00:00:05") != std::string::npos ||
                slot->txTime->text().find("00:00:04") != std::string::npos)
        << slot->txTime->text();

    click(slot->pbFastArrive);
    pinnedFrames(5);
    confirm();
    ASSERT_TRUE(until([&] { return armies->getArmyByIndex(1)->status == HeroStatusEnum::IN_ARMY; }));
    EXPECT_TRUE(until([] { return model::hero::HeroDataCache::getInstance()->getHeroByID(3)->status == HeroStatusEnum::IN_ARMY; }));
    pinnedFrames(5);
    slot = book->armyPage()->slots()[1];
    EXPECT_FALSE(slot->pbFastArrive->visible());
    EXPECT_EQ(slot->txTime->text(), "");
}

// As the second sample account "cal".
class HeroBookSecondAccountTest : public HeroBookIntegrationTest {
protected:
    std::string userName() const override { return "cal"; }
};

// The second sample account's six armies: the page shows the five lowest, each with its status;
// the wall army's Retreat takes it off the wall at once.
TEST_F(HeroBookSecondAccountTest, TheWallArmyIsTakenOffTheWall) {
    auto book = openBook();
    click(book->ArmyTab);
    pinnedFrames(5);
    auto* armies = ArmyDataCache::getInstance();
    ASSERT_TRUE(until([&] { return armies->armyList().size() == 6u; }));
    const auto& slots = book->armyPage()->slots();
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(slots[static_cast<size_t>(i)]->army()) << i;
        EXPECT_EQ(slots[static_cast<size_t>(i)]->army()->index(), i);
    }
    EXPECT_EQ(slots[1]->txStatus->text(), "城墙守卫中");
    EXPECT_NE(slots[4]->txStatus->text().find("资源矿"), std::string::npos) << slots[4]->txStatus->text();
    ASSERT_TRUE(slots[1]->pbRetreat->visible());
    click(slots[1]->pbRetreat);
    ASSERT_TRUE(until([&] { return armies->getArmyByIndex(1)->status == HeroStatusEnum::IN_ARMY; }));
    EXPECT_TRUE(until([] { return model::hero::HeroDataCache::getInstance()->getHeroByID(2)->status == HeroStatusEnum::IN_ARMY; }));
}

}  // namespace
