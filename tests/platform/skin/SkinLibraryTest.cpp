/*
 * Builds skins from JSON files through SkinLibrary and checks the display objects that come out,
 * their lookup by name and the reports for bad input. The fixture points the app's storage at the
 * asset folder, and tests that need data of their own write a skin file and move the root to it. A
 * load hands its errors back in its result, while a failed child lookup adds to the list that
 * errors() returns. In both cases the caller still gets an object it can use.
 */
#include "platform/skin/SkinLibrary.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/display/Bitmap.h"
#include "platform/display/Stage.h"
#include "platform/input/InputManager.h"
#include "support/TestEnv.h"

namespace {

class SkinLibraryTest : public testsupport::RuntimeTest {
protected:
    // The shipped skins are found under this root. A test that calls writeSkin moves the root
    // away, so it must load any shipped skin before that.
    void SetUp() override {
        RuntimeTest::SetUp();
        app().storage().setAppRoot(VELMARCH_ASSETS);
    }
    // Writes skins/<name>.json below a scratch root and makes that the app root. The stream is a
    // temporary, so it is flushed and closed at the end of its statement, before a load can read
    // the file. A second call with the same name overwrites the first file.
    void writeSkin(const std::string& name, const std::string& json) {
        auto root = std::filesystem::path(VELMARCH_BINARY_DIR) / "skin-test-root";
        std::filesystem::create_directories(root / "skins");
        std::ofstream(root / "skins" / (name + ".json")) << json;
        app().storage().setAppRoot(root);
    }
};

TEST_F(SkinLibraryTest, BuildsNamedChildrenOfEveryKind) {
    auto r = rt::SkinLibrary::load("SampleTipWinSkin");
    ASSERT_TRUE(r.ok()) << r.errors.front();
    auto& skin = *r.skin;
    auto bg = std::dynamic_pointer_cast<rt::Bitmap>(rt::SkinLibrary::find(skin, "bg"));
    ASSERT_TRUE(bg && bg->bitmapData());
    EXPECT_EQ(bg->bitmapData()->width(), 400);
    auto tx = rt::SkinLibrary::child<rt::TextField>(skin, "txContent");
    EXPECT_DOUBLE_EQ(tx->x(), 20);
    EXPECT_DOUBLE_EQ(tx->fieldWidth(), 360);
    EXPECT_TRUE(tx->wordWrap());
    EXPECT_EQ(*tx->defaultTextFormat().size, 22);
    EXPECT_EQ(*tx->defaultTextFormat().align, rt::TextFormatAlign::Center);
    auto ok = rt::SkinLibrary::child<rt::MovieClip>(skin, "pbOk");  // nested in "buttons"
    EXPECT_EQ(ok->totalFrames(), 2);
    // Frames count from 1, so a new clip stands on 1 and "sun" below is the second frame, not the
    // third.
    EXPECT_EQ(ok->currentFrame(), 1);
    auto icon = rt::SkinLibrary::child<rt::MovieClip>(skin, "mcIcon");
    EXPECT_EQ(icon->frameOfLabel("sun"), 2);
    EXPECT_TRUE(rt::SkinLibrary::errors().empty());
}

TEST_F(SkinLibraryTest, ButtonSkinHasStateFramesAndAClickableLabelArea) {
    auto skin = rt::SkinLibrary::build("SampleButtonSkin");
    EXPECT_EQ(skin->totalFrames(), 4);
    EXPECT_EQ(skin->frameOfLabel("disabled"), 4);
    auto stage = rt::Stage::create(300, 200);
    stage->addChild(skin);
    rt::InputManager input(stage);
    // The hit gives the label field itself, not the button around it. The two pointers have
    // different types, so the test compares raw addresses.
    EXPECT_EQ(input.hitTest(60, 20).get(), rt::SkinLibrary::find(*skin, "txLabel").get());
}

TEST_F(SkinLibraryTest, MissingSkinsAndChildrenAreReportedAndShownAsPlaceholders) {
    auto r = rt::SkinLibrary::load("NoSuchSkin");
    EXPECT_FALSE(r.ok());
    ASSERT_TRUE(r.skin);
    EXPECT_GT(r.skin->width(), 0);  // visible
    auto skin = rt::SkinLibrary::build("SampleButtonSkin");
    auto tx = rt::SkinLibrary::child<rt::TextField>(*skin, "txMissing");
    ASSERT_TRUE(tx);
    EXPECT_EQ(tx->parent(), skin.get());
    EXPECT_EQ(tx->text(), "txMissing");
    // The failed load of NoSuchSkin is not counted here. The one entry comes from the lookup of
    // txMissing.
    ASSERT_EQ(rt::SkinLibrary::errors().size(), 1u);
    EXPECT_NE(rt::SkinLibrary::errors()[0].find("txMissing"), std::string::npos);
    // A child of the wrong kind is a miss too.
    rt::SkinLibrary::child<rt::MovieClip>(*skin, "txLabel");
    EXPECT_EQ(rt::SkinLibrary::errors().size(), 2u);
}

// Each case pairs a faulty skin with a piece of the message its first error must hold. In the case
// with the child 3, the bad colour of the second child may be reported too, but the number comes
// first and so decides what front() returns.
TEST_F(SkinLibraryTest, BadDataIsReportedNotThrown) {
    struct Case {
        const char* json;
        const char* error;
    } cases[] = {
        {"not json", "not a JSON object"},
        {R"({"children": [{"name": "x", "kind": "bitmap", "class": "../../etc/passwd"}]})", "refused"},
        {R"({"children": [{"name": "x", "kind": "bitmap", "class": "com.mirastel.NoSuch"}]})", "no bitmap class"},
        {R"({"children": [{"name": "x", "kind": "widget"}]})", "unknown kind"},
        {R"({"children": [3, {"name": "t", "kind": "text", "format": {"color": "#GG"}}]})", "not an object"},
        {R"({"frames": [7]})", "frame is not an object"},
    };
    int n = 0;
    for (auto& c : cases) {
        // The counter gives each case a file of its own, Bad0Skin to Bad5Skin.
        std::string name = "Bad" + std::to_string(n++) + "Skin";
        writeSkin(name, c.json);
        auto r = rt::SkinLibrary::load(name);
        // This has to be an ASSERT, since front() on an empty error list below would be undefined
        // behaviour.
        ASSERT_FALSE(r.ok()) << c.json;
        EXPECT_NE(r.errors.front().find(c.error), std::string::npos) << r.errors.front();
        EXPECT_TRUE(r.skin);
    }
    std::string deep;
    for (int i = 0; i < 100; ++i) deep += R"({"kind": "sprite", "children": [)";
    // The loop opened 100 sprites. This closes the innermost and the next loop the other 99, so
    // the text is balanced JSON and the load does not fail on its syntax.
    deep += "]}";
    for (int i = 0; i < 99; ++i) deep += "]}";
    writeSkin("DeepSkin", R"({"children": [)" + deep + "]}");
    auto r = rt::SkinLibrary::load("DeepSkin");
    EXPECT_FALSE(r.ok());
    EXPECT_FALSE(rt::SkinLibrary::load("../DeepSkin").ok());
    EXPECT_FALSE(rt::SkinLibrary::exists("a/b"));
}

TEST_F(SkinLibraryTest, OutOfRangeNumbersInATextFormatAreClamped) {
    writeSkin("HugeNumbersSkin",
              R"({"children": [{"name": "txA", "kind": "text",
                  "format": {"size": 1e300, "leftMargin": -1e300, "color": 4294967296}}]})");
    auto r = rt::SkinLibrary::load("HugeNumbersSkin");
    // Only the skin is required here. Whether clamping also counts as an error is left open by
    // this test.
    ASSERT_TRUE(r.skin);
    auto tx = rt::SkinLibrary::child<rt::TextField>(*r.skin, "txA");
    EXPECT_EQ(*tx->defaultTextFormat().size, 256);  // the largest font size
    EXPECT_EQ(*tx->defaultTextFormat().leftMargin, -1000000);
    // 4294967296 is 2^32, one more than a uint32_t can hold, and it comes out as 0 rather than as
    // the largest colour.
    EXPECT_EQ(*tx->defaultTextFormat().color, 0u);
}

}  // namespace
