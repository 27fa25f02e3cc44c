// The README's walkthroughs, each run by the real launcher against tools/localserver: the input
// file the README shows (examples/walkthroughs/<name>.input, with <name>.server for the servers'
// control lines where it has one) is played headless, and every claim of <name>.claims is checked
// against the launcher's description of the stage at the claim's frame (--stage-text) or against
// the servers' reports of the run. A walkthrough whose text no longer holds fails here.
//
// Runs that reproduce a fault the walkthroughs do not show lie in tests/data/runs, in the same form.
// A claims file, one claim a line ('#' starts a comment):
//   account <name>                 the run starts with that sample account saved (none: a fresh storage)
//   <frame> shows <type>           a shown object of that class (its last name part, or the whole
//                                  name) or of that object name; so for <type> below
//   <frame> hides <type>           no shown object of that class
//   <frame> count <n> <type>       exactly n shown objects of that class
//   <frame> text <text>            a shown object whose text contains <text>
//   <frame> no-text <text>         no shown object whose text contains <text>
//   <frame> at <x> <y> <type> [<text>]      a shown object of that class covers stage point (x, y)
//                                           and (with a text) it or something under it shows it
//   <frame> not-at <x> <y> <type> [<text>]  no such object
//   <frame> inside <type>          shown objects of that class, each wholly on the 1136 x 640 stage
//   server <text>                  a line of the servers' reports contains <text>
//   no-server <text>               no line of the servers' reports contains <text>
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "support/LauncherProcess.h"
#include "support/Amf3Check.h"
#include "support/LocalServerProcess.h"
#include "support/UpdateServerProcess.h"

namespace fs = std::filesystem;

namespace {

const fs::path kWalkthroughs = fs::path(VELMARCH_SOURCE_DIR) / "examples" / "walkthroughs";

std::string slurp(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Runs that reproduce faults the walkthroughs do not show, in the same form.
const fs::path kRuns = fs::path(VELMARCH_TEST_DATA) / "runs";

// The names of the input files of `folder`, sorted.
std::vector<std::string> inputNames(const fs::path& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(folder, ec))
        if (e.path().extension() == ".input") names.push_back(e.path().stem().string());
    std::sort(names.begin(), names.end());
    return names;
}
std::vector<std::string> walkthroughNames() { return inputNames(kWalkthroughs); }

// Every run: its input file's path without the extension.
std::vector<std::string> allRuns() {
    std::vector<std::string> runs;
    for (const fs::path& folder : {kWalkthroughs, kRuns})
        for (const std::string& n : inputNames(folder)) runs.push_back((folder / n).string());
    return runs;
}

// ---- the stage text --------------------------------------------------------------------------

struct Shown {
    int depth = 0;
    std::string type, name, text;
    int left = 0, top = 0, right = 0, bottom = 0;
};

// A quoted field at `i` ('"', with '\' escapes); i moves past it.
bool readQuoted(const std::string& line, size_t& i, std::string& out) {
    if (i >= line.size() || line[i] != '"') return false;
    out.clear();
    for (++i; i < line.size(); ++i) {
        if (line[i] == '\\' && i + 1 < line.size()) {
            ++i;
            out += line[i] == 'n' ? '\n' : line[i];
        } else if (line[i] == '"') {
            ++i;
            return true;
        } else {
            out += line[i];
        }
    }
    return false;
}

// The launcher's lines `<indent><type> "<name>" <l> <t> <r> <b>[ "<text>"]`.
std::vector<Shown> parseStage(const std::string& text) {
    std::vector<Shown> out;
    std::istringstream lines(text);
    std::string line;
    while (std::getline(lines, line)) {
        Shown s;
        size_t i = line.find_first_not_of(' ');
        if (i == std::string::npos) continue;
        s.depth = static_cast<int>(i / 2);
        const size_t quote = line.find(" \"", i);
        if (quote == std::string::npos) continue;
        s.type = line.substr(i, quote - i);
        i = quote + 1;
        if (!readQuoted(line, i, s.name)) continue;
        std::istringstream nums(line.substr(i));
        if (!(nums >> s.left >> s.top >> s.right >> s.bottom)) continue;
        const std::string rest = nums.eof() ? std::string() : line.substr(i + static_cast<size_t>(nums.tellg()));
        size_t j = rest.find('"');
        if (j != std::string::npos) readQuoted(rest, j, s.text);
        out.push_back(std::move(s));
    }
    return out;
}

// Of that class (the whole name or its last part) or of that object name.
bool isType(const Shown& s, const std::string& type) {
    if (s.type == type || s.name == type) return true;
    return s.type.size() > type.size() + 2 && s.type.compare(s.type.size() - type.size(), type.size(), type) == 0 &&
           s.type.compare(s.type.size() - type.size() - 2, 2, "::") == 0;
}

// ---- the claims ------------------------------------------------------------------------------

struct Claim {
    int line = 0;
    std::string source;  // the line as written
    uint64_t frame = 0;  // 0: a claim on the servers' reports
    std::string kind;
    std::string type, text;
    int count = 0, x = 0, y = 0;
};

struct Claims {
    std::string account;
    std::vector<Claim> list;
    std::string error;
};

Claims parseClaims(const std::string& file) {
    Claims out;
    std::istringstream lines(file);
    std::string line;
    int n = 0;
    while (std::getline(lines, line)) {
        ++n;
        if (const size_t hash = line.find('#'); hash != std::string::npos) line.erase(hash);
        std::istringstream w(line);
        std::string first;
        if (!(w >> first)) continue;
        auto rest = [&w] {
            std::string r;
            std::getline(w, r);
            const size_t b = r.find_first_not_of(' ');
            return b == std::string::npos ? std::string() : r.substr(b, r.find_last_not_of(' ') - b + 1);
        };
        auto fail = [&](const std::string& why) {
            out.error = "line " + std::to_string(n) + ": " + why + ": " + line;
            return out;
        };
        Claim c;
        c.line = n;
        c.source = line;
        if (first == "account") {
            out.account = rest();
            continue;
        }
        if (first == "server" || first == "no-server") {
            c.kind = first;
            c.text = rest();
            if (c.text.empty()) return fail("a server claim needs a text");
            out.list.push_back(c);
            continue;
        }
        try {
            c.frame = std::stoull(first);
        } catch (...) {
            return fail("not a frame");
        }
        if (c.frame < 1 || !(w >> c.kind)) return fail("a frame from 1 and a claim");
        if (c.kind == "shows" || c.kind == "hides") {
            if (!(w >> c.type)) return fail("a type is missing");
        } else if (c.kind == "inside") {
            if (!(w >> c.type)) return fail("a type is missing");
        } else if (c.kind == "count") {
            if (!(w >> c.count >> c.type)) return fail("count takes a number and a type");
        } else if (c.kind == "text" || c.kind == "no-text") {
            c.text = rest();
            if (c.text.empty()) return fail("a text is missing");
        } else if (c.kind == "at" || c.kind == "not-at") {
            if (!(w >> c.x >> c.y >> c.type)) return fail("at takes x, y, a type and perhaps a text");
            c.text = rest();
        } else {
            return fail("unknown claim");
        }
        out.list.push_back(c);
    }
    return out;
}

// Whether `claim` holds on the stage described by `shown`; `why` tells what was seen instead.
bool holds(const Claim& claim, const std::vector<Shown>& shown, std::string& why) {
    auto ofType = [&](const Shown& s) { return isType(s, claim.type); };
    auto hasText = [&](const Shown& s) { return s.text.find(claim.text) != std::string::npos; };
    if (claim.kind == "shows" || claim.kind == "hides") {
        const bool any = std::any_of(shown.begin(), shown.end(), ofType);
        return any == (claim.kind == "shows");
    }
    if (claim.kind == "inside") {
        bool any = false, all = true;
        for (const Shown& s : shown) {
            if (!ofType(s)) continue;
            any = true;
            why += " " + s.type + " at " + std::to_string(s.left) + "," + std::to_string(s.top) + " to " +
                   std::to_string(s.right) + "," + std::to_string(s.bottom) + ";";
            all = all && s.left >= 0 && s.top >= 0 && s.right <= 1136 && s.bottom <= 640;
        }
        return any && all;
    }
    if (claim.kind == "count") {
        const auto n = std::count_if(shown.begin(), shown.end(), ofType);
        why = "shown: " + std::to_string(n);
        return n == claim.count;
    }
    if (claim.kind == "text" || claim.kind == "no-text") {
        auto it = std::find_if(shown.begin(), shown.end(), hasText);
        if (it != shown.end()) why = "shown by " + it->type + " \"" + it->name + "\"";
        return (it != shown.end()) == (claim.kind == "text");
    }
    // at / not-at: the object and its subtree (the lines after it that are deeper).
    bool found = false;
    for (size_t i = 0; i < shown.size() && !found; ++i) {
        const Shown& s = shown[i];
        if (!ofType(s) || claim.x < s.left || claim.x >= s.right || claim.y < s.top || claim.y >= s.bottom) continue;
        std::string texts;
        for (size_t j = i; j < shown.size() && (j == i || shown[j].depth > s.depth); ++j) {
            if (hasText(shown[j])) found = true;
            if (!shown[j].text.empty()) texts += " \"" + shown[j].text + "\"";
        }
        why += " " + s.type + " at " + std::to_string(s.left) + "," + std::to_string(s.top) + " shows" + texts + ";";
    }
    return found == (claim.kind == "at");
}

// ---- the run ---------------------------------------------------------------------------------

class WalkthroughIntegrationTest : public ::testing::TestWithParam<std::string> {
protected:
    void SetUp() override {
        char pattern[] = "/tmp/velmarch-walk.XXXXXX";
        ASSERT_NE(::mkdtemp(pattern), nullptr);
        dir = pattern;
        fs::create_directories(dir / "storage");
        update = std::make_unique<testsupport::UpdateServerProcess>(dir / "update");
        ASSERT_TRUE(update->started());
        update->writeVersions("appstore", {});
        servers = std::make_unique<testsupport::LocalServerProcess>(testsupport::LocalServerProcess::sampleWorld());
        ASSERT_TRUE(servers->started());
    }
    void TearDown() override {
        servers.reset();
        update.reset();
        std::error_code ec;
        if (!HasFailure()) fs::remove_all(dir, ec);
        else std::cerr << "the run's files are kept in " << dir << "\n";
    }

    // The account as an earlier client saved it, password inside (the sample world's "pw").
    void saveAccount(const std::string& name) {
        if (auto missing = testsupport::amf3checkMissing()) GTEST_SKIP() << *missing;
        static const std::map<std::string, int> userIDs{{"ann", 5}, {"cal", 9}};
        const auto id = userIDs.find(name);
        const nlohmann::json login{{"$class", "protocol.login.LoginMessage"},
                                   {"command", 0},
                                   {"version", "1.0.0"},
                                   {"userID", id == userIDs.end() ? 0 : id->second},
                                   {"serverIP", 0},
                                   {"port", 0},
                                   {"sessionID", 0},
                                   {"roleID", 0},
                                   {"headID", 0},
                                   {"userName", name},
                                   {"password", "pw"},
                                   {"roleName", ""},
                                   {"oldPassword", ""}};
        const std::vector<uint8_t> bytes = testsupport::amf3checkEncode(login);
        ASSERT_FALSE(bytes.empty());
        std::ofstream out(dir / "storage" / "userData.sav", std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }

    // Runs the launcher until it exits after `lastFrame`, feeding the servers' control lines at their
    // seconds and reading the servers' reports all the while (kept in servers->seen()).
    int runLauncher(const std::vector<std::string>& args, const std::vector<std::pair<int, std::string>>& serverInput,
                    std::chrono::seconds timeout, std::string& output) {
        const fs::path log = dir / "launcher.log";
        pid_t pid = testsupport::spawnLauncher(args, log);
        if (pid < 0) return -1;
        const auto start = std::chrono::steady_clock::now();
        size_t fed = 0;
        int status = 0, code = -1;
        for (;;) {
            if (::waitpid(pid, &status, WNOHANG) == pid) {
                if (WIFEXITED(status)) code = WEXITSTATUS(status);
                break;
            }
            const auto now = std::chrono::steady_clock::now();
            if (now - start > timeout) {
                ::kill(pid, SIGKILL);
                ::waitpid(pid, &status, 0);
                break;
            }
            while (fed < serverInput.size() && now - start >= std::chrono::seconds(serverInput[fed].first))
                EXPECT_TRUE(servers->command(serverInput[fed++].second)) << serverInput[fed - 1].second;
            servers->waitFor("\x01", {}, std::chrono::milliseconds(50));  // reads the reports meanwhile
        }
        servers->waitFor("\x01", {}, std::chrono::milliseconds(300));
        output = slurp(log);
        return code;
    }

    fs::path dir;
    std::unique_ptr<testsupport::UpdateServerProcess> update;
    std::unique_ptr<testsupport::LocalServerProcess> servers;
};

TEST_P(WalkthroughIntegrationTest, DoesWhatTheReadmeSays) {
    const std::string stem = GetParam(), name = fs::path(stem).filename().string();
    const fs::path input = stem + ".input", serverFile = stem + ".server";
    const Claims claims = parseClaims(slurp(stem + ".claims"));
    ASSERT_TRUE(claims.error.empty()) << name << ".claims " << claims.error;
    ASSERT_FALSE(claims.list.empty()) << name << ".claims makes no claim";
    if (!claims.account.empty()) {
        saveAccount(claims.account);
        if (IsSkipped() || HasFatalFailure()) return;
    }

    std::vector<std::pair<int, std::string>> serverInput;
    if (fs::exists(serverFile)) {
        std::istringstream lines(slurp(serverFile));
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream w(line);
            int at = 0;
            std::string rest;
            if (line.empty() || line[0] == '#' || !(w >> at)) continue;
            std::getline(w >> std::ws, rest);
            serverInput.emplace_back(at, rest);
        }
    }

    std::set<uint64_t> frames;
    for (const Claim& c : claims.list)
        if (c.frame) frames.insert(c.frame);
    // The run lasts past the input's last line, so that the servers' reports of it come in.
    uint64_t lastInput = 0;
    {
        std::istringstream lines(slurp(input));
        std::string line;
        while (std::getline(lines, line)) {
            std::istringstream w(line);
            uint64_t f = 0;
            if (w >> f) lastInput = std::max(lastInput, f);
        }
    }
    const uint64_t end = std::max(frames.empty() ? 0 : *frames.rbegin(), lastInput + 60);
    std::vector<std::string> args{"--app-root",     VELMARCH_ASSETS,
                                  "--storage-root", (dir / "storage").string(),
                                  "--update-url",   update->baseUrl(),
                                  "--login-host",   "127.0.0.1",
                                  "--login-port",   std::to_string(servers->loginPort()),
                                  "--headless",     "--input",
                                  input.string()};
    for (uint64_t f : frames) {
        args.push_back("--stage-text");
        args.push_back(std::to_string(f) + ":" + (dir / ("frame-" + std::to_string(f) + ".txt")).string());
    }
    args.push_back("--stage-text");
    args.push_back(std::to_string(end) + ":" + (dir / "end.txt").string());

    std::string output;
    // Thirty frames a second in real time; a slower build (the sanitizers) may take longer.
    const auto timeout = std::chrono::seconds(static_cast<int>(end / 30) * 4 + 120);
    ASSERT_EQ(runLauncher(args, serverInput, timeout, output), 0) << output;

    std::map<uint64_t, std::vector<Shown>> stages;
    for (uint64_t f : frames) {
        const fs::path p = dir / ("frame-" + std::to_string(f) + ".txt");
        ASSERT_TRUE(fs::exists(p)) << "no stage text of frame " << f;
        stages[f] = parseStage(slurp(p));
        ASSERT_FALSE(stages[f].empty()) << "an empty stage text at frame " << f;
    }
    const std::vector<std::string>& reports = servers->seen();
    for (const Claim& c : claims.list) {
        std::string why;
        bool ok;
        if (c.frame) {
            ok = holds(c, stages[c.frame], why);
        } else {
            const bool any = std::any_of(reports.begin(), reports.end(),
                                         [&](const std::string& r) { return r.find(c.text) != std::string::npos; });
            ok = any == (c.kind == "server");
        }
        EXPECT_TRUE(ok) << name << ".claims line " << c.line << ": " << c.source << (why.empty() ? "" : "\n  ") << why;
    }
}

std::string testName(const ::testing::TestParamInfo<std::string>& info) {
    const fs::path stem(info.param);
    std::string n = (stem.parent_path() == kRuns ? "run_" : "") + stem.filename().string();
    for (char& ch : n)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(Readme, WalkthroughIntegrationTest, ::testing::ValuesIn(allRuns()), testName);

// Each walkthrough of the folder has its claims and is the one the README shows, and every input
// file the README names is in the folder, so that text and test cannot part.
TEST(WalkthroughFilesTest, TheReadmeShowsEveryWalkthroughFileAndNoOther) {
    const std::string readme = slurp(fs::path(VELMARCH_SOURCE_DIR) / "README.md");
    const std::vector<std::string> names = walkthroughNames();
    ASSERT_FALSE(names.empty());
    for (const std::string& n : names) {
        EXPECT_TRUE(fs::exists(kWalkthroughs / (n + ".claims"))) << n << " has no claims";
        EXPECT_NE(readme.find("examples/walkthroughs/" + n + ".input"), std::string::npos) << n;
        if (fs::exists(kWalkthroughs / (n + ".server"))) {
            EXPECT_NE(readme.find("examples/walkthroughs/" + n + ".server"), std::string::npos) << n;
        }
    }
    const std::string prefix = "examples/walkthroughs/";
    for (size_t at = readme.find(prefix); at != std::string::npos; at = readme.find(prefix, at + 1)) {
        const size_t end = readme.find_first_of(" \n`\\", at);
        const std::string file = readme.substr(at + prefix.size(), end - at - prefix.size());
        EXPECT_TRUE(fs::exists(kWalkthroughs / file)) << "the README names " << prefix << file;
    }
    // The walkthroughs (the commands before the tests) play the files: none is written out by printf.
    const size_t from = readme.find("## Commands"), to = readme.find("\nTest (", from);
    ASSERT_NE(from, std::string::npos);
    EXPECT_EQ(readme.substr(from, to == std::string::npos ? std::string::npos : to - from).find("printf"),
              std::string::npos);
}

}  // namespace
