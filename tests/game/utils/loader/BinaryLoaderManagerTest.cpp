/*
 * Tests a queue that reads one URL at a time and hands the bytes to callbacks on later frames.
 * Requests for a URL that is already loading join that load; other URLs wait in the order they
 * were first asked for. A finished load is not kept, and a failed one reports null data and lets
 * the queue go on. The path check that picks a patched copy is a separate step, whose result the
 * caller passes to queueLoad. The fixture gives each test temporary app and storage roots and a
 * recorder for the callbacks.
 */
#include "utils/loader/BinaryLoaderManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "exception/SingletonError.h"
#include "model/global/GameConst.h"
#include "support/HttpTestServer.h"
#include "support/StepUntil.h"
#include "support/TempRoots.h"
#include "support/TestEnv.h"

namespace {

using utils::loader::BinaryLoaderManager;
using Data = std::shared_ptr<rt::ByteArray>;

// Turns null into a visible text, so a failed load shows up in a comparison instead of being
// dereferenced.
std::string textOf(const Data& d) { return d ? std::string(d->bytes().begin(), d->bytes().end()) : "<null>"; }

// Records every callback: its name, the data it received and its extra arguments.
struct Calls {
    struct Call {
        std::string name;
        Data data;
        rt::Args extra;
    };
    std::vector<Call> calls;
    // The first argument is the data and the rest are the extras given to queueLoad. Skipping one
    // with a.begin() + 1 needs that first slot even when a load fails and the data is null. The
    // lambda keeps this, so the recorder must outlive the callbacks it makes.
    rt::Callback make(const std::string& name) {
        return rt::Callback::of(this, name, [this, name](const rt::Args& a) {
            calls.push_back({name, BinaryLoaderManager::dataOf(a), rt::Args(a.begin() + 1, a.end())});
        });
    }
    std::vector<std::string> names() const {
        std::vector<std::string> n;
        for (auto& c : calls) n.push_back(c.name);
        return n;
    }
};

class BinaryLoaderManagerTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        roots_ = std::make_unique<testsupport::TempRoots>();
        roots_->writeApp("a.bin", "AAA");
        roots_->writeApp("b.bin", "BBB");
        roots_->writeApp("c.bin", "CCC");
    }
    // The loader is one shared instance that outlives a test, so it is reset while the files and
    // the runtime it works with still exist.
    void TearDown() override {
        BinaryLoaderManager::resetForTests();
        roots_.reset();
        RuntimeTest::TearDown();
    }
    // Asks for the instance at each use, so no reference is held across a reset.
    BinaryLoaderManager& loader() { return *BinaryLoaderManager::getInstance(); }
    // With local files one load completes per frame in these tests, so n frames are enough for up
    // to n queued URLs.
    void frames(int n) {
        for (int i = 0; i < n; ++i) frameAfter(33);
    }
    std::unique_ptr<testsupport::TempRoots> roots_;
    Calls calls_;
};

TEST_F(BinaryLoaderManagerTest, LoadsOneAtATimeInTheOrderFirstRequested) {
    loader().queueLoad("app:/b.bin", BinaryLoaderManager::BINARY, calls_.make("b"));
    loader().queueLoad("app:/a.bin", BinaryLoaderManager::BINARY, calls_.make("a"));
    loader().queueLoad("app:/c.bin", BinaryLoaderManager::BINARY, calls_.make("c"));
    EXPECT_TRUE(loader().isLoading());
    // queueLength leaves out the load in flight: three URLs were requested, b is being read, and a
    // and c wait.
    EXPECT_EQ(loader().queueLength(), 2u);
    EXPECT_TRUE(calls_.calls.empty());  // never inside queueLoad

    frameAfter(33);
    EXPECT_EQ(calls_.names(), (std::vector<std::string>{"b"}));
    // The frame that delivered b also started a, so only c still waits.
    EXPECT_EQ(loader().queueLength(), 1u);
    frames(2);
    EXPECT_EQ(calls_.names(), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(textOf(calls_.calls[1].data), "AAA");
    EXPECT_FALSE(loader().isLoading());
    EXPECT_EQ(loader().queueLength(), 0u);
}

TEST_F(BinaryLoaderManagerTest, WaitersForTheSameUrlShareOneLoadAndItsData) {
    loader().queueLoad("app:/a.bin", BinaryLoaderManager::BINARY, calls_.make("first"), rt::Args{std::string("x")});
    // A different format does not make a separate request; the URL alone decides. The second
    // waiter joins the load in flight and gets the same data object, but its own extra arguments.
    loader().queueLoad("app:/a.bin", BinaryLoaderManager::TEXT, calls_.make("second"), rt::Args{1, 2});
    EXPECT_EQ(loader().queueLength(), 0u);  // no second entry
    frames(3);
    ASSERT_EQ(calls_.names(), (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(calls_.calls[0].data.get(), calls_.calls[1].data.get());
    EXPECT_EQ(textOf(calls_.calls[0].data), "AAA");
    ASSERT_EQ(calls_.calls[0].extra.size(), 1u);
    EXPECT_EQ(std::any_cast<std::string>(calls_.calls[0].extra[0]), "x");
    ASSERT_EQ(calls_.calls[1].extra.size(), 2u);
    EXPECT_EQ(std::any_cast<int>(calls_.calls[1].extra[1]), 2);
}

TEST_F(BinaryLoaderManagerTest, TwoRequestsForOneUrlMakeOneReadOverHttp) {
    testsupport::HttpTestServer server([](const testsupport::HttpTestRequest&) {
        testsupport::HttpTestResponse r;
        r.body = "effect";
        return r;
    });
    const std::string url = server.url("/effect/fireAxe.eff");
    loader().queueLoad(url, BinaryLoaderManager::BINARY, calls_.make("1"));
    loader().queueLoad(url, BinaryLoaderManager::BINARY, calls_.make("2"));
    // A network reply takes real time, so the test steps until both callbacks have run instead of
    // counting frames.
    ASSERT_TRUE(testsupport::stepUntil([&] { return calls_.calls.size() == 2; }));
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(textOf(calls_.calls[1].data), "effect");
}

TEST_F(BinaryLoaderManagerTest, AUrlAskedForAgainAfterItsCompletionIsReadAgain) {
    loader().queueLoad("app:/a.bin", BinaryLoaderManager::BINARY, calls_.make("1"));
    frames(2);
    // Rewriting the file between the two requests tells a fresh read from a remembered result: a
    // kept copy would still say "AAA".
    roots_->writeApp("a.bin", "new");
    loader().queueLoad("app:/a.bin", BinaryLoaderManager::BINARY, calls_.make("2"));
    frames(2);
    ASSERT_EQ(calls_.calls.size(), 2u);
    EXPECT_EQ(textOf(calls_.calls[0].data), "AAA");
    EXPECT_EQ(textOf(calls_.calls[1].data), "new");
}

// The first path does not exist and the second climbs out of the app root. Both callbacks still
// run in their turn, with null data and their extra arguments, and b is loaded after them.
TEST_F(BinaryLoaderManagerTest, MissingOrRefusedFilesGiveNullAndTheQueueGoesOn) {
    loader().queueLoad("app:/missing.bin", BinaryLoaderManager::BINARY, calls_.make("missing"), rt::Args{7});
    loader().queueLoad("app:/../outside.bin", BinaryLoaderManager::BINARY, calls_.make("refused"));
    loader().queueLoad("app:/b.bin", BinaryLoaderManager::BINARY, calls_.make("b"));
    frames(4);
    ASSERT_EQ(calls_.names(), (std::vector<std::string>{"missing", "refused", "b"}));
    EXPECT_EQ(calls_.calls[0].data, nullptr);
    EXPECT_EQ(std::any_cast<int>(calls_.calls[0].extra.at(0)), 7);
    EXPECT_EQ(calls_.calls[1].data, nullptr);
    EXPECT_EQ(textOf(calls_.calls[2].data), "BBB");
}

// Three callbacks wait on a.bin and the first two throw. One throws an int, so catching only
// std::exception would not be enough. The third must still run, and b.bin must still load.
TEST_F(BinaryLoaderManagerTest, ACallbackThatThrowsStopsNeitherTheOthersNorTheQueue) {
    loader().queueLoad("app:/a.bin", BinaryLoaderManager::BINARY,
                       rt::Callback::of(this, "thrower", [](const rt::Args&) { throw std::runtime_error("boom"); }));
    loader().queueLoad("app:/a.bin", BinaryLoaderManager::BINARY,
                       rt::Callback::of(this, "odd", [](const rt::Args&) { throw 42; }));
    loader().queueLoad("app:/a.bin", BinaryLoaderManager::BINARY, calls_.make("after"));
    loader().queueLoad("app:/b.bin", BinaryLoaderManager::BINARY, calls_.make("b"));
    frames(3);
    EXPECT_EQ(calls_.names(), (std::vector<std::string>{"after", "b"}));
}

TEST_F(BinaryLoaderManagerTest, ANullCallbackReadsTheFileAndCallsNobody) {
    loader().queueLoad("app:/effect.eff", BinaryLoaderManager::BINARY, rt::Callback{});
    loader().queueLoad("app:/a.bin", BinaryLoaderManager::BINARY, calls_.make("a"));
    // A request without a callback still takes its turn as the load in flight, so a.bin has to
    // wait behind it.
    EXPECT_EQ(loader().queueLength(), 1u);
    frames(3);
    EXPECT_EQ(calls_.names(), (std::vector<std::string>{"a"}));
    EXPECT_FALSE(loader().isLoading());
}

TEST_F(BinaryLoaderManagerTest, AnEmptyUrlIsIgnored) {
    loader().queueLoad("", BinaryLoaderManager::BINARY, calls_.make("x"));
    EXPECT_FALSE(loader().isLoading());
    EXPECT_EQ(loader().queueLength(), 0u);
    frames(2);
    EXPECT_TRUE(calls_.calls.empty());
}

// When a.bin completes, b.bin is started first and only then does the callback of a.bin run.
// Requests made inside that callback therefore line up behind b.bin. Asking for a.bin again there
// starts a new load, because the old one is already finished and cannot be joined.
TEST_F(BinaryLoaderManagerTest, TheNextLoadStartsBeforeCallbacksSoNewRequestsQueueBehind) {
    bool sawNextInFlight = false;
    size_t waitingSeen = 99;
    loader().queueLoad("app:/a.bin", BinaryLoaderManager::BINARY, rt::Callback::of(this, "a", [&](const rt::Args&) {
                           sawNextInFlight = loader().isLoading();
                           waitingSeen = loader().queueLength();
                           loader().queueLoad("app:/c.bin", BinaryLoaderManager::BINARY, calls_.make("c"));
                           loader().queueLoad("app:/a.bin", BinaryLoaderManager::BINARY, calls_.make("a-again"));
                       }));
    loader().queueLoad("app:/b.bin", BinaryLoaderManager::BINARY, calls_.make("b"));
    frameAfter(33);
    EXPECT_TRUE(sawNextInFlight);
    EXPECT_EQ(waitingSeen, 0u);  // b is in flight, nothing else waits
    EXPECT_TRUE(calls_.calls.empty());
    // One frame each for b, c and the second read of a.bin, in that order.
    frames(3);
    EXPECT_EQ(calls_.names(), (std::vector<std::string>{"b", "c", "a-again"}));
}

TEST_F(BinaryLoaderManagerTest, ASecondConstructionThrowsSingletonError) {
    // Makes sure the instance exists first, so that the construction below is the second one.
    loader();
    EXPECT_THROW(BinaryLoaderManager second, exception::SingletonError);
    EXPECT_NE(BinaryLoaderManager::getInstance(), nullptr);
}

TEST_F(BinaryLoaderManagerTest, CheckUpdataFilePicksThePatchedCopyOnlyWhenPatchesAreInUse) {
    roots_->writeStorage("sound/attack/hit.mp3", "patched");
    // A directory at the patched path: existing there is not enough, since only a file can replace
    // the packaged copy.
    std::filesystem::create_directories(roots_->storageRoot() / "config" / "folder.cfg");
    // A link inside storage that points at the app root. With inside.bin present there, the path
    // resolves to a real file, so it is turned down for where it leads and not for being absent.
    std::filesystem::create_directory_symlink(roots_->appRoot(), roots_->storageRoot() / "link");
    roots_->writeApp("inside.bin", "x");
    struct Case {
        std::string path;
        bool loadLocalFiles;
        std::string expected;
    };
    // With loadLocalFiles false, a path under app:/ moves to app-storage:/ only if a patched file
    // lies there. With it true, the packaged path stays. Paths that climb out of the root, already
    // name storage, have no scheme or are empty come back unchanged.
    const Case cases[] = {
        {"app:/sound/attack/hit.mp3", false, "app-storage:/sound/attack/hit.mp3"},
        {"app:/sound/attack/hit.mp3", true, "app:/sound/attack/hit.mp3"},
        {"app:/sound/attack/miss.mp3", false, "app:/sound/attack/miss.mp3"},
        {"app:/config/folder.cfg", false, "app:/config/folder.cfg"},
        {"app:/../storage/sound/attack/hit.mp3", false, "app:/../storage/sound/attack/hit.mp3"},
        {"app:/link/inside.bin", false, "app:/link/inside.bin"},  // leads out of private storage
        {"app-storage:/sound/attack/hit.mp3", false, "app-storage:/sound/attack/hit.mp3"},
        {"sound/attack/hit.mp3", false, "sound/attack/hit.mp3"},
        {"", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + (c.loadLocalFiles ? " (local files)" : ""));
        // The flag is global and read on each call, so every row sets it. The last row leaves it
        // false.
        model::global::GameConst::loadLocalFiles = c.loadLocalFiles;
        EXPECT_EQ(BinaryLoaderManager::checkUpdataFile(c.path), c.expected);
    }
}

TEST_F(BinaryLoaderManagerTest, ThePatchedCopyIsWhatGetsLoaded) {
    // Both copies exist with different text, so the loaded bytes show which of them the returned
    // URL led to.
    roots_->writeStorage("config/config.cfg", "patched");
    roots_->writeApp("config/config.cfg", "packaged");
    std::string url = BinaryLoaderManager::checkUpdataFile("app:/config/config.cfg");
    loader().queueLoad(url, BinaryLoaderManager::BINARY, calls_.make("cfg"));
    frames(2);
    ASSERT_EQ(calls_.calls.size(), 1u);
    EXPECT_EQ(textOf(calls_.calls[0].data), "patched");
}

}  // namespace
