/*
 * Checks where WinPosManager puts an object on a 1136 by 640 screen, given anchor flags and
 * offsets. setWinPos places an object once and keeps no record, while registerWin stores a record
 * that updatePos can apply again. What happens on later additions to the stage depends on whether
 * the object was on the stage when it was first registered. The remaining tests cover the
 * coordinate space used and the lifetime of registered objects.
 */
#include <gtest/gtest.h>

#include "managers/WinPosManager.h"
#include "model/global/GameConst.h"
#include "platform/display/Sprite.h"
#include "platform/display/Stage.h"
#include "support/TestEnv.h"

namespace {

using managers::WinPosManager;
using model::global::GameConst;

class WinPosManagerTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        GameConst::SCREEN_WIDTH = 1136;
        GameConst::SCREEN_HEIGHT = 640;
        stage = rt::Stage::create(1136, 640);
    }
    // A w x h rectangle drawn from (ox, oy) of its own space.
    static std::shared_ptr<rt::Sprite> box(double w, double h, double ox = 0, double oy = 0) {
        // The bounds come from the drawn rectangle, so ox and oy move them away from the origin
        // while x and y stay 0.
        auto s = std::make_shared<rt::Sprite>();
        s->graphics().beginFill(0xFF0000);
        s->graphics().drawRect(ox, oy, w, h);
        s->graphics().endFill();
        return s;
    }
    rt::StagePtr stage;
};

TEST_F(WinPosManagerTest, AnchorsTheBoundsAgainstEdgesWithOffsets) {
    using W = WinPosManager;
    // The flags and offsets go in, and x and y are the position expected for an object that starts
    // at 7, 9.
    struct Case {
        int type, h, v;
        double x, y;
    };
    // For the 100 by 50 box the first row gives 1136 - 100 - 10 = 1026 and 640 - 50 - 10 = 580.
    // Centring gives (1136 - 100) / 2 = 518 and (640 - 50) / 2 = 295. When flags compete on one
    // axis, centre wins over left or top, which wins over right or bottom.
    const Case cases[] = {
        {W::H_RIGHT | W::V_BOTTOM, -10, -10, 1026, 580},
        {W::H_LEFT | W::V_TOP, 0, 0, 0, 0},
        {W::H_CENTER | W::V_CENTER, 0, 0, 518, 295},
        {W::H_RIGHT | W::V_TOP, -10, 100, 1026, 100},
        {W::V_TOP, 0, -20, 7, 0},                     // clamped at the top; x untouched
        {W::H_LEFT, -30, 0, -30, 9},                  // x is never clamped
        {W::H_LEFT | W::H_RIGHT, 0, 0, 0, 9},         // left before right
        {W::H_CENTER | W::H_LEFT | W::H_RIGHT, 0, 0, 518, 9},
        {W::V_CENTER | W::V_TOP | W::V_BOTTOM, 0, 0, 7, 295},
        {W::V_TOP | W::V_BOTTOM, 0, 0, 7, 0},
        {0, 50, 50, 7, 9},                            // no flags: nothing moves, offsets included
        {8 | 128, 5, 6, 12, 15},                      // bits without a meaning: offsets only
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        auto obj = box(100, 50);
        stage->addChild(obj);
        // Neither start value is 0, so an axis left alone can be told from one placed at the edge.
        obj->setX(7);
        obj->setY(9);
        WinPosManager::setWinPos(obj, c.type, c.h, c.v);
        EXPECT_DOUBLE_EQ(obj->x(), c.x);
        EXPECT_DOUBLE_EQ(obj->y(), c.y);
        EXPECT_FALSE(WinPosManager::isRegistered(obj.get()));
    }
}

TEST_F(WinPosManagerTest, KeepsTheDistanceBetweenOriginAndBounds) {
    // The box spans -50 to 50 across and -50 to 0 down. Its right edge meets 1136 when the origin
    // is at 1086, and its bottom edge lies on the origin, so y is 640.
    auto obj = box(100, 50, -50, -50);  // origin at the bottom centre
    stage->addChild(obj);
    WinPosManager::setWinPos(obj, WinPosManager::H_RIGHT | WinPosManager::V_BOTTOM);
    EXPECT_DOUBLE_EQ(obj->x(), 1136 - 50);
    EXPECT_DOUBLE_EQ(obj->y(), 640);
}

TEST_F(WinPosManagerTest, BoundsAreTakenInTheParentsSpace) {
    auto parent = std::make_shared<rt::Sprite>();
    parent->setX(200);
    stage->addChild(parent);
    auto obj = box(100, 50);
    parent->addChild(obj);
    WinPosManager::setWinPos(obj, WinPosManager::H_RIGHT);
    // 1136 - 100 = 1036 in the parent's space, so on the stage the box really starts at 1236.
    EXPECT_DOUBLE_EQ(obj->x(), 1036);  // the parent's origin counts as the screen's
}

TEST_F(WinPosManagerTest, ZeroWidthObjectIsPlacedInStageSpace) {
    auto parent = std::make_shared<rt::Sprite>();
    parent->setX(200);
    parent->setY(30);
    stage->addChild(parent);
    // Nothing is drawn, so the width is 0 and the parent's offset now counts: the stage x is 1126,
    // which is 926 inside a parent at 200.
    auto obj = std::make_shared<rt::Sprite>();
    obj->setX(5);
    parent->addChild(obj);
    WinPosManager::setWinPos(obj, WinPosManager::H_RIGHT, -10);
    EXPECT_DOUBLE_EQ(obj->localToGlobal({0, 0}).x, 1136 - 10);
}

TEST_F(WinPosManagerTest, OffStageObjectIsPlacedOnEveryAdditionWhileRegistered) {
    auto obj = box(100, 50);
    WinPosManager::setWinPos(obj, WinPosManager::H_RIGHT);  // off the stage: nothing
    EXPECT_DOUBLE_EQ(obj->x(), 0);
    WinPosManager::registerWin(obj, WinPosManager::H_RIGHT | WinPosManager::V_BOTTOM, -10, -10);
    EXPECT_DOUBLE_EQ(obj->x(), 0);
    stage->addChild(obj);
    EXPECT_DOUBLE_EQ(obj->x(), 1026);
    EXPECT_DOUBLE_EQ(obj->y(), 580);

    stage->removeChild(obj.get());
    // Moving x away first shows that the addition places the object again, rather than finding it
    // where it was left.
    obj->setX(1);
    stage->addChild(obj);
    EXPECT_DOUBLE_EQ(obj->x(), 1026);

    // A new record (made while on the stage) is used at the next addition.
    WinPosManager::registerWin(obj, WinPosManager::H_LEFT, 4);
    // Registering on the stage places the object at once: left edge 0 plus offset 4. The listening
    // begun off the stage goes on, now with the new record.
    EXPECT_DOUBLE_EQ(obj->x(), 4);
    stage->removeChild(obj.get());
    obj->setX(1);
    stage->addChild(obj);
    EXPECT_DOUBLE_EQ(obj->x(), 4);

    WinPosManager::unregisterWin(obj);
    stage->removeChild(obj.get());
    obj->setX(1);
    stage->addChild(obj);
    EXPECT_DOUBLE_EQ(obj->x(), 1);
    WinPosManager::updatePos(obj);  // unregistered: nothing
    EXPECT_DOUBLE_EQ(obj->x(), 1);
}

// First registered while already on the stage, the object is placed once and not followed
// afterwards. Adding it again leaves x at 1 until updatePos applies the stored record, unlike an
// object first registered off the stage.
TEST_F(WinPosManagerTest, ObjectOnlyRegisteredOnStageIsPlacedOnlyOnRequest) {
    auto obj = box(100, 50);
    stage->addChild(obj);
    WinPosManager::registerWin(obj, WinPosManager::H_RIGHT);
    EXPECT_DOUBLE_EQ(obj->x(), 1036);
    stage->removeChild(obj.get());
    obj->setX(1);
    stage->addChild(obj);
    EXPECT_DOUBLE_EQ(obj->x(), 1);
    WinPosManager::updatePos(obj);
    EXPECT_DOUBLE_EQ(obj->x(), 1036);
}

TEST_F(WinPosManagerTest, RegistryDoesNotKeepObjectsAlive) {
    auto obj = box(10, 10);
    std::weak_ptr<rt::DisplayObject> weak = obj;
    WinPosManager::registerWin(obj, WinPosManager::H_LEFT);
    // Kept only as a lookup key. After the reset it points to a destroyed object and must not be
    // dereferenced.
    const rt::DisplayObject* raw = obj.get();
    obj.reset();
    EXPECT_TRUE(weak.expired());
    EXPECT_FALSE(WinPosManager::isRegistered(raw));
    WinPosManager::registerWin(nullptr, WinPosManager::H_LEFT);  // nothing
    WinPosManager::updatePos(nullptr);
}

}  // namespace
