/*
 * Looks up bitmaps by class name against the real asset tree, which SetUp mounts once the base
 * runtime exists. The full name, prefix plus name and prefix plus number all have to reach the
 * same shared object, while a name that yields no bitmap gives null.
 */
#include "utils/GameResource.h"

#include <gtest/gtest.h>

#include "support/TestEnv.h"

namespace {

using utils::GameResource;

class GameResourceTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        app().storage().setAppRoot(VELMARCH_ASSETS);
    }
};

TEST_F(GameResourceTest, OneSharedBitmapPerClassName) {
    auto a = GameResource::getBitmapResource(std::string("com.mirastel.ui.icon.StarIcon"));
    ASSERT_TRUE(a);
    EXPECT_EQ(GameResource::getBitmapResource(std::string("com.mirastel.ui.icon.StarIcon")), a);
    EXPECT_EQ(GameResource::getResourceByName("com.mirastel.ui.icon.", "StarIcon"), a);
    // The number is appended to the prefix, so 7 turns "Numeric" into "Numeric7", and both lookups
    // must return one object.
    EXPECT_EQ(GameResource::getResourceByID("com.mirastel.ui.font.Numeric", 7),
              GameResource::getBitmapResource(std::string("com.mirastel.ui.font.Numeric7")));
}

TEST_F(GameResourceTest, NamesWithoutABitmapGiveNull) {
    EXPECT_EQ(GameResource::getBitmapResource(std::nullopt), nullptr);
    EXPECT_EQ(GameResource::getResourceByID(GameResource::SKILL_ICON_CLASS, 0), nullptr);
    EXPECT_EQ(GameResource::getResourceByName(GameResource::HERO_HEADIMG_CLASS, "../../secret"), nullptr);
    // A skin is a class of the library, but not a bitmap: null each time, nothing cached.
    EXPECT_EQ(GameResource::getBitmapResource(std::string("SampleButtonSkin")), nullptr);
    EXPECT_EQ(GameResource::getBitmapResource(std::string("SampleButtonSkin")), nullptr);
}

}  // namespace
