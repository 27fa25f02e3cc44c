/*
 * Checks the two jobs of the loading layer: showing the launcher's page with progress and tip, and
 * covering a change of screen with a switch page that fades in, runs a callback and fades out. The
 * fixture puts the layer on a real stage and steps time with frameAfter(). Two logs carry the
 * evidence: a RecordingPage notes the calls it receives, and callbacks made by record() note when
 * they run and with what argument.
 */
#include "view/loading/LoadingLayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "managers/StageManager.h"
#include "platform/LoadingPageControl.h"
#include "platform/display/Stage.h"
#include "platform/input/InputManager.h"
#include "support/TestEnv.h"
#include "view/login/ServerWin.h"

using managers::StageManager;
using view::loading::LoadingLayer;

namespace {

// A loading page as the launcher hands it over: a picture that records its calls.
class RecordingPage : public rt::Sprite, public rt::LoadingPageControl {
public:
    // The filled rectangle covers the whole 1136x640 stage, so the page has an area under the
    // point that the press test hits.
    RecordingPage() {
        graphics().beginFill(0x203040);
        graphics().drawRect(0, 0, 1136, 640);
        graphics().endFill();
    }
    void setProgress(double done, double total) override {
        calls.push_back(std::to_string(int(done)) + "/" + std::to_string(int(total)));
    }
    void setTip(const std::string& text) override { calls.push_back("tip:" + text); }
    std::vector<std::string> calls;
};

class LoadingLayerTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // The asset root, the stage and StageManager::init() come before the first request for a
        // layer.
        app().storage().setAppRoot(VELMARCH_ASSETS);
        stage = rt::Stage::create(1136, 640);
        StageManager::init(stage);
        layer = StageManager::loadingLayer();
    }
    // Logs the tag, plus the first argument if there is one: "change" called with 3 gives
    // "change:3", without arguments just "change". The lambda holds this, so the callback must not
    // outlive the fixture.
    rt::Callback record(const std::string& tag) {
        return rt::Callback::of(this, tag, [this, tag](const rt::Args& a) {
            log.push_back(tag + (a.empty() ? "" : ":" + std::to_string(rt::arg<int>(a, 0))));
        });
    }
    bool onStage() const { return layer->parent() == stage.get(); }
    rt::StagePtr stage;
    std::shared_ptr<LoadingLayer> layer;
    std::vector<std::string> log;
};

TEST_F(LoadingLayerTest, KeepsTheFirstPageAndForwardsProgressToIt) {
    layer->setLoadingProgress(1, 100);  // no page yet: nothing to do
    auto page = std::make_shared<RecordingPage>();
    layer->setLoadingPage(page);
    layer->setLoadingPage(std::make_shared<RecordingPage>());
    EXPECT_EQ(layer->loadingPage(), page);

    layer->showLoadingProgress();
    EXPECT_TRUE(onStage());
    // Directly below the tip layer, so tips stay visible over the loading page.
    EXPECT_EQ(stage->getChildIndex(layer.get()), stage->getChildIndex(StageManager::tipLayer().get()) - 1);
    EXPECT_EQ(page->parent(), layer.get());
    layer->setLoadingProgress(44, 49);
    layer->setLoadingTip("wait");
    // showLoadingProgress() itself empties the tip, hence the leading "tip:". The 1/100 sent
    // before a page existed is dropped, not replayed.
    EXPECT_EQ(page->calls, (std::vector<std::string>{"tip:", "44/49", "tip:wait"}));

    layer->remove();
    EXPECT_EQ(page->parent(), nullptr);
    EXPECT_FALSE(onStage());
}

TEST_F(LoadingLayerTest, PressesOverAShownPageStopAtTheLayer) {
    // The server window lies underneath, so the same point reaches it once the loading layer is
    // hidden.
    StageManager::showLayer(StageManager::serverWin());
    layer->setLoadingPage(std::make_shared<RecordingPage>());
    layer->showLoadingProgress();
    rt::InputManager input(stage);
    EXPECT_EQ(input.hitTest(600, 300), layer);
    StageManager::hideLoading();
    EXPECT_EQ(input.hitTest(600, 300), StageManager::serverWin());
}

TEST_F(LoadingLayerTest, SwitchFadesInRunsTheChangeThenBlinksAndFadesOutAgain) {
    layer->showSwitch(record("change"), rt::Args{3});
    auto page = layer->switchPage();
    ASSERT_TRUE(page);
    EXPECT_TRUE(onStage());
    EXPECT_DOUBLE_EQ(page->alpha(), 0);
    // The fade-in takes 500 ms. Halfway the callback has not run, because the change must happen
    // under a fully opaque page.
    frameAfter(250);
    EXPECT_TRUE(log.empty());
    frameAfter(250);
    EXPECT_DOUBLE_EQ(page->alpha(), 1);
    EXPECT_EQ(log, (std::vector<std::string>{"change:3"}));
    ASSERT_TRUE(page->logoTween());
    // One blink lasts 1000 ms: the logo goes from 1 to 0.3 in 500 ms and back in the next 500.
    frameAfter(500);
    EXPECT_NEAR(page->logo()->alpha(), 0.3, 1e-9);
    frameAfter(500);
    EXPECT_NEAR(page->logo()->alpha(), 1, 1e-9);

    layer->hideSwitch(record("after"));
    frameAfter(500);
    EXPECT_EQ(log, (std::vector<std::string>{"change:3", "after"}));
    EXPECT_EQ(page->parent(), nullptr);
    EXPECT_FALSE(onStage());
    EXPECT_FALSE(page->logoTween()) << "the blink stops when the page leaves";

    layer->showSwitch();
    EXPECT_EQ(layer->switchPage(), page) << "one page for every switch";
}

TEST_F(LoadingLayerTest, HideWithoutASwitchPageTakesTheLayerAwayAtOnce) {
    layer->setLoadingPage(std::make_shared<RecordingPage>());
    layer->showLoadingProgress();
    // With no switch page there is nothing to fade, so the callback runs inside the call, before a
    // frame passes.
    layer->hideSwitch(record("now"));
    EXPECT_EQ(log, (std::vector<std::string>{"now"}));
    EXPECT_FALSE(onStage());
}

TEST_F(LoadingLayerTest, HideDuringTheFadeInReplacesItFromWhereItIs) {
    layer->showSwitch(record("change"));
    frameAfter(250);
    auto page = layer->switchPage();
    const double reached = page->alpha();
    ASSERT_GT(reached, 0);
    layer->hideSwitch(record("hidden"));
    frameAfter(1);
    // The fade-out starts from the alpha already reached; a start from 1 would flash the page.
    EXPECT_LE(page->alpha(), reached);
    frameAfter(600);
    // The fade-in that was cut short takes its callback with it: "change" never runs.
    EXPECT_EQ(log, (std::vector<std::string>{"hidden"}));
    EXPECT_FALSE(page->logoTween());
    EXPECT_FALSE(onStage());
}

TEST_F(LoadingLayerTest, AfterTheFirstSwitchProgressShowsTheLayerWithoutThePage) {
    auto page = std::make_shared<RecordingPage>();
    layer->setLoadingPage(page);
    layer->showSwitch();
    layer->hideSwitch();
    frameAfter(600);
    ASSERT_FALSE(onStage());
    layer->showLoadingProgress();
    EXPECT_TRUE(onStage());
    // Once a switch page exists, progress no longer attaches the launcher's page or calls it, not
    // even to empty the tip.
    EXPECT_EQ(page->parent(), nullptr);
    EXPECT_TRUE(page->calls.empty());
}

}  // namespace
