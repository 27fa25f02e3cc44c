// The opening story on the fake clock and a fake login connection: the crawl, its music, Skip
// through the switch page, the crawl's end, and the way to the game server per store channel.
#include "view/story/StoryStartWin.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "managers/HeartbeatManager.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/global/GameConst.h"
#include "model/login/LoginDataCache.h"
#include "platform/Log.h"
#include "platform/audio/Audio.h"
#include "platform/audio/RecordingBackend.h"
#include "support/PackFixture.h"
#include "support/StartupFixture.h"
#include "view/loading/LoadingLayer.h"
#include "view/utils/BitmapButton.h"

using managers::StageManager;
using model::global::GameConst;
using model::login::LoginDataCache;

namespace {

// Drives the story window frame by frame through a fake clock and judges it by three traces: its
// place on the stage, the recorded music plays and the bytes written to the fake connection. SetUp
// loads the language pack, records the audio, fills in the login data and opens the connection
// before it fetches the window. Each test then calls showStory and advances time with runFor. What
// was written so far is thrown away first, so a later sentLogin sees the story's own traffic.
class StoryStartWinTest : public testsupport::StartupTest {
protected:
    void SetUp() override {
        StartupTest::SetUp();
        ASSERT_TRUE(managers::LanguageManager::handlePack(testsupport::readAsset("language/zh_CN.zip")));
        managers::HeartbeatManager::init(&root);
        StageManager::init(stage);
        audio = rt::audio::Audio::useRecording();
        auto* cache = LoginDataCache::getInstance();
        cache->userID = 100;
        cache->userName = "newbie";
        cache->password = "s3cret-pw";
        cache->serverIP = "127.0.0.1";
        cache->port = 6001;
        open(true);
        fake().takeWritten();
        story = StageManager::storyStartWin();
    }
    // As the role-creation reply does it.
    void showStory() {
        // The window goes on the stage before the crawl starts, and the same window object serves
        // a second showing.
        StageManager::showLayer(story);
        story->startStory();
    }
    // Consumes what it reads: a second call returns false unless new bytes were written in
    // between. Only the first byte is compared, so a login that follows another packet in the same
    // batch is not recognised.
    bool sentLogin() {
        auto bytes = fake().takeWritten();
        return !bytes.empty() && bytes[0] == 203;
    }
    // Splits the time into frames of ms and shortens the last one to land exactly on total: 300 at
    // 33 ms gives nine frames (297) and one of 3.
    void runFor(int total, int ms = 33) {
        for (int t = 0; t < total; t += ms) frameAfter(std::min(ms, total - t));
    }
    bool onStage(const rt::DisplayObjectPtr& o) const { return o->parent() == stage.get(); }
    // Counts starts, not what is playing now, so a stopped track still counts. The odd spelling is
    // part of the source name being matched.
    size_t storyMusic() const {
        size_t n = 0;
        for (const auto& p : audio->musicPlays()) n += p.source.find("readStroy") != std::string::npos;
        return n;
    }

    rt::EventDispatcher root;
    std::shared_ptr<rt::audio::RecordingBackend> audio;
    std::shared_ptr<view::story::StoryStartWin> story;
};

TEST_F(StoryStartWinTest, TextCrawlsFromTheBottomOverOneHundredTenSecondsUnderItsMask) {
    showStory();
    EXPECT_DOUBLE_EQ(story->txStory->y(), 640);
    EXPECT_DOUBLE_EQ(story->txStory->x(), 312);
    EXPECT_EQ(story->txStory->mask(), story->textMask);
    EXPECT_DOUBLE_EQ(story->textMask->y(), 37);
    const std::string text = story->txStory->text();
    EXPECT_EQ(text.find("{newline}"), std::string::npos);
    EXPECT_NE(text.find('\n'), std::string::npos) << "every {newline} is a line break";
    const double height = story->txStory->height();
    EXPECT_GT(height, 200) << "the whole story, wrapped at 460 px";
    runFor(55000, 500);
    // The crawl runs from 640 to 68 - height, and 55 of its 110 seconds is exactly half way. For a
    // height of 400 the end is -332 and the middle 154.
    EXPECT_NEAR(story->txStory->y(), (640 + 68 - height) / 2, 2) << "linear";
    EXPECT_EQ(storyMusic(), 1u);
    EXPECT_TRUE(story->playing());
}

TEST_F(StoryStartWinTest, SkipStopsTheMusicHidesAtOnceAndLeavesOnlyWhenTheSwitchPageIsUp) {
    showStory();
    runFor(3000);
    click(story->pbSkip);
    EXPECT_FALSE(onStage(story));
    EXPECT_FALSE(story->playing());
    ASSERT_EQ(storyMusic(), 1u);
    EXPECT_TRUE(audio->musicPlays().back().stoppedAt.has_value());
    EXPECT_TRUE(onStage(StageManager::loadingLayer())) << "the switch page comes on top";
    // Together with the next run this brackets the login: not yet after 250 ms of frames, but sent
    // by 550 ms.
    frameAfter(250);
    EXPECT_FALSE(sentLogin());
    runFor(300);
    EXPECT_TRUE(sentLogin()) << "the App Store build logs in again on the login connection";
}

TEST_F(StoryStartWinTest, CrawlEndLeavesAtOnceWithoutTheSwitchPage) {
    showStory();
    // Stops one second short of the 110 second end; the finer frames that follow carry the clock
    // to 110.1 seconds, just past it.
    runFor(109000, 1000);
    EXPECT_FALSE(sentLogin());
    runFor(1100, 100);
    EXPECT_TRUE(sentLogin());
    EXPECT_FALSE(onStage(story));
    EXPECT_FALSE(onStage(StageManager::loadingLayer()));
}

TEST_F(StoryStartWinTest, OtherStoresSwitchToTheGameServerAndTheAppStoreLogsInAgainUnlogged) {
    std::vector<std::string> lines;
    // The sink writes into a local vector, so it has to be taken out again before the test
    // returns.
    rt::log::setSink([&](rt::log::Level, const std::string& m) { lines.push_back(m); });
    // Debug level lets the detailed lines reach the sink too, which makes the password check at
    // the end cover them.
    rt::log::setLevel(rt::log::Level::Debug);
    struct Case {
        int platform;
        bool login;
    };
    for (const Case c : {Case{GameConst::APP_STORE, true}, Case{GameConst::PLATFORM_UC, false}}) {
        SCOPED_TRACE(c.platform);
        GameConst::operationPlatform = c.platform;
        // The first pass may leave the connection in another state, so it is reopened when needed.
        // Written bytes and the attempt count are then taken afresh, which keeps the passes apart.
        if (!sm().connected()) open(true);
        fake().takeWritten();
        const int attempts = fake().attempts();
        showStory();
        runFor(110100, 1000);
        EXPECT_EQ(sentLogin(), c.login);
        // Logging in again reuses the open connection and adds no attempt, while the switch makes
        // exactly one new attempt, on the port stored in SetUp.
        EXPECT_EQ(fake().attempts() - attempts, c.login ? 0 : 1);
        if (!c.login) {
            EXPECT_EQ(fake().lastPort(), 6001);
        }
    }
    for (const auto& l : lines) EXPECT_EQ(l.find("s3cret-pw"), std::string::npos) << l;
    rt::log::setSink(nullptr);
}

TEST_F(StoryStartWinTest, SecondStoryOfARunCrawlsAgainWithoutMusic) {
    showStory();
    click(story->pbSkip);
    // Long enough for the switch started by Skip to finish before the story is shown again.
    runFor(600);
    showStory();
    EXPECT_DOUBLE_EQ(story->txStory->y(), 640);
    EXPECT_TRUE(story->playing());
    // Still the one play from the first showing: the count would be 2 if the second had started
    // the track again.
    EXPECT_EQ(storyMusic(), 1u);
    runFor(1000);
    EXPECT_LT(story->txStory->y(), 640);
}

}  // namespace
