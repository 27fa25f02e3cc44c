// Chat against tools/localserver on 127.0.0.1: the client enters as the sample account, a second
// role enters on a bare connection; each one's lines reach the other.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Main.h"
#include "controller/AllianceController.h"
#include "controller/SocialController.h"
#include "enum/ChatChannelEnum.h"
#include "launcher/Options.h"
#include "managers/LocalSaveManager.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "enum/AllianceJobEnum.h"
#include "model/alliance/AllianceDataCache.h"
#include "model/social/ChatDataCache.h"
#include "model/social/FriendDataCache.h"
#include "platform/display/Stage.h"
#include "platform/input/InputManager.h"
#include "protocol/login/LoginMessage.h"
#include "support/LocalServerProcess.h"
#include "support/StepUntil.h"
#include "support/TempRoots.h"
#include "support/TestEnv.h"
#include "view/layers/TipLayer.h"
#include "view/login/ServerWin.h"
#include "view/utils/BitmapButton.h"

namespace {

using managers::StageManager;
using Bytes = std::vector<uint8_t>;

// A bare game-mode client of the local servers, written byte by byte.
class RawClient {
public:
    explicit RawClient(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<uint16_t>(port));
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        timeval tv{5, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    }
    ~RawClient() { ::close(fd_); }
    bool connected() const { return connected_; }
    void send(const Bytes& bytes) { (void)!::write(fd_, bytes.data(), bytes.size()); }
    Bytes read(size_t n) {
        Bytes out(n);
        size_t got = 0;
        while (got < n) {
            ssize_t r = ::recv(fd_, out.data() + got, n - got, 0);
            if (r <= 0) break;
            got += static_cast<size_t>(r);
        }
        out.resize(got);
        return out;
    }
    // The body of the next game packet of `command`, skipping others; empty when none comes.
    std::optional<Bytes> next(uint8_t command) {
        for (;;) {
            Bytes head = read(4);
            if (head.size() < 4) return std::nullopt;
            const size_t size = head[2] | head[3] << 8;
            if (size < 4) return std::nullopt;
            Bytes body = read(size - 4);
            if (head[0] == command) return body;
        }
    }

private:
    int fd_ = -1;
    bool connected_ = false;
};

Bytes withText(Bytes head, const std::string& s) {
    head.push_back(static_cast<uint8_t>(s.size()));
    for (char c : s) head.push_back(static_cast<uint8_t>(c));
    return head;
}

class SocialIntegrationTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        roots = std::make_unique<testsupport::TempRoots>();
        // The sample world and a second account with role 1002.
        std::ifstream in(testsupport::LocalServerProcess::sampleWorld());
        nlohmann::json world = nlohmann::json::parse(in);
        world["accounts"].push_back({{"id", 6}, {"name", "bob"}, {"password", "pw"}, {"role", 1002}});
        world["roles"].push_back({{"id", 1002}, {"name", "Bob_1002"}, {"sex", 1}, {"mapX", 45}, {"mapY", 46}});
        // Enough for the client to found an alliance at its configured cost.
        for (const char* r : {"food", "stone", "gold"}) world["roles"][0]["resources"][r] = 10000;
        const auto path = roots->base() / "world.json";
        std::ofstream(path) << world.dump();
        server = std::make_unique<testsupport::LocalServerProcess>(path.string());
        ASSERT_TRUE(server->started());
        app().storage().setAppRoot(VELMARCH_ASSETS);
        app().settings().set(launcher::options::LOGIN_HOST, "127.0.0.1");
        app().settings().set(launcher::options::LOGIN_PORT, std::to_string(server->loginPort()));
        stage = rt::Stage::create(1136, 640);
        input = std::make_unique<rt::InputManager>(stage);
    }
    void TearDown() override {
        if (main && main->parent()) main->parent()->removeChild(main);
        RuntimeTest::TearDown();
        main.reset();
        server.reset();
        roots.reset();
    }
    bool until(const std::function<bool()>& done) {
        return testsupport::stepUntil([&] {
            clock().advance(33);
            return done();
        }, 10000);
    }
    void click(const rt::DisplayObjectPtr& obj) {
        ASSERT_TRUE(obj);
        const rt::Rect b = obj->getBounds(nullptr);
        input->pointerDown(0, b.x + b.width / 2, b.y + b.height / 2);
        input->pointerUp(0, b.x + b.width / 2, b.y + b.height / 2);
    }
    // The sample account through the server window into the game.
    void enterAsAnn() {
        main = std::make_shared<Main>();
        main->start();
        stage->addChild(main);
        ASSERT_TRUE(until([] { return StageManager::currentLayer() == StageManager::serverWin(); }));
        ASSERT_TRUE(until([] { return managers::SocketManager::getInstance()->connected(); }));
        protocol::login::LoginMessage account;
        account.version = "1.0.0";
        account.setUserName("ann");
        account.setPassword("pw");
        managers::LocalSaveManager::saveAccount(account);
        click(StageManager::serverWin()->pbEnterGame);
        ASSERT_TRUE(until([this] { return main->inGame(); }));
    }
    // Bob logs in and enters the game on a bare connection.
    std::unique_ptr<RawClient> enterAsBob() {
        RawClient login(server->loginPort());
        login.send({0xCB, 0x00, 0x0E, 0x00, 0x00, 0x00, 0x01, 0x03, 'b', 'o', 'b', 0x02, 'p', 'w'});
        const Bytes reply = login.read(24);
        if (reply.size() != 24) return nullptr;
        auto game = std::make_unique<RawClient>(server->gamePort());
        Bytes enter{0x01, 0x00, 0x0C, 0x00, 0xEA, 0x03, 0x00, 0x00};
        enter.insert(enter.end(), reply.begin() + 20, reply.end());
        game->send(enter);
        if (!game->next(4)) return nullptr;  // the role's name: in the game
        return game;
    }
    std::vector<std::string> worldLines() {
        std::vector<std::string> out;
        for (const auto& m : *model::social::ChatDataCache::getInstance()->getMessagesByChannel(0))
            out.push_back(m->content);
        return out;
    }

    std::unique_ptr<testsupport::TempRoots> roots;
    std::unique_ptr<testsupport::LocalServerProcess> server;
    std::shared_ptr<rt::Stage> stage;
    std::unique_ptr<rt::InputManager> input;
    std::shared_ptr<Main> main;
};

TEST_F(SocialIntegrationTest, OneClientsLineReachesTheOthersHistory) {
    enterAsAnn();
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
    enterAsAnn();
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
    enterAsAnn();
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
