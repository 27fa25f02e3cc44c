// Reinforcements: the requests against byte vectors from their layouts, the outcome tips and the
// port list held until its owners are known.
#include <gtest/gtest.h>

#include "controller/AllianceController.h"
#include "controller/SocialController.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/alliance/AllianceDataCache.h"
#include "model/alliance/AllianceEvent.h"
#include "model/army/ArmyDataCache.h"
#include "model/login/LoginDataCache.h"
#include "model/worldMap/GridNode.h"
#include "protocol/RequestCommand.h"
#include "protocol/alliance/ReinforceMessage.h"
#include "platform/display/Stage.h"
#include "platform/input/InputManager.h"
#include "support/FakeWire.h"
#include "support/PackFixture.h"
#include "view/layers/TipLayer.h"

using testsupport::Bytes;
using testsupport::concat;
using testsupport::gamePacket;

namespace {

// Little-endian, each cast keeping the low 8 bits: 1002 is 0x3EA and becomes EA 03 00 00.
Bytes u32(uint32_t v) { return {uint8_t(v), uint8_t(v >> 8), uint8_t(v >> 16), uint8_t(v >> 24)}; }
// The answer to a player look-up, carrying one player. The name's length goes into a single byte,
// so names here must stay below 256 bytes.
Bytes player(uint32_t id, const std::string& name) {
    Bytes b = concat({{0x01}, u32(id), {0x01, 0x00, 0x01, uint8_t(name.size())}});
    for (char c : name) b.push_back(uint8_t(c));
    return gamePacket(5, b);
}
// The whole look-up packet as the client writes it: command 4, then length 9 for the 4 header
// bytes, the 4-byte id and one closing byte.
Bytes lookUp(uint32_t id) { return concat({{0x04, 0x00, 0x09, 0x00}, u32(id), {0x01}}); }
// Hero `hero` of unit 1, level 2, in an ally's port (status 4), no equipment; then its owner.
Bytes stationed(uint8_t hero, uint32_t owner) {
    Bytes r{hero, 0x01, 0x00, 0x00, 0x00, 0x02, 0x01, 0x00, 0x04, 0x00, 0x00, 0x00, 0x00,
            0x64, 0x00, 0x00, 0x00, 0x00, 0x01, 0x0A, 0x00, 0x00, 0x00};
    // 104 zero bytes stand for the missing equipment. With the 23 bytes before them and the 4-byte
    // owner, a hero takes 131 bytes.
    r.insert(r.end(), 4 * 26, 0x00);
    return concat({r, u32(owner)});
}
// The second byte is the number of heroes. Rows follow with no separators, so a row of the wrong
// length would shift every row after it.
Bytes portList(std::initializer_list<Bytes> heroes) {
    Bytes body{0x00, uint8_t(heroes.size())};
    for (const auto& h : heroes) body.insert(body.end(), h.begin(), h.end());
    return gamePacket(78, body);
}

// Runs the alliance controller with real texts and a real stage. Each REINFORCE_UPDATE appends the
// port's hero count to updates, so its length tells how many lists were applied and its values how
// large they were.
class ReinforceTest : public testsupport::FakeWireTest {
protected:
    void SetUp() override {
        FakeWireTest::SetUp();
        app().storage().setAppRoot(VELMARCH_ASSETS);
        // The tips are compared with texts from this pack. A fatal failure here keeps the test
        // body from running.
        ASSERT_TRUE(managers::LanguageManager::handlePack(testsupport::readAsset("language/zh_CN.zip")));
        model::login::LoginDataCache::getInstance()->roleID = 1001;
        controller::SocialController::getInstance();
        alliance = controller::AllianceController::getInstance();
        cache = model::alliance::AllianceDataCache::getInstance();
        // The listener reads the cache while the event is being raised, so the new list must
        // already be in place by then.
        cache->addEventListener(model::alliance::AllianceEvent::REINFORCE_UPDATE, this, "r",
                                [this](rt::Event&) { updates.push_back(cache->portArmy().heroList.size()); });
        // The confirm window opens in the tip layer, which has to be on a stage before the input
        // manager can send it a tap.
        stage = rt::Stage::create(1136, 640);
        stage->addChild(managers::StageManager::tipLayer());
        input = std::make_unique<rt::InputManager>(stage);
        open();
        fake().takeWritten();
    }
    void TearDown() override {
        // The input manager was built on the stage, so it goes first, and both go before the base
        // class takes down the runtime.
        input.reset();
        stage.reset();
        FakeWireTest::TearDown();
    }
    // Gives "id:name" in list order, so one comparison covers the order of the heroes and the
    // names filled in from the look-ups.
    std::vector<std::string> owners() {
        std::vector<std::string> out;
        for (const auto& h : cache->portArmy().heroList) out.push_back(std::to_string(h->playerID) + ":" + h->playerName);
        return out;
    }

    controller::AllianceController* alliance = nullptr;
    model::alliance::AllianceDataCache* cache = nullptr;
    std::vector<size_t> updates;
    std::shared_ptr<rt::Stage> stage;
    std::unique_ptr<rt::InputManager> input;
};

TEST_F(ReinforceTest, RequestsGoOutAsTheirLayouts) {
    model::worldMap::GridNode node;
    node.x = -2;
    node.y = 300;
    node.playerID = 1002;
    alliance->sendReinforcement(&node, 3);  // no army 3: nothing
    alliance->sendReinforcement(nullptr, 0);
    EXPECT_TRUE(fake().takeWritten().empty());
    // With no army to send, the controller never gets as far as writing this message, so its
    // layout is checked on one built by hand.
    protocol::alliance::ReinforceMessage help(protocol::RequestCommand::CMD_C2S_SEND_HELP);
    help.x = -2;
    help.y = 300;
    help.playerID = 1002;
    help.armyIndex = 3;
    rt::ByteArray body;
    help.write(body);
    EXPECT_EQ(help.size(), 9);
    // x -2 is FE FF, y 300 is 2C 01, player 1002 is EA 03 00 00 and the army index is 03: 2 + 2 +
    // 4 + 1 = 9 bytes.
    EXPECT_EQ(body.bytes(), (Bytes{0xFE, 0xFF, 0x2C, 0x01, 0xEA, 0x03, 0x00, 0x00, 0x03}));
    alliance->kickReinforcement(1002);
    EXPECT_EQ(fake().takeWritten(), (Bytes{0x5B, 0x00, 0x08, 0x00, 0xEA, 0x03, 0x00, 0x00}));
    alliance->cancelReinforcement(2);
    EXPECT_TRUE(fake().takeWritten().empty()) << "asks first";
    auto confirm = managers::StageManager::tipLayer()->confirmWin();
    ASSERT_TRUE(confirm && confirm->stage());
    // The bounds serve as pointer coordinates. Pressing and releasing at the button's centre makes
    // one tap, and only that sends the request.
    const rt::Rect b = confirm->pbOK->getBounds(nullptr);
    input->pointerDown(0, b.x + b.width / 2, b.y + b.height / 2);
    input->pointerUp(0, b.x + b.width / 2, b.y + b.height / 2);
    // Command 90, length 5, then the index 2 that was handed to cancelReinforcement() before the
    // window opened.
    EXPECT_EQ(fake().takeWritten(), (Bytes{0x5A, 0x00, 0x05, 0x00, 0x02}));
}

TEST_F(ReinforceTest, OutcomeTips) {
    struct Case {
        int8_t result;
        std::string text;
        uint32_t color;
    };
    auto text = [](int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); };
    std::string fail = text(enums::InternalLanguageEnum::REINFORCE_FAIL);
    // 7 is the length of "{count}". If the text lacked the placeholder, find() would return npos
    // and replace() would throw.
    fail.replace(fail.find("{count}"), 7, "3");
    // Negative results each pick a success text in green; the positive 3 is itself the number put
    // into the red failure text.
    const Case cases[] = {{-1, text(enums::InternalLanguageEnum::REINFORCE_SUCCESS), 0x00FF00},
                          {-2, text(enums::InternalLanguageEnum::CANCEL_REINFORCE_SUCCESS), 0x00FF00},
                          {-3, text(enums::InternalLanguageEnum::KICK_REINFORCE_SUCCESS), 0x00FF00},
                          {3, fail, 0xFF0000}};
    for (const Case& c : cases) {
        // -1 travels as the byte 0xFF, so the receiver has to read it as signed to tell it from a
        // count.
        fake().receive(gamePacket(77, {uint8_t(c.result)}));
        // Tips from earlier cases may still be in the list; the newest is at the back.
        const auto& tips = managers::StageManager::tipLayer()->floatTips();
        ASSERT_FALSE(tips.empty());
        EXPECT_EQ(tips.back()->text(), c.text) << int(c.result);
        EXPECT_EQ(tips.back()->color(), c.color) << int(c.result);
    }
}

TEST_F(ReinforceTest, PortListsWaitForTheirOwners) {
    // Five heroes of two players: two look-ups, applied once after the second answer.
    fake().receive(portList({stationed(1, 7), stationed(2, 9), stationed(3, 7), stationed(4, 9), stationed(5, 7)}));
    // Each owner is asked for once, in order of first appearance, although 7 owns three heroes and
    // 9 owns two.
    EXPECT_EQ(fake().takeWritten(), concat({lookUp(7), lookUp(9)}));
    fake().receive(player(7, "Ann"));
    // Owner 9 is still unknown, so the list is held back whole rather than shown in part.
    EXPECT_TRUE(updates.empty());
    fake().receive(player(9, "Bo"));
    EXPECT_EQ(updates, std::vector<size_t>{5});
    EXPECT_EQ(owners(), (std::vector<std::string>{"7:Ann", "9:Bo", "7:Ann", "9:Bo", "7:Ann"}));
    EXPECT_EQ(alliance->numPlayerRequests(), std::vector<int32_t>{0});

    // An older list completing after a newer one was applied is dropped.
    fake().receive(portList({stationed(1, 11)}));
    fake().receive(portList({stationed(2, 7)}));
    // Owner 7 is known from the first list, so the newer list applies at once while the one before
    // it still waits for player 11.
    EXPECT_EQ(updates, (std::vector<size_t>{5, 1}));
    // One look-up is outstanding for the older list and none for the newer.
    EXPECT_EQ(alliance->numPlayerRequests(), (std::vector<int32_t>{1, 0}));
    fake().receive(player(11, "Old"));
    EXPECT_EQ(updates, (std::vector<size_t>{5, 1}));
    EXPECT_EQ(owners(), std::vector<std::string>{"7:Ann"});

    // An empty list applies at once.
    fake().takeWritten();
    // An empty list has no owners to wait for. The look-up for player 11 was drained just above,
    // so nothing written may remain.
    fake().receive(portList({}));
    EXPECT_TRUE(fake().takeWritten().empty());
    EXPECT_TRUE(owners().empty());
}

}  // namespace
