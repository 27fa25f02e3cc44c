#include <gtest/gtest.h>

#include "LoadingPage.h"
#include "platform/Application.h"
#include "platform/display/Stage.h"
#include "support/TestEnv.h"

namespace {

class LoadingPageTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        app().storage().setAppRoot(VELMARCH_ASSETS);
        page = launcher::LoadingPage::create();
        rt::Stage::main()->addChild(page);
    }
    std::string tip() const { return page->txTip()->text(); }
    std::shared_ptr<launcher::LoadingPage> page;
};

TEST_F(LoadingPageTest, ProgressClampsTheRatio) {
    struct Case {
        double n, total, width;
        const char* text;
    };
    for (const Case& c : {Case{1, 3, 196, "33.33%"}, Case{0, 0, 0, "0.00%"}, Case{5, 0, 588, "100.00%"},
                          Case{150, 100, 588, "100.00%"}, Case{-2, 10, 0, "0.00%"}, Case{175, 400, 257.25, "43.75%"}}) {
        page->setProgress(c.n, c.total);
        EXPECT_NEAR(page->progressBar()->width(), c.width, 1e-9) << c.n << "/" << c.total;
        EXPECT_EQ(page->txProgress()->text(), c.text) << c.n << "/" << c.total;
    }
}

TEST_F(LoadingPageTest, NotesRotateEveryFiveSeconds) {
    page->loadUpdata("A|B|C");
    EXPECT_EQ(tip(), "A");
    page->setTip("between ticks");
    frameAfter(4999);
    EXPECT_EQ(tip(), "between ticks");
    frameAfter(1);
    EXPECT_EQ(tip(), "B");
    frameAfter(5000);
    EXPECT_EQ(tip(), "C");
    frameAfter(5000);
    EXPECT_EQ(tip(), "A");
    // A shorter list goes on from the current index, or from its start past its end.
    page->loadUpdata("X");
    EXPECT_EQ(tip(), "X");
    frameAfter(5000);
    EXPECT_EQ(tip(), "X");
}

TEST_F(LoadingPageTest, EmptyTextRotatesOneEmptyNote) {
    page->setTip("before");
    page->loadUpdata("");
    EXPECT_EQ(page->tipArray(), std::vector<std::string>{""});
    EXPECT_EQ(tip(), "");
}

TEST_F(LoadingPageTest, LeavingTheStageStopsTheRotation) {
    page->loadUpdata("A|B");
    rt::Stage::main()->removeChild(page);
    EXPECT_FALSE(page->rotating());
    frameAfter(5000);
    EXPECT_EQ(tip(), "A");
    page->setTip("from the game");
    EXPECT_EQ(tip(), "from the game");
}

TEST_F(LoadingPageTest, StatusPictureAndVersionLabel) {
    const auto* loadingGame = page->loadStatus()->bitmapData().get();
    page->isDownloading(true);
    EXPECT_NE(page->loadStatus()->bitmapData().get(), loadingGame);
    page->isDownloading(false);
    EXPECT_EQ(page->loadStatus()->bitmapData().get(), loadingGame);
    EXPECT_EQ(page->version()->text(), "v1.0.0");
    EXPECT_EQ(page->version()->getTextFormat().color.value_or(0), 0xFFFFFFu);
}

}  // namespace
