/*
 * Builds the scene for tip layer tests and turns clicks into a pointer press and release. The
 * layer lies above the game sprite, so gameClicks rises only for clicks that reach the sprite
 * through it.
 */
#include "support/TipLayerFixture.h"

#include "managers/HeartbeatManager.h"
#include "managers/LanguageManager.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "support/PackFixture.h"

namespace testsupport {

void TipLayerTest::SetUp() {
    FakeWireTest::SetUp();
    app().storage().setAppRoot(VELMARCH_ASSETS);
    ASSERT_TRUE(managers::LanguageManager::handlePack(readAsset("language/zh_CN.zip")));
    managers::HeartbeatManager::init(&root);

    stage = rt::Stage::create(1136, 640);
    game = std::make_shared<rt::Sprite>();
    game->graphics().beginFill(0x336633);
    game->graphics().drawRect(0, 0, 1136, 640);
    game->graphics().endFill();
    game->addEventListener(rt::MouseEvent::CLICK, this, "game", [this](rt::Event&) { ++gameClicks; });
    stage->addChild(game);
    layer = std::make_shared<view::layers::TipLayer>();
    stage->addChild(layer);
    layer->disconnectWin();
    for (const auto& e : rt::SkinLibrary::errors()) ADD_FAILURE() << e;
    input = std::make_unique<rt::InputManager>(stage);
}

void TipLayerTest::TearDown() {
    // Input and layer go before the stage they were built on, and the base is torn down last.
    input.reset();
    layer.reset();
    stage.reset();
    FakeWireTest::TearDown();
}

void TipLayerTest::click(const rt::DisplayObjectPtr& obj) {
    ASSERT_TRUE(obj);
    rt::Rect b = obj->getBounds(nullptr);
    // Bounds at x 100 with width 40 give a click at x 120.
    clickAt(b.x + b.width / 2, b.y + b.height / 2);
}

void TipLayerTest::clickAt(double x, double y) {
    input->pointerDown(0, x, y);
    input->pointerUp(0, x, y);
}

}  // namespace testsupport
