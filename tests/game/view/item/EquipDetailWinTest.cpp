// The item detail window over an open hero book, tapped through the stage's hit test: which
// buttons each kind of item gets where it lies, put on and take off with their request bytes and
// the redraw that follows, selling after the confirmation, the set area against the pieces the
// selected hero wears, and the reports that using goods sends.
#include "view/item/EquipDetailWin.h"

#include <gtest/gtest.h>

#include <ostream>

#include "managers/StageManager.h"
#include "model/config/activity/GiftPackageVo.h"
#include "model/hero/HeroDataCache.h"
#include "model/item/ItemDataCache.h"
#include "model/item/ItemEvent.h"
#include "model/login/LoginDataCache.h"
#include "platform/services/AnalyticsStandIn.h"
#include "platform/services/Services.h"
#include "support/HeroViewFixture.h"
#include "support/RoleState.h"
#include "view/hero/HeroBook.h"
#include "view/item/EquipPage.h"
#include "view/item/EquipSetStoneWin.h"
#include "view/item/StoneEffect.h"
#include "view/layers/UILayer.h"

namespace rt::services {
// Readable reports in failure messages.
void PrintTo(const Call& call, std::ostream* os) {
    *os << call.name << "(";
    // The separator goes before each argument but the first, as in itemUsed(Goods1002, 1).
    for (size_t i = 0; i < call.args.size(); ++i) *os << (i ? ", " : "") << call.args[i];
    *os << ")";
}
}  // namespace rt::services

namespace {

using testsupport::Bytes;
using testsupport::gamePacket;
using view::hero::HeroBook;

// Each test starts with the hero book open on its equipment tab, one hero wearing two set pieces,
// and five bag items. Tests act by tapping buttons or by feeding the caches the data a server
// reply would bring, then check the window and the bytes from sent(). Reading sent() also empties
// it, so each check sees only what went out since the last one.
class EquipDetailWinTest : public testsupport::HeroViewTest {
protected:
    // The order matters: item rows go into the config before the bag and hero updates refer to
    // them, and the caches are filled before the book opens and draws them.
    void SetUp() override {
        HeroViewTest::SetUp();
        model::login::LoginDataCache::getInstance()->roleID = 5;
        testsupport::role::setGuideStep(35);
        testsupport::role::setBagCount(40);
        // Type 4 is the gem, type 5 the hammer and the chest, type 7 the gift pack. The armour in
        // the bag is equipment 3, which comes from the base fixture.
        for (auto [id, type] : {std::pair{503, 4}, std::pair{1002, 5}, std::pair{1004, 5}, std::pair{1301, 7}}) {
            auto r = std::make_shared<model::config::item::EquipTypeVo>();
            r->id = id;
            r->type = type;
            r->name = "Goods" + std::to_string(id);
            // The sell test looks for this price in the confirmation text.
            r->sellprice = 77;
            r->heroLife = 10;
            config->equipData.put(std::to_string(id), r);
        }
        heroes = recruitHeroes(1);
        // Hero 1 wears two pieces of set 1 (equipment 1-4): the weapon and the helmet.
        auto worn = record(1, 0, true, 0);
        for (size_t i = 0; i < 2; ++i) {
            (*worn.equipList)[i].id = static_cast<int32_t>(i) + 1;
            (*worn.equipList)[i].serial.serial = 10 + static_cast<int32_t>(i);
        }
        model::hero::HeroDataCache::getInstance()->updateHeroList({{0, worn}});
        std::map<int32_t, protocol::item::EquipMessage> bag;
        // Tests refer to items by these slots: 0 armour, 1 gem, 2 hammer, 3 chest, 4 gift pack.
        for (auto [slot, id] : {std::pair{0, 3}, std::pair{1, 503}, std::pair{2, 1002}, std::pair{3, 1004}, std::pair{4, 1301}})
            bag[slot].id = id;
        model::item::ItemDataCache::getInstance()->updateItemList(bag);
        book = std::make_shared<HeroBook>();
        book->setSelectedHero(heroes[0]);
        managers::StageManager::uiLayer()->open(book, false);
        book->changeTab(HeroBook::TAB_EQUIP);
        win = book->equipDetailWin();
        // Drops whatever opening the book sent, so that a test starts with no bytes waiting.
        sent();
    }
    // Looks the item up in the cache at each call, so it reflects the latest update. The result is
    // null when no item has that slot index.
    std::shared_ptr<model::item::EquipVo> bagItem(int32_t slot) {
        for (const auto& e : model::item::ItemDataCache::getInstance()->allEquips())
            if (e->index == slot) return e;
        return nullptr;
    }
    // Opens the window directly, without a tap on the page. The item is set first, so the window
    // already has its content when it appears.
    void show(const std::shared_ptr<model::item::EquipVo>& equip) {
        win->setEquip(equip);
        tips()->showWin(win);
    }
    // The names of the buttons shown, left to right.
    std::string buttons() const {
        // Pairs sort by x first, so the result follows the layout on screen and not the order of
        // the list below. Moving a button can therefore change the expected strings in
        // ButtonsByKindAndPlace.
        std::vector<std::pair<double, std::string>> shown;
        for (const auto& b : {win->pbPutOn, win->pbTakeOff, win->pbStrengthen, win->pbSell, win->pbInlay, win->pbUseStone,
                              win->pbUseGoods})
            if (b->visible()) shown.emplace_back(b->x(), b->name());
        std::sort(shown.begin(), shown.end());
        std::string out;
        for (const auto& [x, name] : shown) out += (out.empty() ? "" : " ") + name;
        return out;
    }

    std::vector<std::shared_ptr<model::hero::HeroVo>> heroes;
    std::shared_ptr<HeroBook> book;
    std::shared_ptr<view::item::EquipDetailWin> win;
};

// Only the visible flags are read here, so the window is not put on screen. Gem and hammer appear
// twice because their use button depends on the open tab, while the chest and the gift pack offer
// theirs outside the inlay page too.
TEST_F(EquipDetailWinTest, ButtonsByKindAndPlace) {
    struct Case {
        const char* what;
        // A function and not a pointer, so the item is fetched when its case runs, after the tab
        // change.
        std::function<std::shared_ptr<model::item::EquipVo>()> item;
        bool inlayPage;
        std::string expected;
    };
    const Case cases[] = {
        {"bag equipment", [this] { return bagItem(0); }, false, "pbPutOn pbStrengthen pbSell pbInlay"},
        {"worn equipment", [this] { return heroes[0]->equipList[0]; }, false, "pbTakeOff pbStrengthen pbInlay"},
        {"gem, inlay page", [this] { return bagItem(1); }, true, "pbSell pbUseStone"},
        {"gem, other page", [this] { return bagItem(1); }, false, "pbSell"},
        {"hammer, inlay page", [this] { return bagItem(2); }, true, "pbSell pbUseGoods"},
        {"hammer, other page", [this] { return bagItem(2); }, false, "pbSell"},
        {"chest", [this] { return bagItem(3); }, false, "pbSell pbUseGoods"},
        {"gift pack", [this] { return bagItem(4); }, false, "pbSell pbUseGoods"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The tab is switched before setEquip, so the buttons are chosen with the right page open.
        book->changeTab(c.inlayPage ? HeroBook::TAB_INLAY : HeroBook::TAB_STRENGTH);
        win->setEquip(c.item());
        EXPECT_EQ(buttons(), c.expected);
    }
}

// Follows one armour from bag to hero and back to the take-off request. The test plays the server:
// nothing moves on the tap itself, and the page and the window change once the two caches are
// updated.
TEST_F(EquipDetailWinTest, PutOnAndTakeOffSendTheirBytesAndTheReplyRedrawsThePage) {
    // Tap the bag's armour on the equipment page: its detail opens; Put on.
    auto page = book->equipPage();
    // The first view of the first page is bag slot 0, which holds the armour.
    click(page->pages()[0]->equipItemList()[0]);
    ASSERT_TRUE(win->stage());
    ASSERT_EQ(win->equip(), bagItem(0));
    click(win->pbPutOn);
    // The last byte is the bag slot here. In the take-off request below it is the worn slot, 2 for
    // the armour.
    EXPECT_EQ(sent(), gamePacket(51, {1, 0}));
    // The server's answer: the slot empties, the hero wears the armour.
    auto worn = record(1, 0, true, 0);
    // The reply lists pieces 1 to 3 in worn slots 0 to 2, with serials 10 to 12; the first two
    // repeat what SetUp gave the hero.
    for (int32_t i = 0; i < 3; ++i) {
        (*worn.equipList)[static_cast<size_t>(i)].id = i + 1;
        (*worn.equipList)[static_cast<size_t>(i)].serial.serial = 10 + i;
    }
    std::map<int32_t, protocol::item::EquipMessage> empty;
    // Id 0 marks a slot as empty. The update touches just the slots in its map, so the other four
    // items stay.
    empty[0].id = 0;
    model::item::ItemDataCache::getInstance()->updateItemList(empty);
    model::hero::HeroDataCache::getInstance()->updateHeroList({{0, worn}});
    // The slot's view still exists but has been taken off the page.
    EXPECT_FALSE(page->pages()[0]->equipItemList()[0]->parent());
    EXPECT_FALSE(win->stage()) << "the item left the bag";
    EXPECT_EQ(page->equipSlots[2]->equip()->id, 3);
    // Take it off again from its worn slot.
    click(page->equipSlots[2]);
    ASSERT_TRUE(win->stage());
    click(win->pbTakeOff);
    EXPECT_EQ(sent(), gamePacket(52, {1, 2}));
}

// The tap on Sell only asks. The request goes out, and the window closes, after OK in the
// confirmation.
TEST_F(EquipDetailWinTest, SellAsksWithThePriceFirst) {
    show(bagItem(1));
    click(win->pbSell);
    ASSERT_TRUE(confirmShown());
    EXPECT_NE(confirmText().find("77"), std::string::npos);
    // Checked while the question is still open, to show that no request precedes the answer.
    EXPECT_TRUE(sent().empty());
    clickConfirmOK();
    EXPECT_EQ(sent(), gamePacket(53, {1, 1}));
    EXPECT_FALSE(win->stage());
}

// The count, the piece colours and the bonus rows depend on what the selected hero wears, and must
// follow a hero update while the window stays open.
TEST_F(EquipDetailWinTest, TheSetCountsWhatTheSelectedHeroWears) {
    show(heroes[0]->equipList[0]);
    // Set 1 of the fixture: four pieces, the hero wears two.
    EXPECT_NE(win->txSetsName->text().find("(2/4)"), std::string::npos);
    // The item shown is piece 1, and the list beside it starts with piece 2. The entry after that
    // is a piece the hero does not wear, hence the black text.
    EXPECT_EQ(win->txSetsEquip[0]->text(), "Equip2");
    EXPECT_EQ(win->txSetsEquip[0]->defaultTextFormat().color, 0xFFFFFFu) << "worn";
    EXPECT_EQ(win->txSetsEquip[1]->defaultTextFormat().color, 0x000000u) << "not worn";
    EXPECT_TRUE(win->setNum[0]->visible());
    EXPECT_EQ(win->setNum[0]->defaultTextFormat().color, 0xFFFFFFu) << "two pieces: row 0 in force";
    // The hero takes the helmet off: the open window counts again.
    auto worn = record(1, 0, true, 0);
    (*worn.equipList)[0].id = 1;
    (*worn.equipList)[0].serial.serial = 10;
    // The new record holds the weapon alone, so the count falls from 2 to 1 and row 0, which needs
    // two pieces, loses its white.
    model::hero::HeroDataCache::getInstance()->updateHeroList({{0, worn}});
    EXPECT_NE(win->txSetsName->text().find("(1/4)"), std::string::npos);
    EXPECT_EQ(win->setNum[0]->defaultTextFormat().color, 0x000000u);
    // An item of no set hides the bonus rows and empties the pieces.
    win->setEquip(bagItem(1));
    // Row 0 was visible a moment ago, so this also shows that content of the previous item is
    // cleared.
    EXPECT_FALSE(win->setNum[0]->visible());
    EXPECT_EQ(win->txSetsEquip[0]->text(), "");
}

// Each case uses one item and compares its full list of reports in order: the use comes first, and
// a currency report follows only where diamonds were won. Gold from a chest, 1000 here, adds no
// report.
TEST_F(EquipDetailWinTest, UsingGoodsReportsTheUseFirstAndDiamondRewardsWithTheirReason) {
    // A diamond chest and a key beside the fixture's items; the gift pack 1301 holds 20 diamonds.
    std::map<int32_t, protocol::item::EquipMessage> more;
    for (auto [slot, id] : {std::pair{5, 1020}, std::pair{6, 1044}}) {
        auto r = std::make_shared<model::config::item::EquipTypeVo>();
        r->id = id;
        r->type = 5;
        r->name = "Goods" + std::to_string(id);
        config->equipData.put(std::to_string(id), r);
        more[slot].id = id;
    }
    // Slots 5 and 6 are added; slots 0 to 4 keep the items from SetUp.
    model::item::ItemDataCache::getInstance()->updateItemList(more);
    auto gift = std::make_shared<model::config::activity::GiftPackageVo>();
    gift->id = 1301;
    gift->res = "1|0";
    // The two strings run in parallel: kind 1 goes with 20, kind 0 with 0. The pack's report
    // carries this 20, not the 500 that its reply brings.
    gift->resNum = "20|0";
    // With rows numbered from 0, the current size is the next free key, so no existing row is
    // replaced.
    config->giftData.put(config->giftData.size(), gift);
    auto& analytics = static_cast<rt::services::AnalyticsStandIn&>(rt::services::Services::analytics());
    using Call = rt::services::Call;

    const struct {
        const char* name;
        int32_t slot;
        bool onInlayPage;
        uint32_t reward;  // the chest's or pack's reward reply; 0: none comes
        // Left empty for the hammer and the key: using them sends no request, yet the use is still
        // reported.
        Bytes sent;
        std::vector<Call> reports;
    } cases[] = {
        {"silver hammer", 2, true, 0, {}, {{"itemUsed", {"Goods1002", "1"}}}},
        {"gold chest", 3, false, 1000, gamePacket(134, {3}), {{"itemUsed", {"Goods1004", "1"}}}},
        {"diamond chest", 5, false, 30, gamePacket(134, {5}),
         {{"itemUsed", {"Goods1020", "1"}}, {"currencyReward", {"30", "chest_reward"}}}},
        {"gift pack holding diamonds", 4, false, 500, gamePacket(134, {4}),
         {{"itemUsed", {"Goods1301", "1"}}, {"currencyReward", {"20", "gift_reward"}}}},
        {"key", 6, false, 0, {}, {{"itemUsed", {"Goods1044", "1"}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        book->changeTab(c.onInlayPage ? HeroBook::TAB_INLAY : HeroBook::TAB_EQUIP);
        // The tab change may have sent something of its own. Bytes and reports are both cleared so
        // that each case compares only what its tap caused.
        sent();
        analytics.record().clear();
        show(bagItem(c.slot));
        ASSERT_TRUE(win->pbUseGoods->visible());
        click(win->pbUseGoods);
        EXPECT_EQ(sent(), c.sent);
        // The reply comes after the tap, because it is the use that starts listening for it.
        if (c.reward) model::item::ItemDataCache::getInstance()->dispatchBoxOpen(c.reward);
        // Lets the opening effect run out before the reports are read; the next test shows that
        // its copy is gone after the same time.
        runFor(3600);
        std::vector<Call> reports;
        // Other reports may be recorded as well, so only the two kinds under test are compared.
        for (const auto& call : analytics.record().calls())
            if (call.name == "itemUsed" || call.name == "currencyReward") reports.push_back(call);
        EXPECT_EQ(reports, c.reports);
        tips()->removeWin();
    }
}

// Ties three things together: the request, the wait for its reply and the effect. All three happen
// with a connection, and neither the wait nor the effect may start without one.
TEST_F(EquipDetailWinTest, OpeningAChestListensOnlyOnceTheRequestWentOut) {
    show(bagItem(3));
    click(win->pbUseGoods);
    EXPECT_EQ(sent(), gamePacket(134, {3}));
    EXPECT_TRUE(model::item::ItemDataCache::getInstance()->hasEventListener(model::item::ItemEvent::BOX_OPEN));
    // The box effect of the chest's kind runs: the copy grows from its 0.3-scale start.
    ASSERT_TRUE(view::item::StoneEffect::copy());
    EXPECT_DOUBLE_EQ(view::item::StoneEffect::copy()->scaleX(), 0.3);
    // The effect ends by itself although no reply has come yet, while the listener stays until the
    // reply.
    runFor(3600);
    EXPECT_FALSE(view::item::StoneEffect::copy());
    model::item::ItemDataCache::getInstance()->dispatchBoxOpen(1000);
    // One reply ends the wait, so a later one would not be taken for this chest.
    EXPECT_FALSE(model::item::ItemDataCache::getInstance()->hasEventListener(model::item::ItemEvent::BOX_OPEN));
    ASSERT_FALSE(floatTexts().empty());
    EXPECT_NE(floatTexts().back().find("1000"), std::string::npos);
    // Without a connection nothing waits.
    sm().disconnect();
    // Both the chest and the gift pack are tried, since each starts waiting for a reward when
    // used.
    for (int32_t slot : {3, 4}) {
        show(bagItem(slot));
        click(win->pbUseGoods);
        EXPECT_FALSE(model::item::ItemDataCache::getInstance()->hasEventListener(model::item::ItemEvent::BOX_OPEN)) << slot;
        EXPECT_FALSE(view::item::StoneEffect::copy()) << slot;
    }
}

}  // namespace
