#pragma once
// A tip layer on a 1136 x 640 stage above a full-screen "game" sprite that counts its clicks, with
// the packaged assets, the language pack, the frame loop's timers and a fake connection; clicks
// go through the stage's hit test.
#include <memory>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/input/InputManager.h"
#include "support/FakeWire.h"
#include "view/layers/TipLayer.h"

namespace testsupport {

class TipLayerTest : public FakeWireTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A press and release at the centre of the object's bounds on the stage, or at a point.
    void click(const rt::DisplayObjectPtr& obj);
    void clickAt(double x, double y);
    bool isChildOfLayer(const rt::DisplayObjectPtr& obj) const { return obj && obj->parent() == layer.get(); }
    bool backdropShown() const { return isChildOfLayer(layer->modelBackground()); }

    rt::EventDispatcher root;  // frame events of the timers
    std::shared_ptr<rt::Stage> stage;
    std::shared_ptr<rt::Sprite> game;
    int gameClicks = 0;
    std::shared_ptr<view::layers::TipLayer> layer;
    std::unique_ptr<rt::InputManager> input;
};

}  // namespace testsupport
