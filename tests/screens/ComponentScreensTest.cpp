// The UI toolkit's components as a player sees them, rendered offscreen and compared with their
// golden images: push and bitmap buttons in each state, progress bars, a slider and a list.
#include <gtest/gtest.h>

#include "com/mirastel/components/button/PushButton.h"
#include "com/mirastel/components/progressBar/MaskHProgressBar.h"
#include "com/mirastel/components/slider/Slider.h"
#include "model/global/GameConst.h"
#include "support/Golden.h"
#include "support/UiFixture.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/VSwipePane.h"

namespace {

using com::mirastel::components::button::PushButton;
using com::mirastel::components::core::create;
using model::global::GameConst;

class ComponentScreensTest : public testsupport::UiTest {
protected:
    // Places an object on the scene and returns it, so that a caller can create, place and keep it
    // in one expression.
    template <class T>
    std::shared_ptr<T> put(std::shared_ptr<T> obj, double x, double y) {
        obj->setX(x);
        obj->setY(y);
        scene->addChild(obj);
        return obj;
    }
    // The size is set in the constructor because that runs before SetUp; the stage already exists
    // once UiTest::SetUp returns, which would be too late to choose it.
    ComponentScreensTest() {
        stageWidth = 560;
        stageHeight = 300;
    }
    void SetUp() override {
        UiTest::SetUp();
        stage->setColor(0x202830);
        scene = std::make_shared<rt::Sprite>();
        stage->addChild(scene);
    }
    std::shared_ptr<rt::Sprite> scene;
};

TEST_F(ComponentScreensTest, ButtonsInTheirStates) {
    const char* skins[] = {"com.mirastel.ui.common.PushButtonSkin", "com.mirastel.ui.common.TabButtonSkin"};
    // One row for each skin, 60 apart; the columns at x 10, 140, 270 and 400 show the button
    // untouched, hovered, selected and disabled.
    for (int row = 0; row < 2; ++row) {
        for (int state = 0; state < 4; ++state) {
            auto b = put(create<PushButton>(skins[row]), 10 + state * 130, 10 + row * 60);
            b->setLabel("确定");
            b->setHighLightTextColor(0xFFE1A0);
            // The over frame is set on the skin itself, as no pointer event takes part in this
            // test.
            if (state == 1) b->skin()->gotoAndStop(PushButton::OVER_STATUS_FRAME);
            if (state == 2) b->setSelected(true);
            if (state == 3) b->setEnabled(false);
        }
    }
    // The bitmap buttons have three columns, at x 10, 190 and 370: untouched, selected and
    // disabled.
    for (int state = 0; state < 3; ++state) {
        auto b = put(create<view::utils::BitmapButton>(GameConst::COMMON_GREEN_BUTTON), 10 + state * 180, 140);
        b->setDownStatus(GameConst::COMMON_GREEN_BUTTON_DOWN);
        b->setTextSize(16);
        b->setTextFilters(rt::FilterList{GameConst::TEXT_STROKE});
        b->setLabel("领取");
        if (state == 1) b->setSelected(true);
        if (state == 2) b->setEnabled(false);
    }
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "ui_buttons"));
}

TEST_F(ComponentScreensTest, ProgressBarsSliderAndList) {
    auto half = put(create<com::mirastel::components::progressBar::MaskHProgressBar>("com.mirastel.ui.common.HProgressBarSkin"), 10, 10);
    half->setMax(3600);
    half->setCurrent(1800);
    auto over = put(create<com::mirastel::components::progressBar::MaskHProgressBar>("com.mirastel.ui.common.HProgressBarSkin"), 10, 44);
    over->setMax(100);
    // More than the maximum, 120 of 100, to show how an overfull bar is drawn beside the half-full
    // one of 1800 out of 3600.
    over->setCurrent(120);
    auto slider = put(create<com::mirastel::components::slider::Slider>(), 10, 90);
    slider->setMax(50);
    slider->setCurrent(20);
    auto list = put(create<view::utils::VSwipePane>(), 300, 10);
    list->setPageSize({220, 200});
    list->setSpace(50);
    auto items = std::make_shared<view::utils::ItemList>();
    // Eight items spaced by 50 need more than the page height of 200, so part of the list lies
    // outside the page.
    for (int i = 0; i < 8; ++i) {
        auto b = create<view::utils::BitmapButton>(GameConst::COMMON_BLUE_BUTTON);
        b->setTextSize(16);
        b->setLabel("第" + std::to_string(i + 1) + "项");
        items->push_back(b);
    }
    list->setItemList(items);
    // Set after the items are in, so that the picture shows the list moved away from its start.
    list->setPosition(70);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "ui_bars_slider_list"));
}

}  // namespace
