// The opening story drawn offscreen in the middle of its crawl, on the 1136-wide layout.
#include <gtest/gtest.h>

#include "managers/HeartbeatManager.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/global/GameConst.h"
#include "platform/display/Stage.h"
#include "support/Golden.h"
#include "support/PackFixture.h"
#include "support/TestEnv.h"
#include "view/story/StoryStartWin.h"

namespace {

using managers::StageManager;

class StoryGoldenTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        app().storage().setAppRoot(VELMARCH_ASSETS);
        // A fatal failure here also keeps the test body from running, so the story is not drawn
        // without its language pack.
        ASSERT_TRUE(managers::LanguageManager::handlePack(testsupport::readAsset("language/zh_CN.zip")));
        // Chosen before the managers start and before the story window is requested, to go with
        // the 1136-wide stage.
        model::global::GameConst::deviceType = model::global::GameConst::IPHONE5_A1429;
        stage = rt::Stage::create(1136, 640);
        // This manager receives a bare pointer; the fixture's member holds a reference to the
        // stage during the test.
        managers::HeartbeatManager::init(stage.get());
        StageManager::init(stage);
    }
    rt::StagePtr stage;
};

TEST_F(StoryGoldenTest, StoryMidCrawl) {
    auto story = StageManager::storyStartWin();
    StageManager::showLayer(story);
    story->startStory();
    // Sixty frames of 500 ms (t = 0 to 29500) bring the story to 30 seconds.
    for (int t = 0; t < 30000; t += 500) frameAfter(500);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "story_mid_crawl"));
}

}  // namespace
