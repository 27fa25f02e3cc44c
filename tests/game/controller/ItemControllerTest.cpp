// The item requests and replies on the fake wire: bytes written by hand from the layouts, the
// controller's own refusals, and the tips of the smelting and strengthening replies.
#include <gtest/gtest.h>

#include <functional>

#include "controller/ItemController.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/hero/HeroVo.h"
#include "model/item/ItemDataCache.h"
#include "model/item/ItemEvent.h"
#include "model/login/LoginDataCache.h"
#include "model/role/RoleDataCache.h"
#include "platform/display/Stage.h"
#include "platform/services/AnalyticsStandIn.h"
#include "platform/services/Services.h"
#include "support/RoleState.h"
#include "support/HeroFixture.h"
#include "view/layers/TipLayer.h"

using controller::ItemController;
using testsupport::Bytes;
using testsupport::gamePacket;

namespace {

// One item record: serial (world 3, server 4, serial 0x01020304), id, level, holes 1, 0, 0.
Bytes itemRecord(uint8_t id, uint8_t level = 0) {
    // The record is 26 bytes with the low byte first, so the serial 0x01020304 goes out as 04 03
    // 02 01. The id and the level fill only the lowest byte of their fields, which keeps both at
    // 255 or less.
    return {0x03, 0x04, 0x04, 0x03, 0x02, 0x01, id,   0x00, 0x00, 0x00, level, 0x00, 0x00,
            0x00, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00};
}

// Each test starts on an open connection with hero 7 selected and a bag of 40 slots, and with
// nothing left over in the written bytes or the analytics record.
class ItemControllerTest : public testsupport::HeroDataTest {
protected:
    void SetUp() override {
        HeroDataTest::SetUp();
        stage = rt::Stage::create(1136, 640);
        managers::StageManager::init(stage);
        items = ItemController::getInstance();
        bag = model::item::ItemDataCache::getInstance();
        role = model::role::RoleDataCache::getInstance();
        model::login::LoginDataCache::getInstance()->roleID = 5;
        testsupport::role::setBagCount(40);
        hero = std::make_shared<model::hero::HeroVo>();
        hero->id = 7;
        // The source reads the member at every call, so a test can drop the selected hero with
        // selected.reset() and need not install a new source.
        ItemController::setSelectedHeroSource([this] { return selected; });
        selected = hero;
        // The connection is opened before the two records are emptied, so whatever opening it
        // writes or reports is not counted in a test.
        open();
        fake().takeWritten();
        analytics().record().clear();
    }
    void TearDown() override {
        // Undone in the reverse order of SetUp: the stage made here goes before the base fixture
        // takes its own state down.
        stage.reset();
        HeroDataTest::TearDown();
    }
    rt::services::AnalyticsStandIn& analytics() {
        return static_cast<rt::services::AnalyticsStandIn&>(rt::services::Services::analytics());
    }
    const std::vector<std::shared_ptr<view::utils::BitmapLabel>>& tips() {
        return managers::StageManager::tipLayer()->floatTips();
    }
    // Fills the bag slots 0 .. count-1 with item 1.
    void fillBag(int count) {
        // Indexing the map creates a default message for each slot, of which only the id is set.
        // With the bag size of 40, a count of 39 leaves one slot free and 40 leaves none.
        std::map<int32_t, protocol::item::EquipMessage> list;
        for (int slot = 0; slot < count; ++slot) list[slot].id = 1;
        bag->updateItemList(list);
    }
    // Taking the bytes also empties the buffer, so each call returns only what was written since
    // the last one.
    Bytes sent() { return fake().takeWritten(); }

    std::shared_ptr<rt::Stage> stage;
    ItemController* items = nullptr;
    model::item::ItemDataCache* bag = nullptr;
    model::role::RoleDataCache* role = nullptr;
    std::shared_ptr<model::hero::HeroVo> hero, selected;
};

// Requests on an item start with a flag byte. A worn item (1) is followed by the id of the
// selected hero and then its place; a bag item (0) has the slot at once. So strengthening worn
// place 1 gives 01 07 01 02 00, while slot 27 gives 00 1B 00 01 with no hero byte. A hole left
// alone is passed as -1 and written as FF, and so is the omitted last argument of enableHole.
TEST_F(ItemControllerTest, EveryRequestWritesItsLayout) {
    const struct {
        const char* what;
        std::function<bool(ItemController&)> call;
        Bytes packet;
    } rows[] = {
        {"put on", [](ItemController& c) { return c.putOnItem(7, 12); }, gamePacket(51, {0x07, 0x0C})},
        {"take off", [](ItemController& c) { return c.takeOffItem(7, 1); }, gamePacket(52, {0x07, 0x01})},
        {"sell three", [](ItemController& c) { return c.sellItem({3, 4, 5}); }, gamePacket(53, {0x03, 0x03, 0x04, 0x05})},
        {"expand from 40", [](ItemController& c) { return c.expandBag(); }, gamePacket(50, {0x28})},
        {"sort", [](ItemController& c) { return c.orderBag(); }, gamePacket(125)},
        {"clear strengthening time", [](ItemController& c) { return c.clearStrengthTime(); }, gamePacket(126)},
        {"strengthen worn helmet", [](ItemController& c) { return c.strengthEquip(true, 1, 2, false); },
         gamePacket(127, {0x01, 0x07, 0x01, 0x02, 0x00})},
        {"strengthen bag slot 27", [](ItemController& c) { return c.strengthEquip(false, 27, 0, true); },
         gamePacket(127, {0x00, 0x1B, 0x00, 0x01})},
        {"inlay hole 1 from slot 12", [](ItemController& c) { return c.setStone(false, 3, {-1, 12, -1}); },
         gamePacket(128, {0x00, 0x03, 0xFF, 0x0C, 0xFF})},
        {"inlay worn armour", [](ItemController& c) { return c.setStone(true, 2, {8, -1, 9}); },
         gamePacket(128, {0x01, 0x07, 0x02, 0x08, 0xFF, 0x09})},
        {"take the stone out of hole 2", [](ItemController& c) { return c.enableHole(false, 4, 2); },
         gamePacket(129, {0x00, 0x04, 0x02, 0xFF})},
        {"hammer from slot 9 on worn weapon", [](ItemController& c) { return c.enableHole(true, 0, 1, 9); },
         gamePacket(129, {0x01, 0x07, 0x00, 0x01, 0x09})},
        {"smelt in the tutorial", [](ItemController& c) { return c.makeStone(false, 3); }, gamePacket(130, {0x00, 0x03})},
        {"smelt with diamonds", [](ItemController& c) { return c.makeStone(true, 0); }, gamePacket(130, {0x01, 0x00})},
        {"open chest in slot 9", [](ItemController& c) { return c.openPandola(9); }, gamePacket(134, {0x09})},
    };
    // One of the 40 slots stays free, because the take-off row would be refused with a full bag.
    fillBag(39);
    for (const auto& r : rows) {
        EXPECT_TRUE(r.call(*items)) << r.what;
        EXPECT_EQ(sent(), r.packet) << r.what;
    }
    // A request that goes out is silent; tips come from the replies or from a refusal.
    EXPECT_TRUE(tips().empty());
}

// Slots, counts and hero ids travel as single bytes. Cut down to a byte, 256 would become 0 and
// 300 would become 44 and name another hero or slot, so the controller has to refuse them. In the
// row with 256 slots each slot is valid and only the count byte overflows.
TEST_F(ItemControllerTest, RefusalsSendNothing) {
    const struct {
        const char* what;
        std::function<bool(ItemController&)> call;
    } rows[] = {
        {"empty sell list", [](ItemController& c) { return c.sellItem({}); }},
        {"hero id above a byte", [](ItemController& c) { return c.putOnItem(256, 1); }},
        {"bag slot above a byte", [](ItemController& c) { return c.putOnItem(7, 300); }},
        {"negative bag slot", [](ItemController& c) { return c.openPandola(-1); }},
        {"256 slots to sell", [](ItemController& c) { return c.sellItem(std::vector<int32_t>(256, 1)); }},
        {"tutorial count above a byte", [](ItemController& c) { return c.makeStone(false, 256); }},
    };
    for (const auto& r : rows) {
        EXPECT_FALSE(r.call(*items)) << r.what;
        EXPECT_TRUE(sent().empty()) << r.what;
    }
    // A bag size past a byte is refused too.
    testsupport::role::setBagCount(256);
    // The request carries the current bag size in one byte, as 0x28 for 40 slots, and 256 does not
    // fit.
    EXPECT_FALSE(items->expandBag());
    // Without a selected hero a worn item cannot be named; a bag item still can.
    selected.reset();
    EXPECT_FALSE(items->strengthEquip(true, 1, 0, false));
    EXPECT_FALSE(items->enableHole(true, 1, 1, 3));
    EXPECT_FALSE(items->setStone(true, 1, {1, -1, -1}));
    EXPECT_TRUE(sent().empty());
    // The missing hero is found before the lucky stones are reported. A missing connection is
    // found only after the report, as the lucky-stone test below shows.
    EXPECT_TRUE(analytics().record().callsOf("itemUsed").empty()) << "no lucky-stone report without a request";
    EXPECT_TRUE(items->setStone(false, 1, {1, -1, -1}));
    EXPECT_EQ(sent(), gamePacket(128, {0x00, 0x01, 0x01, 0xFF, 0xFF}));
    // Without a connection every request is false.
    sm().disconnect();
    EXPECT_FALSE(items->orderBag());
    EXPECT_FALSE(items->openPandola(3));
    // These refusals reach the caller through the return value alone; the player sees no text for
    // them.
    EXPECT_TRUE(tips().empty());
}

// The full bag is caught on the client: the player gets the text of result code 77 in red, and no
// bytes are sent.
TEST_F(ItemControllerTest, TakingOffNeedsAFreeBagSlot) {
    fillBag(40);
    EXPECT_FALSE(items->takeOffItem(7, 1));
    EXPECT_TRUE(sent().empty());
    ASSERT_EQ(tips().size(), 1u);
    // The fallback "?" makes a language pack without code 77 fail here, and the next check rules
    // out an entry that is present but empty.
    EXPECT_EQ(tips()[0]->text(), managers::LanguageManager::getResultCodeTip(77).value_or("?"));
    EXPECT_FALSE(tips()[0]->text().empty());
    EXPECT_EQ(tips()[0]->color(), 0xFF0000u);
    // A default message for slot 39 empties that slot, so the same call now goes through.
    bag->updateItemList({{39, protocol::item::EquipMessage{}}});
    EXPECT_TRUE(items->takeOffItem(7, 1));
    EXPECT_EQ(sent(), gamePacket(52, {0x07, 0x01}));
    // Without a connection a full bag shows nothing either.
    fillBag(40);
    sm().disconnect();
    EXPECT_FALSE(items->takeOffItem(7, 1));
    // Still the one tip from the first refusal: the connection is checked before the bag.
    EXPECT_EQ(tips().size(), 1u);
}

TEST_F(ItemControllerTest, LuckyStonesAreReportedBeforeEveryStrengtheningIsSent) {
    auto lucky = std::make_shared<model::config::item::EquipTypeVo>();
    lucky->id = 1001;
    lucky->name = "幸运石";
    // The report names the stone by its configured name, so this entry must be in place before the
    // first case runs.
    config->equipData.put("1001", lucky);
    // Zero stones are reported as well, as "0". The case without a connection must stay last,
    // since nothing in the loop connects again.
    const struct {
        int32_t stones;
        bool connected;
    } cases[] = {{0, true}, {3, true}, {2, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stones) + (c.connected ? " connected" : " without a connection"));
        if (!c.connected) sm().disconnect();
        analytics().record().clear();
        // The call fails without a connection, yet the one report is still expected below.
        EXPECT_EQ(items->strengthEquip(false, 2, c.stones, false), c.connected);
        auto calls = analytics().record().callsOf("itemUsed");
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].args, (std::vector<std::string>{"幸运石", std::to_string(c.stones)}));
    }
}

TEST_F(ItemControllerTest, RepliesFillTheBagAndShowTheirTips) {
    std::vector<uint32_t> rewards;
    bag->addEventListener(model::item::ItemEvent::BOX_OPEN, this, "box", [&](rt::Event& e) {
        auto& event = static_cast<model::item::ItemEvent&>(e);
        EXPECT_FALSE(event.item);
        rewards.push_back(event.rewardNum);
    });
    // Slot 5 named twice keeps the later record; slot 2 holds item 3 at level 2.
    Bytes bagBody = {0x03};
    // Each entry is a slot byte and a 26-byte record, so three entries and the count byte make a
    // body of 82 bytes.
    for (auto [slot, id, level] : {std::array<uint8_t, 3>{5, 1, 0}, {2, 3, 2}, {5, 4, 0}}) {
        bagBody.push_back(slot);
        Bytes r = itemRecord(id, level);
        bagBody.insert(bagBody.end(), r.begin(), r.end());
    }
    // A count past the body drops its reply; the packets after it are read as before.
    Bytes shortBody = {0x02, 0x07};
    // The count promises two entries, which need 55 bytes, but only 28 are there. Slot 7 is
    // complete and still must not reach the bag: the reply is dropped whole.
    Bytes one = itemRecord(2);
    shortBody.insert(shortBody.end(), one.begin(), one.end());
    // All packets arrive in one piece, so the reader must find each boundary itself and carry on
    // after the bad reply.
    fake().receive(testsupport::concat({
        gamePacket(17, bagBody),
        gamePacket(17, shortBody),
        gamePacket(112, {0xE8, 0x03, 0x00, 0x00}),
        gamePacket(110, {0x08, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x00}),
        gamePacket(110, {0x0F, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00}),
        gamePacket(120),
    }));
    auto all = bag->allEquips();
    // The list comes in slot order, not in order of arrival: slot 2 was sent between the two
    // records of slot 5.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0]->index, 2);
    EXPECT_EQ(all[0]->id, 3);
    EXPECT_EQ(all[0]->strengthLevel, 2);
    ASSERT_TRUE(all[0]->serial);
    EXPECT_EQ(all[0]->serial->world, 3);
    EXPECT_EQ(all[0]->serial->server, 4);
    EXPECT_EQ(all[0]->serial->serial, 0x01020304);
    EXPECT_EQ(all[1]->index, 5);
    EXPECT_EQ(all[1]->id, 4);
    EXPECT_EQ(rewards, std::vector<uint32_t>{1000});

    // The smelting reply holds a value and a multiplier. 8 times 1 gives the plain green tip; 15
    // times 2 gives the critical text with the product, 30, in another colour. The empty reply 120
    // gives the last tip.
    const struct {
        const char* text;
        uint32_t colour;
    } expected[] = {{"矿石熔炼值加8", 0x00FF00}, {"2倍暴击!矿石熔炼值加30", 0x3FEEF3}, {"强化成功。", 0x00FF00}};
    ASSERT_EQ(tips().size(), std::size(expected));
    for (size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(tips()[i]->text(), expected[i].text) << i;
        EXPECT_EQ(tips()[i]->color(), expected[i].colour) << i;
    }
}

}  // namespace
