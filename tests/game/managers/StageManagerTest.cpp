/*
 * Runs the static StageManager against a real 1136 by 640 stage and reads the results back from
 * the root's child order, the current and second layer slots and the stage's mouseChildren flag.
 * StageManager keeps its state in statics, so the fixture calls init with a new stage before a
 * test shows or hides anything. Windows come from getters that build them on first use and place
 * them by the device type set at that moment. A derived fixture adds a recording audio backend and
 * a pointer source, so a simulated press passes through hit testing and event dispatch before its
 * click sound is counted.
 */
#include "managers/StageManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "com/mirastel/components/core/ViewFactory.h"
#include "managers/SoundManager.h"
#include "model/global/GameConst.h"
#include "platform/audio/Audio.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/input/InputManager.h"
#include "support/TestEnv.h"
#include "com/mirastel/components/button/PushButton.h"
#include "view/cardBattle/CardBattleWin.h"
#include "view/layers/UILayer.h"
#include "view/layers/TipLayer.h"
#include "view/loading/LoadingLayer.h"
#include "view/login/LoginWin.h"
#include "view/login/RegisterWin.h"
#include "view/login/ServerWin.h"
#include "view/story/GuideTalkWin.h"
#include "view/story/StoryStartWin.h"
#include "view/utils/BitmapButton.h"

using managers::StageManager;
using model::global::GameConst;

namespace {

class StageManagerTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        app().storage().setAppRoot(VELMARCH_ASSETS);
        // Set before any getter runs, because a window takes its x from the device type when it is
        // built. On this device each window starts at x 0, while IPHONE4S moves the full-screen
        // ones to -88.
        GameConst::deviceType = GameConst::IPHONE5_A1429;
        stage = rt::Stage::create(1136, 640);
        StageManager::init(stage);
    }
    // The root's children, by name, bottom to top.
    std::vector<std::string> order() const {
        // Reads names, so a layer with an empty name shows up as an empty string. A test that
        // compares the whole order must name such layers first.
        std::vector<std::string> names;
        for (const auto& c : stage->children()) names.push_back(c->name());
        return names;
    }
    // A larger index is drawn nearer the front, so the tests compare two indexes to tell which
    // layer covers the other.
    int indexOf(const rt::DisplayObjectPtr& obj) const { return stage->getChildIndex(obj.get()); }
    rt::StagePtr stage;
};

TEST_F(StageManagerTest, InitPutsTheTipLayerOnTheRootAndSetsTheVanishingPoint) {
    ASSERT_EQ(stage->numChildren(), 1);
    EXPECT_EQ(stage->getChildAt(0), StageManager::tipLayer());
    EXPECT_EQ(StageManager::globalStage(), stage);
    // The vanishing point is the middle of the stage's top edge: 1136 / 2 = 568, with y at 0.
    EXPECT_EQ(StageManager::projectionCenter(), (rt::Point{568, 0}));
}

TEST_F(StageManagerTest, LayersStackCurrentSecondLoadingTipThenTutorialOverlay) {
    StageManager::tipLayer()->setName("TipLayer");
    StageManager::loadingLayer()->setName("LoadingLayer");
    // Loading is shown before both windows, yet they must end up beneath it: a layer's place
    // depends on its kind, not on the order of the calls.
    StageManager::showLoading();
    StageManager::showLayer(StageManager::serverWin());
    // Passing false puts the window in the second slot and keeps the current one. Without it,
    // ServerWin would be replaced.
    StageManager::showLayer(StageManager::loginWin(), false);
    EXPECT_EQ(order(), (std::vector<std::string>{"ServerWin", "LoginWin", "LoadingLayer", "TipLayer"}));

    // The guide takes over the second slot, which drops LoginWin. Unlike the login window it goes
    // above the loading and tip layers.
    StageManager::startGuide(nullptr);
    EXPECT_EQ(order(), (std::vector<std::string>{"ServerWin", "LoadingLayer", "TipLayer", "GuideTalkWin"}));
    EXPECT_EQ(StageManager::secondLayer(), StageManager::guideTalkWin());

    StageManager::hideLoading();
    EXPECT_EQ(order(), (std::vector<std::string>{"ServerWin", "TipLayer", "GuideTalkWin"}));
}

TEST_F(StageManagerTest, ThePlayersOwnQuestionsLieAboveTheTutorialOverlayAndKeepInputOn) {
    auto tips = StageManager::tipLayer();
    StageManager::showLayer(StageManager::serverWin());
    StageManager::startGuide(nullptr);
    auto overlay = StageManager::guideTalkWin();
    // This choice has to be remembered apart from the live mouseChildren flag, because a question
    // above the guide turns the flag on and its removal must bring false back.
    StageManager::setStageInput(false);  // a step that holds the stage's input off
    ASSERT_GT(indexOf(overlay), indexOf(tips));

    struct Case {
        const char* what;
        std::function<void()> show, hide;
    };
    const std::vector<Case> cases{
        {"the disconnect window", [&] { tips->showDisconnectWin(); }, [&] { tips->removeDisconnectWin(); }},
        {"the quit question",
         [&] {
             tips->showConfirmWin("?", {});
             // Applies to the confirmation already showing, so it comes after showConfirmWin. The
             // call to showConfirmWin at the end of this test clears the mark again.
             tips->askAboveGuide();
         },
         [&] { tips->removeConfirmWin(); }},
    };
    // Each case runs the full round trip, so the second one also proves that the first left
    // neither the layer order nor the input flag changed.
    for (const Case& c : cases) {
        c.show();
        EXPECT_GT(indexOf(tips), indexOf(overlay)) << c.what;
        EXPECT_TRUE(StageManager::answersAboveGuide()) << c.what;
        EXPECT_TRUE(stage->mouseChildren()) << c.what;
        c.hide();
        EXPECT_GT(indexOf(overlay), indexOf(tips)) << c.what;
        EXPECT_FALSE(StageManager::answersAboveGuide()) << c.what;
        EXPECT_FALSE(stage->mouseChildren()) << c.what << ": the step's choice again";
    }

    // The game's own confirmations and tips stay under the overlay, which leads to their buttons;
    // the confirmation shown again for the game is no longer the player's question.
    tips->showConfirmWin("?", {});
    tips->askAboveGuide();
    tips->showConfirmWin("buy?", {});
    EXPECT_GT(indexOf(overlay), indexOf(tips));
    tips->removeConfirmWin();
    tips->showTipWin("!");
    EXPECT_GT(indexOf(overlay), indexOf(tips));
    tips->removeTipWin();

    // The overlay ending puts input back to what was asked.
    tips->showDisconnectWin();
    // The disconnect window is still up here. With no overlay left there is nothing to answer
    // above, so the flag falls back to the false requested at the start until setStageInput(true)
    // is called.
    StageManager::hideLayer(overlay);
    EXPECT_FALSE(StageManager::answersAboveGuide());
    EXPECT_FALSE(stage->mouseChildren());
    StageManager::setStageInput(true);
    EXPECT_TRUE(stage->mouseChildren());
}

TEST_F(StageManagerTest, ServerWindowGoesUnderTheLoadingLayerAndIsTopUnderTheTipsOnceLoadingEnds) {
    StageManager::showLoading();
    auto server = StageManager::serverWin();
    StageManager::showLayer(server);
    EXPECT_LT(indexOf(server), indexOf(StageManager::loadingLayer()));
    // Turned off directly on the stage, so the later check shows that hideLoading itself switches
    // input on again.
    stage->setMouseChildren(false);
    StageManager::hideLoading();
    EXPECT_EQ(StageManager::loadingLayer()->parent(), nullptr);
    // With the loading layer gone the root holds the server window at 0 and the tip layer at 1.
    EXPECT_EQ(indexOf(server), indexOf(StageManager::tipLayer()) - 1);
    EXPECT_TRUE(stage->mouseChildren());
}

TEST_F(StageManagerTest, ReplacingTheCurrentLayerRemovesTheSecondToo) {
    auto server = StageManager::serverWin();
    auto login = StageManager::loginWin();
    StageManager::showLayer(server);
    StageManager::showLayer(login, false);
    EXPECT_EQ(server->parent(), stage.get());
    EXPECT_EQ(StageManager::currentLayer(), server);
    EXPECT_EQ(StageManager::secondLayer(), login);

    // Replacing the current layer empties the second slot as well, so a window opened over the old
    // layer can't stay on top of the new one.
    StageManager::showUILayer();
    EXPECT_EQ(server->parent(), nullptr);
    EXPECT_EQ(login->parent(), nullptr);
    EXPECT_EQ(StageManager::currentLayer(), StageManager::uiLayer());
    EXPECT_EQ(StageManager::secondLayer(), nullptr);
    EXPECT_EQ(StageManager::uiLayer()->parent(), stage.get());
}

TEST_F(StageManagerTest, ShowingNoWindowAndHidingAnAbsentOneChangeNothing) {
    StageManager::showLayer(StageManager::serverWin());
    auto login = StageManager::loginWin();
    StageManager::showLayer(login, false);
    StageManager::showLayer(nullptr);
    EXPECT_EQ(StageManager::currentLayer(), StageManager::serverWin());
    // The three children are the server window, the login window and the tip layer. A null window
    // neither clears the current slot nor removes the second.
    EXPECT_EQ(stage->numChildren(), 3);

    // Off the root but still in the second slot: hiding it only empties the slot.
    stage->removeChild(login);
    // The register window is in neither slot, so hiding it must leave the login window where it
    // is. The slot is cleared by identity, not by any hide call.
    StageManager::hideLayer(StageManager::registerWin());
    EXPECT_EQ(StageManager::secondLayer(), login);
    StageManager::hideLayer(login);
    EXPECT_EQ(StageManager::secondLayer(), nullptr);
    EXPECT_EQ(stage->numChildren(), 2);
}

TEST_F(StageManagerTest, BattleReplacesTheCurrentLayerAndGetsItsBattle) {
    StageManager::showUILayer();
    StageManager::showLoading();
    StageManager::playCardBattle(nullptr, true);
    auto win = StageManager::cardBattleWin();
    EXPECT_EQ(StageManager::currentLayer(), win);
    EXPECT_EQ(StageManager::uiLayer()->parent(), nullptr);
    // The battle window is added after loading was shown and still goes beneath it, like any other
    // current layer.
    EXPECT_LT(indexOf(win), indexOf(StageManager::loadingLayer()));
    // A replay without a battle still shows the window's Home button.
    EXPECT_EQ(win->pbReplayHome()->parent(), win.get());
    EXPECT_FALSE(win->isLocalSimulate());
    // Asserted before the next line dereferences the result, so missing music ends the test
    // instead of reading an empty value.
    ASSERT_TRUE(managers::SoundManager::playingMusic());
    EXPECT_EQ(*managers::SoundManager::playingMusic(), "battle");
}

TEST_F(StageManagerTest, GuideHidesTheLoginWindowAndFadesInOverHalfASecond) {
    rt::audio::Audio::useRecording();
    StageManager::showLayer(StageManager::serverWin());
    auto login = StageManager::loginWin();
    StageManager::showLayer(login, false);
    int completed = 0;
    // The callback and its arguments are only stored on the guide window here. The test later
    // calls onComplete by hand with the stored parameters, which shows that 7 arrives unchanged at
    // index 0.
    StageManager::startGuide(nullptr, rt::Callback::of(this, "done", [&] { ++completed; }), rt::Args{7});
    auto guide = StageManager::guideTalkWin();
    EXPECT_EQ(login->parent(), nullptr);
    EXPECT_EQ(stage->getChildAt(stage->numChildren() - 1), guide);
    EXPECT_DOUBLE_EQ(guide->alpha(), 0);
    // Two steps of 250 ms make up the whole fade. The first checks a value between the ends, which
    // rules out a jump straight to full alpha.
    frameAfter(250);
    EXPECT_GT(guide->alpha(), 0.5);  // quadratic ease-out: 0.75 at half time
    EXPECT_LT(guide->alpha(), 1);
    frameAfter(250);
    EXPECT_DOUBLE_EQ(guide->alpha(), 1);
    ASSERT_TRUE(guide->onComplete);
    guide->onComplete(*guide->onCompleteParams);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(rt::arg<int>(*guide->onCompleteParams, 0), 7);
}

// One getter with the name its window must carry. When shifted is true, x must be -88 on the 960
// layout, which centres 1136-wide content on a 960-wide screen: (960 - 1136) / 2 = -88.
struct GetterCase {
    const char* name;
    std::function<rt::DisplayObjectPtr()> get;
    bool shifted;
};

TEST_F(StageManagerTest, GettersBuildOnceAndShiftTheFullScreenWindowsOnThe960Layout) {
    const std::vector<GetterCase> cases = {
        {"UILayer", [] { return StageManager::uiLayer(); }, true},
        {"CardBattleWin", [] { return StageManager::cardBattleWin(); }, true},
        {"ServerWin", [] { return StageManager::serverWin(); }, true},
        {"LoginWin", [] { return StageManager::loginWin(); }, true},
        {"RegisterWin", [] { return StageManager::registerWin(); }, true},
        {"StoryStartWin", [] { return StageManager::storyStartWin(); }, true},
        {"GuideTalkWin", [] { return StageManager::guideTalkWin(); }, false},
        {"", [] { return StageManager::loadingLayer(); }, false},
    };
    for (const char* device : {GameConst::IPHONE4S, GameConst::IPHONE5_A1429}) {
        // Drops the windows built on the previous pass, which would otherwise come back from the
        // getters still placed for the other device. The device type is set next, before init and
        // before any getter.
        StageManager::resetForTests();
        GameConst::deviceType = device;
        StageManager::init(stage);
        const bool is960 = std::string(device) == GameConst::IPHONE4S;
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " on " + device);
            auto first = c.get();
            ASSERT_TRUE(first);
            EXPECT_EQ(first->name(), c.name);
            EXPECT_EQ(first->x(), c.shifted && is960 ? -88 : 0);
            // The device is switched between two calls of the same getter. A getter that built or
            // placed its window again would now return another object or another x. The type is
            // put back afterwards, because the next case builds its window on it.
            GameConst::deviceType = is960 ? GameConst::IPHONE5_A1429 : GameConst::IPHONE4S;
            EXPECT_EQ(c.get(), first) << "built once, and not moved again";
            EXPECT_EQ(c.get()->x(), first->x());
            GameConst::deviceType = device;
        }
        EXPECT_EQ(StageManager::tipLayer()->x(), 0);
    }
}

// Adds sound recording and pointer input to the base fixture. The input manager needs the stage,
// so the base SetUp has to run first.
class StageManagerClickTest : public StageManagerTest {
protected:
    void SetUp() override {
        StageManagerTest::SetUp();
        out = rt::audio::Audio::useRecording();
        input = std::make_unique<rt::InputManager>(stage);
    }
    // Press and release use the same pointer and the same point, so both land on one target and
    // count as a click.
    void click(double x, double y) {
        input->pointerDown(0, x, y);
        input->pointerUp(0, x, y);
    }
    // Counts since the recording began and is never cleared, so a total that stays at 1 means
    // later clicks were silent. Each comparison adds 0 or 1.
    size_t clicks() const {
        size_t n = 0;
        for (const auto& p : out->effectPlays()) n += p.source == "app:/sound/click.mp3";
        return n;
    }
    std::shared_ptr<rt::audio::RecordingBackend> out;
    std::unique_ptr<rt::InputManager> input;
};

TEST_F(StageManagerClickTest, PushButtonInATipLayerDialogSounds) {
    auto tips = StageManager::tipLayer();
    tips->showConfirmWin("?", rt::Callback::of(this, "yes", [] {}));
    auto ok = tips->getControlsByID(6001);
    ASSERT_TRUE(ok);
    ASSERT_TRUE(std::dynamic_pointer_cast<com::mirastel::components::button::PushButton>(ok));
    // The bounds are used as stage coordinates, so their centre is a point that the pointer can
    // hit.
    const rt::Rect r = ok->getBounds(nullptr);
    click(r.x + r.width / 2, r.y + r.height / 2);
    EXPECT_EQ(clicks(), 1u);
}

TEST_F(StageManagerClickTest, BitmapButtonSoundsEvenWhenItStopsItsClickAndPlainPicturesDoNot) {
    StageManager::showLayer(StageManager::serverWin());
    auto button = com::mirastel::components::core::create<view::utils::BitmapButton>(
        std::string(GameConst::COMMON_GREEN_BUTTON));
    button->setDownStatus(std::string(GameConst::COMMON_GREEN_BUTTON_DOWN));
    button->setX(300);
    button->setY(300);
    // Stopping the event on the button keeps it from bubbling up to the window and the stage. The
    // click sound therefore can't depend on a bubbling listener further up.
    button->addEventListener(rt::MouseEvent::CLICK, this, "stop", [](rt::Event& e) { e.stopPropagation(); });
    StageManager::serverWin()->addChild(button);
    // The picture covers x 600 to 650 and y 0 to 50, so the later click at 620, 20 lands on it. It
    // is an ordinary sprite, not a button, and must stay silent.
    auto picture = std::make_shared<rt::Sprite>();
    picture->addChild(std::make_shared<rt::Bitmap>(rt::BitmapData::create(50, 50)));
    picture->setX(600);
    StageManager::serverWin()->addChild(picture);

    const rt::Rect r = button->getBounds(nullptr);
    // Confirms that the point really reaches the button, so a wrong sound count can't come from a
    // click that missed.
    EXPECT_EQ(input->hitTest(r.x + r.width / 2, r.y + r.height / 2), button) << r.x << "," << r.y << " " << r.width;
    click(r.x + r.width / 2, r.y + r.height / 2);
    EXPECT_EQ(clicks(), 1u);
    click(620, 20);
    click(900, 500);  // the window's own empty area
    EXPECT_EQ(clicks(), 1u);
}

}  // namespace
