// Every sound and music name the code can play has its file in the packaged folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "enum/MusicEnum.h"
#include "enum/SoundEnum.h"

namespace {
// The folder is fixed at build time by the macro, so the tests do not depend on the working
// directory.
const std::filesystem::path kAssets = VELMARCH_ASSETS;

TEST(SoundFilesTest, EverySoundNameHasItsFile) {
    // The size is pinned together with the count of unique names, so a name listed twice cannot
    // make up for one that was dropped.
    EXPECT_EQ(enums::SoundEnum::ALL.size(), 74u);
    std::set<std::string> unique(enums::SoundEnum::ALL.begin(), enums::SoundEnum::ALL.end());
    EXPECT_EQ(unique.size(), 74u);
    for (const char* name : enums::SoundEnum::ALL)
        EXPECT_TRUE(std::filesystem::is_regular_file(kAssets / "sound" / (std::string(name) + ".mp3"))) << name;
}

TEST(SoundFilesTest, EveryMusicNameHasItsFile) {
    for (const char* name : enums::MusicEnum::ALL)
        EXPECT_TRUE(std::filesystem::is_regular_file(kAssets / "music" / (std::string(name) + ".mp3"))) << name;
}

TEST(SoundFilesTest, SubFoldersHoldTheirGroups) {
    int attack = 0, skill = 0;
    // Searching backwards from position 0 can match only at the start, which makes rfind a prefix
    // test. Each match adds 1. The groups cover 46 of the 74 names.
    for (std::string name : enums::SoundEnum::ALL) {
        attack += name.rfind("attack/", 0) == 0;
        skill += name.rfind("skill/", 0) == 0;
    }
    EXPECT_EQ(attack, 23);
    EXPECT_EQ(skill, 23);
}
}  // namespace
