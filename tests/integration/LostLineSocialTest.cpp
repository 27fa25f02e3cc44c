// After a lost line and Reconnect, for the whole client against tools/localserver: the world tab
// lists every line once (the entry brings the world's recent lines again, and the lines received
// during play stay); the login-streak window closes once its claim has been made, whether the
// confirmation was lost with the line or the claim is refused as already taken; and a second
// restart of the game server soon after the first is got over as fast as the first.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "enum/ChatChannelEnum.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/social/ChatDataCache.h"
#include "protocol/ReplyCommand.h"
#include "support/LostLine.h"
#include "support/RawClient.h"
#include "view/activity/DailyRewardWin.h"
#include "view/city/CityMap.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/login/DisconnectWin.h"
#include "view/mainui/SimpleChatWin.h"
#include "view/social/ChatContentItem.h"
#include "view/social/ChatWin.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/BitmapLabel.h"

namespace {

using managers::StageManager;
using protocol::ReplyCommand;
using Lines = std::vector<std::string>;

// The sample world's world lines, which every entry brings.
const Lines kEntryLines{"铁壁联盟招人，欢迎加入！", "Northwind is looking for senators.", "港口的援军已经到了。"};

// How the line is lost after a line was heard and one typed.
enum class ChatLoss {
    CutEcho,  // the typed line's echo is cut part-way through
    Close,    // the server closes the line after the echo came
};
std::string describe(ChatLoss loss) { return loss == ChatLoss::CutEcho ? "TheTypedLinesEchoCut" : "APlainClose"; }
void PrintTo(ChatLoss loss, std::ostream* os) { *os << describe(loss); }

class LostLineChatTest : public testsupport::LostLineTest, public ::testing::WithParamInterface<ChatLoss> {
protected:
    static Lines history() {
        Lines out;
        if (const auto* h = model::social::ChatDataCache::getInstance()->getMessagesByChannel(enums::ChatChannelEnum::WORLD))
            for (const auto& m : *h) out.push_back(m->content);
        return out;
    }
    // The chat window through the city's ticker, on the world tab, closed first when it is open.
    std::shared_ptr<view::social::ChatWin> openChat() {
        auto win = StageManager::uiLayer()->chatWin();
        if (win->stage()) {
            click(win->pbClose());
            settledFrames(20);
        }
        auto ticker = StageManager::uiLayer()->cityMap()->simpleChat();
        if (!ticker->isOpen()) click(ticker->pbMessage());
        settledFrames(5);
        click(ticker->chatBg());
        settledFrames(20);
        EXPECT_TRUE(win->stage());
        click(win->pbWorld());
        settledFrames(5);
        return win;
    }
    static Lines shown(const view::social::ChatWin& win) {
        Lines out;
        for (const auto& l : win.lines()) out.push_back(l->txContent()->text());
        return out;
    }
};

TEST_P(LostLineChatTest, AfterReconnectTheWorldTabListsEveryLineOnce) {
    // The entry's lines (and the arena's reminder of the first entry), in the order their senders
    // became known.
    ASSERT_TRUE(until([] { return history().size() == kEntryLines.size() + 1; }));
    Lines expected = history();
    for (const auto& line : kEntryLines) ASSERT_EQ(std::count(expected.begin(), expected.end(), line), 1) << line;
    ASSERT_TRUE(server->command("chat 3002 0 heard during play", [this] { frameAfter(33); }));
    expected.push_back("heard during play");
    ASSERT_TRUE(until([&] { return history() == expected; }));

    auto win = openChat();
    if (GetParam() == ChatLoss::CutEcho) {
        ASSERT_NO_FATAL_FAILURE(armCut(ReplyCommand::CMD_S2C_TALK, 9));
    }
    win->txInput()->setText("typed line");
    click(win->pbSend());
    if (GetParam() == ChatLoss::CutEcho) {
        ASSERT_TRUE(server->waitFor("cut game 42", [this] { frameAfter(33); }));
    } else {
        expected.push_back("typed line");
        ASSERT_TRUE(until([&] { return history() == expected; }));
        ASSERT_NO_FATAL_FAILURE(loseLine(testsupport::LineLoss::Close));
    }
    ASSERT_TRUE(reconnect());
    settledFrames(60);
    EXPECT_EQ(history(), expected);
    EXPECT_EQ(shown(*openChat()), expected) << "the world tab, opened again";
}

INSTANTIATE_TEST_SUITE_P(Losses, LostLineChatTest, ::testing::Values(ChatLoss::CutEcho, ChatLoss::Close),
                         [](const ::testing::TestParamInfo<ChatLoss>& info) { return describe(info.param); });

// "cal" enters with the day's streak (day 3) to claim.
class LostLineStreakTest : public testsupport::LostLineTest {
protected:
    std::string userName() const override { return "cal"; }
    std::shared_ptr<view::activity::DailyRewardWin> streakWindow() {
        auto win = StageManager::uiLayer()->dailyRewardWin();
        EXPECT_TRUE(until([&] { return win->stage() != nullptr; })) << "the entry's streak window";
        settledFrames(30);
        return win;
    }
};

// The claim goes through, its confirmation is lost with the line: the server has the day as
// claimed and does not send the streak day again, so after Reconnect no streak window is left.
TEST_F(LostLineStreakTest, AClaimWhoseAnswerWasLostLeavesNoStreakWindowAfterReconnect) {
    auto win = streakWindow();
    ASSERT_NO_FATAL_FAILURE(armCut(ReplyCommand::CMD_S2C_GET_DAILYREWARD_OK, 0));
    click(win->pbSignIn);
    ASSERT_TRUE(server->waitFor("cut game 59", [this] { frameAfter(33); }));
    ASSERT_TRUE(reconnect());
    settledFrames(30);
    EXPECT_FALSE(win->stage());
    EXPECT_FALSE(StageManager::uiLayer()->currentOpenedWin());
}

// The day claimed elsewhere first (the same account on a second connection): the window's claim
// is refused as already taken, and the refusal closes the window.
TEST_F(LostLineStreakTest, AClaimRefusedAsAlreadyTakenClosesTheStreakWindow) {
    auto win = streakWindow();
    auto other = testsupport::RawClient::enterGame(*server, "cal", 1009);
    ASSERT_TRUE(other && !other->readUntilSynced().empty());
    other->send({72, 0, 4, 0});
    ASSERT_TRUE(other->next(59)) << "claimed on the other connection";
    click(win->pbSignIn);
    const std::string taken = managers::LanguageManager::getResultCodeTip(30).value_or("?");
    ASSERT_TRUE(until([&] {
        for (const auto& t : StageManager::tipLayer()->floatTips())
            if (t->text() == taken) return true;
        return false;
    })) << "the refusal";
    EXPECT_TRUE(until([&] { return win->stage() == nullptr; }));
}

class LostLineReloginTest : public testsupport::LostLineTest {};

// Two restarts of the game server 20 s of game time apart: after each the session is refused and
// the client logs in again. The second comes back as fast as the first, within a few seconds of
// the tap on Reconnect.
TEST_F(LostLineReloginTest, ASecondRestartSoonAfterTheFirstIsBackInTheGameAsFast) {
    const int32_t first = clock().getTimer();
    ASSERT_NO_FATAL_FAILURE(loseLine(testsupport::LineLoss::Restart));
    ASSERT_TRUE(reconnect());
    ASSERT_LT(clock().getTimer() - first, 20000) << "back before the second restart";
    ASSERT_TRUE(gameTime(20000, [&] { return clock().getTimer() - first >= 20000; }));
    ASSERT_NO_FATAL_FAILURE(loseLine(testsupport::LineLoss::Restart));

    ASSERT_TRUE(gameTime(10000, [this] { return disconnectShown(); }));
    auto win = StageManager::tipLayer()->disconnectWin();
    ASSERT_TRUE(win->pbReconnect->visible());
    click(win->pbReconnect);
    const int32_t tapped = clock().getTimer();
    ASSERT_TRUE(server->waitFor("refused game 1001", [this] { frameAfter(33); }));
    ASSERT_TRUE(server->waitFor("entered game 1001", [this] { frameAfter(33); }, std::chrono::seconds(20)))
        << "logged in again and entered";
    EXPECT_LT(clock().getTimer() - tapped, 5000);
    EXPECT_TRUE(gameTime(6000, [this] { return !disconnectShown(); })) << "the next keep-alive answer";
}

}  // namespace
