/*
 * Starts leaves from a repeating timer and lets tweens move, fade and remove them. Joining the
 * stage or changing the terrain while on it leads to redraw(), which either loads the picture and
 * starts the timer or clears both along with the leaves in flight. The timer callback uses the
 * layer itself, so it is removed on leaving the stage and again on destruction.
 */
#include "view/cardBattle/SceneEffectLayer.h"

#include <cmath>
#include <random>
#include <string>

#include "enum/EnvironmentEnum.h"
#include "managers/HeartbeatManager.h"
#include "model/global/GameConst.h"
#include "platform/RandomSeed.h"
#include "platform/display/Bitmap.h"
#include "platform/tween/Tweener.h"
#include "utils/GameResource.h"

namespace view::cardBattle {

using model::global::GameConst;

namespace {
constexpr const char* kLeafTimer = "SceneEffectLayer.addLeaf";
constexpr double BEND = 350;
constexpr double SPREAD = 500;
constexpr double MIN_TIME = 4;
int half(double v) { return static_cast<int>(std::trunc(v)) >> 1; }
}  // namespace

SceneEffectLayer::SceneEffectLayer() {
    setName("SceneEffectLayer");
    setMouseEnabled(false);
    setMouseChildren(false);
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "SceneEffectLayer.added", [this](rt::Event& e) {
        if (e.target() == this) redraw();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "SceneEffectLayer.removed", [this](rt::Event& e) {
        if (e.target() == this) stopTimer();
    });
}

SceneEffectLayer::~SceneEffectLayer() { stopTimer(); }

void SceneEffectLayer::setTerrain(int32_t value) {
    terrain_ = value;
    // Off the stage the value is only stored; the added-to-stage handler draws it later.
    if (stage()) redraw();
}

void SceneEffectLayer::redraw() {
    if (terrain_ == enums::EnvironmentEnum::GRASS_LAND) {
        elementImage_ = utils::GameResource::getBitmapResource(std::string(LEAF));
        managers::HeartbeatManager::addTimeCall(LEAF_INTERVAL, rt::Callback::of(this, kLeafTimer, [this] { addLeaf(); }));
        return;
    }
    elementImage_.reset();
    clearLeaves();
    stopTimer();
}

void SceneEffectLayer::stopTimer() { managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, kLeafTimer}); }

void SceneEffectLayer::clearLeaves() {
    while (numChildren() > 0) {
        auto leaf = getChildAt(0);
        // Tweens are stopped before the leaf is removed, so none goes on moving a leaf that is no
        // longer shown.
        rt::Tweener::killTweensOf(leaf.get());
        removeChildAt(0);
    }
}

double SceneEffectLayer::random() {
    // An injected source takes precedence; otherwise all layers share one engine, seeded on first
    // use.
    if (random_) return random_();
    static std::mt19937 engine{rt::randomSeed()};
    return std::uniform_real_distribution<double>(0, 1)(engine);
}

void SceneEffectLayer::addLeaf() {
    if (!elementImage_) return;
    const double W = GameConst::SCREEN_WIDTH, H = GameConst::SCREEN_HEIGHT;
    // Drawn in a fixed order, which a supplied source can rely on: start x, start y, distance
    // left, distance down, duration.
    const double r1 = random(), r2 = random(), r3 = random(), r4 = random(), r5 = random();
    // The holder turns with the curve; the picture inside it is turned half round.
    auto leaf = std::make_shared<rt::Sprite>();
    leaf->setName("leaf");
    auto picture = std::make_shared<rt::Bitmap>(elementImage_);
    picture->setRotation(180);
    leaf->addChild(picture);
    const double x0 = (1 + r1) * W / 2, y0 = r2 * H;
    leaf->setX(x0);
    leaf->setY(y0);
    leaf->setAlpha(0);
    addChild(leaf);
    // The leaf travels left by half the screen width plus up to 500, and down by half the height
    // plus up to 500.
    const double dx = -W / 2 - SPREAD * r3, dy = H / 2 + SPREAD * r4;
    const int hx = half(dx), hy = half(dy);
    const double seconds = MIN_TIME + MIN_TIME * r5;
    std::weak_ptr<rt::Sprite> weak = leaf;
    // The first two points bend the path around its halfway point, one to the right and one below.
    // For dx = -600 and dy = 400 the offsets from the start are (50, 200), (-300, 550) and (-600,
    // 400).
    rt::Tweener::to(leaf, seconds,
                    rt::TweenOptions()
                        .bezierThrough({{x0 + hx + BEND, y0 + hy}, {x0 + hx, y0 + hy + BEND}, {x0 + dx, y0 + dy}}, true)
                        .ease(rt::ease::linear)
                        .onComplete(rt::Callback::anonymous([weak] {
                            if (auto l = weak.lock(); l && l->parent()) l->parent()->removeChild(l.get());
                        })));
    // Overwriting is off so that the fades and the curve can run on the same leaf together. A
    // 6-second flight fades in for 2 seconds and out over the remaining 4, reaching zero as the
    // curve ends.
    rt::Tweener::to(leaf, seconds / 3, rt::TweenOptions().set("alpha", 1).ease(rt::ease::linear).overwrite(false));
    rt::Tweener::to(leaf, seconds * 2 / 3,
                    rt::TweenOptions().set("alpha", 0).ease(rt::ease::linear).delay(seconds / 3).overwrite(false));
}

}  // namespace view::cardBattle
