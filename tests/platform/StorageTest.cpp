/*
 * Tests file access through app: and app-storage: URLs, with the emphasis on keeping each URL
 * inside its root. The path rules are checked first as pure string logic; the fixture then builds
 * a real directory tree to test URL resolution, symlinks, the write-to-remove cycle and the
 * read-only packaged folder. Files are planted with std::filesystem directly, so results can be
 * compared with what is really on disk.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

#include "platform/Storage.h"

namespace fs = std::filesystem;

namespace {

// Gives each test its own directory with three siblings: the two roots and an "outside" folder
// that neither root may reach.
class StorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The test name keeps the tests of one run apart, since the seed is the same for all of
        // them.
        base_ = fs::temp_directory_path() /
                ("velmarch-storage-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // Clears what an earlier run that ended before TearDown may have left under the same name.
        fs::remove_all(base_);
        fs::create_directories(base_ / "app" / "config");
        fs::create_directories(base_ / "storage");
        fs::create_directories(base_ / "outside");
        std::ofstream(base_ / "app" / "config" / "a.txt") << "packaged";
        // This file really exists one level above either root, so a refused read of it can't be
        // explained by a missing file.
        std::ofstream(base_ / "outside" / "secret.txt") << "outside";
        storage_.setAppRoot(base_ / "app");
        storage_.setStorageRoot(base_ / "storage");
    }
    void TearDown() override { fs::remove_all(base_); }

    fs::path base_;
    rt::Storage storage_;
};

TEST(StoragePaths, RelativePathRules) {
    struct Case {
        const char* path;
        bool safe;
    };
    // Dot segments are refused outright, even in "a/../b", which would stay inside the root.
    // Backslashes and drive prefixes are refused on every platform. A trailing slash is fine, but
    // an empty segment in the middle is not.
    const Case cases[] = {
        {"config/config.cfg", true}, {"a", true},          {"sound/attack/hit.mp3", true},
        {"dir/", true},              {"..", false},        {"../x", false},
        {"a/../b", false},           {"a/..", false},      {"./a", false},
        {"a/./b", false},            {"/etc/passwd", false}, {"a//b", false},
        {"a\\b", false},             {"..\\x", false},     {"C:/x", false},
        {"c:x", false},              {"", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(rt::Storage::isSafeRelativePath(c.path), c.safe);
    }
    // The explicit length keeps the NUL and the "b" in the view; built from a plain C string it
    // would end at "a" and pass.
    EXPECT_FALSE(rt::Storage::isSafeRelativePath(std::string_view("a\0b", 3)));
    // The second argument admits the empty path, which the default refuses.
    EXPECT_TRUE(rt::Storage::isSafeRelativePath("", true));
}

TEST_F(StorageTest, ResolveRefusesUrlsThatLeaveTheirRoot) {
    // Besides climbing out with "..", the list has a doubled slash, a foreign scheme, a backslash
    // and a path with no scheme. That last one names a file that does exist under the app root, so
    // a missing scheme is not filled in.
    const char* refused[] = {"app:/../outside/secret.txt", "app-storage:/../outside/secret.txt",
                             "app:/config/../../outside/secret.txt", "app-storage://etc/passwd",
                             "file:///etc/passwd", "config/a.txt", "app:/config\\a.txt"};
    for (const char* url : refused) {
        SCOPED_TRACE(url);
        EXPECT_FALSE(storage_.resolve(url).has_value());
        EXPECT_FALSE(storage_.read(url).has_value());
        EXPECT_FALSE(storage_.write(url, std::string_view("x")));
    }
    EXPECT_EQ(storage_.readText("app:/config/a.txt"), "packaged");
}

TEST_F(StorageTest, ASymlinkLeadingOutOfTheRootIsRefused) {
    // These URLs contain nothing suspicious as text, so the string rules let them through. The
    // escape shows up once the links are followed on disk.
    fs::create_directory_symlink(base_ / "outside", base_ / "storage" / "link");
    fs::create_symlink(base_ / "outside" / "secret.txt", base_ / "storage" / "file-link");
    EXPECT_FALSE(storage_.read("app-storage:/link/secret.txt").has_value());
    EXPECT_FALSE(storage_.read("app-storage:/file-link").has_value());
    // The target doesn't exist yet, so the check has to follow the link in its parent folder;
    // resolving the full path alone would find nothing to judge.
    EXPECT_FALSE(storage_.write("app-storage:/link/new.txt", std::string_view("x")));
    EXPECT_FALSE(fs::exists(base_ / "outside" / "new.txt"));
    EXPECT_FALSE(storage_.remove("app-storage:/link/secret.txt"));
    EXPECT_TRUE(fs::exists(base_ / "outside" / "secret.txt"));
}

TEST_F(StorageTest, WriteReadListRemoveAndModificationTime) {
    // SetUp makes no "config" folder under the storage root, so write has to create missing
    // parents.
    EXPECT_TRUE(storage_.write("app-storage:/config/config.cfg", std::string_view("v1")));
    EXPECT_TRUE(storage_.write("app-storage:/userData.sav", std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(storage_.readText("app-storage:/config/config.cfg"), "v1");
    EXPECT_EQ(storage_.read("app-storage:/userData.sav"), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_TRUE(storage_.write("app-storage:/config/config.cfg", std::string_view("v2")));
    EXPECT_EQ(storage_.readText("app-storage:/config/config.cfg"), "v2");
    // No ".part" file may remain beside the finished one after a successful write.
    EXPECT_FALSE(fs::exists(base_ / "storage" / "config" / "config.cfg.part"));

    // The listing holds bare names of direct children in sorted order; config.cfg, one level down,
    // is absent.
    EXPECT_EQ(storage_.list("app-storage:/"), (std::vector<std::string>{"config", "userData.sav"}));
    EXPECT_TRUE(storage_.isDirectory("app-storage:/config"));
    EXPECT_TRUE(storage_.exists("app-storage:/userData.sav"));

    auto t = storage_.modificationTime("app-storage:/userData.sav");
    ASSERT_TRUE(t.has_value());
    auto now = std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::system_clock::now().time_since_epoch())
                   .count();
    // modificationTime counts milliseconds since the Unix epoch. A minute of slack absorbs coarse
    // file timestamps while still catching a wrong epoch or unit.
    EXPECT_LE(std::llabs(now - *t), 60'000);
    EXPECT_FALSE(storage_.modificationTime("app-storage:/missing").has_value());

    // Removing a folder takes its contents along. A second removal finds nothing and reports
    // false.
    EXPECT_TRUE(storage_.remove("app-storage:/config"));
    EXPECT_FALSE(storage_.exists("app-storage:/config/config.cfg"));
    EXPECT_FALSE(storage_.remove("app-storage:/config"));
    EXPECT_EQ(storage_.list("app-storage:/"), (std::vector<std::string>{"userData.sav"}));
}

TEST_F(StorageTest, ThePackagedFolderIsReadOnly) {
    EXPECT_FALSE(storage_.write("app:/config/a.txt", std::string_view("changed")));
    EXPECT_FALSE(storage_.remove("app:/config/a.txt"));
    EXPECT_EQ(storage_.readText("app:/config/a.txt"), "packaged");
    EXPECT_FALSE(storage_.read("app:/config").has_value());  // a folder is not a file
    EXPECT_FALSE(storage_.read("app:/config/missing.txt").has_value());
}

}  // namespace
