// The chat window and the city's chat ticker against tools/localserver on 127.0.0.1, through the
// real start-up chain and the stage's hit test: pictures of the world tab with lines, the whisper
// tab with friends, the city with the ticker open and a player menu over a line; and two clients
// chatting, the sample account through the windows and a second role on a bare connection.
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Main.h"
#include "enum/PlayerMenuItemEnum.h"
#include "managers/StageManager.h"
#include "model/global/ServerTimeData.h"
#include "model/social/ChatDataCache.h"
#include "model/social/FriendDataCache.h"
#include "platform/display/Stage.h"
#include "support/GameSession.h"
#include "support/Golden.h"
#include "support/LocalServerProcess.h"
#include "support/QuietCity.h"
#include "support/RawClient.h"
#include "view/city/CityMap.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/mainui/SimpleChatWin.h"
#include "view/social/ChatContentItem.h"
#include "view/social/ChatWin.h"
#include "view/social/FriendItem.h"
#include "view/utils/PlayerMenu.h"

namespace {

using managers::StageManager;
using Bytes = std::vector<uint8_t>;
using Item = enums::PlayerMenuItemEnum;

constexpr uint32_t T0 = 1798400005;

Bytes withText(Bytes head, const std::string& s) {
    head.push_back(static_cast<uint8_t>(s.size()));
    for (char c : s) head.push_back(static_cast<uint8_t>(c));
    return head;
}

class ChatIntegrationTest : public testsupport::GameSessionTest {
protected:
    void SetUp() override {
        // The ticker writes the lines' times of day in the device's zone.
        setenv("TZ", "UTC", 1);
        tzset();
        ASSERT_NO_FATAL_FAILURE(GameSessionTest::SetUp());
        ASSERT_TRUE(until([] { return model::social::FriendDataCache::getInstance()->friendList().size() == 5; }));
        map = StageManager::uiLayer()->cityMap();
        ASSERT_TRUE(map && map->stage());
        testsupport::quietCity(*map);
        pinnedFrames(40);
    }
    // The sample world and a second account with role 1002.
    std::string worldFile() override {
        std::ifstream in(testsupport::LocalServerProcess::sampleWorld());
        nlohmann::json world = nlohmann::json::parse(in);
        world["accounts"].push_back({{"id", 6}, {"name", "bob"}, {"password", "pw"}, {"role", 1002}});
        world["roles"].push_back({{"id", 1002}, {"name", "Bob_1002"}, {"sex", 1}, {"mapX", 45}, {"mapY", 46}});
        // The lines of this test only: none of the sample world's lines at the entry.
        world["social"].erase("worldLines");
        const auto path = roots->base() / "world.json";
        std::ofstream(path) << world.dump();
        return path.string();
    }
    void beforeStart() override { ASSERT_TRUE(server->command("time " + std::to_string(T0))); }
    // Frames with the server clock held at T0, as if each frame brought a keep-alive answer.
    void pinnedFrames(int n) {
        for (int i = 0; i < n; ++i) {
            model::global::ServerTimeData::updateServerTime(T0);
            frameAfter(33);
        }
    }
    // Bob logs in and enters the game on a bare connection.
    std::unique_ptr<testsupport::RawClient> enterAsBob() {
        auto game = testsupport::RawClient::enterGame(*server, "bob", 1002);
        if (!game || game->readUntilSynced().empty()) return nullptr;
        return game;
    }
    // The body of Bob's next chat line (42: s16 x, s16 y, u8 channel, ...) on `channel`, skipping
    // other packets.
    static std::optional<Bytes> nextLine(testsupport::RawClient& c, uint8_t channel) {
        for (;;) {
            const Bytes p = c.readGamePacket();
            if (p.empty()) return std::nullopt;
            if (p[0] == 42 && p.size() > 8 && p[8] == channel) return Bytes(p.begin() + 4, p.end());
        }
    }
    // World lines of sample players, as the control line sends them.
    void talk(int32_t sender, const std::string& text) {
        ASSERT_TRUE(server->command("chat " + std::to_string(sender) + " 0 " + text, [this] { pinnedFrames(1); }));
        ASSERT_TRUE(until([&] {
            const auto* h = model::social::ChatDataCache::getInstance()->getMessagesByChannel(0);
            return h && !h->empty() && h->back()->content == text;
        }));
    }
    std::shared_ptr<view::mainui::SimpleChatWin> ticker() const { return map->simpleChat(); }
    // Through the ticker: the message button shows it, its background opens the window.
    std::shared_ptr<view::social::ChatWin> openChat() {
        if (!ticker()->isOpen()) click(ticker()->pbMessage());
        click(ticker()->chatBg());
        pinnedFrames(20);
        auto win = StageManager::uiLayer()->chatWin();
        EXPECT_TRUE(win->stage());
        return win;
    }
    std::shared_ptr<view::social::ChatContentItem> lineOf(const std::shared_ptr<view::social::ChatWin>& win,
                                                          const std::string& content) {
        for (const auto& l : win->lines())
            if (l->txContent()->text() == content) return l;
        return nullptr;
    }
    std::shared_ptr<view::social::FriendItem> rowOf(const std::shared_ptr<view::social::ChatWin>& win,
                                                    const std::string& name) {
        for (const auto& r : win->rows())
            if (r->player() && r->player()->name == name) return r;
        return nullptr;
    }
    void typeAndSend(const std::shared_ptr<view::social::ChatWin>& win, const std::string& text) {
        win->txInput()->setText(text);
        click(win->pbSend());
    }
    void talkABit() {
        talk(3001, "早上好，各位领主！");
        talk(3003, "铁壁联盟招人，欢迎加入。");
        talk(3001, "Anyone for the arena tonight?");
    }

    std::shared_ptr<view::city::CityMap> map;
};

#if defined(__SANITIZE_ADDRESS__)
#define COMPARE_GOLDEN(name) GTEST_SKIP() << "picture compared in the default build"
#else
#define COMPARE_GOLDEN(name)                          \
    testsupport::quietCity(*map);                     \
    pinnedFrames(1);                                  \
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, name))
#endif

TEST_F(ChatIntegrationTest, GoldenWorldTabWithLines) {
    ASSERT_NO_FATAL_FAILURE(talkABit());
    auto win = openChat();
    ASSERT_EQ(win->selectedChannel(), 0);
    ASSERT_GE(win->lines().size(), 3u);
    EXPECT_EQ(win->lines().back()->txContent()->text(), "Anyone for the arena tonight?");
    COMPARE_GOLDEN("chat_login_world_tab");
}

TEST_F(ChatIntegrationTest, GoldenWhisperTabWithFriends) {
    auto win = openChat();
    click(win->pbFriend());
    pinnedFrames(5);
    ASSERT_EQ(win->rows().size(), 4u) << "two friends online, two offline";
    click(rowOf(win, "铁壁_3003"));
    typeAndSend(win, "明天一起出征？");
    ASSERT_TRUE(until([&] { return lineOf(win, "明天一起出征？") != nullptr; }));
    pinnedFrames(20);
    COMPARE_GOLDEN("chat_login_whisper_tab");
}

TEST_F(ChatIntegrationTest, GoldenCityWithTheTickerOpen) {
    ASSERT_NO_FATAL_FAILURE(talkABit());
    click(ticker()->pbMessage());
    pinnedFrames(5);
    ASSERT_TRUE(ticker()->isOpen());
    // The newest line stands below, whichever of the two fields holds it.
    const auto& lower = ticker()->txContent1()->y() > ticker()->txContent2()->y() ? ticker()->txContent1() : ticker()->txContent2();
    EXPECT_EQ(lower->text().rfind("Brand_3001:Anyone for the arena", 0), 0u);
    COMPARE_GOLDEN("chat_login_city_ticker");
}

TEST_F(ChatIntegrationTest, GoldenPlayerMenuOverAChatLine) {
    ASSERT_NO_FATAL_FAILURE(talkABit());
    auto win = openChat();
    auto line = lineOf(win, "铁壁联盟招人，欢迎加入。");
    ASSERT_TRUE(line);
    const rt::Rect b = line->getBounds(nullptr);
    clickAt({b.x + 300, b.y + b.height / 2});
    pinnedFrames(2);
    const auto& menu = view::utils::PlayerMenu::instance();
    ASSERT_TRUE(menu && menu->stage());
    EXPECT_EQ(menu->player()->name, "铁壁_3003");
    EXPECT_EQ(menu->itemIDs(), (std::vector<int32_t>{Item::LOOK_DETAIL, Item::REMOVE_FRIEND}));
    COMPARE_GOLDEN("chat_login_player_menu");
}

TEST_F(ChatIntegrationTest, TwoClientsChatFindAndBefriendThroughTheWindows) {
    auto bob = enterAsBob();
    ASSERT_TRUE(bob);
    auto win = openChat();

    // Ann's world line, typed and sent in the window, reaches Bob.
    typeAndSend(win, "hello bob");
    EXPECT_EQ(win->txInput()->text(), "");
    pinnedFrames(3);  // the line goes out
    auto heard = nextLine(*bob, 0);
    ASSERT_TRUE(heard);
    EXPECT_EQ(std::string(heard->end() - 10, heard->end()), "\x09hello bob");
    // Bob's answer shows in Ann's window under his name and cell.
    bob->send(withText({0x38, 0x00, 0x0C, 0x00, 0x00}, "hi ann"));
    ASSERT_TRUE(until([&] { return lineOf(win, "hi ann") != nullptr; }));
    EXPECT_EQ(lineOf(win, "hi ann")->txName()->text(), "Bob_1002( 45 . 46 )");

    // Ann finds Bob by name, taps the line the find posted and adds him as a friend.
    win->txInput()->setText("Bob_1002");
    click(win->pbFind());
    ASSERT_TRUE(until([&] { return win->lines().back()->message()->senderID == 1002 &&
                                   win->lines().back()->txContent()->text() != "hi ann"; }));
    pinnedFrames(20);  // the new line is in place
    const rt::Rect b = win->lines().back()->getBounds(nullptr);
    clickAt({b.x + 300, b.y + b.height / 2});
    const auto& menu = view::utils::PlayerMenu::instance();
    ASSERT_TRUE(menu && menu->stage());
    ASSERT_EQ(menu->itemIDs(), (std::vector<int32_t>{Item::ADD_FRIEND}));
    click(menu->items()[0]);
    ASSERT_TRUE(until([] {
        auto* f = model::social::FriendDataCache::getInstance();
        return f->isFriend(f->getPlayerByID(1002));
    }));

    // On the whisper tab Bob is a row; a whisper to him reaches him alone.
    click(win->pbFriend());
    pinnedFrames(5);
    ASSERT_TRUE(rowOf(win, "Bob_1002"));
    click(rowOf(win, "Bob_1002"));
    pinnedFrames(100);  // past the send gap
    typeAndSend(win, "psst");
    EXPECT_EQ(win->txInput()->text(), "");
    pinnedFrames(3);
    auto whisper = nextLine(*bob, 2);
    ASSERT_TRUE(whisper);
    EXPECT_EQ(std::string(whisper->end() - 5, whisper->end()), "\x04psst");
    ASSERT_TRUE(until([&] { return lineOf(win, "psst") != nullptr; }));
    EXPECT_TRUE(win->conversationOrder());
}

}  // namespace
