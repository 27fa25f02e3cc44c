// The main game layer: the city at the bottom, one window at a time above it, every window built
// once with the layer.
#include <gtest/gtest.h>

#include "managers/StageManager.h"
#include "model/global/GameConst.h"
#include "support/CityFixture.h"
#include "view/army/ExpeditionWin.h"
#include "view/army/ExpeditionWinIphone5.h"
#include "view/build/BuildWin.h"
#include "view/city/CityMap.h"
#include "view/hero/HeroBook.h"
#include "view/king/KingWin.h"
#include "view/layers/UILayer.h"
#include "view/shop/ShopWin.h"

using model::global::GameConst;
using view::layers::UILayer;

namespace {

// Each test gets a fresh fixture object, whose shared pointer keeps the layer from showCity()
// alive for the whole test.
class UILayerTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        layer = showCity();
    }
    std::shared_ptr<UILayer> layer;
};

TEST_F(UILayerTest, OneWindowAtATimeAboveTheCity) {
    ASSERT_EQ(layer->numChildren(), 2);
    EXPECT_EQ(layer->getChildAt(0), layer->cityMap());
    EXPECT_EQ(layer->getChildAt(1), layer->topPanelLayer());
    rt::DisplayObjectPtr a = layer->shopWin(), b = layer->kingWin();

    // The city is the base, not a window: opening or closing it must leave it attached to the
    // layer.
    layer->open(layer->cityMap());
    layer->close(layer->cityMap());
    EXPECT_EQ(layer->cityMap()->parent(), layer.get());
    layer->close(layer->currentOpenedWin());  // nothing open: nothing happens

    layer->open(a);
    EXPECT_EQ(layer->currentOpenedWin(), a);
    // The fade advances with frames, so the alpha is still 0 right after open(), and 400 ms are
    // enough to reach 1. A second open() that restarted the fade would put it back to 0.
    EXPECT_EQ(a->alpha(), 0);  // fading in
    runFor(400);
    EXPECT_EQ(a->alpha(), 1);
    layer->open(a);  // no second fade
    EXPECT_EQ(a->alpha(), 1);

    layer->open(b);
    EXPECT_FALSE(a->parent());
    EXPECT_EQ(layer->currentOpenedWin(), b);
    // open(b) has already detached a, so closing it late must not clear the current window, which
    // is b by now.
    layer->close(a);
    EXPECT_EQ(layer->currentOpenedWin(), b);
    layer->close(b);
    EXPECT_FALSE(layer->currentOpenedWin());

    layer->switchOpenClose(layer->heroBook());
    EXPECT_EQ(layer->heroBook()->parent(), layer->topPanelLayer().get());
    layer->switchOpenClose(layer->heroBook());
    EXPECT_FALSE(layer->heroBook()->parent());
}

TEST_F(UILayerTest, ClicksOnTheEmptyTopLayerReachTheCity) {
    int hits = 0;
    // The panel layer is child 1, above the map at child 0; the count stays 0 if that empty layer
    // swallows the press.
    layer->cityMap()->mapContainer()->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, "hit", [&](rt::Event&) { ++hits; });
    clickAt(500, 400);
    EXPECT_EQ(hits, 1);
}

TEST_F(UILayerTest, LayoutByScreenWidth) {
    EXPECT_EQ(layer->cityMap()->x(), 0);
    EXPECT_TRUE(std::dynamic_pointer_cast<view::army::ExpeditionWinIphone5>(layer->expeditionWin()));
    EXPECT_EQ(layer->buildWin()->x(), 64);
    EXPECT_EQ(layer->buildWin()->y(), 40);
    EXPECT_EQ(layer->heroBook()->scaleX(), 0.9);
    managers::StageManager::resetForTests();
    // Set before the new layer is built, since the city offset (88 here, 0 above) and the
    // expedition window follow the device type.
    GameConst::deviceType = GameConst::IPHONE4S;
    auto narrow = std::make_shared<UILayer>();
    EXPECT_EQ(narrow->cityMap()->x(), 88);
    EXPECT_TRUE(std::dynamic_pointer_cast<view::army::ExpeditionWin>(narrow->expeditionWin()));
}

}  // namespace
