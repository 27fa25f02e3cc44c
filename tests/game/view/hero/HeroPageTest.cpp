// The hero page inside an open hero book: the list, the selected hero's values, stepping through
// the recruited heroes and the in-army mark, clicked through the stage's hit test.
#include "view/hero/HeroPage.h"

#include <gtest/gtest.h>

#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "enum/HeroStatusEnum.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "model/hero/HeroDataCache.h"
#include "model/hero/HeroDataEvent.h"
#include "model/role/RoleDataCache.h"
#include "support/CityFixture.h"
#include "support/RoleState.h"
#include "support/HeroViewFixture.h"
#include "view/hero/HeroBook.h"
#include "view/layers/UILayer.h"

namespace {

using view::hero::HeroBook;

// Opens a hero book on its first page with seven recruited heroes and checks the list, the labels
// and the selection shared between page and book. Clicks on the list or the step buttons change
// the page's hero, and the book follows. Changes made directly to a hero are not noticed by the
// page. It refills its list on the hero list event or on a city update for the tavern, and these
// tests fire both by hand.
class HeroPageTest : public testsupport::HeroViewTest {
protected:
    void SetUp() override {
        HeroViewTest::SetUp();
        testsupport::role::setGuideStep(35);
        auto row = config->heroData.get(7);
        row->baseArcherLeadership = 150;
        // Without growth the archer leadership stays at 150, which gives the "/150" label below.
        row->archerLeadershipGrowth = 0;
        row->skill1 = 1;
        auto skill = config->skillData.get(1);
        skill->name = "Volley";
        // One placeholder appears twice, and a percent sign directly follows the last, so the test
        // covers repeated replacement and text that must be left alone.
        skill->description = "{physicalDamage} now, {physicalDamage} later, {magicDamage} magic, {attrValue1}%";
        skill->attrValue1 = 15;
        heroes = recruitHeroes(7);
        book = std::make_shared<HeroBook>();
    }
    std::shared_ptr<view::hero::HeroPage> open(const std::shared_ptr<model::hero::HeroVo>& selected = nullptr) {
        // The selection is set even when it is null, which leaves the choice to the page when it
        // opens.
        book->setSelectedHero(selected);
        managers::StageManager::uiLayer()->open(book, false);
        return book->heroPage();
    }
    std::vector<std::shared_ptr<model::hero::HeroVo>> heroes;
    std::shared_ptr<HeroBook> book;
};

TEST_F(HeroPageTest, ListNumberAndStepsWrapBothWays) {
    auto page = open(heroes[3]);
    EXPECT_EQ(page->items().size(), 7u);
    // The label counts from 1, so index 3 reads 4.
    EXPECT_EQ(page->txListNum->text(), "4/7");
    EXPECT_TRUE(page->items()[3]->selected());
    click(page->pbChange);
    EXPECT_EQ(page->txListNum->text(), "5/7");
    EXPECT_EQ(book->selectedHero(), heroes[4]);
    // The tap goes to the item's own button. Choosing the last hero sets up the wrap from 7 to 1.
    click(page->items()[6]->button);
    EXPECT_EQ(page->txName->text(), "Hero7");
    // The change button was tapped shortly before, and a second tap counts only after its
    // cooldown.
    runFor(600);
    click(page->pbChange);
    EXPECT_EQ(page->txListNum->text(), "1/7");
    EXPECT_TRUE(page->items()[0]->selected());
    // The old item has to lose its mark when the selection wraps, or two rows would look chosen.
    EXPECT_FALSE(page->items()[6]->selected());
    runFor(600);
    click(page->pbPreChange);
    // Stepping back from the first hero goes to the last, so the index must not become negative.
    EXPECT_EQ(page->txListNum->text(), "7/7");
    EXPECT_EQ(book->selectedHero(), heroes[6]);
}

TEST_F(HeroPageTest, SoldiersAgainstLeadershipAndTheSkillText) {
    heroes[0]->setUnitID(31);  // archers
    heroes[0]->setUnitCount(120);
    auto page = open(heroes[0]);
    EXPECT_EQ(page->txArcher->text(), "120");
    EXPECT_EQ(page->txArcherMax->text(), "/150");
    // A hero carries one kind of troop, so the 120 archers leave the other two counts at 0.
    EXPECT_EQ(page->txInfantry->text(), "0");
    EXPECT_EQ(page->txCavalry->text(), "0");
    EXPECT_EQ(page->txFight->text(), std::to_string(heroes[0]->cardAttack()));
    EXPECT_EQ(page->txSkillName->text(), "Volley");
    const std::string phys = std::to_string(heroes[0]->physicalAttack());
    // The attack values are read from the hero and not written out, so the check holds for
    // whatever the config yields.
    EXPECT_EQ(page->txSkillDetail->text(), phys + " now, " + phys + " later, " + std::to_string(heroes[0]->magicAttack()) +
                                               " magic, 15%");
    EXPECT_EQ(page->txArmyName->text(), "");
    // An icon off the stage or without a picture would make the overlap check below pass for
    // nothing.
    ASSERT_TRUE(page->skillIcon->stage() && page->skillIcon->bitmapData());
    const rt::Rect skill = page->skillIcon->getBounds(nullptr);
    for (const auto& slot : page->equipSlots)
        EXPECT_TRUE(skill.intersection(slot->getBounds(nullptr)).isEmpty()) << "the skill icon covers " << slot->name();
}

TEST_F(HeroPageTest, InArmyMarkFollowsTheStatus) {
    heroes[1]->status = enums::HeroStatusEnum::STAY_IN_WALL;
    // Both the wall and the arena status count as being in an army, so the mark does not hang on a
    // single value.
    heroes[2]->status = enums::HeroStatusEnum::IN_ARENA;
    auto page = open();
    EXPECT_FALSE(page->items()[0]->mark->bitmapData());
    EXPECT_TRUE(page->items()[1]->mark->bitmapData());
    EXPECT_TRUE(page->items()[2]->mark->bitmapData());
    heroes[1]->status = enums::HeroStatusEnum::IDLE;
    // Writing the status directly tells nobody, so the event is sent by hand to make the page read
    // it again.
    model::hero::HeroDataCache::getInstance()->dispatchEvent(
        model::hero::HeroDataEvent(model::hero::HeroDataEvent::HERO_LIST_UPDATE));
    EXPECT_FALSE(page->items()[1]->mark->bitmapData());
}

TEST_F(HeroPageTest, NoRecruitedHeroClearsThePage) {
    auto page = open(heroes[2]);
    // The heroes stay in the cache and just lose their recruited flag, so the page has to filter
    // by that flag when it refills.
    for (auto& h : heroes) h->recruit = false;
    model::hero::HeroDataCache::getInstance()->dispatchEvent(
        model::hero::HeroDataEvent(model::hero::HeroDataEvent::HERO_LIST_UPDATE));
    EXPECT_TRUE(page->items().empty());
    EXPECT_EQ(page->txName->text(), "");
    // The level falls back to "0" while the name becomes empty, so cleared labels do not all hold
    // the same text.
    EXPECT_EQ(page->txLv->text(), "0");
    EXPECT_EQ(book->selectedHero(), heroes[2]);  // the book keeps what it held
}

// A hero recruited at the tavern while the book is open: the tavern's update refills the list, an
// update of another building does not, and a closed page no longer listens.
TEST_F(HeroPageTest, TheTavernsUpdateRefillsTheList) {
    using enums::BuildingEnum;
    auto* city = model::city::CityDataCache::getInstance();
    // The flag is cleared before opening, so the list starts with six heroes and the seventh can
    // appear later.
    heroes[6]->recruit = false;
    auto page = open(heroes[0]);
    ASSERT_EQ(page->items().size(), 6u);
    heroes[6]->recruit = true;
    city->updateBuildingInfo(testsupport::record(5, BuildingEnum::BARRACK, enums::BuildingStatusEnum::IDLE, 2));
    // The flag is already set again at this point, so any refill would show 7. Staying at 6 proves
    // that the barracks update was ignored.
    EXPECT_EQ(page->items().size(), 6u);
    city->updateBuildingInfo(testsupport::record(3, BuildingEnum::TAVERN, enums::BuildingStatusEnum::IDLE, 2));
    EXPECT_EQ(page->items().size(), 7u);
    // The refill keeps the first hero selected and updates the total.
    EXPECT_EQ(page->txListNum->text(), "1/7");
    managers::StageManager::uiLayer()->close(book);
    // With this flag cleared a refill would give 6 items, so the 7 below shows that the closed
    // page did not react.
    heroes[6]->recruit = false;
    city->updateBuildingInfo(testsupport::record(3, BuildingEnum::TAVERN, enums::BuildingStatusEnum::IDLE, 2));
    EXPECT_EQ(page->items().size(), 7u);
}

}  // namespace
