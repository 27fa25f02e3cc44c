#pragma once
// A stage with a 100 x 50 box on it, on the fake clock.
#include <memory>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tweener.h"
#include "support/TestEnv.h"

namespace effecttest {

class EffectTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        stage = rt::Stage::create(1136, 640);
        obj = box();
        stage->addChild(obj);
    }
    static std::shared_ptr<rt::Sprite> box() {
        auto s = std::make_shared<rt::Sprite>();
        s->graphics().beginFill(0x808080);
        s->graphics().drawRect(0, 0, 100, 50);
        s->graphics().endFill();
        return s;
    }
    // Red channel of a mid-grey pixel after the object's colour transform.
    int shownRed(const rt::DisplayObject& o) const {
        uint8_t r = 100, g = 100, b = 100, a = 255;
        o.colorTransform().apply(r, g, b, a);
        return r;
    }
    rt::StagePtr stage;
    std::shared_ptr<rt::Sprite> obj;
};

}  // namespace effecttest
