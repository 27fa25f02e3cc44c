/*
 * Covers the key-value settings store: typed reads with fallbacks, then filling it from a file and
 * from command-line options, where later sources overwrite earlier ones.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/Settings.h"

namespace {

TEST(Settings, TypedGettersFallBackOnAbsentOrMalformedValues) {
    rt::Settings s;
    s.set("port", "54300");
    // A trailing character spoils the whole value: the fallback 7 comes back, not 12.
    s.set("bad", "12x");
    s.set("on", "yes");
    s.set("off", "0");
    s.set("odd", "maybe");
    s.set("huge", "99999999999");
    EXPECT_EQ(s.getInt("port", 1), 54300);
    EXPECT_EQ(s.getInt("bad", 7), 7);
    EXPECT_EQ(s.getInt("missing", 9), 9);
    EXPECT_EQ(s.getInt("huge", 5), 5);  // out of int range
    EXPECT_TRUE(s.getBool("on", false));
    EXPECT_FALSE(s.getBool("off", true));
    // A word that is not a known boolean gives the fallback, here true.
    EXPECT_TRUE(s.getBool("odd", true));
    EXPECT_EQ(s.get("missing", "dflt"), "dflt");
}

TEST(Settings, FileLinesAndOptions) {
    auto path = std::filesystem::temp_directory_path() / "velmarch-settings-test.cfg";
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // loadFile reads it. Spaces around the key and value are trimmed, and a line without "=" is
    // skipped.
    std::ofstream(path) << "# comment\n  host = 127.0.0.1 \nnoequals\nframeRate=60\n";
    rt::Settings s;
    ASSERT_TRUE(s.loadFile(path.string()));
    std::filesystem::remove(path);
    EXPECT_EQ(s.get("host"), "127.0.0.1");
    EXPECT_EQ(s.getInt("frameRate", 30), 60);
    EXPECT_FALSE(s.has("noequals"));
    EXPECT_FALSE(s.loadFile("definitely/not/here.cfg"));

    // The program name is skipped, 24 replaces the file's 60, and an option without a value reads
    // as true. Everything else, a bare "--" included, is handed back in order.
    const char* argv[] = {"prog", "--frameRate=24", "--headless", "positional", "--"};
    auto rest = s.parseArgs(5, argv);
    EXPECT_EQ(s.getInt("frameRate", 0), 24);
    EXPECT_TRUE(s.getBool("headless", false));
    EXPECT_EQ(rest, (std::vector<std::string>{"positional", "--"}));
}

}  // namespace
