/*
 * Drives an EffectPlayer on a fake clock and checks which picture it shows, where its frame index
 * stands and which callbacks run. The fixture writes scrambled effect files with known pictures
 * under a temporary app root; player() then puts a player on the stage and names its file. Frames
 * arrive some ticks later, so load() lets ticks pass without time until they are there. At ten
 * frames per second a step of 100 ms is one frame. shown() works from the picture and not from the
 * index, because after a forward step the index is already one ahead.
 */
#include "effect/EffectPlayer.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "managers/HeartbeatManager.h"
#include "managers/StageManager.h"
#include "model/swf/EffectFile.h"
#include "platform/display/Stage.h"
#include "support/EffectFixtures.h"
#include "support/TempRoots.h"
#include "support/TestEnv.h"
#include "utils/loader/SwfLoaderManager.h"

using effect::EffectPlayer;
using managers::HeartbeatManager;
using managers::StageManager;

namespace {

// The file SetUp writes as effect/five.eff; app:/ stands for the app root.
constexpr const char* FIVE = "app:/effect/five.eff";

class EffectPlayerTest : public testsupport::RuntimeTest {
protected:
    // The roots come first because writeEffect writes through them, and the stage comes before the
    // two managers that take it. HeartbeatManager gets a bare pointer, so the fixture's stage
    // member has to keep the stage alive.
    void SetUp() override {
        RuntimeTest::SetUp();
        roots = std::make_unique<testsupport::TempRoots>();
        writeEffect("effect/five.eff", 5);
        writeEffect("effect/nine.eff", 9);
        stage = rt::Stage::create(1136, 640);
        StageManager::init(stage);
        HeartbeatManager::init(stage.get());
    }
    void TearDown() override {
        // The base is torn down while the temporary folders still exist.
        RuntimeTest::TearDown();
        roots.reset();
    }
    // Frame i is 4 + i pixels wide and 3 high, so five frames are 4 to 8 wide and no two pictures
    // of a file are alike.
    void writeEffect(const std::string& rel, int frames) {
        std::vector<rt::RgbaImage> imgs;
        for (int i = 0; i < frames; ++i) imgs.push_back(testsupport::patternImage(4 + i, 3, uint8_t(10 * i)));
        // Pointers are taken in a second loop because push_back may move the images while the
        // vector still grows.
        std::vector<const rt::RgbaImage*> ptrs;
        for (auto& i : imgs) ptrs.push_back(&i);
        auto bytes = testsupport::effectBytes(ptrs);
        // Scrambles the bytes in place, so it has to come after encoding and before writing.
        model::swf::EffectFile::scramble(bytes);
        roots->writeApp(rel, std::string(bytes.begin(), bytes.end()));
    }
    // The player is on the stage before its file is named. The stage holds a second reference, so
    // dropping the returned one does not end the player.
    std::shared_ptr<EffectPlayer> player(const std::string& file = FIVE, int32_t loops = 1) {
        auto p = std::make_shared<EffectPlayer>(loops);
        stage->addChild(p);
        p->setEffectFile(file);
        return p;
    }
    // Runs frames (no time passes) until the player's frames are there.
    void load(const EffectPlayer& p) {
        // The limit of 20 ticks turns a file that never arrives into a failure instead of an
        // endless loop.
        for (int i = 0; i < 20 && !p.swfData; ++i) frameAfter(0);
        ASSERT_TRUE(p.swfData) << "frames of " << p.effectFile() << " did not arrive";
    }
    // The frame (from 1) whose picture the player shows, 0 for none.
    static int shown(const EffectPlayer& p) {
        // Compares bitmap pointers, not pixels, which works because the table hands out one shared
        // picture per frame. A picture that is not in the table gives -1.
        if (!p.swfData || !p.bitmapData()) return 0;
        for (int i = 0; i < p.swfData->totalFrames(); ++i) {
            const auto* rec = p.swfData->getBitAndPos(0, 0, i);
            if (rec && rec->bitmap() == p.bitmapData()) return i + 1;
        }
        return -1;
    }
    // Steps of 100 ms; the frame shown after each, and the step in which `onComplete` ran.
    std::vector<int> steps(EffectPlayer& p, int n, int* completedAt) {
        // Takes over the player's onComplete. The callback reads step while frameAfter runs, so a
        // completion in the fifth step stores 5; a caller that starts completedAt at 0 can tell
        // that it never ran.
        std::vector<int> out;
        int step = 0;
        p.onComplete = rt::Callback::of(this, "complete", [&] { *completedAt = step; });
        for (step = 1; step <= n; ++step) {
            frameAfter(100);
            out.push_back(shown(p));
        }
        return out;
    }
    std::unique_ptr<testsupport::TempRoots> roots;
    rt::StagePtr stage;
};

TEST_F(EffectPlayerTest, FiveFramesForwardsAtTenPerSecondCompleteWithTheFifth) {
    auto p = player();
    load(*p);
    p->setFrameRate(10);
    p->play(true);
    EXPECT_EQ(shown(*p), 1);
    int completedAt = 0;
    // A step draws the frame at the index and then moves the index on: step 1 draws 1 again and
    // leaves 2, step 5 draws 5 and leaves 6, which ends the single loop. Steps 6 and 7 change
    // nothing.
    EXPECT_EQ(steps(*p, 7, &completedAt), (std::vector<int>{1, 2, 3, 4, 5, 5, 5}));
    EXPECT_EQ(completedAt, 5);
    EXPECT_FALSE(p->playing());
    EXPECT_FALSE(p->rendering());
    EXPECT_EQ(p->currentLoop(), 0);
    EXPECT_EQ(p->currentFrame(), 6) << "the index stays at the frame count";
}

TEST_F(EffectPlayerTest, BackwardsNeverDrawsTheFirstFrame) {
    auto p = player();
    load(*p);
    p->setFrameRate(10);
    p->playRevers(true);
    EXPECT_EQ(shown(*p), 5);
    int completedAt = 0;
    // The index starts at 5 and the run ends as soon as it reaches 1, before that frame is drawn.
    // Step 4 draws 2, leaves 1 and completes.
    EXPECT_EQ(steps(*p, 6, &completedAt), (std::vector<int>{5, 4, 3, 2, 2, 2}));
    EXPECT_EQ(completedAt, 4);
    EXPECT_EQ(p->currentFrame(), 1);
}

TEST_F(EffectPlayerTest, LoopsRepeatAndMaxLoopZeroNeverEnds) {
    auto p = player(FIVE, 0);
    load(*p);
    p->setFrameRate(10);
    p->play(true);
    int completedAt = 0;
    auto shownFrames = steps(*p, 12, &completedAt);
    // Twelve steps are two full loops of five and two frames of a third, hence currentLoop 2 and
    // no completion.
    EXPECT_EQ(shownFrames, (std::vector<int>{1, 2, 3, 4, 5, 1, 2, 3, 4, 5, 1, 2}));
    EXPECT_EQ(completedAt, 0);
    EXPECT_EQ(p->currentLoop(), 2);
    EXPECT_TRUE(p->rendering());
}

TEST_F(EffectPlayerTest, FrameScriptRunsInTheStepThatMovesToItsFrame) {
    auto p = player();
    load(*p);
    p->setFrameRate(10);
    std::vector<std::string> log;
    // The script sees its own frame's picture already on screen, so shown() gives 2 here, and it
    // gets the Args stored with it.
    p->addFrameScript(2, rt::Callback::of(this, "at2", [&](const rt::Args& a) {
        log.push_back("script " + std::to_string(shown(*p)) + " " + rt::arg<std::string>(a, 0));
    }), rt::Args{std::string("arg")});
    p->addFrameScript(5, rt::Callback::of(this, "atEnd", [&] { log.push_back("end script"); }));
    p->onComplete = rt::Callback::of(this, "complete", [&] { log.push_back("complete"); });
    p->play(true);
    for (int i = 0; i < 5; ++i) frameAfter(100);
    // The fifth step runs the completion before the script of the last frame.
    EXPECT_EQ(log, (std::vector<std::string>{"script 2 arg", "complete", "end script"}));

    // Index -1 drops the scripts of both frames; onComplete stays and runs again in the second
    // play.
    p->removeFrameScript(-1);
    log.clear();
    p->play(true);
    for (int i = 0; i < 5; ++i) frameAfter(100);
    EXPECT_EQ(log, (std::vector<std::string>{"complete"}));
}

TEST_F(EffectPlayerTest, FrameRateIsCappedAtTheStagesAndZeroNeverRenders) {
    auto p = player();
    load(*p);
    EXPECT_EQ(p->frameRate(), stage->frameRate());
    p->setFrameRate(stage->frameRate() + 30);
    EXPECT_EQ(p->frameRate(), stage->frameRate());

    // With a rate of zero or below, play still shows frame 1, but no rendering starts and a whole
    // second leaves the index at 1.
    for (double rate : {0.0, -5.0}) {
        SCOPED_TRACE(rate);
        p->setFrameRate(rate);
        p->play(true);
        EXPECT_FALSE(p->rendering());
        for (int i = 0; i < 10; ++i) frameAfter(100);
        EXPECT_EQ(shown(*p), 1);
        EXPECT_EQ(p->currentFrame(), 1);
        p->stop();
    }
    // A running timer takes a new rate at once.
    p->setFrameRate(10);
    p->play(true);
    frameAfter(100);
    EXPECT_EQ(p->currentFrame(), 2);
    // At 5 per second a frame lasts 200 ms, so the next 100 ms leave the index at 2 and the 100 ms
    // after that move it to 3.
    p->setFrameRate(5);
    frameAfter(100);
    EXPECT_EQ(p->currentFrame(), 2);
    frameAfter(100);
    EXPECT_EQ(p->currentFrame(), 3);
}

TEST_F(EffectPlayerTest, FrameChosenBeforeTheFramesArriveIsShownWhenTheyDo) {
    // This player is never added to the stage: loading and choosing a frame do not depend on it.
    auto sheet = std::make_shared<EffectPlayer>();
    sheet->setEffectFile("app:/effect/nine.eff");
    int loaded = 0;
    sheet->onSwfLoaded = rt::Callback::of(this, "loaded", [&](const rt::Args& a) { loaded = rt::arg<int>(a, 0); });
    sheet->onSwfLoadedParams = rt::Args{42};
    // Nothing has loaded yet, so the index is kept as given and applied once the table arrives.
    sheet->setCurrentFrame(7);
    EXPECT_EQ(sheet->currentFrame(), 7);
    load(*sheet);
    EXPECT_EQ(loaded, 42);
    EXPECT_EQ(sheet->totalFrames(), 9);
    EXPECT_EQ(shown(*sheet), 7);
    // Past the end the last picture is shown: 40 of 9 frames gives 9.
    sheet->setCurrentFrame(40);
    EXPECT_EQ(shown(*sheet), 9);
}

TEST_F(EffectPlayerTest, SameFileAgainChangesNothingAndLeavingTheStageKeepsTheFrame) {
    auto p = player("app:/effect/five.eff", 0);
    load(*p);
    p->setFrameRate(10);
    p->play(true);
    frameAfter(100);
    frameAfter(100);
    auto table = p->swfData;
    // Naming the current file again must neither replace the table nor rewind; two steps from 1
    // have left the index at 3.
    p->setEffectFile(FIVE);
    EXPECT_EQ(p->swfData, table);
    EXPECT_EQ(p->currentFrame(), 3);

    // Off the stage the player stops rendering but still counts as playing. The 500 ms spent away
    // are not caught up: the first step back draws 3 and leaves 4.
    stage->removeChild(p);
    EXPECT_FALSE(p->rendering());
    EXPECT_TRUE(p->playing());
    for (int i = 0; i < 5; ++i) frameAfter(100);
    EXPECT_EQ(p->currentFrame(), 3);
    stage->addChild(p);
    frameAfter(100);
    EXPECT_EQ(shown(*p), 3);
    EXPECT_EQ(p->currentFrame(), 4);
}

TEST_F(EffectPlayerTest, TwoPlayersOfOneNewFileLoadItOnceAndBothStart) {
    auto a = player();
    auto b = player();
    a->play(true);
    b->play(true);
    // Both players have asked by now and the table is not there yet, so both wait for the same
    // file and must be started when it comes.
    EXPECT_EQ(utils::loader::SwfLoaderManager::getInstance()->getSwf(FIVE), nullptr);
    load(*a);
    load(*b);
    EXPECT_EQ(a->swfData, b->swfData);
    EXPECT_TRUE(a->rendering());
    EXPECT_TRUE(b->rendering());
    EXPECT_EQ(shown(*a), 1);
    EXPECT_EQ(a->bitmapData(), b->bitmapData()) << "one picture per frame, shared";
}

// x() stays the origin set by the caller, while DisplayObject::x() is where the picture lies.
// Frame 3 has i = 2 and the offset (-2, 4), so it lies at 98, 54; at scale 2 the offset doubles
// and gives 96, 58.
TEST_F(EffectPlayerTest, FramesSitAtTheirOffsetsPlainScaledAndMirrored) {
    // Frame i lies at (-i, 2i) from the origin.
    auto p = player();
    load(*p);
    p->setX(100);
    p->setY(50);
    p->setCurrentFrame(3);
    EXPECT_EQ(p->x(), 100);
    EXPECT_EQ(p->DisplayObject::x(), 98);
    EXPECT_EQ(p->DisplayObject::y(), 54);
    p->setScaleX(2);
    p->setScaleY(2);
    p->setCurrentFrame(3);
    EXPECT_EQ(p->DisplayObject::x(), 96);
    EXPECT_EQ(p->DisplayObject::y(), 58);
    p->setMirrorX(10);
    EXPECT_EQ(p->mirrorX(), 10);
    p->setIsMirror(true);
    EXPECT_EQ(p->scaleX(), -2);
    // Mirrored, the origin shifts by mirrorX times the scale, 10 * 2, and the frame's own offset
    // changes sign but is not scaled: 100 + 20 + 2 = 122. The vertical offset is unscaled too, 50
    // + 4.
    EXPECT_EQ(p->DisplayObject::x(), 100 + 20 + 2);
    EXPECT_EQ(p->DisplayObject::y(), 54);
    p->setIsMirror(false);
    EXPECT_EQ(p->scaleX(), 2);
}

TEST_F(EffectPlayerTest, MissingOrUnnamedFilesLeaveThePlayerSilent) {
    // SetUp writes none of these: five.eff lies inside effect/, not above it, and there is no
    // five.png.
    for (const char* file : {"app:/effect/none.eff", "app:/effect/five.png", "app:/effect/../five.eff"}) {
        SCOPED_TRACE(file);
        auto p = player(file);
        bool anything = false;
        p->onSwfLoaded = rt::Callback::of(this, "loaded", [&] { anything = true; });
        p->onComplete = rt::Callback::of(this, "complete", [&] { anything = true; });
        p->play(true);
        for (int i = 0; i < 10; ++i) frameAfter(100);
        EXPECT_FALSE(p->swfData);
        EXPECT_FALSE(p->bitmapData());
        EXPECT_FALSE(anything);
    }
}

TEST_F(EffectPlayerTest, AutoRemovedPlayerHeldOnlyByItsParentSurvivesItsOwnCompletion) {
    auto p = player();
    load(*p);
    p->setFrameRate(10);
    p->setAutoRemoveOnComplete(true);
    bool completed = false;
    p->onComplete = rt::Callback::of(this, "complete", [&] { completed = true; });
    p->play(true);
    std::weak_ptr<EffectPlayer> weak = p;
    // From here the stage holds the last strong reference, and auto-removal drops it during the
    // completion step. The player has to last until that step is over, and must be gone after it.
    p.reset();
    for (int i = 0; i < 5; ++i) frameAfter(100);
    EXPECT_TRUE(completed);
    EXPECT_TRUE(weak.expired());
    EXPECT_EQ(stage->numChildren(), 1) << "only the tip layer is left";
}

TEST_F(EffectPlayerTest, PlayerGoneBeforeItsFileArrivesIsLeftAlone) {
    {
        auto p = player();
        p->play(true);
    }
    // Removes the children from index 1 on, so the player goes while its file is still on the way.
    // The second player then asks for the same file and must get its five frames.
    stage->removeChildren(1);
    auto other = player();
    load(*other);
    EXPECT_EQ(other->totalFrames(), 5);
}

// A file that cannot be had: the owner is told; only an owner that asks for it gets the scripts in
// index order and the completion, one loop per render tick, as if the frames had played.
TEST_F(EffectPlayerTest, FailedFileIsReportedAndCountsAsPlayedOnlyWhenAskedFor) {
    // A file that exists but holds no effect, so that reading succeeds and decoding fails.
    roots->writeApp("effect/garbage.eff", std::string(40, 'x'));
    struct Case {
        const char* name;
        std::string file;
        bool playsThrough;
        int32_t loops;
        std::vector<std::string> log;  // after the steps of 100 ms, each step's entries after "|"
    };
    // The first tick runs a whole loop at once, scripts 2 and 4 and then the completion, and later
    // ticks add nothing. With two loops the completion waits for the second tick.
    const std::vector<Case> cases{
        {"missing, played through", "app:/effect/none.eff", true, 1, {"|", "2", "4", "complete", "|", "|"}},
        {"undecodable, played through", "app:/effect/garbage.eff", true, 1, {"|", "2", "4", "complete", "|", "|"}},
        {"two loops, one a tick", "app:/effect/none.eff", true, 2, {"|", "2", "4", "|", "2", "4", "complete", "|"}},
        {"missing, left as it is", "app:/effect/none.eff", false, 1, {"|", "|", "|"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = std::make_shared<EffectPlayer>(c.loops);
        p->setPlaysThroughFailure(c.playsThrough);
        stage->addChild(p);
        int failures = 0;
        std::vector<std::string> log;
        p->onLoadFailed = rt::Callback::of(this, "failed", [&] { ++failures; });
        // Added before script 2, so the expected log shows index order and not the order of
        // adding.
        p->addFrameScript(4, rt::Callback::of(this, "at4", [&] { log.push_back("4"); }));
        p->addFrameScript(2, rt::Callback::of(this, "at2", [&] { log.push_back("2"); }));
        p->onComplete = rt::Callback::of(this, "complete", [&] { log.push_back("complete"); });
        p->setFrameRate(10);
        p->setEffectFile(c.file);
        p->play(true);
        for (int i = 0; i < 20 && !p->loadFailed(); ++i) frameAfter(0);
        EXPECT_TRUE(p->loadFailed());
        EXPECT_EQ(failures, 1);
        EXPECT_TRUE(log.empty()) << "nothing before the next render tick";
        for (int i = 0; i < 3; ++i) {
            log.push_back("|");
            frameAfter(100);
        }
        EXPECT_EQ(log, c.log);
        // The callbacks refer to this round's log and counter, so the player leaves the stage
        // before the next case runs ticks.
        stage->removeChild(p.get());
    }
}

TEST_F(EffectPlayerTest, FailedFileStoppedByItsScriptWaitsForTheNextPlay) {
    auto p = std::make_shared<EffectPlayer>(1);
    p->setPlaysThroughFailure(true);
    stage->addChild(p);
    std::vector<std::string> log;
    // Captures p by reference; a copied shared_ptr would make the player own itself through its
    // script.
    p->addFrameScript(3, rt::Callback::of(this, "pause", [&] {
        log.push_back("3");
        p->stop();
    }));
    p->addFrameScript(6, rt::Callback::of(this, "at6", [&] { log.push_back("6"); }));
    p->onComplete = rt::Callback::of(this, "complete", [&] { log.push_back("complete"); });
    p->setFrameRate(10);
    p->setEffectFile("app:/effect/none.eff");
    p->play(true);
    for (int i = 0; i < 20 && !p->loadFailed(); ++i) frameAfter(0);
    frameAfter(100);
    frameAfter(100);
    EXPECT_EQ(log, (std::vector<std::string>{"3"}));
    // Without true, play goes on where the script stopped: 3 does not run again, and the next tick
    // gives 6 and the completion.
    p->play();
    frameAfter(100);
    EXPECT_EQ(log, (std::vector<std::string>{"3", "6", "complete"}));
}

TEST_F(EffectPlayerTest, CompletionMayReplaceItselfWhileItRuns) {
    auto p = player();
    load(*p);
    p->setFrameRate(10);
    std::vector<std::string> log;
    auto state = std::make_shared<std::string>("first");
    // Assigning onComplete here replaces the callback that is running. The closure holds state by
    // value and reads it afterwards, so the player must keep the running callback alive until it
    // returns.
    p->onComplete = rt::Callback::of(this, "first", [&, state] {
        p->onComplete = rt::Callback::of(this, "second", [&] { log.push_back("second"); });
        log.push_back(*state);
    });
    p->play(true);
    for (int i = 0; i < 6; ++i) frameAfter(100);
    // The second run must call the replacement, and the first callback no longer.
    p->play(true);
    for (int i = 0; i < 6; ++i) frameAfter(100);
    EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
}

}  // namespace
