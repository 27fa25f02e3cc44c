// The hero book, the army slots, hero cards and the hero detail pop-up drawn offscreen from caches
// filled in the test, compared with golden images.
#include <gtest/gtest.h>

#include <map>

#include "enum/HeroStatusEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/city/CityDataCache.h"
#include "model/config/StaticConfig.h"
#include "model/global/ServerTimeData.h"
#include "model/role/RoleDataCache.h"
#include "support/RoleState.h"
#include "support/Golden.h"
#include "support/HeroViewFixture.h"
#include "view/army/ArmyWin.h"
#include "view/hero/AllocateUnitPage.h"
#include "view/hero/HeroBook.h"
#include "view/hero/HeroCard.h"
#include "view/hero/HeroDetailWin.h"
#include "view/hero/HeroPage.h"
#include "view/layers/UILayer.h"

namespace {

using view::hero::HeroBook;

// Fixture with five recruited heroes and a hero book that is built but not yet opened, so that a
// test can still change the caches before openBook shows them. The config rows and the barracks go
// in before the heroes and the book are made.
class HeroBookGoldenTest : public testsupport::HeroViewTest {
protected:
    void SetUp() override {
        HeroViewTest::SetUp();
        stage->setColor(0x203040);
        testsupport::role::setGuideStep(35);
        // Ties hero row 7 to skill 1 and fills in that skill's text, writing through the pointers
        // that the config tables return.
        auto row = config->heroData.get(7);
        row->skill1 = 1;
        auto skill = config->skillData.get(1);
        skill->name = "Volley";
        skill->description = "Deals {physicalDamage} damage to the first row.";
        // Levels count from 1 and rows from 0: level 60 goes to index 59 and may train categories
        // 1, 2 and 3, level 1 goes to index 0 without category 2.
        for (auto [level, categories] : {std::pair{60, std::vector<int32_t>{1, 2, 3}}, std::pair{1, std::vector<int32_t>{1, 3}}}) {
            auto barrack = std::make_shared<model::config::building::BarrackVo>();
            barrack->canTrainUnits = categories;
            config->barrackData.put(static_cast<size_t>(level - 1), barrack);
        }
        auto barracks = std::make_shared<protocol::city::BuildingMessage>();
        barracks->id = 6;
        barracks->level = 1;
        barracks->position = 5;
        model::city::CityDataCache::getInstance()->updateBuildingInfo(barracks);
        heroes = recruitHeroes(5);
        heroes[0]->setUnitID(12);
        heroes[0]->setUnitCount(30);
        book = std::make_shared<HeroBook>();
    }
    // Opened where the main game layer places it, and given time for the pictures to load.
    void openBook() {
        using view::layers::UILayer;
        book->setX(UILayer::SMALL_WIN_X);
        book->setY(UILayer::SMALL_WIN_Y);
        book->setScaleX(UILayer::SMALL_WIN_SCALE);
        book->setScaleY(UILayer::SMALL_WIN_SCALE);
        managers::StageManager::uiLayer()->open(book, false);
        runFor(300);
    }
    std::vector<std::shared_ptr<model::hero::HeroVo>> heroes;
    std::shared_ptr<HeroBook> book;
};

TEST_F(HeroBookGoldenTest, HeroPage) {
    // Set before the book opens, so that the page is drawn with this hero in an army.
    heroes[2]->status = enums::HeroStatusEnum::IN_ARMY;
    openBook();
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "hero_book_hero_page"));
}

TEST_F(HeroBookGoldenTest, SoldierTabWithACardAndTheSliderMoved) {
    openBook();
    // The order matters: the tab brings up the page, a card on it is chosen, and only then is the
    // slider set, directly to 45 rather than by a drag.
    click(book->tabUnit);
    auto page = book->allocateUnitPage();
    click(page->unitList()[0]);
    page->mcSlider->setCurrent(45);
    runFor(100);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "hero_book_soldier_tab"));
}

TEST_F(HeroBookGoldenTest, ArmyTabWithAMarchingArmy) {
    const std::string xml = R"(<configs><config name="distancePerGrid" type="int" value="10"/></configs>)";
    config->staticConfig = model::config::StaticConfig::createFromByte(std::vector<uint8_t>(xml.begin(), xml.end()));
    model::global::ServerTimeData::updateServerTime(1'800'000'000);
    std::map<int32_t, protocol::army::ArmyDetailMessage> batch;
    protocol::army::ArmyDetailMessage home, marching;
    home.status = enums::HeroStatusEnum::IN_ARMY;
    // The list has five places; here two hold hero ids and the -1 entries are the vacant ones.
    home.heroIDs = {1, 2, -1, -1, -1};
    marching.status = enums::HeroStatusEnum::WORLD_EXPEDITION_GOING;
    marching.heroIDs = {3, 4, -1, -1, -1};
    marching.targetX = 30;
    marching.targetY = 40;
    // Lies 60 before the server time set above, so the army is already on its way when the tab is
    // drawn.
    marching.leaveTime = 1'800'000'000 - 60;
    batch[0] = home;
    batch[1] = marching;
    model::army::ArmyDataCache::getInstance()->updateArmyList(batch);
    // Possible only once updateArmyList has taken in the batch, as the name goes on the cached
    // army and not on the message.
    model::army::ArmyDataCache::getInstance()->getArmyByIndex(1)->targetName = "Brann_3";
    // The first two heroes get status 1 and the next two 7, two and two like the armies' lists;
    // the fifth keeps the status it had.
    for (int i = 0; i < 4; ++i) heroes[static_cast<size_t>(i)]->status = i < 2 ? 1 : 7;
    openBook();
    click(book->ArmyTab);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "hero_book_army_tab"));
}

TEST_F(HeroBookGoldenTest, HeroCardsAndTheDetailPopUp) {
    auto panel = std::make_shared<rt::Sprite>();
    panel->setX(770);
    panel->setY(60);
    stage->addChild(panel);
    for (int i = 0; i < 3; ++i) {
        // Each card gets its own copy of the config row: writing the picture and race into the
        // shared row would change it for the other cards and the pop-up below.
        auto row = std::make_shared<model::config::hero::HeroTypeVo>(*config->getHeroByID(7));
        row->headResource = "hero" + std::to_string(i + 1);
        row->race = i + 1;
        auto card = std::make_shared<view::hero::HeroCard>();
        card->setHero(row);
        card->setX(i * 124.0);
        // The three cards cover recruited, not recruited and locked; the middle one is also
        // selected with a progress of 40, and the last is disabled and not the player's own.
        card->setTavernStatus(i == 0 ? enums::InternalLanguageEnum::HAS_RECRUIT
                              : i == 1 ? enums::InternalLanguageEnum::UNRECRUIT
                                       : enums::InternalLanguageEnum::LOCKING);
        if (i == 1) card->setSelected(true);
        if (i == 1) card->setProgressBar(40);
        if (i == 2) card->setEnabled(false);
        card->setIsMyHero(i != 2);
        panel->addChild(card);
    }
    runFor(1100);
    auto win = std::make_shared<view::hero::HeroDetailWin>();
    auto row = std::make_shared<model::config::hero::HeroTypeVo>(*config->getHeroByID(7));
    row->id = 1;
    tips()->showWin(win);
    win->setHero(row);
    runFor(300);
    win->setHero(row);  // the picture file has loaded: the faded copy
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "hero_cards_and_detail"));
}

}  // namespace
