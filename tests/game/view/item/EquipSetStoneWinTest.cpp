// The inlay page inside an open hero book, tapped through the stage's hit test: pending gems and
// their prices and gains, the inlay request's bytes, taking a set gem out for gold, hammers from
// the detail window, the holes redrawn from bag updates, worn equipment and the tutorial's wiring.
#include "view/item/EquipSetStoneWin.h"

#include <gtest/gtest.h>

#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/hero/HeroDataCache.h"
#include "model/item/ItemDataCache.h"
#include "model/item/StoneCostVo.h"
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

constexpr uint8_t NONE = 0xFF;

std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or("?"); }

struct Slot {
    int32_t id;
    std::array<int32_t, 3> holes{};
};

class EquipSetStoneWinTest : public testsupport::HeroViewTest {
protected:
    void SetUp() override {
        HeroViewTest::SetUp();
        model::login::LoginDataCache::getInstance()->roleID = 5;
        testsupport::role::setGuideStep(35);
        testsupport::role::setBagCount(40);
        testsupport::role::setGoldCoins(100000);
        row(40, 0);
        row(41, 1);
        // Gems: 502 (quality 1) adds 30 life, 507 (quality 2) 20 physical attack.
        row(502, 4, 1)->heroLife = 30;
        row(507, 4, 2)->physicalAttack = 20;
        row(1001, 5);
        row(1002, 5);
        row(1003, 5);
        stoneCost(1, 200);
        stoneCost(2, 500);
        heroes = recruitHeroes(1);
        auto worn = record(1, 0, true, 0);
        (*worn.equipList)[0].id = 40;
        (*worn.equipList)[0].serial.serial = 9;
        (*worn.equipList)[0].hole0 = 1;
        model::hero::HeroDataCache::getInstance()->updateHeroList({{0, worn}});
        book = std::make_shared<HeroBook>();
        // A weapon with holes (open, closed, closed), a helmet with (open, open, gem 507), gems,
        // a lucky stone and both hammers.
        fill({{0, {40, {1, 0, 0}}},
              {1, {41, {1, 1, 507}}},
              {2, {502}},
              {3, {507}},
              {4, {502}},
              {5, {1001}},
              {6, {1002}},
              {7, {1003}}});
    }
    std::shared_ptr<model::config::item::EquipTypeVo> row(int32_t id, int32_t type, int32_t quality = 0) {
        auto r = std::make_shared<model::config::item::EquipTypeVo>();
        r->id = id;
        r->type = type;
        r->quality = quality;
        r->name = "Item" + std::to_string(id);
        r->icon = std::to_string(id);
        config->equipData.put(std::to_string(id), r);
        return r;
    }
    void stoneCost(int32_t quality, int32_t gold) {
        auto r = std::make_shared<model::item::StoneCostVo>();
        r->quality = quality;
        r->goldCost = gold;
        config->stoneCostData.put(static_cast<size_t>(quality), r);
    }
    void fill(const std::map<int32_t, Slot>& slots) {
        std::map<int32_t, protocol::item::EquipMessage> list;
        for (const auto& [slot, s] : slots) {
            list[slot].id = s.id;
            list[slot].hole0 = s.holes[0];
            list[slot].hole1 = s.holes[1];
            list[slot].hole2 = s.holes[2];
        }
        model::item::ItemDataCache::getInstance()->updateItemList(list);
    }
    std::shared_ptr<view::item::EquipSetStoneWin> open() {
        book->setSelectedHero(heroes[0]);
        managers::StageManager::uiLayer()->open(book, false);
        book->changeTab(HeroBook::TAB_INLAY);
        page = book->inlayPage();
        sent();
        return page;
    }
    const std::shared_ptr<view::item::EquipItem>& cell(size_t slot) { return page->pages()[0]->equipItemList()[slot]; }
    // A bag gem or goods item tapped, then its use button in the detail window.
    void use(size_t slot) {
        click(cell(slot));
        const auto& win = book->equipDetailWin();
        ASSERT_TRUE(win->stage());
        click(win->pbUseStone->visible() ? win->pbUseStone : win->pbUseGoods);
        EXPECT_FALSE(win->stage());
    }
    bool holeShown(size_t hole) const { return page->holeViews[hole]->parent() == page.get(); }
    bool shopShown() const { return managers::StageManager::uiLayer()->shopWin()->stage() != nullptr; }
    std::vector<std::string> gains() const {
        std::vector<std::string> out;
        for (const auto& t : page->txAdd) out.push_back(t->text());
        return out;
    }

    std::vector<std::shared_ptr<model::hero::HeroVo>> heroes;
    std::shared_ptr<HeroBook> book;
    std::shared_ptr<view::item::EquipSetStoneWin> page;
};

TEST_F(EquipSetStoneWinTest, OpeningTheBookShowsThePageEmptyUntilEquipmentIsChosen) {
    open();
    EXPECT_EQ(page->equip(), nullptr);
    EXPECT_EQ(page->txEquipName->text(), "");
    EXPECT_EQ(page->txCost->text(), "0");
    for (const auto& t : page->txValue) EXPECT_EQ(t->text(), "0");
    EXPECT_EQ(page->pageIndex->text(), "8/40");
    click(page->pbInlay);
    ASSERT_FALSE(floatTexts().empty());
    EXPECT_EQ(floatTexts().back(), text(InternalLanguageEnum::PLEASE_CHOOSE_EQUIP));
    // A gem without equipment finds no hole; a hammer asks for equipment.
    use(2);
    EXPECT_EQ(floatTexts().back(), text(InternalLanguageEnum::NOT_ENOUGH_HOLE));
    use(6);
    EXPECT_EQ(floatTexts().back(), text(InternalLanguageEnum::PLEASE_CHOOSE_EQUIP));
    EXPECT_TRUE(sent().empty());
}

TEST_F(EquipSetStoneWinTest, OneOpenHoleTakesOneGemAndTheInlaySendsIt) {
    open();
    click(cell(0));
    EXPECT_EQ(page->txEquipName->text(), "Item40");
    EXPECT_TRUE(cell(0)->selected());
    EXPECT_TRUE(page->makeHole1->visible());
    EXPECT_TRUE(page->makeHole2->visible());
    use(2);
    EXPECT_TRUE(holeShown(0));
    EXPECT_EQ(page->holeViews[0]->equip()->id, 502);
    EXPECT_EQ(page->txCost->text(), "200");
    EXPECT_EQ(page->pendingIndices(), (std::array<int32_t, 3>{2, -1, -1}));
    // The same gem is not placed twice; another finds no free open hole.
    use(2);
    use(3);
    ASSERT_FALSE(floatTexts().empty());
    EXPECT_EQ(floatTexts().back(), text(InternalLanguageEnum::NOT_ENOUGH_HOLE));
    EXPECT_EQ(page->txCost->text(), "200");
    EXPECT_TRUE(sent().empty());

    click(page->pbInlay);
    EXPECT_EQ(sent(), gamePacket(128, {0, 0, 2, NONE, NONE}));
    EXPECT_FALSE(holeShown(0)) << "the gem comes back with the bag update";
    EXPECT_EQ(page->txCost->text(), "0");
    fill({{0, {40, {502, 0, 0}}}, {2, {0}}});
    EXPECT_TRUE(holeShown(0));
    EXPECT_EQ(page->holeViews[0]->equip()->id, 502);
    EXPECT_EQ(page->txCost->text(), "0");
    EXPECT_EQ(page->txValue[0]->text(), "30") << "the set gem is in the weapon's life";
    EXPECT_EQ(gains()[0], "");
}

TEST_F(EquipSetStoneWinTest, PendingGainsAddUpAndATapTakesOneBack) {
    open();
    click(cell(1));  // the helmet: holes 0 and 1 open, 507 set in hole 2
    EXPECT_TRUE(holeShown(2));
    EXPECT_FALSE(page->makeHole1->visible());
    EXPECT_FALSE(page->makeHole2->visible());
    EXPECT_EQ(page->txValue[2]->text(), "20");
    use(2);
    use(3);
    EXPECT_EQ(gains(), (std::vector<std::string>{"+30", "", "+20", "", "", ""}));
    EXPECT_EQ(page->txCost->text(), "700");
    click(page->holeViews[0]);
    EXPECT_EQ(gains(), (std::vector<std::string>{"", "", "+20", "", "", ""}));
    EXPECT_EQ(page->txCost->text(), "500");
    EXPECT_FALSE(confirmShown());
    click(page->pbInlay);
    EXPECT_EQ(sent(), gamePacket(128, {0, 1, NONE, 3, NONE}));
}

TEST_F(EquipSetStoneWinTest, TakingOutASetGemCostsItsQualitysGold) {
    open();
    click(cell(1));
    struct Case {
        int32_t gold;
        bool asks;
    };
    for (const Case& c : {Case{500, true}, Case{499, false}}) {
        SCOPED_TRACE(c.gold);
        testsupport::role::setGoldCoins(c.gold);
        click(page->holeViews[2]);
        ASSERT_TRUE(confirmShown());
        EXPECT_EQ(confirmText(), c.asks ? "花费500金币取下宝石" : text(InternalLanguageEnum::NOT_ENOUGH_MONEY));
        clickConfirmOK();
        // Short of gold the shop opens and asks only for the claimable VIP gift level.
        EXPECT_EQ(sent(), c.asks ? gamePacket(129, {0, 1, 2, NONE}) : gamePacket(143));
        EXPECT_EQ(shopShown(), !c.asks);
    }
}

TEST_F(EquipSetStoneWinTest, HammersOpenTheirHoleThroughTheDetailWindow) {
    open();
    click(cell(0));
    use(6);  // silver hammer in slot 6: hole 1
    EXPECT_EQ(sent(), gamePacket(129, {0, 0, 1, 6}));
    fill({{0, {40, {1, 1, 0}}}, {6, {0}}});
    EXPECT_FALSE(page->makeHole1->visible());
    EXPECT_TRUE(page->makeHole2->visible());
    // A marker tap does nothing; the gold hammer opens hole 2; a lucky stone is no hammer.
    click(page->makeHole2);
    EXPECT_TRUE(sent().empty());
    use(7);
    EXPECT_EQ(sent(), gamePacket(129, {0, 0, 2, 7}));
    use(5);
    EXPECT_TRUE(sent().empty());
    fill({{0, {40, {1, 1, 1}}}, {7, {0}}});
    EXPECT_FALSE(page->makeHole2->visible());
}

TEST_F(EquipSetStoneWinTest, PendingGemsFollowTheirHolesAndBagSlots) {
    open();
    click(cell(1));
    use(2);
    use(3);
    // A bag update that keeps both gems and holes keeps them pending.
    fill({{9, {1001}}});
    EXPECT_EQ(page->pendingIndices(), (std::array<int32_t, 3>{2, 3, -1}));
    // The gem in slot 2 is gone: its hole drops it.
    fill({{2, {0}}});
    EXPECT_EQ(page->pendingIndices(), (std::array<int32_t, 3>{-1, 3, -1}));
    EXPECT_FALSE(holeShown(0));
    EXPECT_EQ(page->txCost->text(), "500");
    // Another piece of equipment drops every pending gem.
    click(cell(0));
    EXPECT_EQ(page->txCost->text(), "0");
    EXPECT_EQ(gains(), std::vector<std::string>(6, ""));
    click(page->pbInlay);
    EXPECT_EQ(sent(), gamePacket(128, {0, 0, NONE, NONE, NONE}));
}

TEST_F(EquipSetStoneWinTest, WornEquipmentGoesWithItsSlotAndTheBooksHero) {
    open();
    const auto worn = heroes[0]->equipList[0];
    ASSERT_EQ(worn->index, -1);
    page->setEquip(worn);
    use(2);
    click(page->pbInlay);
    EXPECT_EQ(sent(), gamePacket(128, {1, static_cast<uint8_t>(heroes[0]->id), 0, 2, NONE, NONE}));
}

TEST_F(EquipSetStoneWinTest, DuringTheTutorialOnlyTheGuidedCellsRespond) {
    testsupport::role::setGuideStep(20);
    book = std::make_shared<HeroBook>();
    open();
    click(cell(1));
    EXPECT_EQ(page->equip(), nullptr) << "an unguided cell does not react";
    EXPECT_EQ(page->getControlsByID(18003), cell(0));
    click(cell(0));
    EXPECT_EQ(page->equip()->id, 40);
    EXPECT_EQ(page->getControlsByID(18001), cell(6));
    page->setEquip(nullptr);
    click(cell(0));
    EXPECT_EQ(page->equip(), nullptr) << "unwired once the tutorial moves on to the gem";
    EXPECT_EQ(page->getControlsByID(18002), page->pbInlay);
    EXPECT_EQ(page->getControlsByID(1), nullptr);
    // A tap on a set gem does nothing before the tutorial is over.
    page->setEquip(page->pages()[0]->equipItemList()[1]->equip());
    click(page->holeViews[2]);
    EXPECT_FALSE(confirmShown());
}

}  // namespace
