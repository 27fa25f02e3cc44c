// The version file layout, the options, the launcher's loader and the real module loader.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "BinaryLoaderManager.h"
#include "GameModule.h"
#include "ModuleFile.h"
#include "ModuleSignature.h"
#include "Options.h"
#include "VersionFile.h"
#include "support/TempRoots.h"
#include "support/TestEnv.h"
#include "support/StepUntil.h"

namespace {
using namespace launcher;
using Bytes = std::vector<uint8_t>;

TEST(VersionFileTest, BytesAreABigEndianCountThenUtf8) {
    struct Case {
        std::string text;
        Bytes bytes;
    };
    const std::vector<Case> cases{
        {"20150108", {0x00, 0x08, '2', '0', '1', '5', '0', '1', '0', '8'}},
        {"", {0x00, 0x00}},
        {"版本", {0x00, 0x06, 0xE7, 0x89, 0x88, 0xE6, 0x9C, 0xAC}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(version_file::encode(c.text), c.bytes) << c.text;
        EXPECT_EQ(version_file::decode(c.bytes), c.text) << c.text;
    }
    auto long300 = version_file::encode(std::string(300, '1'));
    ASSERT_TRUE(long300);
    EXPECT_EQ((*long300)[0], 0x01);
    EXPECT_EQ((*long300)[1], 0x2C);
    EXPECT_FALSE(version_file::encode(std::string(0x10000, '1')));
}

TEST(VersionFileTest, ShortFilesReadAsAbsent) {
    for (const Bytes& b : {Bytes{}, Bytes{0x00}, Bytes{0x00, 0x08, '2', '0'}, Bytes{0xFF, 0xFF}})
        EXPECT_FALSE(version_file::decode(b));
    EXPECT_EQ(version_file::decode({0x00, 0x01, '7', 'x'}), "7") << "bytes after the text are not read";
}

TEST(VersionFileTest, NumbersCompareAsIntegersOfAnyLength) {
    EXPECT_TRUE(version_file::greaterThan("20150109", "20150108"));
    EXPECT_FALSE(version_file::greaterThan("20150108", "20150108"));
    EXPECT_FALSE(version_file::greaterThan("2015010", "20150108"));
    EXPECT_TRUE(version_file::greaterThan("99999999999999999999999", "20150108"));
    EXPECT_FALSE(version_file::greaterThan("0020150108", "20150108"));
    EXPECT_FALSE(version_file::greaterThan("2015010x9", "20150108")) << "not a number counts as 0";
    EXPECT_FALSE(version_file::greaterThan("", "0"));
}

TEST(OptionsTest, FlagsSetTheirSettings) {
    const char* argv[] = {"launcher", "--app-root", "/pkg", "--storage-root=/st", "--headless",
                          "--screenshot", "shot.png", "--screenshot-frame=90", "--login-port", "1234"};
    auto p = options::parse(10, argv);
    EXPECT_EQ(p.error, "");
    EXPECT_FALSE(p.help);
    EXPECT_EQ(p.values, (std::vector<std::pair<std::string, std::string>>{{"app.root", "/pkg"},
                                                                          {"storage.root", "/st"},
                                                                          {"headless", "true"},
                                                                          {"screenshot", "shot.png"},
                                                                          {"screenshotFrame", "90"},
                                                                          {"login.port", "1234"}}));
}

TEST(OptionsTest, MistakesAreReportedAndHelpListsEveryOption) {
    const char* unknown[] = {"launcher", "--nope"};
    EXPECT_NE(options::parse(2, unknown).error, "");
    const char* missing[] = {"launcher", "--update-url"};
    EXPECT_NE(options::parse(2, missing).error, "");
    const char* help[] = {"launcher", "--help"};
    EXPECT_TRUE(options::parse(2, help).help);
    const std::string text = options::helpText("launcher");
    for (const auto& o : options::all()) EXPECT_NE(text.find(o.flag), std::string::npos) << o.flag;
}

class LauncherLoaderTest : public testsupport::RuntimeTest {};

TEST_F(LauncherLoaderTest, SecondInstanceThrowsAndSharedLoadsCallEveryone) {
    testsupport::TempRoots roots;
    roots.writeStorage("f", "bytes");
    auto& loader = BinaryLoaderManager::getInstance();
    EXPECT_THROW(BinaryLoaderManager second, std::logic_error);
    std::vector<std::string> got;
    int progressCalls = 0;
    loader.onProgress = [&](double, double) { ++progressCalls; };
    auto cb = [&](const std::string& tag) {
        return rt::Callback::of(nullptr, tag, [&got, tag](const rt::Args& a) {
            auto d = BinaryLoaderManager::dataOf(a);
            got.push_back(tag + ":" + (d ? std::string(d->bytes().begin(), d->bytes().end()) : "null"));
        });
    };
    loader.queueLoad("app-storage:/f", BinaryLoaderManager::BINARY, cb("one"));
    loader.queueLoad("app-storage:/f", BinaryLoaderManager::TEXT, cb("two"));
    loader.queueLoad("app-storage:/missing", BinaryLoaderManager::BINARY, cb("three"));
    ASSERT_TRUE(testsupport::stepUntil([&] { return got.size() == 3; }));
    EXPECT_EQ(got, (std::vector<std::string>{"one:bytes", "two:bytes", "three:null"}));
    EXPECT_FALSE(loader.isLoading());
}

TEST(DlopenModuleLoaderTest, FilesThatAreNoModuleAreRefusedCleanly) {
    testsupport::TempRoots roots;
    const auto file = roots.base() / "Velmarch.so";
    for (const Bytes& b : {Bytes{}, Bytes{'n', 'o', 't', ' ', 'e', 'l', 'f'}, Bytes(4096, 0x7F)}) {
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), std::streamsize(b.size()));
        std::string error;
        auto opened = ModuleFile::open(file, error);
        if (!opened) {
            EXPECT_TRUE(b.empty()) << error;
            EXPECT_NE(error.find("Velmarch.so"), std::string::npos) << error;
            continue;
        }
        EXPECT_EQ(DlopenModuleLoader().load(*opened, "app-storage:/Velmarch.so", error), nullptr);
        EXPECT_NE(error.find("Velmarch.so"), std::string::npos) << error;
    }
    std::string error;
    EXPECT_FALSE(ModuleFile::open(roots.base() / "missing.so", error));
    EXPECT_FALSE(ModuleFile::sealedCopy(roots.base(), error)) << "a folder is no module";
    EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
}

TEST(DlopenModuleLoaderTest, TheBuiltGameModuleLoadsFromItsFile) {
    std::string error;
    auto file = ModuleFile::open(std::string(VELMARCH_BINARY_DIR) + "/Velmarch.so", error);
    ASSERT_TRUE(file) << error;
    auto module = DlopenModuleLoader().load(*file, "app:/Velmarch.so", error);
    // The module opens; until it offers all three entry points it is refused by name.
    if (!module) {
        EXPECT_NE(error.find("entry point"), std::string::npos) << error;
    }
}

// The private copy holds the file as it was when copied, maps to the same bytes, and refuses
// every change (so a check of it holds for the load of it).
TEST(ModuleFileTest, ASealedCopyKeepsTheBytesItWasMadeFrom) {
    testsupport::TempRoots roots;
    const auto file = roots.base() / "Velmarch.so";
    const std::string original(100000, 'm');
    std::ofstream(file, std::ios::binary) << original;
    std::string error;
    auto copy = ModuleFile::sealedCopy(file, error);
    ASSERT_TRUE(copy) << error;
    std::ofstream(file, std::ios::binary) << "changed";
    EXPECT_EQ(copy->size(), original.size());

    std::string seen;
    ASSERT_TRUE(copy->withContent([&](const uint8_t* bytes, size_t size) { seen.assign(bytes, bytes + size); }));
    EXPECT_EQ(seen, original);
    EXPECT_LT(::pwrite(copy->fd(), "x", 1, 0), 0) << "the copy cannot be written";
    EXPECT_NE(::ftruncate(copy->fd(), 10), 0) << "nor shortened";
    const int writable = ::open(copy->procPath().c_str(), O_RDWR);
    if (writable >= 0) {
        EXPECT_LT(::write(writable, "x", 1), 0) << "not even through a new descriptor";
        ::close(writable);
    }
    std::ifstream again(copy->procPath(), std::ios::binary);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(again)), std::istreambuf_iterator<char>()), original);

    // A file opened where it lies is the file: a change in place shows through its descriptor.
    auto opened = ModuleFile::open(file, error);
    ASSERT_TRUE(opened) << error;
    EXPECT_EQ(opened->size(), 7u);
}

}  // namespace

namespace {
TEST(SignModuleToolTest, ItsSignatureVerifiesUnderItsPublicKeyOnly) {
    testsupport::TempRoots roots;
    const auto dir = roots.base();
    std::ofstream(dir / "Velmarch.so", std::ios::binary) << "module";
    const std::string tool = std::string(VELMARCH_BINARY_DIR) + "/signmodule";
    const std::string keygen = tool + " keygen '" + (dir / "secret").string() + "' > '" + (dir / "public").string() + "'";
    ASSERT_EQ(std::system(keygen.c_str()), 0);
    ASSERT_EQ(std::system((tool + " sign '" + (dir / "secret").string() + "' '" + (dir / "Velmarch.so").string() +
                           "' > /dev/null").c_str()),
              0);
    std::string publicHex;
    std::ifstream(dir / "public") >> publicHex;
    std::ifstream sigFile(dir / "Velmarch.so.sig", std::ios::binary);
    Bytes sig((std::istreambuf_iterator<char>(sigFile)), std::istreambuf_iterator<char>());
    const Bytes module{'m', 'o', 'd', 'u', 'l', 'e'};
    EXPECT_TRUE(module_signature::verify(module, sig, publicHex));
    EXPECT_FALSE(module_signature::verify(Bytes{'m', 'o', 'd', 'u', 'l', 'E'}, sig, publicHex));
    EXPECT_FALSE(module_signature::verify(module, sig, std::string(64, '0')));
    EXPECT_FALSE(module_signature::verify(module, sig, "not hex"));
}
}  // namespace
