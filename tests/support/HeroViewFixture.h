#pragma once
// The hero configuration of HeroDataTest on a 1136 x 640 stage with the main layers, the frame
// loop's timers and the player's input path: views of heroes and armies are put on the stage and
// clicked through the stage's hit test, and what they send is read from the fake connection.
#include <memory>
#include <string>

#include "model/hero/HeroVo.h"
#include "platform/display/Stage.h"
#include "platform/input/InputManager.h"
#include "support/HeroFixture.h"
#include "view/layers/TipLayer.h"

namespace testsupport {

class HeroViewTest : public HeroDataTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A press and release at the centre of the object's bounds on the stage.
    void click(const rt::DisplayObjectPtr& obj);
    void clickAt(double x, double y);
    // Frames of 33 ms until `total` ms have passed.
    void runFor(int total);

    std::shared_ptr<view::layers::TipLayer> tips() const;
    // The texts of the floating tips shown, oldest first, and the colour of the last one.
    std::vector<std::string> floatTexts() const;
    bool confirmShown() const;
    std::string confirmText() const;
    void clickConfirmOK();
    Bytes sent() { return fake().takeWritten(); }

    // Heroes 1..n (copies of row 7 named "Hero<id>") put into the roster in slots 0..n-1, all
    // recruited, with the given status; returned in roster order.
    std::vector<std::shared_ptr<model::hero::HeroVo>> recruitHeroes(int n, int32_t status = 0);
    // A hero built in the client: row 7's values with the given id, speed and status.
    static std::shared_ptr<model::hero::HeroVo> hero(int32_t id, int32_t moveSpeed = 5, int32_t status = 1);

    std::shared_ptr<rt::Stage> stage;
    std::unique_ptr<rt::InputManager> input;

private:
    std::string savedDevice_;
};

}  // namespace testsupport
