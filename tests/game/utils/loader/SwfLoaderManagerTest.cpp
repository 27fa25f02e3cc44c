/*
 * Tests a loader that turns effect bytes into frame tables, one URL at a time, and keeps the
 * finished tables for getSwf. Requests for a URL under way share its load, and a request for a
 * finished one runs its callback before queueLoad returns. The bytes come from the caller or, when
 * none are given, from the URL itself. A failed load runs no callback and leaves nothing behind,
 * so the same URL can be tried again.
 */
#include "utils/loader/SwfLoaderManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "exception/SingletonError.h"
#include "support/EffectFixtures.h"
#include "support/TestEnv.h"

using utils::loader::SwfLoaderManager;

namespace {

class SwfLoaderManagerTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        app().storage().setAppRoot(VELMARCH_ASSETS);
    }
    SwfLoaderManager& loader() { return *SwfLoaderManager::getInstance(); }
    // Effect bytes of `frames` pictures.
    static std::shared_ptr<const std::vector<uint8_t>> bytesOf(int frames) {
        std::vector<rt::RgbaImage> imgs;
        for (int i = 0; i < frames; ++i) imgs.push_back(testsupport::patternImage(3, 3, uint8_t(i)));
        // The pointers are taken only after all images are in place. A push_back can move the
        // vector's storage, which would leave earlier pointers dangling.
        std::vector<const rt::RgbaImage*> ptrs;
        for (auto& i : imgs) ptrs.push_back(&i);
        return std::make_shared<const std::vector<uint8_t>>(testsupport::effectBytes(ptrs));
    }
    // Writes one entry per call: the tag, the argument count and the first argument if there is
    // one, as in "first:1:x" or "second:0". A first argument has to be a string.
    rt::Callback log(const std::string& tag) {
        return rt::Callback::of(this, tag, [this, tag](const rt::Args& a) {
            calls.push_back(tag + ":" + std::to_string(a.size()) + (a.empty() ? "" : ":" + rt::arg<std::string>(a, 0)));
        });
    }
    std::vector<std::string> calls;
};

TEST_F(SwfLoaderManagerTest, SecondConstructionIsRefused) {
    loader();
    EXPECT_THROW(SwfLoaderManager(), exception::SingletonError);
}

TEST_F(SwfLoaderManagerTest, RequestsForOneUrlShareOneLoadAndTheFirstBytesDecide) {
    // The second request brings five pictures and the third brings neither bytes nor a callback,
    // but all three join the load started here. Its three pictures decide the table.
    loader().queueLoad("app:/effect/a.eff", log("first"), rt::Args{std::string("x")}, bytesOf(3));
    loader().queueLoad("app:/effect/a.eff", log("second"), std::nullopt, bytesOf(5));
    loader().queueLoad("app:/effect/a.eff", rt::Callback{}, std::nullopt);
    EXPECT_EQ(loader().queueLength(), 0u);
    EXPECT_TRUE(calls.empty()) << "completions arrive on a later frame";
    EXPECT_EQ(loader().getSwf("app:/effect/a.eff"), nullptr);
    app().step();
    EXPECT_EQ(calls, (std::vector<std::string>{"first:1:x", "second:0"}));
    ASSERT_TRUE(loader().getSwf("app:/effect/a.eff"));
    EXPECT_EQ(loader().getSwf("app:/effect/a.eff")->totalFrames(), 3);

    loader().queueLoad("app:/effect/a.eff", log("cached"));
    EXPECT_EQ(calls.back(), "cached:0") << "a finished table answers before queueLoad returns";
    EXPECT_FALSE(loader().isLoading());
}

TEST_F(SwfLoaderManagerTest, UrlsLoadInTurnAndTheNextStartsBeforeCallbacksRun) {
    bool checked = false;
    // Runs when a.eff completes. By then b.eff has been started, so only c.eff counts as waiting,
    // and b.eff has no table yet.
    auto probe = rt::Callback::of(this, "probe", [&] {
        checked = true;
        EXPECT_TRUE(loader().isLoading());
        EXPECT_EQ(loader().queueLength(), 1u) << "the second is under way, the third waits";
        EXPECT_EQ(loader().getSwf("app:/effect/b.eff"), nullptr);
        loader().queueLoad("app:/effect/a.eff", log("again"));  // already finished: runs at once
    });
    loader().queueLoad("app:/effect/a.eff", probe, std::nullopt, bytesOf(1));
    loader().queueLoad("app:/effect/b.eff", log("b"), std::nullopt, bytesOf(2));
    loader().queueLoad("app:/effect/c.eff", log("c"), std::nullopt, bytesOf(3));
    EXPECT_EQ(loader().queueLength(), 2u);
    app().step();
    EXPECT_TRUE(checked);
    // Only the nested request has logged so far: a.eff was already stored when its callback ran,
    // while b.eff needs another step.
    EXPECT_EQ(calls, std::vector<std::string>{"again:0"});
    app().step();
    app().step();
    EXPECT_EQ(calls, (std::vector<std::string>{"again:0", "b:0", "c:0"}));
    EXPECT_FALSE(loader().isLoading());
}

TEST_F(SwfLoaderManagerTest, ThrowingCallbackDoesNotStopTheOthers) {
    loader().queueLoad("app:/effect/a.eff", rt::Callback::of(this, "bad", [] { throw std::runtime_error("boom"); }),
                       std::nullopt, bytesOf(1));
    // Joins the same load behind the callback that throws, and must still be called.
    loader().queueLoad("app:/effect/a.eff", log("after"));
    app().step();
    EXPECT_EQ(calls, std::vector<std::string>{"after:0"});
    // The table is finished, so this callback runs inside queueLoad, and an int that escaped would
    // end the test right here.
    loader().queueLoad("app:/effect/a.eff", rt::Callback::of(this, "bad2", [] { throw 42; }));
    SUCCEED() << "an error from a callback of a finished table is swallowed too";
}

// The failures are of three kinds: damaged bytes, a file that does not exist and a path outside
// the app root. None of them calls back, not even with null, and each gives way to the next URL,
// so four steps reach ok.eff.
TEST_F(SwfLoaderManagerTest, FailedLoadsRunNoCallbackAndALaterRequestLoadsAgain) {
    auto damaged = std::make_shared<const std::vector<uint8_t>>(std::vector<uint8_t>{'V', 'E', 'F', 'F', 1, 0, 9, 0});
    loader().queueLoad("app:/effect/bad.eff", log("bad"), std::nullopt, damaged);
    loader().queueLoad("app:/effect/nosuch.eff", log("missing"));
    loader().queueLoad("app:/../outside.eff", log("outside"));
    loader().queueLoad("app:/effect/ok.eff", log("ok"), std::nullopt, bytesOf(2));
    for (int i = 0; i < 4; ++i) app().step();
    EXPECT_EQ(calls, std::vector<std::string>{"ok:0"});
    EXPECT_EQ(loader().getSwf("app:/effect/bad.eff"), nullptr);

    // Good bytes under the URL that failed: the failure must not be remembered.
    loader().queueLoad("app:/effect/bad.eff", log("retry"), std::nullopt, bytesOf(1));
    EXPECT_TRUE(loader().isLoading()) << "a new load, not a wait on the failed one";
    app().step();
    EXPECT_EQ(calls.back(), "retry:0");
}

TEST_F(SwfLoaderManagerTest, LoadsAScrambledSampleFromItsUrlOnlyAfterUnscrambling) {
    // Without bytes the loader reads the URL as it is stored: the scrambled head makes it fail.
    loader().queueLoad("app:/effect/collectGold.eff", log("raw"));
    app().step();
    EXPECT_TRUE(calls.empty());

    auto stored = app().storage().read("app:/effect/collectGold.eff");
    ASSERT_TRUE(stored);
    // Unscrambles the buffer in place, so it has to run before the bytes are copied for the
    // loader, which does not do this step itself.
    model::swf::EffectFile::unscramble(*stored);
    loader().queueLoad("app:/effect/collectGold.eff", log("bytes"), std::nullopt,
                       std::make_shared<const std::vector<uint8_t>>(*stored));
    app().step();
    EXPECT_EQ(calls, std::vector<std::string>{"bytes:0"});
    EXPECT_EQ(loader().getSwf("app:/effect/collectGold.eff")->totalFrames(), 6);
}

TEST_F(SwfLoaderManagerTest, ClearCacheDropsFinishedTablesOnly) {
    loader().queueLoad("app:/effect/a.eff", log("a"), std::nullopt, bytesOf(1));
    app().step();
    loader().queueLoad("app:/effect/b.eff", log("b"), std::nullopt, bytesOf(1));
    // At this point a.eff is finished and b.eff is still under way. Only the stored table goes;
    // the running load keeps its callback and stores its result afterwards.
    loader().clearCache();
    EXPECT_EQ(loader().getSwf("app:/effect/a.eff"), nullptr);
    app().step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a:0", "b:0"}));
    EXPECT_TRUE(loader().getSwf("app:/effect/b.eff"));
}

}  // namespace
