// The hero book opened on a test stage: tabs and pages clicked through the stage's hit test, the
// item carried between the strengthen and inlay pages, and the tutorial's controls.
#include "view/hero/HeroBook.h"

#include <gtest/gtest.h>

#include "enum/GuideControlsEnum.h"
#include "managers/StageManager.h"
#include "model/role/RoleDataCache.h"
#include "support/RoleState.h"
#include "support/HeroViewFixture.h"
#include "view/army/ArmyWin.h"
#include "view/hero/AllocateUnitPage.h"
#include "view/hero/HeroPage.h"
#include "view/item/EquipDetailWin.h"
#include "view/item/EquipPage.h"
#include "view/item/EquipSetStoneWin.h"
#include "view/item/EquipStrengthenWin.h"
#include "view/item/MakeStoneWin.h"
#include "view/layers/UILayer.h"

namespace {

using enums::GuideControlsEnum;
using view::hero::HeroBook;

// Opens a hero book on the UI layer and checks which page, left tab and top tab are current after
// clicks, changeTab calls and tutorial requests. The book holds the chosen hero and an item
// brought in from outside, and its pages take both from it. The left and top tabs work together:
// the attribute tab leads to the hero page or the equip page depending on the top tab. The tests
// run at guide step 35, where tabs react at once, except the one that sets step 20.
class HeroBookTest : public testsupport::HeroViewTest {
protected:
    void SetUp() override {
        HeroViewTest::SetUp();
        role = model::role::RoleDataCache::getInstance();
        testsupport::role::setGuideStep(35);
        heroes = recruitHeroes(3);
        book = std::make_shared<HeroBook>();
    }
    void openBook() { managers::StageManager::uiLayer()->open(book, false); }
    // The book counts as open while it is on a stage, so closing has to detach it and not merely
    // hide it.
    bool isOpen() const { return book->stage() != nullptr; }
    // Just the id is set. The tests compare items by pointer, so two calls with the same id would
    // still give different items.
    static std::shared_ptr<model::item::EquipVo> item(int32_t id) {
        auto e = std::make_shared<model::item::EquipVo>();
        e->id = id;
        return e;
    }
    model::role::RoleDataCache* role = nullptr;
    std::vector<std::shared_ptr<model::hero::HeroVo>> heroes;
    std::shared_ptr<HeroBook> book;
};

TEST_F(HeroBookTest, ReopensOnTheHeroPageWithTheHeroChosenLast) {
    openBook();
    EXPECT_EQ(book->selectedPage(), book->heroPage());
    EXPECT_EQ(book->leftTab(), book->AttrTab);
    // No hero was set beforehand, so opening the book picked the first one.
    EXPECT_EQ(book->selectedHero(), heroes[0]);
    click(book->tabUnit);
    EXPECT_EQ(book->selectedPage(), book->allocateUnitPage());
    EXPECT_EQ(book->topTab(), book->tabUnit);
    click(book->allocateUnitPage()->pbChange);
    // The step was made on the allocation page, yet the book's own selection follows. That is how
    // the choice outlives closing and reopening below.
    EXPECT_EQ(book->selectedHero(), heroes[1]);
    // The close button stays above the page shown.
    EXPECT_GT(book->getChildIndex(book->pbClose.get()), book->getChildIndex(book->allocateUnitPage().get()));
    click(book->pbClose);
    EXPECT_FALSE(isOpen());
    openBook();
    EXPECT_EQ(book->selectedPage(), book->heroPage());
    // Reopening must put the tab marks back along with the page, or the unit tab would stay marked
    // and refuse the next tap.
    EXPECT_TRUE(book->AttrTab->selected());
    EXPECT_TRUE(book->tabHero->selected());
    EXPECT_FALSE(book->tabUnit->selected());
    EXPECT_EQ(book->heroPage()->selectedHero(), heroes[1]);
    EXPECT_EQ(book->heroPage()->txName->text(), "Hero2");
}

TEST_F(HeroBookTest, TaskStrengthenOpensWithNoItem) {
    // The item is set before the book opens and is gone afterwards. The hand-over test sets it
    // after opening, and there it arrives.
    book->setEquip(item(1));
    openBook();
    book->changeTab(HeroBook::TAB_STRENGTH);
    EXPECT_EQ(book->selectedPage(), book->strengthPage());
    EXPECT_EQ(book->leftTab(), book->StrTab);
    EXPECT_EQ(book->topTab(), book->tabEquip);
    EXPECT_FALSE(book->strengthPage()->equip());
    EXPECT_EQ(book->selectedHero(), heroes[0]);  // the hero page picked it on opening
    book->changeTab(0);
    // The raw number 8 must end on the strengthen page with its tab marked, just as TAB_STRENGTH
    // did.
    book->changeTab(8);
    EXPECT_EQ(book->selectedPage(), book->strengthPage());
    EXPECT_TRUE(book->StrTab->selected());
}

TEST_F(HeroBookTest, ItemHandOverFollowsTheWayBetweenThePages) {
    // Two different items let the checks tell the one the book was given from the one the
    // strengthen page shows later.
    const auto brought = item(1), movedTo = item(2);
    openBook();
    // From the strengthen page straight to the inlay tab: the item the strengthen page shows goes.
    book->setEquip(brought);
    book->changeTab(HeroBook::TAB_STRENGTH);
    EXPECT_EQ(book->strengthPage()->equip(), brought);
    // From here the page shows movedTo while the book still holds brought, so the inlay page
    // reveals which of the two it was given.
    book->strengthPage()->setEquip(movedTo);
    click(book->InlayTab);
    EXPECT_EQ(book->selectedPage(), book->inlayPage());
    EXPECT_EQ(book->inlayPage()->equip(), movedTo);

    // Through the attribute tab: nothing is handed over, the inlay page gets the brought item.
    click(book->AttrTab);
    book->setEquip(brought);
    book->changeTab(HeroBook::TAB_STRENGTH);
    book->strengthPage()->setEquip(movedTo);
    // This detour leaves the strengthen page before the inlay tab is tapped, which is what cuts
    // off the hand-over of movedTo.
    click(book->AttrTab);
    EXPECT_EQ(book->selectedPage(), book->equipPage());
    EXPECT_EQ(book->leftTab(), book->AttrTab);
    click(book->InlayTab);
    // The inlay page still showed movedTo from the first round, so finding brought here proves
    // that it was given an item anew.
    EXPECT_EQ(book->inlayPage()->equip(), brought);

    // Without an item brought in, switching hands nothing over.
    book->setEquip(nullptr);
    book->inlayPage()->setEquip(nullptr);
    book->strengthPage()->setEquip(movedTo);
    click(book->InlayTab);
    EXPECT_FALSE(book->inlayPage()->equip());
}

TEST_F(HeroBookTest, SelectedTabsTakeNoTaps) {
    openBook();
    int shown = 0;
    // The listener is added after opening, so the first showing is not counted, and the target
    // check skips events that reach the page from a child. The lambda holds shown by reference, so
    // the page must not be put on the stage again once this test body has ended.
    book->heroPage()->addEventListener(rt::Event::ADDED_TO_STAGE, this, "count", [&shown](rt::Event& e) {
        if (e.target() == e.currentTarget()) ++shown;
    });
    click(book->tabHero);
    click(book->AttrTab);
    // A tap on a selected tab must not take the page off and put it back, which would have raised
    // the count.
    EXPECT_EQ(shown, 0);
    click(book->ArmyTab);
    EXPECT_EQ(book->selectedPage(), book->armyPage());
    // The army page is reached by a left tab and leaves the hero tab as the top one, so the
    // attribute tab can find its way back.
    EXPECT_EQ(book->topTab(), book->tabHero);
    click(book->AttrTab);  // on the army page it leads back to the hero page
    EXPECT_EQ(book->selectedPage(), book->heroPage());
    EXPECT_EQ(shown, 1);
    click(book->ArmyTab);
    click(book->tabEquip);
    EXPECT_EQ(book->selectedPage(), book->equipPage());
    // Changing the top tab from the army page also sets the left tab back to the attribute tab.
    EXPECT_EQ(book->leftTab(), book->AttrTab);
    click(book->MSTab);
    EXPECT_EQ(book->selectedPage(), book->makeStonePage());
    click(book->AttrTab);
    // The same attribute tab now leads to the equip page, because the equip tab is the top one.
    EXPECT_EQ(book->selectedPage(), book->equipPage());
}

TEST_F(HeroBookTest, BeforeTheTutorialEndsOnlyAskedControlsReact) {
    // At step 20 the book opens but its tabs and close button ignore taps until they have been
    // asked for by id.
    testsupport::role::setGuideStep(20);
    openBook();
    click(book->tabUnit);
    click(book->pbClose);
    EXPECT_EQ(book->selectedPage(), book->heroPage());
    EXPECT_TRUE(isOpen());

    EXPECT_EQ(book->getControlsByID(GuideControlsEnum::HEROBOOK_ALLOCATE_UNIT_TAB), book->tabUnit);
    // The same tap did nothing before the request above, so getControlsByID wires the control as
    // well as returning it.
    click(book->tabUnit);
    EXPECT_EQ(book->selectedPage(), book->allocateUnitPage());
    EXPECT_EQ(book->getControlsByID(GuideControlsEnum::HEROBOOK_EQUIP_PAGE_TAB), book->tabEquip);
    click(book->tabEquip);
    EXPECT_EQ(book->selectedPage(), book->equipPage());
    // 11006 answers the make-stone tab; the strengthen tab stays deaf.
    EXPECT_EQ(book->getControlsByID(GuideControlsEnum::HEROBOOK_EQUIP_STRENGTH_TAB), book->MSTab);
    click(book->StrTab);
    EXPECT_EQ(book->selectedPage(), book->equipPage());
    click(book->MSTab);
    EXPECT_EQ(book->selectedPage(), book->makeStonePage());
    // 11006 took the attribute tab off; 11003 takes the unit tab off.
    EXPECT_EQ(book->getControlsByID(GuideControlsEnum::HEROBOOK_ARMY_TAB), book->ArmyTab);
    // This tab was wired and worked earlier in the test, so staying on the page shows that a later
    // request can take a control away again.
    click(book->tabUnit);
    EXPECT_EQ(book->selectedPage(), book->makeStonePage());
    // An unknown id gives null.
    EXPECT_EQ(book->getControlsByID(12345), nullptr);
    EXPECT_EQ(book->getControlsByID(GuideControlsEnum::HEROBOOK_CLOSE_BUTTON), book->pbClose);
    runFor(400);  // the earlier tap's cooldown
    click(book->pbClose);
    EXPECT_FALSE(isOpen());
}

TEST_F(HeroBookTest, CloseTakesTheItemPopUpAwayToo) {
    openBook();
    auto popUp = book->equipDetailWin();
    // The pop-up comes from the book but is shown through tips(), so taking the book off the stage
    // is not what this test counts on to remove it; its own parent is checked.
    tips()->showWin(popUp);
    EXPECT_TRUE(popUp->parent());
    click(book->pbClose);
    EXPECT_FALSE(isOpen());
    EXPECT_FALSE(popUp->parent());
}

}  // namespace
