// The star row: its width by slot count, no redraw for the same values, empty at no slots.
#include <gtest/gtest.h>

#include "support/TestEnv.h"
#include "view/king/StarLevelIcon.h"

namespace {

class StarLevelIconTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        app().storage().setAppRoot(VELMARCH_ASSETS);
    }
};

TEST_F(StarLevelIconTest, WidthByMaxLevelOneRedrawPerChangeEmptyAtZero) {
    view::king::StarLevelIcon icon;
    icon.setLevel(2, 5);
    ASSERT_TRUE(icon.bitmapData());
    EXPECT_EQ(icon.bitmapData()->width(), 300);
    EXPECT_EQ(icon.drawCount(), 1);
    icon.setLevel(2, 5);
    EXPECT_EQ(icon.drawCount(), 1);
    icon.setLevel(3, 5);
    EXPECT_EQ(icon.drawCount(), 2);
    EXPECT_EQ(icon.level(), 3);
    icon.setLevel(0, 0);
    EXPECT_FALSE(icon.bitmapData());
    EXPECT_EQ(icon.maxLevel(), 0);
}

}  // namespace
