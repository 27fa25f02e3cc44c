// The launcher against the local update server on 127.0.0.1: version check, clearing, patch
// downloads, the version file, signatures of patched modules and the hand-over.
#include <gtest/gtest.h>
#include <sodium.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "BinaryLoaderManager.h"
#include "Shell.h"
#include "VersionFile.h"
#include "platform/Application.h"
#include "platform/display/Stage.h"
#include "support/HttpTestServer.h"
#include "support/StepUntil.h"
#include "support/TempRoots.h"
#include "support/TestEnv.h"
#include "support/UpdateServerProcess.h"

namespace {

using launcher::Shell;
using testsupport::UpdateServerProcess;

// The two texts differ so that the bytes seen by the loader tell which module was chosen. They
// need not be a real library, since FakeModuleLoader just reads them.
const std::string PACKAGED_MODULE = "packaged module bytes";
const std::string PATCHED_MODULE = "patched module bytes";

// Records what the launcher asks of the game module, in order.
struct ModuleLog {
    // FakeModule adds one entry per call, with a suffix when the call came in a wrong state, so
    // comparing the list checks order and state together.
    std::vector<std::string> calls;
    std::string origin;
    std::string bytes;
    // Starts as true, so the EXPECT_FALSE of the first-start test cannot pass merely because
    // setLoadType was never called.
    bool rootOnStageAtLoadType = true;
    // The tests expect true when the packaged module runs without any update, and false when the
    // stored version is ahead or an update was recorded in this run.
    bool loadType = false;
    // Owned here and not by the module, so a test can still look at the root after the launcher
    // has released the module.
    std::shared_ptr<rt::Sprite> root = std::make_shared<rt::Sprite>();
};

// Does no work of its own; it writes what it is asked into the ModuleLog it shares with the
// fixture, which therefore outlives it.
class FakeModule : public launcher::GameModule {
public:
    explicit FakeModule(std::shared_ptr<ModuleLog> log) : log_(std::move(log)) {}
    rt::DisplayObject* createRoot() override {
        log_->calls.push_back("createRoot");
        // A raw pointer goes out while ownership stays with the log, so the log has to live as
        // long as the launcher uses the root.
        return log_->root.get();
    }
    void setLoadingPage(rt::DisplayObject* page) override {
        // The page arrives as a plain display object, and the module needs its control interface
        // too. A page without that interface, or a null one, is logged as "(bad)" and breaks the
        // comparison of the call list.
        log_->calls.push_back(dynamic_cast<rt::LoadingPageControl*>(page) ? "setLoadingPage" : "setLoadingPage(bad)");
    }
    void setLoadType(bool newest) override {
        log_->calls.push_back("setLoadType");
        log_->loadType = newest;
        // Sampled during the call, because by the time the test can look, the root is already on
        // the stage.
        log_->rootOnStageAtLoadType = log_->root->stage() != nullptr;
    }
    void releaseRoot() override {
        // The entry carries the state at the time of the call: a plain "releaseRoot" proves that
        // the root had left the stage before.
        log_->calls.push_back(log_->root->stage() ? "releaseRoot(on stage)" : "releaseRoot");
    }

private:
    std::shared_ptr<ModuleLog> log_;
};

// Everything behind the descriptor, as a loader that maps it would see it.
std::string contentOf(const launcher::ModuleFile& file) {
    // pread takes its own offset, so the result does not depend on where an earlier reader left
    // the descriptor, and its position is not moved either.
    std::string bytes(4096, '\0'), out;
    for (off_t at = 0;;) {
        ssize_t n = ::pread(file.fd(), bytes.data(), bytes.size(), at);
        // 0 is the end of the file and a negative value an error. Both end the loop, so a failed
        // read shows up as content that is too short.
        if (n <= 0) return out;
        out.append(bytes.data(), static_cast<size_t>(n));
        at += n;
    }
}

// Stands in for the real loader: it notes origin and content and hands out a FakeModule. It always
// succeeds, so the choice between packaged and patched module that the tests observe is made
// before load is called.
class FakeModuleLoader : public launcher::ModuleLoader {
public:
    explicit FakeModuleLoader(std::shared_ptr<ModuleLog> log) : log_(std::move(log)) {}
    std::unique_ptr<launcher::GameModule> load(const launcher::ModuleFile& file, const std::string& origin,
                                               std::string&) override {
        // Has to come before contentOf, otherwise a change made by the hook could no longer show
        // in the bytes. The test for an empty hook is needed because calling an empty
        // std::function throws.
        if (beforeLoad) beforeLoad();
        log_->origin = origin;
        log_->bytes = contentOf(file);
        return std::make_unique<FakeModule>(log_);
    }
    // Runs after the launcher has chosen (and checked) the module, before its bytes are read.
    std::function<void()> beforeLoad;

private:
    std::shared_ptr<ModuleLog> log_;
};

// A new Ed25519 pair for each instance, so signatures of two instances never match each other's
// public key. The vectors get their full size first because crypto_sign_keypair writes straight
// into them.
struct KeyPair {
    std::vector<uint8_t> pub = std::vector<uint8_t>(crypto_sign_PUBLICKEYBYTES);
    std::vector<uint8_t> sec = std::vector<uint8_t>(crypto_sign_SECRETKEYBYTES);
    KeyPair() {
        // sodium_init returns 1 when the library is already initialised, which happens with the
        // second pair in a test, so just a negative result is an error.
        if (sodium_init() < 0) throw std::runtime_error("libsodium");
        crypto_sign_keypair(pub.data(), sec.data());
    }
    std::string publicHex() const {
        // sodium_bin2hex wants two characters per byte and a closing NUL: 32 key bytes need 65
        // characters, and pop_back leaves the 64 digits.
        std::string hex(pub.size() * 2 + 1, '\0');
        sodium_bin2hex(hex.data(), hex.size(), pub.data(), pub.size());
        hex.pop_back();
        return hex;
    }
    // Returns the 64 raw signature bytes without the message, which is exactly what the tests
    // store as the .sig file beside the module.
    std::string sign(const std::string& bytes) const {
        std::string sig(crypto_sign_BYTES, '\0');
        crypto_sign_detached(reinterpret_cast<unsigned char*>(sig.data()), nullptr,
                             reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), sec.data());
        return sig;
    }
};

std::string bytesOf(const std::vector<uint8_t>& v) { return std::string(v.begin(), v.end()); }

// Gives each test its own storage, server process and packaged module. A test usually prepares
// storage and server first, then calls startShell and steps frames until the hand-over, and at
// last looks at the module log, the storage and the server's reports.
class ShellTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        // The runtime comes first, as app() below needs its Application instance.
        RuntimeTest::SetUp();
        roots_ = std::make_unique<testsupport::TempRoots>();
        // The launcher's layouts and pictures come from the packaged folder.
        app().storage().setAppRoot(VELMARCH_ASSETS);
        server_ = std::make_unique<UpdateServerProcess>(roots_->base() / "server");
        // A fatal failure here makes GoogleTest skip the test body but not TearDown, which copes
        // because resetting an empty pointer does nothing.
        ASSERT_TRUE(server_->started());
        packaged_ = roots_->base() / "Velmarch.so";
        // The temporary stream closes at the end of the statement, so the file is complete before
        // a launcher can read it.
        std::ofstream(packaged_, std::ios::binary) << PACKAGED_MODULE;
    }
    void TearDown() override {
        // Taken down in reverse: the launcher goes while its server and storage still exist, and
        // the runtime goes last.
        shell_.reset();
        server_.reset();
        roots_.reset();
        RuntimeTest::TearDown();
    }
    // Needs SetUp to have run, for the server address and the packaged file. The channel is given
    // with its slash, while the server reports it without: "appstore/" is logged as "appstore".
    Shell::Config config(const std::string& channel = "appstore/") {
        Shell::Config c;
        c.updateServer = server_->baseUrl();
        c.platformUrl = channel;
        c.publicKeyHex = keys_.publicHex();
        c.manufacturer = "Windows";
        c.packagedModule = packaged_;
        // Each configuration gets a new loader, but all of them write to the same log, so the
        // calls of several shells in one test add up.
        c.moduleLoader = std::make_shared<FakeModuleLoader>(module_);
        return c;
    }
    // Tests that start more than one shell clear the stage and reset BinaryLoaderManager before
    // they come here again.
    void startShell(Shell::Config c) {
        shell_ = Shell::create(std::move(c));
        rt::Stage::main()->addChild(shell_);
    }
    // Gives false if the limit runs out first. Callers wrap it in ASSERT_TRUE so that the checks
    // after it do not run on a half-finished start.
    bool runUntilHandedOver() {
        return testsupport::stepUntil([&] { return shell_->handedOver(); }, 10000);
    }
    std::string storageFile(const std::string& rel) const {
        auto bytes = app().storage().read("app-storage:/" + rel);
        return bytes ? bytesOf(*bytes) : "<none>";
    }
    // The result of encode is dereferenced unchecked, so v must be a version that it can encode.
    void writeVersionFile(const std::string& v) { roots_->writeStorage("Orvane.vsn", bytesOf(*launcher::version_file::encode(v))); }
    // Needs a loading page, which does not exist yet while a channel such as "uc/" shows its logo.
    std::string tip() const { return shell_->loadingPage()->txTip()->text(); }
    rt::Application& app() const { return rt::Application::instance(); }

    std::unique_ptr<testsupport::TempRoots> roots_;
    std::unique_ptr<UpdateServerProcess> server_;
    std::filesystem::path packaged_;
    KeyPair keys_;
    std::shared_ptr<ModuleLog> module_ = std::make_shared<ModuleLog>();
    std::shared_ptr<Shell> shell_;
};

TEST_F(ShellTest, FirstStartWithoutVersionFileLoadsThePackagedModule) {
    // A file left in storage without a version file, to show that clearing depends on the version
    // file and not on a first start.
    roots_->writeStorage("config/config.cfg", "kept");
    startShell(config());
    ASSERT_TRUE(runUntilHandedOver());

    EXPECT_EQ(shell_->progressShown(), (std::vector<std::pair<double, double>>{{1, 100}, {10, 100}, {100, 100}}));
    // Without a version file the check carries 20150108, the number against which the next tests
    // place their stored versions.
    EXPECT_EQ(server_->reports(), std::vector<std::string>{"check appstore 20150108 0"});
    EXPECT_EQ(module_->origin, "app:/Velmarch.so");
    EXPECT_EQ(module_->bytes, PACKAGED_MODULE);
    EXPECT_EQ(module_->calls, (std::vector<std::string>{"createRoot", "setLoadingPage", "setLoadType"}));
    EXPECT_TRUE(module_->loadType);
    EXPECT_FALSE(module_->rootOnStageAtLoadType) << "both calls come before the root is on the stage";
    EXPECT_EQ(module_->root->stage(), rt::Stage::main().get());
    EXPECT_EQ(shell_->stage(), nullptr) << "the launcher's root leaves the stage";
    EXPECT_FALSE(shell_->loadingPage()->rotating());
    EXPECT_EQ(storageFile("config/config.cfg"), "kept") << "no version file: nothing is cleared";
}

TEST_F(ShellTest, ShutDownTakesTheGameRootOffTheStageThenLetsTheModuleRelease) {
    startShell(config());
    ASSERT_TRUE(runUntilHandedOver());
    shell_->shutDown();
    // The plain entry, without "(on stage)", is what proves the order: first off the stage, then
    // released.
    EXPECT_EQ(module_->calls.back(), "releaseRoot");
    EXPECT_EQ(module_->root->stage(), nullptr);
    // The launcher must let go of its own reference as well, since the module may destroy the root
    // once it is released.
    EXPECT_FALSE(shell_->gameRoot());
    EXPECT_EQ(rt::Stage::main()->numChildren(), 0);
}

TEST_F(ShellTest, StoredVersionGreaterIsSentAndKeepsPatchedFiles) {
    // Greater than the 20150108 of a fresh start, so this number is sent instead and storage is
    // kept.
    writeVersionFile("20150200");
    roots_->writeStorage("config/config.cfg", "patched");
    roots_->writeStorage("Velmarch.so", PATCHED_MODULE);
    // Without a matching signature the patched module would be passed over and the origin below
    // would be the packaged one.
    roots_->writeStorage("Velmarch.so.sig", keys_.sign(PATCHED_MODULE));
    // The listed version lies below the stored one, so its file must not replace the patched one.
    server_->writeVersions("appstore", {{"20150109", "config/config.cfg", "old"}});
    startShell(config());
    ASSERT_TRUE(runUntilHandedOver());

    EXPECT_EQ(server_->reports(), std::vector<std::string>{"check appstore 20150200 0"});
    EXPECT_EQ(storageFile("config/config.cfg"), "patched");
    EXPECT_EQ(module_->origin, "app-storage:/Velmarch.so");
    EXPECT_FALSE(module_->loadType);
}

TEST_F(ShellTest, StoredVersionEqualClearsAllButTheFourSaveFiles) {
    // Equal is not greater: the files in storage count as no newer than the packaged ones and are
    // cleared.
    writeVersionFile("20150108");
    for (const char* save : {"battle.sav", "userData.sav", "warning.sav", "userSetting.sav"})
        roots_->writeStorage(save, std::string("saved ") + save);
    roots_->writeStorage("config/config.cfg", "patched");
    roots_->writeStorage("other.txt", "x");
    roots_->writeStorage("Velmarch.so", PATCHED_MODULE);
    startShell(config());
    ASSERT_TRUE(runUntilHandedOver());

    EXPECT_EQ(server_->reports(), std::vector<std::string>{"check appstore 20150108 0"});
    // Comparing the whole listing also proves that the version file itself and the patched module
    // are gone. The names come back sorted, not in the order of writing.
    EXPECT_EQ(app().storage().list("app-storage:/"),
              (std::vector<std::string>{"battle.sav", "userData.sav", "userSetting.sav", "warning.sav"}));
    EXPECT_EQ(storageFile("userData.sav"), "saved userData.sav");
    EXPECT_TRUE(module_->loadType);
    EXPECT_EQ(module_->origin, "app:/Velmarch.so");
}

TEST_F(ShellTest, TwoVersionsDownloadEachPathOnceAndRecordTheFirstNumber) {
    // "b" stands in both lists, so four entries make three files. The first version in the reply
    // is the one to be recorded.
    server_->writeVersions("appstore", {{"20150110", "a|b", "second note"}, {"20150109", "b|c", "first note"}});
    for (const char* p : {"a", "b", "c"}) server_->writePatch("appstore", p, std::string("content ") + p);
    startShell(config());
    ASSERT_TRUE(runUntilHandedOver());

    auto downloads = server_->downloads();
    // The order of the downloads is not under test here, so it is taken out of the comparison.
    std::sort(downloads.begin(), downloads.end());
    EXPECT_EQ(downloads, (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(storageFile("a"), "content a");
    EXPECT_EQ(storageFile("c"), "content c");
    EXPECT_EQ(shell_->totalFiles(), 3);
    // The notes keep the order of the reply.
    EXPECT_EQ(shell_->loadingPage()->tipArray(), (std::vector<std::string>{"second note", "first note"}));
    // 00 08 then the eight digits.
    EXPECT_EQ(storageFile("Orvane.vsn"), std::string("\x00\x08" "20150110", 10));
    EXPECT_EQ(shell_->progressShown().back(), (std::pair<double, double>{100, 100}));
    EXPECT_FALSE(module_->loadType);
}

TEST_F(ShellTest, VersionsWithEmptyListsRecordTheNumberWithoutDownloads) {
    // High enough to keep storage from being cleared, so the patched module survives until the
    // update check.
    writeVersionFile("20150300");
    roots_->writeStorage("Velmarch.so", PATCHED_MODULE);
    roots_->writeStorage("Velmarch.so.sig", keys_.sign(PATCHED_MODULE));
    server_->writeVersions("appstore", {{"20150302", "", "a"}, {"20150301", "", "b"}});
    startShell(config());
    ASSERT_TRUE(runUntilHandedOver());

    EXPECT_TRUE(server_->downloads().empty());
    // The literal is split because a hex escape swallows all hex digits after it, and
    // "\x0820150302" would be one escape. The length 10 is given because the text would otherwise
    // end at its leading NUL.
    EXPECT_EQ(storageFile("Orvane.vsn"), std::string("\x00\x08" "20150302", 10));
    EXPECT_EQ(module_->origin, "app-storage:/Velmarch.so");
    EXPECT_FALSE(module_->loadType);
}

TEST_F(ShellTest, RefusedPatchPathsAreNeitherFetchedNorWritten) {
    roots_->writeStorage("userData.sav", "the player's account");
    // The entries cover an absolute path, a parent folder, a backslash, an empty path part, a save
    // file and the version file; the closing bar adds an empty path. Just ok.txt remains.
    server_->writeVersions("appstore", {{"20150109", "/etc/hosts|../outside|a\\b|a//b|userData.sav|Orvane.vsn|ok.txt|", "n"}});
    server_->writePatch("appstore", "ok.txt", "fine");
    // The server does have content for this path, so the unchanged save below shows that the path
    // was refused and not merely missing.
    server_->writePatch("appstore", "userData.sav", "from the server");
    startShell(config());
    ASSERT_TRUE(runUntilHandedOver());

    EXPECT_EQ(server_->downloads(), std::vector<std::string>{"ok.txt"});
    // Refused paths are left out of the total.
    EXPECT_EQ(shell_->totalFiles(), 1);
    EXPECT_EQ(storageFile("ok.txt"), "fine");
    EXPECT_EQ(storageFile("userData.sav"), "the player's account");
    EXPECT_FALSE(std::filesystem::exists(roots_->base() / "outside"));
    // A refused path is no failed download: the version is still recorded.
    EXPECT_EQ(storageFile("Orvane.vsn"), std::string("\x00\x08" "20150109", 10));
    // The same rules asked directly, with the empty path on its own.
    for (const char* p : {"/etc/hosts", "../outside", "a\\b", "a//b", "", "userData.sav", "Orvane.vsn"})
        EXPECT_FALSE(Shell::isAllowedPatchPath(p)) << p;
    EXPECT_TRUE(Shell::isAllowedPatchPath("config/config.cfg"));
}

// A patched module is listed; what the server has beside it decides which module runs.
struct SignatureCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits.
    const char* name;
    // None puts no .sig on the server, OtherKey a well-formed one made with a foreign key, and
    // Garbage one that is shorter than the 64 bytes of a signature.
    enum { None, Valid, OtherKey, Garbage } signature;
    const char* expectedOrigin;
};

class ShellSignatureTest : public ShellTest, public ::testing::WithParamInterface<SignatureCase> {};

TEST_P(ShellSignatureTest, PatchedModuleRunsOnlyWithAValidSignature) {
    const SignatureCase& c = GetParam();
    // The list names the module but not its .sig. As the Signed case ends with the patched module,
    // the launcher must ask for the signature by itself.
    server_->writeVersions("appstore", {{"20150109", "Velmarch.so", "new module"}});
    server_->writePatch("appstore", "Velmarch.so", PATCHED_MODULE);
    // Signs the same bytes with a different key, so the key is all that sets this case apart from
    // the valid one.
    KeyPair other;
    if (c.signature == SignatureCase::Valid) server_->writePatch("appstore", "Velmarch.so.sig", keys_.sign(PATCHED_MODULE));
    if (c.signature == SignatureCase::OtherKey) server_->writePatch("appstore", "Velmarch.so.sig", other.sign(PATCHED_MODULE));
    if (c.signature == SignatureCase::Garbage) server_->writePatch("appstore", "Velmarch.so.sig", "short");
    startShell(config());
    ASSERT_TRUE(runUntilHandedOver());

    EXPECT_EQ(module_->origin, c.expectedOrigin);
    EXPECT_EQ(module_->bytes, std::string(c.expectedOrigin) == "app:/Velmarch.so" ? PACKAGED_MODULE : PATCHED_MODULE);
    // False even where the packaged module runs, because the update itself was stored.
    EXPECT_FALSE(module_->loadType);
    EXPECT_EQ(storageFile("Orvane.vsn"), std::string("\x00\x08" "20150109", 10)) << "a missing signature is no failed download";
}

INSTANTIATE_TEST_SUITE_P(Signatures, ShellSignatureTest,
                         ::testing::Values(SignatureCase{"Unsigned", SignatureCase::None, "app:/Velmarch.so"},
                                           SignatureCase{"OtherKey", SignatureCase::OtherKey, "app:/Velmarch.so"},
                                           SignatureCase{"Garbage", SignatureCase::Garbage, "app:/Velmarch.so"},
                                           SignatureCase{"Signed", SignatureCase::Valid, "app-storage:/Velmarch.so"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The file in storage is rewritten (in place, and replaced by another file) after the signature
// check: what runs is still the module that was checked.
TEST_F(ShellTest, APatchedModuleChangedAfterItsCheckIsNotLoaded) {
    // The two ways differ for a descriptor that is already open. Writing in place changes the
    // bytes behind it, while a rename leaves it on the old file. Holding the storage file open
    // would therefore pass the second round but not the first, so both are run.
    for (const bool inPlace : {true, false}) {
        SCOPED_TRACE(inPlace ? "rewritten in place" : "replaced");
        // Written anew in each round, as the round before leaves a changed module behind.
        writeVersionFile("20150300");
        roots_->writeStorage("Velmarch.so", PATCHED_MODULE);
        roots_->writeStorage("Velmarch.so.sig", keys_.sign(PATCHED_MODULE));
        auto c = config();
        // Made here because the test needs a pointer to the loader to set its hook; the one from
        // config() is replaced below.
        auto loader = std::make_shared<FakeModuleLoader>(module_);
        const auto file = roots_->storageRoot() / "Velmarch.so";
        ASSERT_TRUE(std::filesystem::exists(file)) << "the test writes where the launcher reads";
        loader->beforeLoad = [&] {
            if (inPlace) {
                // Opening for both reading and writing does not truncate, so just the first four
                // bytes change: "patched module bytes" becomes "evilhed module bytes" at the same
                // length.
                std::fstream f(file, std::ios::binary | std::ios::in | std::ios::out);
                f << "evil";
            } else {
                // The new file is complete under another name before the rename puts it in place,
                // so the old one is replaced in a single step.
                std::ofstream(file.string() + ".new", std::ios::binary) << "evil module bytes";
                std::filesystem::rename(file.string() + ".new", file);
            }
        };
        c.moduleLoader = loader;
        startShell(std::move(c));
        ASSERT_TRUE(runUntilHandedOver());
        EXPECT_EQ(module_->origin, "app-storage:/Velmarch.so");
        EXPECT_EQ(module_->bytes, PATCHED_MODULE);
        EXPECT_NE(storageFile("Velmarch.so"), PATCHED_MODULE) << "the file did change";

        // The stage holds references too, so it is emptied before the reset, and the manager's
        // shared state is cleared so that the next round starts afresh.
        rt::Stage::main()->removeChildren();
        shell_.reset();
        launcher::BinaryLoaderManager::resetForTests();
    }
}

TEST_F(ShellTest, NoPublicKeyRefusesEveryPatchedModule) {
    writeVersionFile("20150300");
    roots_->writeStorage("Velmarch.so", PATCHED_MODULE);
    // The signature is right, so the missing key is the one reason left to refuse the module.
    roots_->writeStorage("Velmarch.so.sig", keys_.sign(PATCHED_MODULE));
    auto c = config();
    c.publicKeyHex.clear();
    startShell(std::move(c));
    ASSERT_TRUE(runUntilHandedOver());
    EXPECT_EQ(module_->origin, "app:/Velmarch.so");
}

TEST_F(ShellTest, FailedDownloadChecksAgainAfterAGrowingPause) {
    // "missing" is listed, but the server gets its content later in the test, so the first two
    // rounds cannot complete.
    server_->writeVersions("appstore", {{"20150109", "a|missing", "n"}});
    server_->writePatch("appstore", "a", "A");
    startShell(config());
    auto checks = [&] {
        auto r = server_->reports();
        // rfind with position 0 tests for a prefix, so this counts the version checks among the
        // reports.
        return std::count_if(r.begin(), r.end(), [](const std::string& s) { return s.rfind("check", 0) == 0; });
    };
    // Waits for both conditions, as the tip alone would not tell that the other file has been
    // stored.
    ASSERT_TRUE(testsupport::stepUntil([&] { return tip() == Shell::TIP_UPDATE_FAILED && shell_->loadedFiles() == 1; }));
    EXPECT_EQ(storageFile("a"), "A") << "the other queued files are still stored";
    EXPECT_EQ(storageFile("Orvane.vsn"), "<none>") << "no version recorded before every file is stored";

    // Time is the fake clock's, so the edge of the 3 s pause can be hit exactly: no new check at
    // 2999 ms, one after 1 ms more.
    frameAfter(2999);
    EXPECT_EQ(checks(), 1);
    frameAfter(1);
    // The pauses double: 3 s, 6 s, 12 s. After the second failure the 6 s pause is running and the
    // value already names the one after it.
    ASSERT_TRUE(testsupport::stepUntil([&] { return shell_->nextRetryDelayMs() == 12000; }));
    EXPECT_EQ(checks(), 2);
    EXPECT_EQ(tip(), Shell::TIP_UPDATE_FAILED);
    frameAfter(5999);
    EXPECT_EQ(checks(), 2) << "the second pause is 6 s";

    server_->writePatch("appstore", "missing", "M");
    frameAfter(1);
    ASSERT_TRUE(runUntilHandedOver());
    EXPECT_EQ(storageFile("missing"), "M");
    EXPECT_EQ(storageFile("Orvane.vsn"), std::string("\x00\x08" "20150109", 10));
    // Three calls are one hand-over: createRoot, setLoadingPage, setLoadType. A second load would
    // add to them.
    EXPECT_EQ(module_->calls.size(), 3u) << "the module is loaded once";
}

TEST_F(ShellTest, UnreachableServerShowsTheCheckFailure) {
    auto c = config();
    // Nothing is expected to listen on port 1, so the connection is refused at once and the test
    // need not wait for a timeout.
    c.updateServer = "http://127.0.0.1:1/";
    startShell(std::move(c));
    ASSERT_TRUE(testsupport::stepUntil([&] { return tip() == Shell::TIP_CHECK_FAILED; }));
    EXPECT_FALSE(shell_->handedOver());
}

TEST_F(ShellTest, MalformedRepliesShowTheCheckFailure) {
    // One reply breaks off inside an attribute and one is no XML. The third is well-formed, but
    // its 70000 digits exceed the 65535 that the two length bytes of the version file (00 08 for
    // eight digits) can express.
    for (const std::string& body : {std::string("<versions><version num="), std::string("not xml at all"),
                                   "<v><version num=\"" + std::string(70000, '9') + "\"/></v>"}) {
        testsupport::HttpTestServer http([&](const testsupport::HttpTestRequest&) {
            testsupport::HttpTestResponse r;
            r.body = body;
            return r;
        });
        auto c = config();
        c.updateServer = http.url("/");
        startShell(std::move(c));
        // The body is cut for the message, to keep thousands of digits out of the test log.
        ASSERT_TRUE(testsupport::stepUntil([&] { return tip() == Shell::TIP_CHECK_FAILED; })) << body.substr(0, 30);
        EXPECT_FALSE(shell_->handedOver());
        // The stage must drop its reference first, or the old shell would live on beside the next
        // one after the reset.
        rt::Stage::main()->removeChild(shell_);
        shell_.reset();
        launcher::BinaryLoaderManager::resetForTests();
    }
}

TEST_F(ShellTest, SecondOfFourFilesHalfReceivedShows4375Percent) {
    const std::string reply =
        "<versions><version num=\"20150109\"><fileList>f1|f2|f3|f4</fileList><log>n</log></version></versions>";
    testsupport::HttpTestServer http([&](const testsupport::HttpTestRequest& req) {
        testsupport::HttpTestResponse r;
        if (req.target.find("checkVersion.php") != std::string::npos) {
            r.body = reply;
        } else {
            r.body = std::string(1000, 'x');
            // The files are fetched in list order; the second one stalls at its half.
            if (req.target.find("f2") != std::string::npos) {
                // 1000 bytes in pieces of 500 with a pause between them hold the download at its
                // half long enough for a frame to show it.
                r.chunkSize = 500;
                r.chunkPauseMs = 1500;
            }
        }
        return r;
    });
    auto c = config();
    c.updateServer = http.url("/");
    startShell(std::move(c));
    // Progress starts at 10 and the files share the other 90: one whole and one half file of four
    // give 10 + 90 * 1.5 / 4 = 43.75.
    ASSERT_TRUE(testsupport::stepUntil([&] { return shell_->loadingPage()->txProgress()->text() == "43.75%"; }));
    EXPECT_EQ(shell_->loadedFiles(), 1);
    ASSERT_TRUE(runUntilHandedOver());
}

TEST_F(ShellTest, UcBuildShowsTheLogoFor3SecondsAndDropsItWhenADownloadStarts) {
    server_->writeVersions("uc", {{"20150109", "a", "n"}});
    server_->writePatch("uc", "a", "A");
    startShell(config("uc/"));
    ASSERT_NE(shell_->logo(), nullptr);
    EXPECT_EQ(shell_->loadingPage(), nullptr);
    // 2999 ms and then 1 ms meet the end of the 3 s exactly; until then there is no page at all.
    frameAfter(2999);
    EXPECT_EQ(shell_->loadingPage(), nullptr);
    frameAfter(1);
    ASSERT_NE(shell_->loadingPage(), nullptr);
    // The last child is drawn last and so lies on top.
    EXPECT_EQ(shell_->getChildIndex(shell_->loadingPage().get()), shell_->numChildren() - 1) << "the page lies over the logo";
    EXPECT_NE(shell_->logo(), nullptr);
    ASSERT_TRUE(runUntilHandedOver());
    EXPECT_EQ(shell_->logo(), nullptr);
    // The report ends in 1 here, where the "appstore/" tests get 0.
    EXPECT_EQ(server_->reports().front(), "check uc 20150108 1");
}

TEST_F(ShellTest, NarrowDesktopShiftsLogoAndPage) {
    auto c = config("az/");
    c.screenWidth = 960;
    startShell(std::move(c));
    // (960 - 1136) / 2 = -88: a layout 1136 wide, centred on a screen of 960, loses 88 on either
    // side.
    EXPECT_EQ(shell_->logo()->x(), -88);
    frameAfter(3000);
    // The page is made after the logo's time is over and has to get the same shift.
    EXPECT_EQ(shell_->loadingPage()->x(), -88);
}

}  // namespace
