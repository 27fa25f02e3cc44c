/*
 * Draws the tip layer's floating tips, confirmation window and reward tip on a plain dark stage
 * and compares each with its golden. The base fixture supplies the stage and the layer; a derived
 * fixture replaces that layer to get pictures with names. Tests that show a window compare at
 * once, while the floating tips need clock time first.
 */
#include <gtest/gtest.h>

#include "managers/ConfigDataCache.h"
#include "platform/assets/AssetLibrary.h"
#include "support/Golden.h"
#include "support/TipLayerFixture.h"

namespace {

using testsupport::TipLayerTest;

class TipLayerGoldenTest : public TipLayerTest {
protected:
    void SetUp() override {
        TipLayerTest::SetUp();
        stage->setColor(0x203040);
    }
};

// Two tips of different age in one picture: at the comparison the first was added 600 ms ago (100
// + 500) and the second, with its own colour, 500 ms ago.
TEST_F(TipLayerGoldenTest, FloatingTip) {
    layer->addFloatTip("金币不足");
    frameAfter(100);
    layer->addFloatTip("收获 1200 粮食", 0xFF7700);
    frameAfter(500);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "tip_layer_float_tip"));
}

TEST_F(TipLayerGoldenTest, ConfirmationWindow) {
    layer->showConfirmWin("确定花费<font color=\"#FFD200\">50</font>钻石立即完成升级？", {});
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "tip_layer_confirm_win"));
}

// The same layer built again with the picture names written on.
class TipLayerNamesGoldenTest : public TipLayerGoldenTest {
protected:
    // The order matters: the base SetUp has already built a layer with the setting off, so the
    // setting is changed, the asset library reset, and only then a new layer created in place of
    // the old one.
    void SetUp() override {
        TipLayerGoldenTest::SetUp();
        app().settings().set(rt::AssetLibrary::PLACEHOLDER_NAMES, "true");
        rt::AssetLibrary::resetForTests();
        stage->removeChild(layer);
        layer = std::make_shared<view::layers::TipLayer>();
        stage->addChild(layer);
        layer->disconnectWin();
    }
};

TEST_F(TipLayerNamesGoldenTest, ConfirmationWindow) {
    layer->showConfirmWin("确定花费<font color=\"#FFD200\">50</font>钻石立即完成升级？", {});
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "tip_layer_confirm_win_names"));
}

TEST_F(TipLayerGoldenTest, RewardTipWithIcons) {
    // Lucky stone and the two hammers, as the sample item table has them.
    for (auto [id, quality] : {std::pair{1001, 2}, std::pair{1002, 2}, std::pair{1003, 3}}) {
        auto row = std::make_shared<model::config::item::EquipTypeVo>();
        row->id = id;
        row->type = 5;
        row->quality = quality;
        row->icon = std::to_string(id);
        // Rows are keyed by the id as text and stored before the tip is shown; the item pairs
        // passed below start with these same ids.
        managers::ConfigDataCache::getInstance()->equipData.put(std::to_string(id), row);
    }
    layer->showTipWinWithIcons("恭喜获得", {{1001, 1}, {1002, 2}, {1003, 1}}, {{4, 500}, {2, 1200}}, true);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "tip_layer_reward_tip"));
}

}  // namespace
