// The strengthening page inside an open hero book, tapped through the stage's hit test: chance and
// costs of the chosen item, the lucky-stone slots, the checks of both buttons before the request
// goes out, the cool-down count-down and its clearing, the bag, and the tutorial's wiring.
#include "view/item/EquipStrengthenWin.h"

#include <gtest/gtest.h>

#include "com/mirastel/utils/DateTool.h"
#include "enum/InternalLanguageEnum.h"
#include "enum/ResourceEnum.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/global/ServerTimeData.h"
#include "model/hero/HeroDataCache.h"
#include "model/item/ItemDataCache.h"
#include "model/login/LoginDataCache.h"
#include "support/HeroViewFixture.h"
#include "support/RoleState.h"
#include "view/hero/HeroBook.h"
#include "view/item/EquipDetailWin.h"
#include "view/layers/UILayer.h"
#include "view/shop/ShopWin.h"

namespace {

using enums::InternalLanguageEnum;
using testsupport::Bytes;
using testsupport::gamePacket;
using view::hero::HeroBook;

// The chance text turns green only when it shows 100, and the time text is green up to 3600
// seconds of cool-down and red above that.
constexpr uint32_t GREEN = 0x00FF00, RED = 0xFF0000;
constexpr uint32_t NOW = 1000000;

std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or("?"); }

class EquipStrengthenWinTest : public testsupport::HeroViewTest {
protected:
    void SetUp() override {
        // The base fixture goes first, since the rows below are put into its config and the heroes
        // come from its helper.
        HeroViewTest::SetUp();
        model::login::LoginDataCache::getInstance()->roleID = 5;
        // At step 35 the bag and every button react. The tutorial test goes back to 20, where most
        // of them are silent.
        testsupport::role::setGuideStep(35);
        testsupport::role::setBagCount(40);
        testsupport::role::setLevel(10);
        testsupport::role::setGoldCoins(100000);
        testsupport::role::setDiamond(1000);
        model::global::ServerTimeData::updateServerTime(NOW);
        // Zero lies before the server time, so a test starts without cool-down unless it calls
        // setCoolDown().
        testsupport::role::setLastStrengthTime(0);
        // A weapon of physical attack 25 and magic attack 12 (blue), a helmet of life 50 alone,
        // the worn weapon and a gem.
        auto weapon = row(40, 0);
        // The gains expected below fit a tenth of the value with the fraction dropped: 25 gives
        // +2, 12 gives +1 and the helmet's 50 gives +5.
        weapon->physicalAttack = 25;
        weapon->magicAttack = 12;
        weapon->quality = 2;
        // This level is only the one shown as "Lv7". The strengthening level that picks the cost
        // row is the level in the bag's EquipMessage.
        weapon->level = 7;
        row(41, 0)->physicalAttack = 12;
        row(42, 1)->heroLife = 50;
        row(503, 4)->heroLife = 50;
        // Level 0 costs 300 gold and level 4 costs 304; chance, diamonds and seconds are the same
        // in each row. Level 5 has no row, which is what the top-level tests rely on.
        for (int level = 0; level < 5; ++level) strengthRow(level, 85, 300 + level, 20, 90);
        heroes = recruitHeroes(1);
        auto worn = record(1, 0, true, 0);
        (*worn.equipList)[0].id = 41;
        (*worn.equipList)[0].serial.serial = 9;
        // The heroes vector was filled before this update, and the worn-item test reads the weapon
        // through heroes[0], so the update has to reach those same hero objects.
        model::hero::HeroDataCache::getInstance()->updateHeroList({{0, worn}});
        book = std::make_shared<HeroBook>();
        fill({{0, 40}, {1, 42}, {2, 503}});
    }
    // The row is shared with the config, so attributes that a caller sets on the returned pointer
    // still count after the row is registered.
    std::shared_ptr<model::config::item::EquipTypeVo> row(int32_t id, int32_t type) {
        auto r = std::make_shared<model::config::item::EquipTypeVo>();
        r->id = id;
        r->type = type;
        r->name = "Item" + std::to_string(id);
        r->icon = std::to_string(id);
        config->equipData.put(std::to_string(id), r);
        return r;
    }
    // Tests call this again for a level that already has a row to change its numbers. Only the
    // blue price is filled in, which is the one the weapon of quality 2 pays.
    std::shared_ptr<model::config::item::EquipStrengthenVo> strengthRow(int level, int chance, int blueGold, int diamonds,
                                                                       int seconds) {
        auto r = std::make_shared<model::config::item::EquipStrengthenVo>();
        r->level = level;
        r->goldProbability = chance;
        r->blue = blueGold;
        r->diamondCost = diamonds;
        r->timeCost = seconds;
        config->itemStrengthData.put(static_cast<size_t>(level), r);
        return r;
    }
    // Only the slots named here change and the others keep their items. Strengthening levels stay
    // at the message's default, so tests that need a level build the list themselves.
    void fill(const std::map<int32_t, int32_t>& idsBySlot) {
        std::map<int32_t, protocol::item::EquipMessage> list;
        for (auto [slot, id] : idsBySlot) list[slot].id = id;
        model::item::ItemDataCache::getInstance()->updateItemList(list);
    }
    std::shared_ptr<view::item::EquipStrengthenWin> open() {
        book->setSelectedHero(heroes[0]);
        managers::StageManager::uiLayer()->open(book, false);
        book->changeTab(HeroBook::TAB_STRENGTH);
        // Reading sent() also empties it, so packets caused by opening the book don't show up in a
        // test's own checks.
        sent();
        return book->strengthPage();
    }
    // The page opened on bag slot 0 (the weapon), chosen by a tap.
    std::shared_ptr<view::item::EquipStrengthenWin> openOnWeapon() {
        auto page = open();
        click(page->pages()[0]->equipItemList()[0]);
        return page;
    }
    // The stored time is the moment the cool-down ends, counted from the current server second
    // because runFor() moves the clock on. Setting the same item again makes the page read the new
    // time.
    void setCoolDown(int32_t seconds, view::item::EquipStrengthenWin& page) {
        testsupport::role::setLastStrengthTime(model::global::ServerTimeData::currentSeverSeconds() + seconds);
        page.setEquip(page.equip());
    }
    bool shopShown() const { return managers::StageManager::uiLayer()->shopWin()->stage() != nullptr; }

    std::vector<std::shared_ptr<model::hero::HeroVo>> heroes;
    std::shared_ptr<HeroBook> book;
};

TEST_F(EquipStrengthenWinTest, OpeningTheBookEmptiesThePageUntilAnItemIsChosen) {
    auto page = open();
    EXPECT_EQ(page->equip(), nullptr);
    EXPECT_EQ(page->txEquipName->text(), "");
    EXPECT_EQ(page->txPercent->text(), "");
    // SetUp filled three of the 40 bag slots; the count doesn't depend on a chosen item.
    EXPECT_EQ(page->pageIndex->text(), "3/40");
    click(page->pbGold);
    ASSERT_FALSE(floatTexts().empty());
    EXPECT_EQ(floatTexts().back(), text(InternalLanguageEnum::PLEASE_CHOOSE_EQUIP));
    EXPECT_TRUE(sent().empty());

    click(page->pages()[0]->equipItemList()[0]);
    EXPECT_EQ(page->txEquipName->text(), "Item40");
    EXPECT_EQ(page->txLevel->text(), "Lv7");
    EXPECT_EQ(page->txGold->text(), "300");
    EXPECT_EQ(page->txDiamond->text(), "20");
    // Without a cool-down the time field shows what the next strengthening will cost in time, the
    // 90 seconds of the row, and not a count-down.
    EXPECT_EQ(page->txTime->text(), com::mirastel::utils::DateTool::secondToString(90));
    EXPECT_EQ(page->txTime->defaultTextFormat().color, GREEN);

    // The book empties the page again each time it opens.
    managers::StageManager::uiLayer()->close(book, false);
    managers::StageManager::uiLayer()->open(book, false);
    EXPECT_EQ(page->equip(), nullptr);
}

TEST_F(EquipStrengthenWinTest, LuckyStonesRaiseTheChanceUpToAHundred) {
    struct Case {
        int chance, stones;
        std::string shown;
        uint32_t colour;
    };
    // Each stone adds 5 and the sum is capped: 85 + 15 is exactly 100, 84 + 15 stays red at 99,
    // and 95 + 15 would be 110 but shows 100.
    const Case cases[] = {{85, 3, "100", GREEN}, {84, 3, "99", RED}, {95, 3, "100", GREEN}, {85, 0, "85", RED}, {90, 2, "100", GREEN}};
    for (const Case& c : cases) {
        // Chance and stones are packed into one number for the trace, so 85 with 3 stones reads
        // 853.
        SCOPED_TRACE(c.chance * 10 + c.stones);
        strengthRow(0, c.chance, 300, 20, 90);
        auto page = openOnWeapon();
        for (auto i = 0; i < c.stones; ++i) click(page->stoneSlots[static_cast<size_t>(i)]);
        EXPECT_EQ(page->luckyStones(), c.stones);
        EXPECT_EQ(page->txPercent->text(), c.shown);
        EXPECT_EQ(page->txPercent->defaultTextFormat().color, c.colour);
        // Switching them off again.
        for (auto i = 0; i < c.stones; ++i) click(page->stoneSlots[static_cast<size_t>(i)]);
        // The page keeps its stones from one case to the next, so each case has to end at zero for
        // the next count to be right.
        EXPECT_EQ(page->luckyStones(), 0);
    }
}

TEST_F(EquipStrengthenWinTest, AttributeRowsShowStrengthenedValuesAndTheirGain) {
    auto page = openOnWeapon();
    // Two attributes: 25 gains 2, 12 gains 1; the third row is hidden.
    EXPECT_TRUE(page->txAttributeType[0]->visible());
    EXPECT_EQ(page->txAttributeAdd[0]->text(), "+2");
    // At strengthening level 0 the value shown is the plain one from the item's row.
    EXPECT_EQ(page->txAttributeValue[0]->text(), "25");
    EXPECT_EQ(page->txAttributeAdd[1]->text(), "+1");
    EXPECT_FALSE(page->txAttributeType[2]->visible());
    // The helmet has one attribute: the second row is hidden now too.
    click(page->pages()[0]->equipItemList()[1]);
    EXPECT_EQ(page->txEquipName->text(), "Item42");
    EXPECT_TRUE(page->txAttributeValue[0]->visible());
    EXPECT_EQ(page->txAttributeAdd[0]->text(), "+5");
    // Type, value and gain are separate text fields, so all three have to be hidden, including the
    // second row that the weapon had just used.
    for (size_t i : {1u, 2u}) {
        EXPECT_FALSE(page->txAttributeType[i]->visible()) << i;
        EXPECT_FALSE(page->txAttributeValue[i]->visible()) << i;
        EXPECT_FALSE(page->txAttributeAdd[i]->visible()) << i;
    }
}

TEST_F(EquipStrengthenWinTest, GoldButtonChecksInOrderThenSendsTheBagSlot) {
    struct Case {
        const char* what;
        // Each refusing case fails one condition and meets the others, so the tip tells which
        // check stopped the request. The king level has to reach the item's next level: from 0
        // that is 1, so 1 passes and 0 does not.
        int32_t coolDown, kingLevel, gold;
        int32_t refusal;  // text of the float tip, or 0
        // For a bag item the bytes are 0, the bag slot, the number of lucky stones, and 1 for
        // diamonds or 0 for gold.
        Bytes body;       // the request body, empty when nothing goes
    };
    // The weapon is at strengthening level 0 and costs 300 gold.
    const Case cases[] = {
        {"an hour of cool-down still allows", 3600, 10, 100000, 0, {0, 0, 0, 0}},
        {"one second more refuses", 3601, 10, 100000, InternalLanguageEnum::STRENGTH_TIME_UP, {}},
        {"king level at the next level allows", 0, 1, 100000, 0, {0, 0, 0, 0}},
        {"king level below it refuses", 0, 0, 100000, InternalLanguageEnum::STRENGTH_NEED_MORE_LEVEL, {}},
        {"gold one above the cost pays", 0, 10, 301, 0, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        testsupport::role::setLevel(c.kingLevel);
        testsupport::role::setGoldCoins(c.gold);
        auto page = openOnWeapon();
        // The cool-down comes after the weapon is chosen, because the helper refreshes whichever
        // item the page holds.
        setCoolDown(c.coolDown, *page);
        // Tips pile up over the cases, so each case compares with the count just before its tap.
        const size_t tipsBefore = floatTexts().size();
        click(page->pbGold);
        if (c.refusal) {
            ASSERT_EQ(floatTexts().size(), tipsBefore + 1);
            EXPECT_EQ(floatTexts().back(), text(c.refusal));
            EXPECT_TRUE(sent().empty());
        } else {
            EXPECT_EQ(floatTexts().size(), tipsBefore);
            EXPECT_EQ(sent(), gamePacket(127, c.body));
        }
        // The question about paying with diamonds belongs to a lack of gold, and every case here
        // has more than 300.
        EXPECT_FALSE(confirmShown());
    }
}

// The weapon costs 300 gold or 20 diamonds; an amount equal to the cost is too little.
TEST_F(EquipStrengthenWinTest, ShortGoldOffersDiamondsAndShortDiamondsLeadToTheShop) {
    struct Case {
        int32_t gold, diamonds;
        bool shop;
    };
    // With 300 gold against a price of 300 the gold is already short. After OK, 21 diamonds exceed
    // the 20 needed and the request goes out, while exactly 20 leads to the shop.
    for (const Case& c : {Case{300, 21, false}, Case{300, 20, true}, Case{299, 20, true}}) {
        SCOPED_TRACE(std::to_string(c.gold) + " gold, " + std::to_string(c.diamonds) + " diamonds");
        testsupport::role::setGoldCoins(c.gold);
        testsupport::role::setDiamond(c.diamonds);
        auto page = openOnWeapon();
        // A tap toggles a stone, so tapping again in the second case would switch it off. Any slot
        // will do, as the request carries only the number of stones.
        if (page->luckyStones() == 0) click(page->stoneSlots[1]);  // the page keeps it on afterwards
        click(page->pbGold);
        ASSERT_TRUE(confirmShown());
        EXPECT_EQ(confirmText(), text(InternalLanguageEnum::NOT_ENOUGH_MONEY));
        // Nothing goes out while the question is open; the request or the shop follows only from
        // OK.
        EXPECT_TRUE(sent().empty());
        clickConfirmOK();
        if (c.shop) {
            EXPECT_EQ(sent(), gamePacket(143)) << "only the shop's query of the claimable VIP gift level";
            EXPECT_TRUE(shopShown());
            // A shop left open would make the next case's shopShown() true without its own tap
            // having opened it.
            managers::StageManager::uiLayer()->close(managers::StageManager::uiLayer()->shopWin(), false);
        } else {
            // The request goes with one stone and diamonds.
            EXPECT_EQ(sent(), gamePacket(127, {0, 0, 1, 1}));
            EXPECT_FALSE(shopShown());
        }
    }
}

TEST_F(EquipStrengthenWinTest, DiamondButtonSendsOrOpensTheShop) {
    auto page = openOnWeapon();
    // One diamond more than the cost of 20 is the smallest amount that pays.
    testsupport::role::setDiamond(21);
    click(page->pbDiamond);
    EXPECT_EQ(sent(), gamePacket(127, {0, 0, 0, 1}));
    testsupport::role::setDiamond(20);
    click(page->pbDiamond);
    EXPECT_EQ(sent(), gamePacket(143)) << "only the shop's query of the claimable VIP gift level";
    // Unlike the gold button, this one goes straight to the shop, with neither a question nor a
    // tip.
    EXPECT_FALSE(confirmShown());
    EXPECT_TRUE(floatTexts().empty());
    EXPECT_TRUE(shopShown());
}

TEST_F(EquipStrengthenWinTest, WornItemsGoWithTheirSlotAndTheBooksHero) {
    auto page = open();
    const auto worn = heroes[0]->equipList[0];
    // Index -1 marks an item that is not in the bag; the request then names the hero and the
    // equipment slot instead of a bag slot.
    ASSERT_EQ(worn->index, -1);
    // The page's bag cells hold no worn items, so the weapon is handed to the page directly.
    page->setEquip(worn);
    for (size_t i = 0; i < 3; ++i) click(page->stoneSlots[i]);
    click(page->pbGold);
    // A worn item's body is one byte longer: 1, the hero's id, the equipment slot 0, three stones,
    // and 0 for gold.
    EXPECT_EQ(sent(), gamePacket(127, {1, static_cast<uint8_t>(heroes[0]->id), 0, 3, 0}));
}

TEST_F(EquipStrengthenWinTest, AtTheTopLevelNothingIsOffered) {
    // The list is built by hand because fill() sets only ids, and this test needs a strengthening
    // level.
    std::map<int32_t, protocol::item::EquipMessage> list;
    list[0].id = 40;
    list[0].level = 5;  // rows exist for levels 0 to 4
    model::item::ItemDataCache::getInstance()->updateItemList(list);
    auto page = openOnWeapon();
    // The item is still chosen and named; only the fields that come from the missing row stay
    // empty.
    EXPECT_EQ(page->txEquipName->text(), "Item40");
    EXPECT_EQ(page->txPercent->text(), "");
    EXPECT_EQ(page->txGold->text(), "");
    EXPECT_EQ(page->txDiamond->text(), "");
    EXPECT_FALSE(page->pbGold->enabled());
    EXPECT_FALSE(page->pbDiamond->enabled());
    // SetUp gave plenty of gold and diamonds, so the silence comes from the disabled buttons and
    // not from a price check.
    click(page->pbGold);
    click(page->pbDiamond);
    EXPECT_TRUE(sent().empty());
    EXPECT_FALSE(shopShown());
    // Back on a lower item both buttons work again.
    click(page->pages()[0]->equipItemList()[1]);
    // The helmet is at strengthening level 0, which has a row, so choosing it must undo the
    // disabling.
    EXPECT_TRUE(page->pbGold->enabled());
    EXPECT_TRUE(page->pbDiamond->enabled());
}

// The book empties the page when it opens again: both buttons, switched off for the top-level
// item, ask for an item; the top-level item chosen again switches them off again.
TEST_F(EquipStrengthenWinTest, AnEmptiedPageAsksForAnItemAfterATopLevelItem) {
    std::map<int32_t, protocol::item::EquipMessage> list;
    list[0].id = 40;
    list[0].level = 5;  // no row
    model::item::ItemDataCache::getInstance()->updateItemList(list);
    using Button = std::shared_ptr<view::utils::BitmapButton> view::item::EquipStrengthenWin::*;
    // A pointer to member lets the same steps run once for each button, picking it from the page
    // by (*page).*button.
    for (Button button : {&view::item::EquipStrengthenWin::pbGold, &view::item::EquipStrengthenWin::pbDiamond}) {
        SCOPED_TRACE(button == &view::item::EquipStrengthenWin::pbGold ? "gold" : "diamond");
        auto page = openOnWeapon();
        // This makes sure the buttons really start switched off; otherwise finding them on after
        // the reopening would prove nothing.
        ASSERT_FALSE(page->pbGold->enabled());
        managers::StageManager::uiLayer()->close(book, false);
        managers::StageManager::uiLayer()->open(book, false);
        // The strengthening tab is chosen again after reopening, so that the tap below can hit its
        // buttons.
        book->changeTab(HeroBook::TAB_STRENGTH);
        ASSERT_EQ(page->equip(), nullptr);
        EXPECT_TRUE(page->pbGold->enabled());
        EXPECT_TRUE(page->pbDiamond->enabled());
        const size_t tipsBefore = floatTexts().size();
        click((*page).*button);
        ASSERT_EQ(floatTexts().size(), tipsBefore + 1);
        EXPECT_EQ(floatTexts().back(), text(InternalLanguageEnum::PLEASE_CHOOSE_EQUIP));
        EXPECT_TRUE(sent().empty());
        EXPECT_FALSE(shopShown());

        click(page->pages()[0]->equipItemList()[0]);
        EXPECT_FALSE(page->pbGold->enabled());
        EXPECT_FALSE(page->pbDiamond->enabled());
        // Closing here lets the next round start from a closed book, as the first one did.
        managers::StageManager::uiLayer()->close(book, false);
    }
}

// The price is the seconds divided by 60 and rounded up: 61 seconds cost 2 diamonds, while 60
// seconds and a single second cost 1 each.
TEST_F(EquipStrengthenWinTest, ClearingAsksOneDiamondPerStartedMinute) {
    auto page = openOnWeapon();
    struct Case {
        int32_t seconds, diamonds;
    };
    for (const Case& c : {Case{61, 2}, Case{60, 1}, Case{1, 1}}) {
        SCOPED_TRACE(c.seconds);
        setCoolDown(c.seconds, *page);
        click(page->pbClear);
        ASSERT_TRUE(confirmShown());
        EXPECT_EQ(confirmText(), "花费" + std::to_string(c.diamonds) + "钻石清除冷却时间");
        clickConfirmOK();
        // The clearing request has no body, so the price appears only in the question and is not
        // sent along.
        EXPECT_EQ(sent(), gamePacket(126));
        // The time cost shows at once; the server's answer brings the true cool-down.
        EXPECT_EQ(page->txTime->text(), com::mirastel::utils::DateTool::secondToString(90));
    }
    // With no time left there is nothing to pay for, so the button answers with a tip instead of
    // the question.
    setCoolDown(0, *page);
    click(page->pbClear);
    EXPECT_FALSE(confirmShown());
    ASSERT_FALSE(floatTexts().empty());
    EXPECT_EQ(floatTexts().back(), text(InternalLanguageEnum::YOU_NEED_NOT_CLEAR));
    EXPECT_TRUE(sent().empty());
}

TEST_F(EquipStrengthenWinTest, TheCoolDownCountsDownRedAboveAnHour) {
    auto page = openOnWeapon();
    setCoolDown(3602, *page);
    // The starting text is kept for comparison, to show that the display stands still until the
    // first full second has passed.
    const std::string before = page->txTime->text();
    runFor(900);
    EXPECT_EQ(page->txTime->text(), before) << "the first tick comes after a second";
    runFor(200);
    // After 1100 ms there has been one tick: 3602 has become 3601, still above the hour and so
    // red. The count-down uses another format than the plain time cost.
    EXPECT_EQ(page->txTime->text(), com::mirastel::utils::DateTool::secondToDateString(3601));
    EXPECT_EQ(page->txTime->defaultTextFormat().color, RED);
    runFor(1000);
    // At 2100 ms the second tick reaches 3600. The limit itself is green, matching the gold
    // button, which still allows a cool-down of 3600.
    EXPECT_EQ(page->txTime->text(), com::mirastel::utils::DateTool::secondToDateString(3600));
    EXPECT_EQ(page->txTime->defaultTextFormat().color, GREEN);

    setCoolDown(2, *page);
    // Ticks fall at 1, 2 and 3 seconds and take the count from 2 through 1 and 0 to -1, where it
    // stops.
    runFor(3100);
    EXPECT_EQ(page->txTime->text(), "已过期");
    EXPECT_EQ(page->remaining(), -1) << "three ticks for two seconds";
    runFor(3000);
    EXPECT_EQ(page->txTime->text(), "已过期") << "until the next refresh";
    EXPECT_EQ(page->remaining(), -1) << "no tick after the last";
    // Setting the same item again is the refresh: the cool-down has run out, so the time cost of
    // 90 seconds comes back.
    page->setEquip(page->equip());
    EXPECT_EQ(page->txTime->text(), com::mirastel::utils::DateTool::secondToString(90));
}

TEST_F(EquipStrengthenWinTest, ATappedGemOpensItsDetailAndTheItemStays) {
    auto page = openOnWeapon();
    const auto& cells = page->pages()[0]->equipItemList();
    // Slot 2 holds the gem. Its tap moves the highlight and opens the detail window, but the page
    // goes on working with the weapon.
    click(cells[2]);
    EXPECT_TRUE(cells[2]->selected());
    EXPECT_FALSE(cells[0]->selected());
    const auto& win = book->equipDetailWin();
    EXPECT_TRUE(win->stage());
    ASSERT_TRUE(win->equip());
    EXPECT_EQ(win->equip()->id, 503);
    EXPECT_EQ(page->equip()->id, 40);
    EXPECT_EQ(page->txEquipName->text(), "Item40");
}

TEST_F(EquipStrengthenWinTest, BagEventsRedrawThePage) {
    auto page = openOnWeapon();
    // Slot 5 is added to the three filled slots, so the count becomes 4 and the weapon stays
    // chosen.
    fill({{5, 42}});
    EXPECT_EQ(page->pageIndex->text(), "4/40");
    EXPECT_TRUE(page->pages()[0]->equipItemList()[5]->parent());
    // The weapon refilled in place at level 1 shows the next row.
    strengthRow(1, 70, 500, 30, 120);
    std::map<int32_t, protocol::item::EquipMessage> list;
    list[0].id = 40;
    list[0].level = 1;
    model::item::ItemDataCache::getInstance()->updateItemList(list);
    // No cell was tapped again: the update of the bag alone makes the page read the level 1 row
    // for the item it already shows.
    EXPECT_EQ(page->txGold->text(), "500");
    EXPECT_EQ(page->txPercent->text(), "70");
}

TEST_F(EquipStrengthenWinTest, DuringTheTutorialOnlyTheGoldButtonAndTheStonesRespond) {
    // The step is set before the book opens, so that the page is opened with the tutorial still
    // running.
    testsupport::role::setGuideStep(20);
    auto page = open();
    EXPECT_EQ(page->getControlsByID(17001), page->pbGold);
    EXPECT_EQ(page->getControlsByID(17002), nullptr);
    // Bag cells don't react at this step, so the weapon, first in the bag, is set from code.
    page->setEquip(model::item::ItemDataCache::getInstance()->allEquips().front());
    click(page->pages()[0]->equipItemList()[1]);
    EXPECT_EQ(page->equip()->id, 40) << "the bag does not react";
    // SetUp gave 1000 diamonds, so only the tutorial can be what keeps this tap silent.
    click(page->pbDiamond);
    EXPECT_TRUE(sent().empty());
    // Outside the tutorial 100 seconds would bring up the question for 2 diamonds; here the button
    // has to stay silent.
    setCoolDown(100, *page);
    click(page->pbClear);
    EXPECT_FALSE(confirmShown());
    setCoolDown(0, *page);
    click(page->stoneSlots[0]);
    EXPECT_EQ(page->luckyStones(), 1);
    click(page->pbGold);
    EXPECT_EQ(sent(), gamePacket(127, {0, 0, 1, 0}));
}

}  // namespace

// Both buttons say 强化; the resource each spends is drawn on it, and a tap on that picture still
// reaches the button under it.
TEST_F(EquipStrengthenWinTest, EachButtonShowsTheResourceItSpends) {
    auto page = openOnWeapon();
    // The result is null when the button has no child of that name or the child isn't a bitmap.
    auto mark = [](const std::shared_ptr<view::utils::BitmapButton>& button) {
        auto icon = std::dynamic_pointer_cast<rt::Bitmap>(button->getChildByName("costIcon"));
        return icon ? icon->bitmapData() : nullptr;
    };
    // Both pictures must exist before they are compared, or a missing one could equal a resource
    // icon that is missing too.
    ASSERT_TRUE(mark(page->pbGold) && mark(page->pbDiamond));
    EXPECT_EQ(mark(page->pbGold), enums::ResourceEnum::getResourceIcon(enums::ResourceEnum::GOLDCOIN));
    EXPECT_EQ(mark(page->pbDiamond), enums::ResourceEnum::getResourceIcon(enums::ResourceEnum::DIAMOND));

    testsupport::role::setDiamond(21);
    // Bounds against a null target are in stage coordinates, which is what clickAt() needs further
    // down.
    const rt::Rect at = page->pbDiamond->getChildByName("costIcon")->getBounds(nullptr);
    // The overlap equals the picture's own rectangle only if the picture lies wholly inside the
    // button.
    EXPECT_TRUE(at.intersection(page->pbDiamond->getBounds(nullptr)) == at) << "the picture lies on its button";
    clickAt(at.x + at.width / 2, at.y + at.height / 2);
    EXPECT_EQ(sent(), gamePacket(127, {0, 0, 0, 1}));
}
