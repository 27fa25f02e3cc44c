#include "platform/assets/AssetLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "support/TestEnv.h"

namespace {

class AssetLibraryTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        app().storage().setAppRoot(VELMARCH_ASSETS);
    }
};

TEST_F(AssetLibraryTest, PngClassesLoadWithTheirPixelsAndAreShared) {
    auto a = rt::AssetLibrary::findBitmap("com.mirastel.ui.font.GoldNumer3");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->width(), 60);
    EXPECT_EQ(a->height(), 100);
    EXPECT_EQ(rt::AssetLibrary::findBitmap("com.mirastel.ui.font.GoldNumer3"), a);
    EXPECT_EQ(a->getPixel32(0, 0) >> 24, 0u);  // transparent corner
}

TEST_F(AssetLibraryTest, ListedClassesWithoutAPngArePlaceholdersOfTheListedSize) {
    auto star = rt::AssetLibrary::findBitmap("com.mirastel.ui.icon.StarIcon");
    ASSERT_TRUE(star);
    EXPECT_EQ(star->width(), 24);
    EXPECT_EQ(star->height(), 24);
    uint32_t c = rt::AssetLibrary::placeholderColor("com.mirastel.ui.icon.StarIcon");
    EXPECT_EQ(c, rt::AssetLibrary::placeholderColor("com.mirastel.ui.icon.StarIcon"));
    EXPECT_NE(c, rt::AssetLibrary::placeholderColor("com.mirastel.ui.icon.MoonIcon"));
    EXPECT_EQ(star->getPixel32(star->width() - 2, star->height() - 2), c);
}

TEST_F(AssetLibraryTest, UnknownClassesAreAbsentButGetBitmapShowsAPlaceholder) {
    EXPECT_FALSE(rt::AssetLibrary::hasBitmap("com.mirastel.ui.skill.SkillIcon0"));
    EXPECT_EQ(rt::AssetLibrary::findBitmap("com.mirastel.ui.skill.SkillIcon0"), nullptr);
    auto p = rt::AssetLibrary::getBitmap("com.mirastel.ui.skill.SkillIcon0");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->width(), rt::AssetLibrary::DEFAULT_WIDTH);
    // Showing a placeholder does not put the class into the library.
    EXPECT_EQ(rt::AssetLibrary::findBitmap("com.mirastel.ui.skill.SkillIcon0"), nullptr);
}

TEST_F(AssetLibraryTest, NamesThatCouldLeaveTheFolderAreRefused) {
    for (const char* bad : {"", "../secret", "a/b", "a\\b", "..", "com..x", "/etc/passwd", "c:x", "a\nb"}) {
        EXPECT_FALSE(rt::AssetLibrary::isSafeName(bad)) << bad;
        EXPECT_EQ(rt::AssetLibrary::getBitmap(bad), nullptr) << bad;
    }
    EXPECT_TRUE(rt::AssetLibrary::isSafeName("com.mirastel.map.MapAsset1_2"));
}

TEST_F(AssetLibraryTest, BrokenAndOversizedPngsAreRefused) {
    EXPECT_EQ(rt::AssetLibrary::decodePng({}), nullptr);
    EXPECT_EQ(rt::AssetLibrary::decodePng(std::vector<uint8_t>(40, 0x89)), nullptr);
    // A valid signature and header claiming 100000 x 100000 pixels, then nothing.
    std::vector<uint8_t> huge = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                 0, 1, 0x86, 0xA0, 0, 1, 0x86, 0xA0, 8, 6, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(rt::AssetLibrary::decodePng(huge), nullptr);
    // The same header with a sane size but no image data.
    huge[17] = 0, huge[18] = 0, huge[19] = 4, huge[21] = 0, huge[22] = 0, huge[23] = 4;
    EXPECT_EQ(rt::AssetLibrary::decodePng(huge), nullptr);
}

TEST_F(AssetLibraryTest, AMalformedSizeListListsNothing) {
    auto root = std::filesystem::path(VELMARCH_BINARY_DIR) / "asset-test-root";
    std::filesystem::create_directories(root / "bitmaps");
    std::ofstream(root / "bitmaps" / "sizes.json") << R"({"A": [10, 20], "B": [-1, 5], "C": "x", "D": [99999, 99999], )";
    app().storage().setAppRoot(root);
    EXPECT_FALSE(rt::AssetLibrary::hasBitmap("A"));
    std::ofstream(root / "bitmaps" / "sizes.json") << R"({"A": [10, 20], "B": [-1, 5], "C": "x", "D": [99999, 99999]})";
    rt::AssetLibrary::resetForTests();
    EXPECT_EQ(rt::AssetLibrary::listedSize("A"), (std::pair{10, 20}));
    for (const char* n : {"B", "C", "D"}) EXPECT_FALSE(rt::AssetLibrary::listedSize(n)) << n;
}

}  // namespace
