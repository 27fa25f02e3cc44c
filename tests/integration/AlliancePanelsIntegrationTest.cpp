// The port's alliance screens against tools/localserver, entered through the real start-up chain
// as the sample account: golden frames of the alliance form, the alliance tab's eight rows, the
// member tab after joining from the alliance menu and the reinforcement window; and a second role
// on a bare connection that founds an alliance, approves the player's request, promotes and kicks
// the player, each step seen in the player's own panel.
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Main.h"
#include "com/mirastel/components/button/PushButton.h"
#include "enum/AllianceJobEnum.h"
#include "enum/FixedBuildingPosition.h"
#include "launcher/Options.h"
#include "managers/LocalSaveManager.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "model/alliance/AllianceDataCache.h"
#include "model/global/ServerTimeData.h"
#include "platform/display/Stage.h"
#include "platform/input/InputManager.h"
#include "platform/text/TextField.h"
#include "protocol/login/LoginMessage.h"
#include "support/Golden.h"
#include "support/LocalServerProcess.h"
#include "support/QuietCity.h"
#include "support/StepUntil.h"
#include "support/TempRoots.h"
#include "support/TestEnv.h"
#include "interfaces/IBuildingDetailInfo.h"
#include "view/alliance/AllianceItem.h"
#include "view/city/CityMap.h"
#include "view/mainui/SimpleChatWin.h"
#include "view/alliance/AllianceMemberItem.h"
#include "view/alliance/PortDetailInfo.h"
#include "view/alliance/PortDetailInfoInAlliance.h"
#include "view/army/ReinforceItem.h"
#include "view/army/ReinforceWin.h"
#include "view/build/BuildInfoPage.h"
#include "view/build/BuildWin.h"
#include "view/layers/UILayer.h"
#include "view/login/ServerWin.h"
#include "view/utils/AllianceMenu.h"
#include "view/utils/BitmapButton.h"

namespace {

using managers::StageManager;
using view::alliance::PortDetailInfoInAlliance;
using Bytes = std::vector<uint8_t>;

constexpr uint32_t T0 = 1420070400;

// A bare game-mode client of the local servers.
class Peer {
public:
    explicit Peer(int port) {
        fd_ = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<uint16_t>(port));
        connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0;
        timeval tv{5, 0};
        ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
    }
    ~Peer() { ::close(fd_); }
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

Bytes packet(uint8_t command, const Bytes& body) {
    Bytes out{command, 0x00, uint8_t(body.size() + 4), uint8_t((body.size() + 4) >> 8)};
    out.insert(out.end(), body.begin(), body.end());
    return out;
}
Bytes text(const std::string& s) {
    Bytes b(s.begin(), s.end());
    b.insert(b.begin(), uint8_t(s.size()));
    return b;
}

class AlliancePanelsIntegrationTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        roots = std::make_unique<testsupport::TempRoots>();
        std::ifstream in(testsupport::LocalServerProcess::sampleWorld());
        nlohmann::json world = nlohmann::json::parse(in);
        world["accounts"].push_back({{"id", 6}, {"name", "bob"}, {"password", "pw"}, {"role", 1002}});
        world["roles"].push_back({{"id", 1002}, {"name", "Bob_1002"}, {"sex", 1}, {"mapX", 45}, {"mapY", 46},
                                  {"resources", {{"food", 9000}, {"stone", 9000}, {"gold", 12000}}}});
        // The city tables lie beside the sample world.
        const std::filesystem::path sample(testsupport::LocalServerProcess::sampleWorld());
        world["cities"]["tables"] = (sample.parent_path() / world["cities"]["tables"].get<std::string>()).string();
        const auto path = roots->base() / "world.json";
        std::ofstream(path) << world.dump();
        server = std::make_unique<testsupport::LocalServerProcess>(path.string());
        ASSERT_TRUE(server->started());
        ASSERT_TRUE(server->command("time " + std::to_string(T0)));
        app().storage().setAppRoot(VELMARCH_ASSETS);
        app().settings().set(launcher::options::LOGIN_HOST, "127.0.0.1");
        app().settings().set(launcher::options::LOGIN_PORT, std::to_string(server->loginPort()));
        stage = rt::Stage::create(1136, 640);
        input = std::make_unique<rt::InputManager>(stage);
        enterAsAnn();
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
            model::global::ServerTimeData::updateServerTime(T0);
            clock().advance(33);
            return done();
        }, 10000);
    }
    void pinnedFrames(int n) {
        for (int i = 0; i < n; ++i) {
            model::global::ServerTimeData::updateServerTime(T0);
            frameAfter(33);
        }
    }
    void clickAt(rt::Point p) {
        input->pointerDown(0, p.x, p.y);
        input->pointerUp(0, p.x, p.y);
    }
    void click(const rt::DisplayObjectPtr& obj) {
        ASSERT_TRUE(obj);
        const rt::Rect b = obj->getBounds(nullptr);
        clickAt({b.x + b.width / 2, b.y + b.height / 2});
    }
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
        ASSERT_TRUE(until([] { return StageManager::uiLayer() && StageManager::uiLayer()->cityMap()->stage(); }));
        ASSERT_TRUE(until([] { return model::alliance::AllianceDataCache::getInstance()->portArmy().heroList.size() == 9; }));
    }
    // The port's window as its menu's detail button opens it.
    void openPort() {
        auto layer = StageManager::uiLayer();
        layer->buildWin()->infoPage()->showBuildingInfo(enums::FixedBuildingPosition::PORT_POSITION);
        layer->open(layer->buildWin());
        pinnedFrames(30);
    }
    std::shared_ptr<interfaces::IBuildingDetailInfo> detail() const { return StageManager::uiLayer()->buildWin()->infoPage()->detailInfo(); }
    std::shared_ptr<PortDetailInfoInAlliance> panel() const { return std::dynamic_pointer_cast<PortDetailInfoInAlliance>(detail()); }
    std::vector<std::string> memberNames() const {
        std::vector<std::string> out;
        for (const auto& r : panel()->shownRows()) out.push_back(r->txName()->text());
        return out;
    }
    std::string jobOf(const std::string& name) const {
        for (const auto& r : panel()->shownRows())
            if (r->txName()->text() == name) return r->txJob()->text();
        return "?";
    }
    void expectGolden(const char* name) {
        testsupport::quietCity(*StageManager::uiLayer()->cityMap());
        pinnedFrames(1);
        EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, name));
    }
    // The alliance menu's only item for the row.
    void askToJoin(const std::shared_ptr<view::alliance::AllianceItem>& row) {
        click(row);
        pinnedFrames(2);
        const auto& menu = view::utils::AllianceMenu::instance();
        ASSERT_TRUE(menu && menu->parent());
        ASSERT_EQ(menu->items().size(), 1u);
        click(menu->items()[0]);
    }
    std::unique_ptr<Peer> enterAsBob() {
        Peer login(server->loginPort());
        login.send({0xCB, 0x00, 0x0E, 0x00, 0x00, 0x00, 0x01, 0x03, 'b', 'o', 'b', 0x02, 'p', 'w'});
        const Bytes reply = login.read(24);
        if (reply.size() != 24) return nullptr;
        auto game = std::make_unique<Peer>(server->gamePort());
        Bytes enter{0x01, 0x00, 0x0C, 0x00, 0xEA, 0x03, 0x00, 0x00};
        enter.insert(enter.end(), reply.begin() + 20, reply.end());
        game->send(enter);
        if (!game->next(4)) return nullptr;
        return game;
    }

    std::unique_ptr<testsupport::TempRoots> roots;
    std::unique_ptr<testsupport::LocalServerProcess> server;
    std::shared_ptr<rt::Stage> stage;
    std::unique_ptr<rt::InputManager> input;
    std::shared_ptr<Main> main;
};

TEST_F(AlliancePanelsIntegrationTest, TheFormTheAllianceTabTheMemberTabAndTheReinforcementWindow) {
    auto ticker = StageManager::uiLayer()->cityMap()->simpleChat();
    ASSERT_TRUE(ticker);
    // The sample world's lines at the entry reach the city's ticker.
    EXPECT_TRUE(until([&] { return ticker->txContent2()->text().find("港口的援军已经到了") != std::string::npos; }));
    EXPECT_NE(ticker->txContent1()->text().find("铁壁联盟招人"), std::string::npos) << ticker->txContent1()->text();
    EXPECT_NE(ticker->txContent2()->text().find("港口的援军已经到了"), std::string::npos) << ticker->txContent2()->text();
    openPort();
    auto form = std::dynamic_pointer_cast<view::alliance::PortDetailInfo>(detail());
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->isModify());
    expectGolden("alliance_form_create");

    click(form->tabAlliance());
    ASSERT_TRUE(until([this] { return panel() && panel()->itemList2()[7]->alliance(); }));
    EXPECT_EQ(panel()->txPage()->text(), "1/3");
    EXPECT_EQ(panel()->itemList2()[0]->txName()->text(), "铁壁联盟");
    pinnedFrames(10);
    expectGolden("alliance_list_tab");

    askToJoin(panel()->itemList2()[0]);  // everyone may join 铁壁联盟
    ASSERT_TRUE(until([this] { return panel()->selectedTab() == PortDetailInfoInAlliance::TAB_MEMBER && memberNames().size() == 4; }));
    EXPECT_EQ(memberNames(), (std::vector<std::string>{"铁壁_3003", "Brand_3001", "Cora_3002", "Ann_1001"}));
    EXPECT_EQ(panel()->txName()->text(), "铁壁联盟");
    EXPECT_EQ(panel()->txMemberCount()->text(), "4/30");
    EXPECT_EQ(panel()->txUnitCount()->text(), "9");
    EXPECT_EQ(panel()->txReinforce()->text(), "1/3");
    EXPECT_EQ(panel()->txPlayerName()->text(), "Brand_3001");
    pinnedFrames(150);  // the joining tip floats away
    expectGolden("alliance_member_tab");

    click(panel()->heads());
    pinnedFrames(30);
    auto win = StageManager::uiLayer()->reinforceWin();
    ASSERT_TRUE(win->stage());
    ASSERT_EQ(win->rows().size(), 2u);
    EXPECT_EQ(win->rows()[0]->heroItems().size(), 7u);
    EXPECT_EQ(win->rows()[1]->txPlayerName()->text(), "铁壁_3003");
    expectGolden("reinforce_window");
}

TEST_F(AlliancePanelsIntegrationTest, AnotherPlayerFoundsApprovesPromotesAndKicksAndThePanelFollows) {
    auto bob = enterAsBob();
    ASSERT_TRUE(bob);
    // Bob founds "Bob盟" (emblem 3, approval needed): name, description, u8 emblem, u8 join type, no auto-buy.
    Bytes found = text("Bob盟");
    for (uint8_t b : text("")) found.push_back(b);
    found.insert(found.end(), {0x03, 0x02, 0x00});
    bob->send(packet(74, found));
    ASSERT_EQ(bob->next(68), Bytes{0x01}) << "founded";

    openPort();
    click(std::dynamic_pointer_cast<view::alliance::PortDetailInfo>(detail())->tabAlliance());
    ASSERT_TRUE(until([this] { return panel() && panel()->itemList2()[0]->alliance(); }));
    click(panel()->txSearchGuide());
    ASSERT_TRUE(rt::TextField::deliverTextInput(*stage, "Bob盟"));
    click(panel()->pbSearch());
    ASSERT_TRUE(until([this] { return panel()->itemList2()[0]->txName()->text() == "Bob盟"; }));
    EXPECT_EQ(panel()->itemList2()[1]->txName()->text(), "");
    askToJoin(panel()->itemList2()[0]);
    // The request reaches Bob as an applicant (his own refresh with the applicant list).
    auto applied = bob->next(65);
    while (applied && (applied->empty() || (*applied)[0] != 0x08)) applied = bob->next(65);
    ASSERT_TRUE(applied);

    bob->send(packet(85, {0xE9, 0x03, 0x00, 0x00, 0x01}));  // approve 1001
    ASSERT_TRUE(until([this] { return panel()->selectedTab() == PortDetailInfoInAlliance::TAB_MEMBER && memberNames().size() == 2; }))
        << panel()->selectedTab() << " " << memberNames().size() << " " << panel()->txName()->text();
    EXPECT_EQ(panel()->txName()->text(), "Bob盟");
    EXPECT_EQ(jobOf("Bob_1002"), enums::AllianceJobEnum::getJobName(enums::AllianceJobEnum::BOSS));
    EXPECT_EQ(jobOf("Ann_1001"), enums::AllianceJobEnum::getJobName(enums::AllianceJobEnum::MEMBER));
    EXPECT_FALSE(panel()->tabApplicant()->visible());

    bob->send(packet(83, {0xE9, 0x03, 0x00, 0x00, 0x01}));  // promote 1001
    ASSERT_TRUE(until([this] { return jobOf("Ann_1001") == enums::AllianceJobEnum::getJobName(enums::AllianceJobEnum::SENATOR); }));
    EXPECT_TRUE(panel()->tabApplicant()->visible()) << "a senator sees the applicants";
    EXPECT_TRUE(panel()->pbEdit()->visible());

    bob->send(packet(82, {0xE9, 0x03, 0x00, 0x00}));  // kick 1001
    ASSERT_TRUE(until([this] { return panel()->selectedTab() == PortDetailInfoInAlliance::TAB_JOIN; }));
    EXPECT_TRUE(panel()->tabCreate()->visible());
    EXPECT_FALSE(panel()->tabMember()->visible());
    EXPECT_TRUE(panel()->shownRows().empty());
    EXPECT_EQ(panel()->txName()->text(), "");
}

}  // namespace
