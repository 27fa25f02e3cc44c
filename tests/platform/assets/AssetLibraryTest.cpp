/*
 * Looks pictures up by class name and checks what answers: a PNG from the assets, a placeholder of
 * the listed size, or, from getBitmap only, a placeholder of default size for an unlisted name.
 * The library shares what it has made across calls, so tests that change a setting or the size
 * list call resetForTests() before they ask again. Other tests check refused names, broken PNG
 * data and the look of placeholders. The last one steps frames to see pixels released and made
 * again.
 */
#include "platform/assets/AssetLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/assets/PlaceholderPainter.h"
#include "platform/assets/PlaceholderStyle.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/render/SoftwareRenderer.h"
#include "support/TestEnv.h"

namespace {

class AssetLibraryTest : public testsupport::RuntimeTest {
protected:
    // Lookups read the committed assets unless a test sets another root, as the size list test
    // does.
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
    // Compares pointers: a second lookup must give the same object, not an equal copy.
    EXPECT_EQ(rt::AssetLibrary::findBitmap("com.mirastel.ui.font.GoldNumer3"), a);
    EXPECT_EQ(a->getPixel32(0, 0) >> 24, 0u);  // transparent corner
}

TEST_F(AssetLibraryTest, ListedClassesWithoutAPngArePlaceholdersOfTheListedSize) {
    auto star = rt::AssetLibrary::findBitmap("com.mirastel.ui.icon.StarIcon");
    ASSERT_TRUE(star);
    EXPECT_EQ(star->width(), 24);
    EXPECT_EQ(star->height(), 24);
    // Made once and shared, and the same pixels when made again.
    EXPECT_EQ(rt::AssetLibrary::findBitmap("com.mirastel.ui.icon.StarIcon"), star);
    rt::AssetLibrary::resetForTests();
    auto again = rt::AssetLibrary::findBitmap("com.mirastel.ui.icon.StarIcon");
    // `star` is still held here, so its address cannot be reused and a different pointer does mean
    // a new bitmap.
    ASSERT_NE(again, star);
    EXPECT_TRUE(std::equal(star->data(), star->data() + 24 * 24, again->data()));
}

// Pixels of a bitmap, for comparing two of the same size.
std::vector<uint32_t> pixelsOf(const rt::BitmapData& b) {
    // Widening before the multiplication keeps the pixel count from overflowing int.
    return {b.data(), b.data() + static_cast<size_t>(b.width()) * b.height()};
}

TEST_F(AssetLibraryTest, IconPlaceholdersCarryTheirGameIconAndTheNameOnlyWhenAsked) {
    const std::string food = "com.mirastel.ui.resource.ResourceIcon2";
    auto mask = rt::AssetLibrary::iconMask("wheat");
    ASSERT_TRUE(mask);
    EXPECT_EQ(mask->width(), 128);
    auto withIcon = rt::AssetLibrary::findBitmap(food);
    ASSERT_TRUE(withIcon);
    auto style = rt::PlaceholderStyles::styleOf(food);
    EXPECT_EQ(style.kind, rt::PlaceholderKind::Icon);
    EXPECT_EQ(style.icon, "wheat");
    // Paints the same picture by hand from the same name, size, style and mask. The final false
    // leaves the name out, which is also what the library does by default.
    EXPECT_EQ(pixelsOf(*withIcon), pixelsOf(*rt::PlaceholderPainter::paint(food, 48, 48, style, mask.get(), false)));
    style.icon.clear();
    // Without the icon the picture must differ; otherwise the match above would also hold if the
    // mask were never drawn.
    EXPECT_NE(pixelsOf(*withIcon), pixelsOf(*rt::PlaceholderPainter::paint(food, 48, 48, style, nullptr, false)));

    for (const char* on : {"true", "1"}) {
        // The picture made earlier is shared, so without a reset the lookup could return it with
        // no name on it, whatever the setting says.
        rt::AssetLibrary::resetForTests();
        app().settings().set(rt::AssetLibrary::PLACEHOLDER_NAMES, on);
        EXPECT_NE(pixelsOf(*rt::AssetLibrary::findBitmap(food)), pixelsOf(*withIcon)) << on;
    }
    rt::AssetLibrary::resetForTests();
    app().settings().set(rt::AssetLibrary::PLACEHOLDER_NAMES, "false");
    EXPECT_EQ(pixelsOf(*rt::AssetLibrary::findBitmap(food)), pixelsOf(*withIcon));

    // Icon names are names of files too: nothing outside the icon folder is read.
    for (const char* bad : {"", "../sizes", "a/b", "nosuchicon"}) EXPECT_EQ(rt::AssetLibrary::iconMask(bad), nullptr) << bad;
}

TEST_F(AssetLibraryTest, KindsDrawTheirShape) {
    // A round icon leaves its corners clear; a panel is opaque to its edge with a darker border
    // than its body and a lighter title band; a building stands on a clear background.
    auto icon = rt::AssetLibrary::placeholder("com.x.RoundIcon", 40, 40);
    EXPECT_EQ(icon->getPixel32(0, 0) >> 24, 0u);
    EXPECT_EQ(icon->getPixel32(20, 20) >> 24, 0xFFu);
    auto panel = rt::AssetLibrary::placeholder("com.x.SomeBackground", 300, 200);
    // Weights red, green and blue 3:6:1 as a rough brightness. The sums serve only to compare two
    // colours, so they are not scaled back to 0..255.
    auto luma = [](uint32_t c) { return ((c >> 16) & 0xFF) * 3 + ((c >> 8) & 0xFF) * 6 + (c & 0xFF); };
    EXPECT_EQ(panel->getPixel32(0, 100) >> 24, 0xFFu);
    // Samples the left edge, the centre and a point near the top of the 300 x 200 panel, at the
    // same x as the centre.
    uint32_t border = panel->getPixel32(2, 100), body = panel->getPixel32(150, 100), band = panel->getPixel32(150, 12);
    EXPECT_LT(luma(border), luma(body));
    EXPECT_GT(luma(band), luma(body));
    auto house = rt::AssetLibrary::placeholder("com.x.BuildingLandscape1", 120, 120);
    EXPECT_EQ(house->getPixel32(2, 2) >> 24, 0u);
    EXPECT_EQ(house->getPixel32(60, 80) >> 24, 0xFFu);
    // Buttons take the colour their name says.
    auto red = rt::AssetLibrary::placeholder("com.x.CommonRedButton", 100, 40)->getPixel32(50, 30);
    auto green = rt::AssetLibrary::placeholder("com.x.CommonGreenButton", 100, 40)->getPixel32(50, 30);
    // Checks only which channel leads, because the exact shade also depends on the name.
    EXPECT_GT((red >> 16) & 0xFF, (red >> 8) & 0xFF);
    EXPECT_GT((green >> 8) & 0xFF, (green >> 16) & 0xFF);
}

// findBitmap answers null for a name the library does not know, so callers can tell; getBitmap
// always gives an acceptable name something to show.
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
        // A refused name gets null even from getBitmap, unlike an unknown but well-formed name,
        // which gets a placeholder.
        EXPECT_EQ(rt::AssetLibrary::getBitmap(bad), nullptr) << bad;
    }
    EXPECT_TRUE(rt::AssetLibrary::isSafeName("com.mirastel.map.MapAsset1_2"));
}

TEST_F(AssetLibraryTest, BrokenAndOversizedPngsAreRefused) {
    EXPECT_EQ(rt::AssetLibrary::decodePng({}), nullptr);
    // The first byte fits the PNG signature and the second does not.
    EXPECT_EQ(rt::AssetLibrary::decodePng(std::vector<uint8_t>(40, 0x89)), nullptr);
    // A valid signature and header claiming 100000 x 100000 pixels, then nothing.
    std::vector<uint8_t> huge = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D', 'R',
                                 0, 1, 0x86, 0xA0, 0, 1, 0x86, 0xA0, 8, 6, 0, 0, 0, 0, 0, 0, 0};
    // The size fields hold 00 01 86 A0, which is 65536 + 34304 + 160 = 100000. As 32-bit pixels
    // that would be 40 GB, so the size must be refused before memory is taken for it.
    EXPECT_EQ(rt::AssetLibrary::decodePng(huge), nullptr);
    // The same header with a sane size but no image data.
    huge[17] = 0, huge[18] = 0, huge[19] = 4, huge[21] = 0, huge[22] = 0, huge[23] = 4;
    // Width is in bytes 16 to 19 and height in 20 to 23, highest byte first, so the header now
    // says 4 x 4.
    EXPECT_EQ(rt::AssetLibrary::decodePng(huge), nullptr);
}

TEST_F(AssetLibraryTest, AMalformedSizeListListsNothing) {
    auto root = std::filesystem::path(VELMARCH_BINARY_DIR) / "asset-test-root";
    std::filesystem::create_directories(root / "bitmaps");
    // The text lacks its closing brace, so even the good entry "A" must not be listed. The
    // temporary stream closes at the end of the statement, so the file is complete before the
    // lookup.
    std::ofstream(root / "bitmaps" / "sizes.json") << R"({"A": [10, 20], "B": [-1, 5], "C": "x", "D": [99999, 99999], )";
    app().storage().setAppRoot(root);
    EXPECT_FALSE(rt::AssetLibrary::hasBitmap("A"));
    std::ofstream(root / "bitmaps" / "sizes.json") << R"({"A": [10, 20], "B": [-1, 5], "C": "x", "D": [99999, 99999]})";
    // The library has already tried the broken list; the reset makes it read the rewritten file.
    rt::AssetLibrary::resetForTests();
    // With valid JSON each entry is judged alone: "A" stays, while a negative side, a text and an
    // excessive size are dropped.
    EXPECT_EQ(rt::AssetLibrary::listedSize("A"), (std::pair{10, 20}));
    for (const char* n : {"B", "C", "D"}) EXPECT_FALSE(rt::AssetLibrary::listedSize(n)) << n;
}

// A library picture that no Bitmap on the stage shows gives its pixels back after a while and is
// made again, pixel for pixel and with its version, when it is next read; one that is shown, or
// that somebody changed, keeps its pixels.
TEST_F(AssetLibraryTest, PicturesNothingShowsGiveTheirPixelsBackAndComeBackTheSame) {
    auto png = rt::AssetLibrary::findBitmap("com.mirastel.ui.font.GoldNumer3");
    auto placeholder = rt::AssetLibrary::findBitmap("com.mirastel.ui.icon.StarIcon");
    auto changed = rt::AssetLibrary::getBitmap("com.mirastel.ui.NoSuchPicture");
    ASSERT_TRUE(png && placeholder && changed);
    ASSERT_TRUE(png->remakeable() && placeholder->remakeable() && changed->remakeable());
    // Reading data() counts as a use: it brings released pixels back, so residency has to be
    // checked before calling this.
    auto pixelsOf = [](const rt::BitmapData& b) {
        return std::vector<uint32_t>(b.data(), b.data() + size_t(b.width()) * b.height());
    };
    const auto pngPixels = pixelsOf(*png), placeholderPixels = pixelsOf(*placeholder);
    const uint64_t pngVersion = png->version(), placeholderVersion = placeholder->version();
    // After a write the pixels can no longer be made again from the class name, so releasing them
    // would lose the change.
    changed->setPixel32(1, 1, 0xFF123456u);
    EXPECT_FALSE(changed->remakeable()) << "a changed picture is its own";

    auto stage = rt::Stage::create(200, 200);
    auto shown = std::make_shared<rt::Bitmap>(png);
    stage->addChild(shown);
    // The limit is counted in frames, not in time.
    const auto frames = [&](uint64_t n) {
        for (uint64_t i = 0; i < n; ++i) frameAfter(33);
    };
    // One frame short of the limit, then two more, which ends one past it.
    frames(rt::Application::UNSHOWN_PICTURE_FRAMES - 1);
    EXPECT_TRUE(placeholder->isResident()) << "not before its time";
    frames(2);
    EXPECT_FALSE(placeholder->isResident());
    // Neither isResident() nor bytes() reads pixels, so these checks do not bring the picture
    // back.
    EXPECT_EQ(placeholder->bytes(), 0u);
    EXPECT_TRUE(png->isResident()) << "shown on the stage";
    EXPECT_TRUE(changed->isResident());
    EXPECT_EQ(changed->getPixel32(1, 1), 0xFF123456u);

    EXPECT_EQ(pixelsOf(*placeholder), placeholderPixels);
    // A new version would make the unchanged picture look changed to whoever compares versions.
    EXPECT_EQ(placeholder->version(), placeholderVersion) << "the same picture for the screen's record";

    stage->removeChild(shown);
    frames(rt::Application::UNSHOWN_PICTURE_FRAMES + 1);
    EXPECT_FALSE(png->isResident()) << "off the stage";
    // Reading a single pixel is enough to make the whole picture again.
    EXPECT_EQ(png->getPixel32(0, 0) >> 24, 0u);
    EXPECT_TRUE(png->isResident());
    EXPECT_EQ(pixelsOf(*png), pngPixels);
    EXPECT_EQ(png->version(), pngVersion);

    // Shown again after being let go: drawn from the picture made again, the same frame.
    stage->addChild(shown);
    rt::SoftwareRenderer before;
    before.render(*stage);
    const auto framePixels = pixelsOf(before.framebuffer());
    stage->removeChild(shown);
    frames(rt::Application::UNSHOWN_PICTURE_FRAMES + 1);
    ASSERT_FALSE(png->isResident());
    stage->addChild(shown);
    // Being on the stage keeps pixels that are there but does not restore released ones. Stepping
    // frames here reads no pixels, so the picture stays released until the render below.
    frames(rt::Application::UNSHOWN_PICTURE_FRAMES + 1);
    EXPECT_FALSE(png->isResident()) << "shown, but not read since it was let go";
    rt::SoftwareRenderer after;
    after.render(*stage);
    EXPECT_TRUE(png->isResident());
    EXPECT_EQ(pixelsOf(after.framebuffer()), framePixels);
    // Read again and still on the stage, it now outlasts the limit.
    frames(rt::Application::UNSHOWN_PICTURE_FRAMES + 1);
    EXPECT_TRUE(png->isResident()) << "shown";
}

}  // namespace
