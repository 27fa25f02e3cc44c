// The equipment page inside an open hero book, tapped through the stage's hit test: the bag's
// nine pages and their backgrounds, the attribute preview of a bag item against the worn one,
// the bag events, the sort and expand buttons, the tutorial's controls, and the hero that item
// requests name.
#include "view/item/EquipPage.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "controller/ItemController.h"
#include "managers/StageManager.h"
#include "model/hero/HeroDataCache.h"
#include "model/item/ItemDataCache.h"
#include "model/login/LoginDataCache.h"
#include "support/HeroViewFixture.h"
#include "support/RoleState.h"
#include "view/hero/HeroBook.h"
#include "view/item/EquipDetailWin.h"
#include "view/item/EquipInstructionWin.h"
#include "view/layers/UILayer.h"

namespace {

using testsupport::Bytes;
using testsupport::gamePacket;
using view::hero::HeroBook;
using view::item::EquipBagPage;

// In the preview, green marks a value the item would raise and white one it leaves as it is.
constexpr uint32_t WHITE = 0xFFFFFF, GREEN = 0x00FF00;

// The tests share one book and two heroes, the first wearing weapon 41. A test usually fills the
// bag, calls open() and then taps or sends further bag updates; reading sent() returns the bytes
// since the last read and empties them. The numbers are chosen for the preview: weapon 40 has
// attack 30 against the worn 12, a gain of 18.
class EquipPageTest : public testsupport::HeroViewTest {
protected:
    // The book is created but not opened, so a test can still change the bag or the tutorial step
    // before the page is first drawn.
    void SetUp() override {
        HeroViewTest::SetUp();
        model::login::LoginDataCache::getInstance()->roleID = 5;
        testsupport::role::setGuideStep(35);
        testsupport::role::setBagCount(60);
        // A bag weapon of physical attack 30, the worn one of 12, a gem and a chest.
        row(40, 0, 30);
        row(41, 0, 12);
        // The helmet and the gem below both carry 50 life, so a different preview for the two can
        // only come from their kind.
        row(42, 1, 0)->heroLife = 50;
        row(503, 4, 0)->heroLife = 50;
        row(1004, 5, 0);
        heroes = recruitHeroes(2);
        auto worn = record(1, 0, true, 0);
        (*worn.equipList)[0].id = 41;
        (*worn.equipList)[0].serial.serial = 9;
        // Only the first hero's record is sent, so the second stays without equipment.
        model::hero::HeroDataCache::getInstance()->updateHeroList({{0, worn}});
        book = std::make_shared<HeroBook>();
    }
    // Returns the row that the config now shares, so a caller can still set more fields on it, as
    // SetUp does with heroLife.
    std::shared_ptr<model::config::item::EquipTypeVo> row(int32_t id, int32_t type, int32_t physicalAttack) {
        auto r = std::make_shared<model::config::item::EquipTypeVo>();
        r->id = id;
        r->type = type;
        r->name = "Item" + std::to_string(id);
        r->physicalAttack = physicalAttack;
        config->equipData.put(std::to_string(id), r);
        return r;
    }
    // Updates only the slots named and leaves the rest of the bag as it was. An id of 0 empties a
    // slot. On an open page this also triggers the reaction to new or removed items.
    void fill(const std::map<int32_t, int32_t>& idsBySlot) {
        std::map<int32_t, protocol::item::EquipMessage> list;
        for (auto [slot, id] : idsBySlot) list[slot].id = id;
        model::item::ItemDataCache::getInstance()->updateItemList(list);
    }
    std::shared_ptr<view::item::EquipPage> open() {
        // The hero is chosen before the book opens, so the page has someone to show and compare
        // with.
        book->setSelectedHero(heroes[0]);
        managers::StageManager::uiLayer()->open(book, false);
        book->changeTab(HeroBook::TAB_EQUIP);
        // Drops what opening sent, so tests see only their own requests.
        sent();
        return book->equipPage();
    }
    static int shown(const EquipBagPage& page) {
        int n = 0;
        // The page keeps a view for every slot and detaches those without an item, so a parent
        // means a filled slot.
        for (const auto& v : page.equipItemList()) n += v->parent() ? 1 : 0;
        return n;
    }
    bool detailShows(int32_t id) {
        const auto& win = book->equipDetailWin();
        // The item is tested for null before its id is read, so this is simply false for a window
        // without one.
        return win->stage() && win->equip() && win->equip()->id == id;
    }

    std::vector<std::shared_ptr<model::hero::HeroVo>> heroes;
    std::shared_ptr<HeroBook> book;
};

TEST_F(EquipPageTest, NinePagesOfTwentySlotsAndTheirBackgrounds) {
    // Slot 45 falls on page 45 / 20 = 2 at position 45 - 40 = 5, and the other six on page 0. That
    // makes the 7 of "7/60".
    fill({{0, 40}, {1, 41}, {2, 42}, {3, 503}, {4, 1004}, {5, 40}, {45, 503}});
    auto page = open();
    const auto& pages = page->pages();
    EXPECT_EQ(shown(*pages[0]), 6);
    EXPECT_EQ(shown(*pages[1]), 0);
    EXPECT_EQ(shown(*pages[2]), 1);
    EXPECT_TRUE(pages[2]->equipItemList()[5]->parent());
    EXPECT_EQ(page->pageIndex->text(), "7/60");
    // 60 slots at 20 a page unlock pages 0, 1 and 2.
    for (int p = 0; p < EquipBagPage::BAG_PAGE_MAX; ++p) EXPECT_EQ(pages[static_cast<size_t>(p)]->unlocked(), p < 3) << p;
    // A new bag size redraws the backgrounds: 40 slots unlock pages 0 and 1 only.
    testsupport::role::setBagCount(40);
    for (int p = 0; p < EquipBagPage::BAG_PAGE_MAX; ++p) EXPECT_EQ(pages[static_cast<size_t>(p)]->unlocked(), p < 2) << p;
}

// The loop taps the three slots in turn on the same page, so each preview must also undo the one
// before: the gem, for instance, has to bring the attack back to white.
TEST_F(EquipPageTest, ABagItemPreviewsAgainstTheWornOneAndOpensItsDetail) {
    fill({{0, 40}, {1, 503}, {2, 42}});
    auto page = open();
    const auto& slots = page->pages()[0]->equipItemList();
    // The hero's attack already includes the worn 12. Swapping in 30 therefore shows base - 12 +
    // 30, which is base + 18.
    const int32_t base = heroes[0]->physicalAttack(), life = heroes[0]->heroLife();
    struct Case {
        size_t slot;
        std::string phys, life;
        uint32_t physColour, lifeColour;
    };
    // Weapon 30 against the worn 12: +18 green; a gem shows the plain values; a helmet where none
    // is worn: its life in green.
    const Case cases[] = {{0, std::to_string(base + 18), std::to_string(life), GREEN, WHITE},
                          {1, std::to_string(base), std::to_string(life), WHITE, WHITE},
                          {2, std::to_string(base), std::to_string(life + 50), WHITE, GREEN}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        click(slots[c.slot]);
        EXPECT_EQ(page->txPhyDamage->text(), c.phys);
        EXPECT_EQ(page->txPhyDamage->defaultTextFormat().color, c.physColour);
        EXPECT_EQ(page->txLife->text(), c.life);
        EXPECT_EQ(page->txLife->defaultTextFormat().color, c.lifeColour);
        EXPECT_TRUE(detailShows(slots[c.slot]->equip()->id));
        EXPECT_TRUE(slots[c.slot]->selected());
        // Takes the detail window away, so that it cannot catch the next tap meant for a slot.
        tips()->removeWin();
    }
    EXPECT_FALSE(slots[0]->selected()) << "one highlight at a time";
    // A worn item opens its detail with plain values; an empty worn slot selects nothing.
    click(page->equipSlots[0]);
    EXPECT_TRUE(detailShows(41));
    EXPECT_EQ(page->txPhyDamage->defaultTextFormat().color, WHITE);
    tips()->removeWin();
    click(page->equipSlots[1]);
    EXPECT_FALSE(book->equipDetailWin()->stage());
}

TEST_F(EquipPageTest, BagEventsMoveTheSelectionAndTheDetailWindow) {
    fill({{0, 40}});
    // The page is opened before the next fill, so slot 7 arrives as an event on a visible page,
    // while slot 0 was there from the start and is not selected.
    auto page = open();
    // A new item is selected and shown.
    fill({{7, 40}});
    EXPECT_TRUE(page->pages()[0]->equipItemList()[7]->parent());
    EXPECT_TRUE(detailShows(40));
    // Both items have id 40, so only the slot index tells which one was selected.
    EXPECT_EQ(page->selectedItem()->equip()->index, 7);
    EXPECT_EQ(page->txPhyDamage->text(), std::to_string(heroes[0]->physicalAttack() + 18));
    // Removing one clears the selection and closes the detail window.
    fill({{7, 0}});
    EXPECT_FALSE(page->pages()[0]->equipItemList()[7]->parent());
    EXPECT_EQ(page->selectedItem(), nullptr);
    EXPECT_FALSE(book->equipDetailWin()->stage());
    // The item in slot 0 is still there, so the count is 1 and not 0.
    EXPECT_EQ(page->pageIndex->text(), "1/60");
}

// The same comparison as after a tap, but started by the arrival of an item. Gem and chest are
// selected and shown too, yet leave the hero's values plain.
TEST_F(EquipPageTest, ANewItemIsComparedWithTheWornOneOnlyWhenItIsEquipment) {
    auto page = open();
    const int32_t base = heroes[0]->physicalAttack(), life = heroes[0]->heroLife();
    struct Case {
        const char* name;
        int32_t id;
        std::string phys, life;
        uint32_t physColour, lifeColour;
    };
    const Case cases[] = {
        {"a weapon against the worn one", 40, std::to_string(base + 18), std::to_string(life), GREEN, WHITE},
        {"a helmet where none is worn", 42, std::to_string(base), std::to_string(life + 50), WHITE, GREEN},
        {"a gem of 50 life: plain values", 503, std::to_string(base), std::to_string(life), WHITE, WHITE},
        {"a chest: plain values", 1004, std::to_string(base), std::to_string(life), WHITE, WHITE},
    };
    // Every case uses a fresh slot, so each item arrives as a new one and not as a change to an
    // item already there.
    int32_t slot = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fill({{slot, c.id}});
        EXPECT_TRUE(detailShows(c.id));
        EXPECT_EQ(page->selectedItem()->equip()->index, slot);
        EXPECT_EQ(page->txPhyDamage->text(), c.phys);
        EXPECT_EQ(page->txPhyDamage->defaultTextFormat().color, c.physColour);
        EXPECT_EQ(page->txLife->text(), c.life);
        EXPECT_EQ(page->txLife->defaultTextFormat().color, c.lifeColour);
        tips()->removeWin();
        ++slot;
    }
}

// While another tab is open the page is off the stage, so the change has to be picked up on its
// return.
TEST_F(EquipPageTest, AnItemRefilledWhileThePageIsAwayIsRedrawnWhenItComesBack) {
    fill({{0, 40}});
    auto page = open();
    book->changeTab(HeroBook::TAB_HERO);
    ASSERT_FALSE(page->stage());
    // Built by hand because fill() sets ids only, and here the id stays the same while the level
    // becomes 3.
    std::map<int32_t, protocol::item::EquipMessage> list;
    list[0].id = 40;
    list[0].level = 3;
    model::item::ItemDataCache::getInstance()->updateItemList(list);
    book->changeTab(HeroBook::TAB_EQUIP);
    EXPECT_TRUE(page->pages()[0]->equipItemList()[0]->level->bitmapData()) << "+3 drawn";
}

// Sorting sends its request at once and then ignores taps for a while. Expanding first looks up a
// price row for the current bag size and sends nothing until the question is confirmed.
TEST_F(EquipPageTest, SortCoolsDownAndExpandConfirmsTheRowOfTheBagSize) {
    auto page = open();
    click(page->pbOrder);
    EXPECT_EQ(sent(), gamePacket(125));
    click(page->pbOrder);
    EXPECT_TRUE(sent().empty()) << "500 ms cool-down";
    // Longer than the 500 ms cool-down, so the third tap counts again.
    runFor(600);
    click(page->pbOrder);
    EXPECT_EQ(sent(), gamePacket(125));

    auto price = std::make_shared<model::config::item::BagPriceVo>();
    price->descript = "Twenty more slots?";
    // This is the row that a bag of 40 finds; a bag of 20 has none, so its tap asks nothing.
    config->bagPriceData.put(0, price);
    testsupport::role::setBagCount(20);
    click(page->pbEnlarge);
    EXPECT_FALSE(confirmShown()) << "no row for a bag of 20";
    testsupport::role::setBagCount(40);
    click(page->pbEnlarge);
    ASSERT_TRUE(confirmShown());
    EXPECT_EQ(confirmText(), "Twenty more slots?");
    clickConfirmOK();
    // The request carries the current bag size, 40, and not the size after the purchase.
    EXPECT_EQ(sent(), gamePacket(50, {40}));
}

// Stepping back from the first of two heroes lands on the last, and requests for worn items must
// then name that hero.
TEST_F(EquipPageTest, HeroStepsWrapAndWornRequestsNameTheBooksHero) {
    auto page = open();
    EXPECT_EQ(page->txListNum->text(), "1/2");
    click(page->pbPreChange);
    EXPECT_EQ(book->selectedHero(), heroes[1]);
    EXPECT_EQ(page->txListNum->text(), "2/2");
    EXPECT_EQ(page->equipSlots[0]->equip()->serial.has_value(), false) << "hero 2 wears nothing";
    // The item controller takes the worn item's hero from the book.
    controller::ItemController::getInstance()->strengthEquip(true, 1, 0, false);
    EXPECT_EQ(sent(), gamePacket(127, {1, static_cast<uint8_t>(heroes[1]->id), 1, 0, 0}));
}

// Step 20 puts the page in the tutorial, unlike the 35 of SetUp. Only the controls the tutorial
// can name react, and any other tap is ignored without a request.
TEST_F(EquipPageTest, DuringTheTutorialOnlyItsControlsRespond) {
    testsupport::role::setGuideStep(20);
    fill({{0, 40}, {4, 40}});
    auto page = open();
    EXPECT_EQ(page->getControlsByID(13001), page->pages()[0]->equipItemList()[0]);
    // Slot 3 is empty here, yet its view is returned: the id stands for a place on the page, not
    // for an item.
    EXPECT_EQ(page->getControlsByID(13006), page->pages()[0]->equipItemList()[3]);
    EXPECT_EQ(page->getControlsByID(13002), page->pbChange);
    EXPECT_EQ(page->getControlsByID(13003), nullptr);
    // Slot 4 does hold an item, so the missing selection comes from the tutorial and not from an
    // empty slot.
    click(page->pages()[0]->equipItemList()[4]);
    EXPECT_EQ(page->selectedItem(), nullptr);
    click(page->pages()[0]->equipItemList()[0]);
    EXPECT_NE(page->selectedItem(), nullptr);
    tips()->removeWin();
    // Outside the tutorial this same tap sends the sort request.
    click(page->pbOrder);
    EXPECT_TRUE(sent().empty());
    click(page->pbChange);
    EXPECT_EQ(book->selectedHero(), heroes[1]);
    // Waits longer than the sort button's 500 ms cool-down, so that the refused second tap cannot
    // be put down to a short pause of that kind.
    runFor(600);
    click(page->pbChange);
    EXPECT_EQ(book->selectedHero(), heroes[1]) << "one tap only";
}

TEST_F(EquipPageTest, TheDetailButtonOpensTheInstructionWindowAndItsCloseRemovesIt) {
    auto page = open();
    const auto& win = book->equipInstructionWin();
    click(page->pbDetail);
    ASSERT_TRUE(win->stage());
    // The help text from the pack, each "\n" pair a line of its own.
    const std::string help = win->txContent->text();
    // Searches for a backslash followed by the letter n. The pack stores breaks as these two
    // characters, and none may be left in the text shown.
    EXPECT_EQ(help.find("\\n"), std::string::npos);
    // Four breaks, so the help runs over five lines.
    EXPECT_EQ(std::count(help.begin(), help.end(), '\n'), 4);
    // Finding a word of the help shows that the text was really loaded.
    EXPECT_NE(help.find("熔炼"), std::string::npos);
    click(win->pbClose);
    EXPECT_FALSE(win->stage());
}

}  // namespace
