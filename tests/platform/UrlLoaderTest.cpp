/*
 * Exercises the asynchronous loader against files under temporary roots and against a small HTTP
 * server run by the test. In each test a load is started, frames are stepped by hand, and the
 * events gathered by an Outcome are compared with the expected sequence. File loads are expected
 * to finish after one app().step(), while network loads take an unknown number of frames and are
 * awaited with stepUntil. Several tests close, reuse or destroy the loader while work is pending,
 * because results arrive through the frame loop after load() has returned.
 */
#include "platform/UrlLoader.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/IOErrorEvent.h"
#include "platform/ProgressEvent.h"
#include "support/HttpTestServer.h"
#include "support/StepUntil.h"
#include "support/TempRoots.h"
#include "support/TestEnv.h"

namespace {

// What a loader reported, in order.
struct Outcome {
    std::vector<std::string> events;
    std::vector<std::pair<uint64_t, uint64_t>> progress;
    std::string errorText;
    // Stays -1 until an IO_ERROR event arrives, so it can't be confused with an HTTP status.
    int errorID = -1;
    // Looks at the last event alone: a trailing PROGRESS means the load is still running, and an
    // empty list means nothing has been reported yet.
    bool finished() const {
        return !events.empty() && (events.back() == rt::Event::COMPLETE || events.back() == rt::Event::IO_ERROR);
    }
    // The listeners capture this object's address and use it as the owner, so an Outcome must not
    // be moved or destroyed while the loader can still dispatch. Call it before stepping, or early
    // events are missed.
    void listen(rt::UrlLoader& l) {
        l.addEventListener(rt::Event::COMPLETE, this, "c", [this](rt::Event& e) { events.push_back(e.type()); });
        l.addEventListener(rt::Event::IO_ERROR, this, "e", [this](rt::Event& e) {
            events.push_back(e.type());
            // The cast is unchecked and relies on the loader sending an IOErrorEvent for this
            // type; the PROGRESS listener makes the same assumption about ProgressEvent.
            auto& io = static_cast<rt::IOErrorEvent&>(e);
            errorText = io.text();
            errorID = io.errorID();
        });
        l.addEventListener(rt::Event::PROGRESS, this, "p", [this](rt::Event& e) {
            events.push_back(e.type());
            auto& p = static_cast<rt::ProgressEvent&>(e);
            progress.emplace_back(p.bytesLoaded(), p.bytesTotal());
        });
    }
};

class UrlLoaderTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        // The base fixture comes up before the temporary roots and goes down after them, so the
        // roots exist only while the runtime does.
        RuntimeTest::SetUp();
        roots_ = std::make_unique<testsupport::TempRoots>();
    }
    void TearDown() override {
        roots_.reset();
        RuntimeTest::TearDown();
    }
    std::unique_ptr<testsupport::TempRoots> roots_;
};

TEST_F(UrlLoaderTest, AFileLoadCompletesInALaterFrameNeverInsideLoad) {
    roots_->writeApp("config/a.bin", std::string("\x01\x02\x03", 3));
    rt::UrlLoader loader;
    Outcome out;
    out.listen(loader);
    loader.load("app:/config/a.bin");
    // load() may queue work but must not dispatch: a caller can still add listeners or change its
    // mind after the call.
    EXPECT_TRUE(out.events.empty());
    EXPECT_TRUE(loader.loading());
    app().step();
    EXPECT_EQ(out.events, (std::vector<std::string>{rt::Event::PROGRESS, rt::Event::COMPLETE}));
    // A small file gives exactly one progress report, already at its full size of 3 of 3, followed
    // by completion in the same frame.
    EXPECT_EQ(out.progress, (std::vector<std::pair<uint64_t, uint64_t>>{{3, 3}}));
    EXPECT_FALSE(loader.loading());
    ASSERT_NE(loader.data(), nullptr);
    EXPECT_EQ(loader.data()->bytes(), (std::vector<uint8_t>{1, 2, 3}));
}

TEST_F(UrlLoaderTest, StorageFilesLoadToo) {
    roots_->writeStorage("sound/click.mp3", "patched");
    rt::UrlLoader loader;
    Outcome out;
    out.listen(loader);
    // The format is set before load(); the result is then read with text() instead of data().
    loader.setDataFormat(rt::UrlLoader::TEXT);
    loader.load("app-storage:/sound/click.mp3");
    app().step();
    ASSERT_EQ(out.events.back(), rt::Event::COMPLETE);
    EXPECT_EQ(loader.text(), "patched");
}

TEST_F(UrlLoaderTest, MissingRefusedAndForeignUrlsFailInALaterFrame) {
    roots_->writeStorage("x", "outside the packaged folder");
    struct Case {
        std::string url;
        std::string errorPart;
    };
    // The error text has to tell three causes apart: a valid path with no file, a path that breaks
    // the rules, and a scheme the loader doesn't handle. "app:/" names the root folder itself and
    // counts as refused, not as missing.
    const Case cases[] = {
        {"app:/missing.bin", "not found"},
        {"app:/../storage/x", "refused"},
        {"app-storage:/a/../../x", "refused"},
        {"app:/", "refused"},
        {"file:///etc/passwd", "unsupported"},
        {"ftp://127.0.0.1/x", "unsupported"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.url);
        rt::UrlLoader loader;
        Outcome out;
        out.listen(loader);
        loader.load(c.url);
        // Even a URL that can be rejected at once reports nothing inside load(), so failures and
        // successes reach the caller with the same timing.
        EXPECT_TRUE(out.events.empty());
        app().step();
        EXPECT_EQ(out.events, (std::vector<std::string>{rt::Event::IO_ERROR}));
        EXPECT_NE(out.errorText.find(c.errorPart), std::string::npos) << out.errorText;
        EXPECT_EQ(loader.data(), nullptr);
        EXPECT_FALSE(loader.loading());
    }
}

TEST_F(UrlLoaderTest, AFileOverTheSizeCapFails) {
    roots_->writeApp("big.bin", std::string(100, 'x'));
    rt::UrlLoader loader;
    // One byte under the file's 100, so the limit is tested right at its edge.
    loader.setMaxBytes(99);
    Outcome out;
    out.listen(loader);
    loader.load("app:/big.bin");
    app().step();
    // The error stands alone: no PROGRESS is reported for a file that is over the limit.
    EXPECT_EQ(out.events, (std::vector<std::string>{rt::Event::IO_ERROR}));
    EXPECT_NE(out.errorText.find("larger"), std::string::npos);
}

TEST_F(UrlLoaderTest, CloseOrANewLoadDropsTheOneInFlight) {
    roots_->writeApp("a", "A");
    roots_->writeApp("b", "B");
    rt::UrlLoader loader;
    Outcome out;
    out.listen(loader);
    loader.load("app:/a");
    loader.close();
    app().step();
    // Closing is silent. The dropped load yields neither COMPLETE nor IO_ERROR, so code waiting
    // for one of them must not rely on close() to send it.
    EXPECT_TRUE(out.events.empty());
    loader.load("app:/a");
    // The second load replaces the first without an explicit close(). One PROGRESS and one
    // COMPLETE follow, not two pairs, and the text is that of b.
    loader.load("app:/b");
    app().step();
    EXPECT_EQ(out.events, (std::vector<std::string>{rt::Event::PROGRESS, rt::Event::COMPLETE}));
    EXPECT_EQ(loader.text(), "B");
}

TEST_F(UrlLoaderTest, ALoaderDestroyedBeforeItsCompletionIsNotTouched) {
    roots_->writeApp("a", "A");
    auto loader = std::make_unique<rt::UrlLoader>();
    loader->load("app:/a");
    // The load has been started but no frame has run, so its result is still pending when the
    // loader goes.
    loader.reset();
    app().step();  // ASan would report a use after free here
    SUCCEED();
}

TEST_F(UrlLoaderTest, AListenerMayDestroyTheLoaderOnCompletion) {
    roots_->writeApp("a", "A");
    auto loader = std::make_unique<rt::UrlLoader>();
    int completions = 0;
    loader->addEventListener(rt::Event::COMPLETE, this, "c", [&](rt::Event&) {
        ++completions;
        // Destroys the loader while its COMPLETE dispatch is on the stack, so nothing after that
        // dispatch may touch a member. The unique_ptr is captured by reference, hence the null
        // check on it at the end.
        loader.reset();
    });
    loader->load("app:/a");
    app().step();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(loader, nullptr);
}

// Adds no behaviour; the separate name groups the tests that need a server, so they can be
// selected or filtered together.
class UrlLoaderHttpTest : public UrlLoaderTest {};

TEST_F(UrlLoaderHttpTest, GetReturnsTheRawBytes) {
    // The length is given because the data starts with a NUL: 3 binary bytes plus 7 letters make
    // 10. Without it the string would be empty and the test would prove nothing about raw bytes.
    const std::string body("\x00\x01\xFFpayload", 10);
    testsupport::HttpTestServer server([&](const testsupport::HttpTestRequest&) {
        testsupport::HttpTestResponse r;
        r.body = body;
        return r;
    });
    rt::UrlLoader loader;
    Outcome out;
    out.listen(loader);
    loader.load(server.url("/uc/patches/config/config.cfg"));
    EXPECT_TRUE(out.events.empty());
    // ASSERT stops the test here on a timeout; the checks below would otherwise call back() on a
    // list that may be empty.
    ASSERT_TRUE(testsupport::stepUntil([&] { return out.finished(); }));
    EXPECT_EQ(out.events.back(), rt::Event::COMPLETE);
    EXPECT_EQ(loader.status(), 200);
    ASSERT_NE(loader.data(), nullptr);
    // Goes through a std::string built from iterators, which keeps the leading NUL in the
    // comparison.
    EXPECT_EQ(std::string(loader.data()->bytes().begin(), loader.data()->bytes().end()), body);
    auto reqs = server.requests();
    // Exactly one request may reach the server, so a hidden retry or a second fetch would fail
    // here.
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].method, "GET");
    EXPECT_EQ(reqs[0].target, "/uc/patches/config/config.cfg");
}

TEST_F(UrlLoaderHttpTest, FormPostSendsTheFieldsUrlEncoded) {
    testsupport::HttpTestServer server([](const testsupport::HttpTestRequest&) {
        testsupport::HttpTestResponse r;
        r.body = "<root/>";
        r.contentType = "text/xml";
        return r;
    });
    rt::UrlLoader loader;
    Outcome out;
    out.listen(loader);
    loader.setDataFormat(rt::UrlLoader::TEXT);
    // The second value holds what would break a form body if sent raw: "&" would start a new field
    // and "=" would look like a separator. They become %26 and %3D, the space becomes %20 and not
    // "+", and the Chinese character is escaped as its three UTF-8 bytes.
    loader.post(server.url("/uc/checkVersion.php"), {{"localVersion", "20150108"}, {"note", "a b&c=\xE4\xB8\xAD"}});
    ASSERT_TRUE(testsupport::stepUntil([&] { return out.finished(); }));
    EXPECT_EQ(out.events.back(), rt::Event::COMPLETE);
    EXPECT_EQ(loader.text(), "<root/>");
    auto reqs = server.requests();
    ASSERT_EQ(reqs.size(), 1u);
    EXPECT_EQ(reqs[0].method, "POST");
    // Header names are looked up in lower case in the recorded request.
    EXPECT_EQ(reqs[0].headers["content-type"], "application/x-www-form-urlencoded");
    // The fields appear in the order they were passed to post().
    EXPECT_EQ(reqs[0].body, "localVersion=20150108&note=a%20b%26c%3D%E4%B8%AD");
}

TEST_F(UrlLoaderHttpTest, ErrorStatusesFailWithTheStatus) {
    for (int status : {404, 500}) {
        SCOPED_TRACE(status);
        // A new server for each status, with the status copied into the handler.
        testsupport::HttpTestServer server([status](const testsupport::HttpTestRequest&) {
            testsupport::HttpTestResponse r;
            r.status = status;
            r.body = "error page";
            return r;
        });
        rt::UrlLoader loader;
        Outcome out;
        out.listen(loader);
        loader.load(server.url("/missing"));
        ASSERT_TRUE(testsupport::stepUntil([&] { return out.finished(); }));
        EXPECT_EQ(out.events.back(), rt::Event::IO_ERROR);
        // The HTTP status is available in two places, the event's errorID and the loader's
        // status(). The "error page" body is not offered as data, so a caller can't mistake it for
        // the file it wanted.
        EXPECT_EQ(out.errorID, status);
        EXPECT_EQ(loader.status(), status);
        EXPECT_EQ(loader.data(), nullptr);
    }
}

TEST_F(UrlLoaderHttpTest, ProgressRisesToTheTotalBeforeCompletion) {
    // 200 KB in 16 KB pieces makes 13 chunks, the last one half full. With 5 ms pauses between
    // them the body is spread over time, which gives the frame loop a chance to see partial
    // amounts.
    const std::string body(200 * 1024, 'p');
    testsupport::HttpTestServer server([&](const testsupport::HttpTestRequest&) {
        testsupport::HttpTestResponse r;
        r.body = body;
        r.chunkSize = 16 * 1024;
        r.chunkPauseMs = 5;
        return r;
    });
    rt::UrlLoader loader;
    Outcome out;
    out.listen(loader);
    loader.load(server.url("/big"));
    ASSERT_TRUE(testsupport::stepUntil([&] { return out.finished(); }));
    EXPECT_EQ(out.events.back(), rt::Event::COMPLETE);
    // At least two reports are needed, or the loop below would have nothing to compare.
    ASSERT_GE(out.progress.size(), 2u);
    // Strictly greater, so a frame in which no new bytes came must not send a repeated report.
    for (size_t i = 1; i < out.progress.size(); ++i) EXPECT_GT(out.progress[i].first, out.progress[i - 1].first);
    // The last report before completion has to be 204800 of 204800; a progress bar driven by these
    // events thus ends full.
    EXPECT_EQ(out.progress.back(), (std::pair<uint64_t, uint64_t>{body.size(), body.size()}));
    EXPECT_EQ(loader.bytesLoaded(), body.size());
}

TEST_F(UrlLoaderHttpTest, ADownloadOverTheCapFails) {
    // The body is 10240 bytes in both rounds; the second also announces that size. Whatever
    // contentLength is set to, the load must end in the same error.
    for (long long claimed : {-1LL, 10LL * 1024}) {
        SCOPED_TRACE(claimed);
        testsupport::HttpTestServer server([&](const testsupport::HttpTestRequest&) {
            testsupport::HttpTestResponse r;
            r.body = std::string(10 * 1024, 'x');
            r.contentLength = claimed;
            return r;
        });
        rt::UrlLoader loader;
        loader.setMaxBytes(4096);
        Outcome out;
        out.listen(loader);
        loader.load(server.url("/huge"));
        ASSERT_TRUE(testsupport::stepUntil([&] { return out.finished(); }));
        EXPECT_EQ(out.events.back(), rt::Event::IO_ERROR);
        // The message names the limit that was set, 4096, which shows that setMaxBytes was applied
        // to this download.
        EXPECT_NE(out.errorText.find("larger than 4096"), std::string::npos) << out.errorText;
    }
}

TEST_F(UrlLoaderHttpTest, ASilentServerTimesOut) {
    testsupport::HttpTestServer server([](const testsupport::HttpTestRequest&) {
        testsupport::HttpTestResponse r;
        // The three times are staggered: the loader gives up after 300 ms, the wait below is
        // limited to 2500, and the server stays quiet for 3000. An IO_ERROR within the wait must
        // therefore come from the timeout and not from a late answer.
        r.silenceMs = 3000;
        return r;
    });
    rt::UrlLoader loader;
    loader.setTimeoutMs(300);
    Outcome out;
    out.listen(loader);
    loader.load(server.url("/slow"));
    ASSERT_TRUE(testsupport::stepUntil([&] { return out.finished(); }, 2500));
    EXPECT_EQ(out.events.back(), rt::Event::IO_ERROR);
}

TEST_F(UrlLoaderHttpTest, NothingListeningIsAnIoError) {
    uint16_t port;
    {
        // The server lives just long enough to obtain a port. Leaving the block destroys it, so
        // the request below goes to a port where nothing is expected to listen.
        testsupport::HttpTestServer gone([](const testsupport::HttpTestRequest&) { return testsupport::HttpTestResponse{}; });
        port = gone.port();
    }
    rt::UrlLoader loader;
    Outcome out;
    out.listen(loader);
    loader.load("http://127.0.0.1:" + std::to_string(port) + "/x");
    ASSERT_TRUE(testsupport::stepUntil([&] { return out.finished(); }));
    // A connection that fails has no bytes to report, so the error is the first and sole event.
    EXPECT_EQ(out.events, (std::vector<std::string>{rt::Event::IO_ERROR}));
    EXPECT_FALSE(out.errorText.empty());
}

TEST_F(UrlLoaderHttpTest, ALoaderDestroyedMidDownloadStopsCleanly) {
    testsupport::HttpTestServer server([](const testsupport::HttpTestRequest&) {
        testsupport::HttpTestResponse r;
        // 64 chunks of 1 KB with pauses keep the transfer going for a while, so the first progress
        // event can arrive with most of the body still to come.
        r.body = std::string(64 * 1024, 'z');
        r.chunkSize = 1024;
        r.chunkPauseMs = 2;
        return r;
    });
    auto loader = std::make_unique<rt::UrlLoader>();
    bool gotProgress = false;
    loader->addEventListener(rt::Event::PROGRESS, this, "p", [&](rt::Event&) {
        gotProgress = true;
        loader.reset();  // destroyed from inside its own progress event
    });
    loader->load(server.url("/stream"));
    // Waits on the flag and not on an Outcome, since a loader destroyed at its first progress
    // event sends no final event.
    ASSERT_TRUE(testsupport::stepUntil([&] { return gotProgress; }));
    // Gives data still arriving for the abandoned download several frames in which to be
    // delivered; none of it may reach the destroyed loader.
    for (int i = 0; i < 5; ++i) app().step();
    EXPECT_EQ(loader, nullptr);
}

}  // namespace
