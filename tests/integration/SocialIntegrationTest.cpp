// Chat against tools/localserver on 127.0.0.1: the client enters as the sample account, a second
// role enters on a bare connection; each one's lines reach the other.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Main.h"
#include "controller/AllianceController.h"
#include "controller/SocialController.h"
#include "enum/ChatChannelEnum.h"
#include "managers/StageManager.h"
#include "enum/AllianceJobEnum.h"
#include "model/alliance/AllianceDataCache.h"
#include "model/social/ChatDataCache.h"
#include "model/social/FriendDataCache.h"
#include "platform/display/Stage.h"
#include "support/GameSession.h"
#include "support/LocalServerProcess.h"
#include "support/RawClient.h"
#include "view/layers/TipLayer.h"
#include "view/utils/BitmapButton.h"

namespace {

using managers::StageManager;
using testsupport::RawClient;
using Bytes = std::vector<uint8_t>;

Bytes withText(Bytes head, const std::string& s) {
    head.push_back(static_cast<uint8_t>(s.size()));
    for (char c : s) head.push_back(static_cast<uint8_t>(c));
    return head;
}

class SocialIntegrationTest : public testsupport::GameSessionTest {
protected:
    bool waitForCity() const override { return false; }
    // The sample world and a second account with role 1002.
    std::string worldFile() override {
        std::ifstream in(testsupport::LocalServerProcess::sampleWorld());
        nlohmann::json world = nlohmann::json::parse(in);
        world["accounts"].push_back({{"id", 6}, {"name", "bob"}, {"password", "pw"}, {"role", 1002}});
        world["roles"].push_back({{"id", 1002}, {"name", "Bob_1002"}, {"sex", 1}, {"mapX", 45}, {"mapY", 46}});
        // Enough for the client to found an alliance at its configured cost.
        for (const char* r : {"food", "stone", "gold"}) world["roles"][0]["resources"][r] = 10000;
        const auto path = roots->base() / "world.json";
        std::ofstream(path) << world.dump();
        return path.string();
    }
    // Bob logs in and enters the game on a bare connection.
    std::unique_ptr<RawClient> enterAsBob() {
        auto game = RawClient::enterGame(*server, "bob", 1002);
        if (!game || !game->next(4)) return nullptr;  // the role's name: in the game
        return game;
    }
    std::vector<std::string> worldLines() {
        std::vector<std::string> out;
        for (const auto& m : *model::social::ChatDataCache::getInstance()->getMessagesByChannel(0))
            out.push_back(m->content);
        return out;
    }
};

TEST_F(SocialIntegrationTest, OneClientsLineReachesTheOthersHistory) {
    // The friend slots of the sample world arrive at the entry.
    ASSERT_TRUE(until([] { return !model::social::FriendDataCache::getInstance()->friendList().empty(); }));
    auto friends = model::social::FriendDataCache::getInstance()->friendList();
    ASSERT_EQ(friends.size(), 5u);
    EXPECT_EQ(friends[0]->name, "Brand_3001");
    EXPECT_EQ(friends[0]->allianceID, 7);
    EXPECT_EQ(friends[0]->allianceName, "铁壁联盟");
    EXPECT_FALSE(friends[1]);
    EXPECT_EQ(friends[2]->name, "铁壁_3003");
    EXPECT_EQ(friends[3]->name, "Cora_3002");
    EXPECT_FALSE(friends[3]->isOnline);

    auto bob = enterAsBob();
    ASSERT_TRUE(bob);
    bob->send(withText({0x38, 0x00, 0x0C, 0x00, 0x00}, "hello!"));
    ASSERT_TRUE(until([this] { return !worldLines().empty() && worldLines().back() == "hello!"; }));
    const auto& line = model::social::ChatDataCache::getInstance()->getMessagesByChannel(0)->back();
    EXPECT_EQ(line->content, "hello!");
    EXPECT_EQ(line->senderID, 1002);
    EXPECT_EQ(line->senderX, 45);
    EXPECT_EQ(line->senderY, 46);
    auto sender = model::social::FriendDataCache::getInstance()->getPlayerByID(1002);
    ASSERT_TRUE(sender) << "the sender was looked up before the line was stored";
    EXPECT_EQ(sender->name, "Bob_1002");

    // A whisper from the client reaches Bob and comes back into Ann's history with Bob.
    ASSERT_TRUE(controller::SocialController::getInstance()->sendMessage(enums::ChatChannelEnum::WHISPER, "hi bob", 1002));
    auto whisper = bob->next(42);  // Bob's own world line first
    while (whisper && whisper->size() > 4 && (*whisper)[4] != 2) whisper = bob->next(42);
    ASSERT_TRUE(whisper && whisper->size() == 24);
    EXPECT_EQ(*whisper, withText({0x28, 0x00, 0x34, 0x00, 0x02, 0xE9, 0x03, 0x00, 0x00, 0xEA, 0x03, 0x00, 0x00,
                                  (*whisper)[13], (*whisper)[14], (*whisper)[15], (*whisper)[16]},
                                 "hi bob"))
        << "Ann's cell (40, 52), whisper 1001 to 1002";
    ASSERT_TRUE(until([] { return model::social::ChatDataCache::getInstance()->getFriendMessage(1002) != nullptr; }));
    EXPECT_EQ(model::social::ChatDataCache::getInstance()->getFriendMessage(1002)->back()->content, "hi bob");

    // A line of another player from the control line.
    ASSERT_TRUE(server->command("chat 3001 0 world news", [this] { clock().advance(33); app().step(); }));
    ASSERT_TRUE(until([this] { return worldLines().back() == "world news"; }));
}

}  // namespace

namespace {

TEST_F(SocialIntegrationTest, AnAllyReinforcesThePortAndIsSentHome) {
    auto* alliances = model::alliance::AllianceDataCache::getInstance();
    auto owners = [alliances] {
        std::vector<std::string> out;
        for (const auto& h : alliances->portArmy().heroList) out.push_back(h->playerName);
        return out;
    };
    const std::string brand = "Brand_3001", iron = "铁壁_3003";
    const std::vector<std::string> sample{brand, brand, brand, brand, brand, iron, iron, brand, brand};
    ASSERT_TRUE(until([&] { return owners().size() == sample.size(); })) << "the sample port at the entry";
    EXPECT_EQ(owners(), sample);

    auto bob = enterAsBob();
    ASSERT_TRUE(bob);
    // Bob sends army 0 to Ann's port at (40, 52): s16 x, s16 y, s32 owner, u8 army.
    bob->send({0x59, 0x00, 0x0D, 0x00, 0x28, 0x00, 0x34, 0x00, 0xE9, 0x03, 0x00, 0x00, 0x00});
    EXPECT_EQ(bob->next(77), Bytes{0xFF}) << "sent";
    ASSERT_TRUE(until([&] { return owners().size() == sample.size() + 1; }));
    EXPECT_EQ(owners().back(), "Bob_1002");

    controller::AllianceController::getInstance()->kickReinforcement(1002);
    ASSERT_TRUE(until([&] { return owners().size() == sample.size(); }));
    EXPECT_EQ(owners(), sample);
}

}  // namespace

namespace {

TEST_F(SocialIntegrationTest, AnAllianceIsFoundedJoinedRunAndLeft) {
    auto* alliances = model::alliance::AllianceDataCache::getInstance();
    auto* controller = controller::AllianceController::getInstance();
    auto mine = [alliances] { return alliances->myAlliance(); };
    auto member = [mine](int32_t id) -> std::shared_ptr<protocol::alliance::AllianceMemberMessage> {
        if (!mine()->memberList) return nullptr;
        for (const auto& m : *mine()->memberList)
            if (m->id == id) return m;
        return nullptr;
    };
    auto clickYes = [this] {
        auto confirm = StageManager::tipLayer()->confirmWin();
        ASSERT_TRUE(confirm && confirm->stage());
        click(confirm->pbOK);
    };

    // Founded with approval needed: the founder leads it.
    ASSERT_TRUE(controller->createAlliance("Ann盟", "同舟共济", 2, 2));
    ASSERT_TRUE(until([&] { return alliances->myself() != nullptr; }));
    EXPECT_EQ(mine()->name, "Ann盟");
    EXPECT_EQ(mine()->description, "同舟共济");
    EXPECT_EQ(mine()->joinConditionType, 2);
    EXPECT_EQ(alliances->myself()->job, enums::AllianceJobEnum::BOSS);
    const int32_t id = mine()->id;
    ASSERT_NE(id, 0);

    // A second role asks to join and is accepted.
    auto bob = enterAsBob();
    ASSERT_TRUE(bob);
    bob->send({0x4B, 0x00, 0x06, 0x00, uint8_t(id), uint8_t(id >> 8)});
    EXPECT_TRUE(bob->next(94)) << "waits for approval";
    ASSERT_TRUE(until([&] { return mine()->applyList.size() == 1; }));
    EXPECT_EQ(mine()->applyList[0]->name, "Bob_1002");
    controller->replyJoin(1002, true);
    ASSERT_TRUE(until([&] { return member(1002) && mine()->applyList.empty(); }));
    EXPECT_EQ(member(1002)->name, "Bob_1002");
    EXPECT_EQ(member(1002)->job, enums::AllianceJobEnum::MEMBER);
    EXPECT_EQ(member(1002)->allianceID, id);
    EXPECT_EQ(bob->next(68), Bytes{0x02}) << "Bob hears he joined";

    // Promoted, then kicked after the confirmation; Bob is told he is out.
    controller->setJob(1002, true);
    ASSERT_TRUE(until([&] { return member(1002) && member(1002)->job == enums::AllianceJobEnum::SENATOR; }));
    controller->kickMember(1002);
    clickYes();
    ASSERT_TRUE(until([&] { return !member(1002); }));
    auto out = bob->next(65);
    while (out && out->size() != 3) out = bob->next(65);
    EXPECT_EQ(out, (Bytes{0x02, 0x00, 0x00}));

    // The list page holds the sample alliances and the new one.
    controller->requestAllianceList(16, 10);
    ASSERT_TRUE(until([&] { return alliances->allianceList().has_value(); }));
    EXPECT_EQ(alliances->allianceCount(), 18);
    ASSERT_EQ(alliances->allianceList()->size(), 2u);
    EXPECT_EQ(alliances->allianceList()->back()->name, "Ann盟");
    EXPECT_EQ(alliances->allianceList()->back()->memberCount(), 1);

    // Leaving, confirmed, puts the player in no alliance.
    controller->quitAlliance();
    clickYes();
    ASSERT_TRUE(until([&] { return mine()->id == 0; }));
    EXPECT_FALSE(alliances->myself());
}

}  // namespace
