// The port's alliance screens against tools/localserver, entered through the real start-up chain
// as the sample account: golden frames of the alliance form, the alliance tab's eight rows, the
// member tab after joining from the alliance menu and the reinforcement window; and a second role
// on a bare connection that founds an alliance, approves the player's request, promotes and kicks
// the player, each step seen in the player's own panel.
#include <gtest/gtest.h>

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
#include "managers/StageManager.h"
#include "model/alliance/AllianceDataCache.h"
#include "model/global/ServerTimeData.h"
#include "platform/display/Stage.h"
#include "platform/text/TextField.h"
#include "support/GameSession.h"
#include "support/Golden.h"
#include "support/LocalServerProcess.h"
#include "support/QuietCity.h"
#include "support/RawClient.h"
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
#include "view/utils/AllianceMenu.h"
#include "view/utils/BitmapButton.h"

namespace {

using managers::StageManager;
using view::alliance::PortDetailInfoInAlliance;
using testsupport::RawClient;
using Bytes = std::vector<uint8_t>;

// The moment at which both sides are held. The server gets it by command before the start, and the
// client's server time is set to it again before frames, so that what is drawn from that time
// stays the same in the golden pictures.
constexpr uint32_t T0 = 1420070400;

// Puts the 4-byte head before a body: command, zero, then the size with its low byte first. The
// size includes the head, so the 5-byte body of the approval below gives 9, sent as 09 00. Two
// size bytes limit a body to 65531 bytes.
Bytes packet(uint8_t command, const Bytes& body) {
    const size_t size = body.size() + 4;
    Bytes out;
    out.reserve(size);
    for (uint8_t b : {command, uint8_t(0x00), uint8_t(size), uint8_t(size >> 8)}) out.push_back(b);
    for (uint8_t b : body) out.push_back(b);
    return out;
}
// A text goes out as one length byte and then its bytes. The length counts bytes, not characters:
// in UTF-8 "Bob盟" is 3 + 3 = 6, so 7 bytes are sent. More than 255 bytes would not fit the length.
Bytes text(const std::string& s) {
    Bytes b(s.begin(), s.end());
    b.insert(b.begin(), uint8_t(s.size()));
    return b;
}

class AlliancePanelsIntegrationTest : public testsupport::GameSessionTest {
protected:
    // Writes a copy of the sample world with a second player into the test's own temporary folder
    // and returns its path; the sample file itself is not touched.
    std::string worldFile() override {
        std::ifstream in(testsupport::LocalServerProcess::sampleWorld());
        nlohmann::json world = nlohmann::json::parse(in);
        // The account refers to role 1002, added just below. Both are needed, since the server
        // refuses a world in which an account names a missing role.
        world["accounts"].push_back({{"id", 6}, {"name", "bob"}, {"password", "pw"}, {"role", 1002}});
        world["roles"].push_back({{"id", 1002}, {"name", "Bob_1002"}, {"sex", 1}, {"mapX", 45}, {"mapY", 46},
                                  {"resources", {{"food", 9000}, {"stone", 9000}, {"gold", 12000}}}});
        // The city tables lie beside the sample world.
        const std::filesystem::path sample(testsupport::LocalServerProcess::sampleWorld());
        // The path is given relative to the sample world's folder, and the copy lies elsewhere, so
        // it is joined to that folder before it is written.
        world["cities"]["tables"] = (sample.parent_path() / world["cities"]["tables"].get<std::string>()).string();
        const auto path = roots->base() / "world.json";
        // The unnamed stream is destroyed at the end of this statement, which closes the file
        // before its path is handed on.
        std::ofstream(path) << world.dump();
        return path.string();
    }
    void beforeStart() override { ASSERT_TRUE(server->command("time " + std::to_string(T0))); }
    void beforeFrame() override { model::global::ServerTimeData::updateServerTime(T0); }
    // The port's army arrives after the entry. Without this wait a test could open the port's
    // window while the cache is still empty.
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(GameSessionTest::SetUp());
        ASSERT_TRUE(until([] { return model::alliance::AllianceDataCache::getInstance()->portArmy().heroList.size() == 9; }));
    }
    // Sets the server time back to T0 before every frame while the frames themselves go on by 33
    // each. Windows and tips keep moving, 30 frames adding up to 990, but the time shown does not.
    void pinnedFrames(int n) {
        for (int i = 0; i < n; ++i) {
            model::global::ServerTimeData::updateServerTime(T0);
            frameAfter(33);
        }
    }
    // The port's window as its menu's detail button opens it.
    void openPort() {
        auto layer = StageManager::uiLayer();
        layer->buildWin()->infoPage()->showBuildingInfo(enums::FixedBuildingPosition::PORT_POSITION);
        layer->open(layer->buildWin());
        pinnedFrames(30);
    }
    std::shared_ptr<interfaces::IBuildingDetailInfo> detail() const { return StageManager::uiLayer()->buildWin()->infoPage()->detailInfo(); }
    // Null while the info page shows another panel, such as the form seen before the alliance tab
    // is clicked. It is looked up anew on every call because that click swaps the panel, so waits
    // that span the swap test it for null first.
    std::shared_ptr<PortDetailInfoInAlliance> panel() const { return std::dynamic_pointer_cast<PortDetailInfoInAlliance>(detail()); }
    // Keeps the order of the rows, so a comparison with a list checks the sorting too.
    std::vector<std::string> memberNames() const {
        std::vector<std::string> out;
        for (const auto& r : panel()->shownRows()) out.push_back(r->txName()->text());
        return out;
    }
    // A name that is not listed gives "?", which equals no job name, so a wait for a job goes on
    // until the row is there.
    std::string jobOf(const std::string& name) const {
        for (const auto& r : panel()->shownRows())
            if (r->txName()->text() == name) return r->txJob()->text();
        return "?";
    }
    void expectGolden(const char* name) {
        // The city is still visible around the window. It is quieted first, and one more frame at
        // T0 then draws the stage in that state.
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
        // With exactly one item in the menu, the first one is sure to be the request to join.
        ASSERT_EQ(menu->items().size(), 1u);
        click(menu->items()[0]);
    }
    std::unique_ptr<RawClient> enterAsBob() {
        auto game = RawClient::enterGame(*server, "bob", 1002);
        // Gives null when the login fails or packet 4, the one with the role's name, does not
        // come. Bob is therefore in the game before a test sends anything for him. The caller owns
        // the connection and must keep it as long as he is to act.
        if (!game || !game->next(4)) return nullptr;
        return game;
    }
};

// The pictures build on one another: the form leads to the list, joining from the list opens the
// member tab, and the heads there open the reinforcement window.
TEST_F(AlliancePanelsIntegrationTest, TheFormTheAllianceTabTheMemberTabAndTheReinforcementWindow) {
    auto ticker = StageManager::uiLayer()->cityMap()->simpleChat();
    ASSERT_TRUE(ticker);
    // The sample world's lines at the entry reach the city's ticker.
    EXPECT_TRUE(until([&] { return ticker->txContent2()->text().find("港口的援军已经到了") != std::string::npos; }));
    // Which earlier line stays beside it depends on whether the sender's record came before his
    // line (an unknown sender's line takes the lower field): either is one of the entry's lines.
    const std::string& upper = ticker->txContent1()->text();
    EXPECT_TRUE(upper.find("铁壁联盟招人") != std::string::npos || upper.find("Northwind is looking") != std::string::npos) << upper;
    EXPECT_NE(ticker->txContent2()->text().find("港口的援军已经到了"), std::string::npos) << ticker->txContent2()->text();
    openPort();
    auto form = std::dynamic_pointer_cast<view::alliance::PortDetailInfo>(detail());
    ASSERT_TRUE(form);
    EXPECT_FALSE(form->isModify());
    expectGolden("alliance_form_create");

    click(form->tabAlliance());
    // The last of the eight rows being filled shows that the whole first page has arrived, not
    // just the panel.
    ASSERT_TRUE(until([this] { return panel() && panel()->itemList2()[7]->alliance(); }));
    EXPECT_EQ(panel()->txPage()->text(), "1/3");
    EXPECT_EQ(panel()->itemList2()[0]->txName()->text(), "铁壁联盟");
    pinnedFrames(10);
    expectGolden("alliance_list_tab");

    askToJoin(panel()->itemList2()[0]);  // everyone may join 铁壁联盟
    // The tab and the rows are awaited together, since the tab alone does not show that the member
    // list is in.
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

// Bob has no client, only a connection on which the test writes his packets. After the request to
// join nothing more is clicked, so every later change in the panel must come from what the server
// sends.
TEST_F(AlliancePanelsIntegrationTest, AnotherPlayerFoundsApprovesPromotesAndKicksAndThePanelFollows) {
    auto bob = enterAsBob();
    ASSERT_TRUE(bob);
    // Bob founds "Bob盟" (emblem 3, approval needed): name, description, u8 emblem, u8 join type, no auto-buy.
    Bytes found = text("Bob盟");
    // The empty description still takes one byte, its zero length. Without it the emblem would be
    // read as that length.
    for (uint8_t b : text("")) found.push_back(b);
    found.insert(found.end(), {0x03, 0x02, 0x00});
    bob->send(packet(74, found));
    // The founding must be confirmed before the port is opened, or the list could be fetched
    // without the new alliance.
    ASSERT_EQ(bob->next(68), Bytes{0x01}) << "founded";

    openPort();
    click(std::dynamic_pointer_cast<view::alliance::PortDetailInfo>(detail())->tabAlliance());
    ASSERT_TRUE(until([this] { return panel() && panel()->itemList2()[0]->alliance(); }));
    click(panel()->txSearchGuide());
    // The text is delivered to the stage and not to a named field, so the click on the search
    // field has to come first.
    ASSERT_TRUE(rt::TextField::deliverTextInput(*stage, "Bob盟"));
    click(panel()->pbSearch());
    ASSERT_TRUE(until([this] { return panel()->itemList2()[0]->txName()->text() == "Bob盟"; }));
    // The search leaves one result. An empty second row shows that the rows of the earlier list
    // were cleared.
    EXPECT_EQ(panel()->itemList2()[1]->txName()->text(), "");
    askToJoin(panel()->itemList2()[0]);
    // The request reaches Bob as an applicant (his own refresh with the applicant list).
    auto applied = bob->next(65);
    while (applied && (applied->empty() || (*applied)[0] != 0x08)) applied = bob->next(65);
    // The loop skips refreshes whose first byte is not 0x08 and also stops when nothing more
    // comes. This check tells the two endings apart.
    ASSERT_TRUE(applied);

    // The id goes low byte first: 0xE9 + 3 x 256 = 233 + 768 = 1001.
    bob->send(packet(85, {0xE9, 0x03, 0x00, 0x00, 0x01}));  // approve 1001
    ASSERT_TRUE(until([this] { return panel()->selectedTab() == PortDetailInfoInAlliance::TAB_MEMBER && memberNames().size() == 2; }))
        << panel()->selectedTab() << " " << memberNames().size() << " " << panel()->txName()->text();
    EXPECT_EQ(panel()->txName()->text(), "Bob盟");
    EXPECT_EQ(jobOf("Bob_1002"), enums::AllianceJobEnum::getJobName(enums::AllianceJobEnum::BOSS));
    EXPECT_EQ(jobOf("Ann_1001"), enums::AllianceJobEnum::getJobName(enums::AllianceJobEnum::MEMBER));
    // A plain member does not see this tab. Checking it here makes its appearance after the
    // promotion a real change.
    EXPECT_FALSE(panel()->tabApplicant()->visible());

    bob->send(packet(83, {0xE9, 0x03, 0x00, 0x00, 0x01}));  // promote 1001
    ASSERT_TRUE(until([this] { return jobOf("Ann_1001") == enums::AllianceJobEnum::getJobName(enums::AllianceJobEnum::SENATOR); }));
    EXPECT_TRUE(panel()->tabApplicant()->visible()) << "a senator sees the applicants";
    EXPECT_TRUE(panel()->pbEdit()->visible());

    bob->send(packet(82, {0xE9, 0x03, 0x00, 0x00}));  // kick 1001
    ASSERT_TRUE(until([this] { return panel()->selectedTab() == PortDetailInfoInAlliance::TAB_JOIN; }));
    EXPECT_TRUE(panel()->tabCreate()->visible());
    EXPECT_FALSE(panel()->tabMember()->visible());
    // Hiding the member tab is not enough: the rows and the name of the alliance just left must be
    // gone as well.
    EXPECT_TRUE(panel()->shownRows().empty());
    EXPECT_EQ(panel()->txName()->text(), "");
}

}  // namespace
