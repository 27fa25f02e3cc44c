// The loading page of the start-up part-way through an update: background, progress bar, status
// picture, tip and version; once plain and once with the picture names written on (the setting
// debug.placeholderNames).
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LoadingPage.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/Stage.h"
#include "support/Golden.h"
#include "support/TestEnv.h"

namespace {

class LoadingPageScreenTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        app().storage().setAppRoot(VELMARCH_ASSETS);
    }
    void showPage() {
        stage = rt::Stage::create(1136, 640);
        page = launcher::LoadingPage::create();
        stage->addChild(page);
        page->isDownloading(true);
        page->setTip("正在下载更新，请稍候");
        page->setProgress(3, 8);
        frameAfter(33);
    }
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<launcher::LoadingPage> page;
};

TEST_F(LoadingPageScreenTest, UpdateInProgress) {
    showPage();
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "loading_page"));
}

TEST_F(LoadingPageScreenTest, UpdateInProgressWithPictureNames) {
    app().settings().set(rt::AssetLibrary::PLACEHOLDER_NAMES, "true");
    showPage();
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "loading_page_names"));
}

}  // namespace
