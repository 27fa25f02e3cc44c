// The real launcher executable against tools/localserver on 127.0.0.1 (update and login server):
// scripted input reaches the server window as a player's taps do, and a run ends cleanly.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "platform/display/BitmapData.h"
#include "platform/render/Png.h"
#include "support/LauncherProcess.h"
#include "support/LocalServerProcess.h"
#include "support/UpdateServerProcess.h"

namespace fs = std::filesystem;

namespace {

struct LauncherRun {
    int status = -1;  // exit status; -1 when it did not exit by itself in time
    std::string output;
};

// Runs the launcher of this build tree with `args`, its standard output and error in one text.
LauncherRun runLauncher(const std::vector<std::string>& args, const fs::path& log, std::chrono::seconds timeout) {
    LauncherRun run;
    pid_t pid = testsupport::spawnLauncher(args, log);
    if (pid < 0) return run;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    int status = 0;
    bool exited = false;
    while (std::chrono::steady_clock::now() < deadline) {
        if (::waitpid(pid, &status, WNOHANG) == pid) {
            exited = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!exited) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
    } else if (WIFEXITED(status)) {
        run.status = WEXITSTATUS(status);
    }
    std::ifstream in(log, std::ios::binary);
    run.output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return run;
}

class LauncherRunIntegrationTest : public ::testing::Test {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/velmarch-run.XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
        update = std::make_unique<testsupport::UpdateServerProcess>(dir / "update");
        ASSERT_TRUE(update->started());
        ASSERT_TRUE(login.started());
        // Nothing newer on the update server: the packaged files are the newest.
        update->writeVersions("appstore", {});
    }
    void TearDown() override {
        update.reset();
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    // The options of a headless run against the local servers, then `extra`.
    std::vector<std::string> args(std::vector<std::string> extra) const {
        std::vector<std::string> a{"--app-root",   VELMARCH_ASSETS,
                                   "--storage-root", (dir / "storage").string(),
                                   "--update-url", update->baseUrl(),
                                   "--login-host", "127.0.0.1",
                                   "--login-port", std::to_string(login.loginPort()),
                                   "--headless"};
        a.insert(a.end(), extra.begin(), extra.end());
        return a;
    }
    std::string path(const char* name) const { return (dir / name).string(); }

    fs::path dir;
    std::unique_ptr<testsupport::UpdateServerProcess> update;
    testsupport::LocalServerProcess login;
};

struct Box {
    int x0, y0, x1, y1;
};
// Pixels that differ between `a` and `b` inside `box`.
int differing(const rt::BitmapData& a, const rt::BitmapData& b, Box box) {
    int n = 0;
    for (int y = box.y0; y < box.y1; ++y)
        for (int x = box.x0; x < box.x1; ++x) n += a.getPixel32(x, y) != b.getPixel32(x, y);
    return n;
}

TEST_F(LauncherRunIntegrationTest, InputFileTapsAServerRowThenEnterAndTheScreenshotsShowIt) {
    // The server window's layout (stage coordinates of its skin): the panel's second server, the
    // name of the chosen server, and the enter button.
    const Box secondItem{572, 174, 872, 230}, chosenName{400, 264, 740, 304}, enter{488, 480, 648, 536};
    {
        std::ofstream f(dir / "input.txt");
        f << "# open the panel, pick the second server, then enter\n"
             "130 tap 568 348\n"
             "150 tap 722 202\n"
             "170 tap 568 508\n";
    }
    LauncherRun run = runLauncher(args({"--input", path("input.txt"), "--screenshot", "140:" + path("before.png"),
                                "--screenshot", "160:" + path("row.png"), "--screenshot", "200:" + path("enter.png")}),
                          dir / "launcher.log", std::chrono::seconds(120));
    ASSERT_EQ(run.status, 0) << run.output;
    auto before = rt::png::read(path("before.png")), row = rt::png::read(path("row.png")),
         entered = rt::png::read(path("enter.png"));
    ASSERT_TRUE(before && row && entered);

    // The tap on the server chose it and closed the panel: the panel's place and the chosen name
    // changed; the button is not yet pressed.
    EXPECT_GT(differing(*before, *row, secondItem), 1000);
    EXPECT_GT(differing(*before, *row, chosenName), 200);
    // The tap on enter, with no saved account, opened the account window over the server window.
    EXPECT_GT(differing(*row, *entered, enter), 500);
    EXPECT_GT(differing(*row, *entered, chosenName), 200);
}

TEST_F(LauncherRunIntegrationTest, ANewPlayerRegistersNamesARoleSkipsTheStoryAndReachesTheGame) {
    // Fresh storage: Enter, Register, an e-mail account and its password twice, Register, a role
    // name, Enter, then Skip of the story (stage coordinates of the windows' skins).
    {
        std::ofstream f(dir / "input.txt");
        f << "150 tap 568 508\n170 tap 698 482\n"
             "180 tap 605 184\n182 text newbie@mail.com\n186 tap 605 240\n188 text secret1\n"
             "192 tap 605 296\n194 text secret1\n200 tap 438 482\n"
             "260 tap 630 436\n262 text Hero\n270 tap 568 528\n"
             "330 tap 1090 608\n";
    }
    LauncherRun run = runLauncher(args({"--input", path("input.txt"), "--screenshot", "240:" + path("role.png"),
                                        "--screenshot", "480:" + path("game.png")}),
                                  dir / "launcher.log", std::chrono::seconds(120));
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(login.waitFor("registered 100"));
    EXPECT_TRUE(login.waitFor("created role"));
    EXPECT_TRUE(login.waitFor("entered game"));
    auto role = rt::png::read(path("role.png")), game = rt::png::read(path("game.png"));
    ASSERT_TRUE(role && game);
    // The main game layer replaced the role creation window.
    EXPECT_GT(differing(*role, *game, Box{0, 0, 1136, 640}), 100000);
    EXPECT_EQ(run.output.find("secret1"), std::string::npos) << "no password in the log";
}

TEST_F(LauncherRunIntegrationTest, MalformedInputFileStopsTheLauncherBeforeItStarts) {
    {
        std::ofstream f(dir / "input.txt");
        f << "10 tap 1 2\n20 tap 1\n";
    }
    LauncherRun run = runLauncher(args({"--input", path("input.txt"), "--screenshot", "30:" + path("never.png")}),
                          dir / "launcher.log", std::chrono::seconds(30));
    EXPECT_EQ(run.status, 2);
    EXPECT_NE(run.output.find("line 2:"), std::string::npos) << run.output;
    EXPECT_FALSE(fs::exists(path("never.png")));
}

// In the sanitizer build: a run to the server window ends with status 0 and without any report of
// AddressSanitizer, UndefinedBehaviorSanitizer or LeakSanitizer.
TEST_F(LauncherRunIntegrationTest, RunToTheServerWindowExitsCleanlyUnderTheSanitizers) {
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "runs in the sanitizer build tree only";
#else
    ::setenv("ASAN_OPTIONS", "detect_leaks=1", 1);
    ::setenv("UBSAN_OPTIONS", "print_stacktrace=1", 1);
    LauncherRun run = runLauncher(args({"--screenshot", "200:" + path("server.png")}), dir / "launcher.log",
                          std::chrono::seconds(400));
    EXPECT_EQ(run.status, 0) << run.output;
    for (const char* report : {"AddressSanitizer", "LeakSanitizer", "runtime error:", "SUMMARY:"})
        EXPECT_EQ(run.output.find(report), std::string::npos) << report << "\n" << run.output;
    EXPECT_TRUE(fs::exists(path("server.png")));
    // The server window opens as the client connects to the login server.
    EXPECT_TRUE(login.waitFor("accept login", {}, std::chrono::seconds(2)));
#endif
}

}  // namespace
