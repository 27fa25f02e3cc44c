/*
 * Plays the flight and the box animation on one shared State, with tween callbacks and delayed
 * calls leading from one stage to the next. start checks the kind, draws the icon into a copy on
 * the tip layer, and then either chains two tweens or hands the copy to startBox. startBox adds a
 * light turned by a frame call, shows the open box when the copy has grown, and schedules the
 * resources and the closing. Both paths end the copy in finishCopy, which also runs the stored
 * completion.
 */
#include "view/item/StoneEffect.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "effect/CollectResourceEffect.h"
#include "enum/GoodsTypeEnum.h"
#include "managers/HeartbeatManager.h"
#include "managers/StageManager.h"
#include "model/global/GameConst.h"
#include "platform/RandomSeed.h"
#include "platform/display/BitmapData.h"
#include "platform/tween/Tweener.h"
#include "utils/GameResource.h"
#include "view/hero/HeroBook.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"

namespace view::item {
namespace {

using enums::GoodsTypeEnum;
using managers::StageManager;

struct State {
    rt::Callback onComplete;
    rt::Args params;
    std::shared_ptr<rt::Bitmap> copy;
    std::shared_ptr<rt::Sprite> light;
    std::shared_ptr<rt::Bitmap> openBox;
    // Held weakly so that a running animation does not keep a closed hero book alive; it is locked
    // again when the box opens.
    std::weak_ptr<rt::DisplayObjectContainer> book;
};

State& state() {
    static State s;
    return s;
}

// Keys of the effect's frame call and delayed calls.
const char kOwner = 0;
// Each name is paired with the address of kOwner, whose value is not used. A scheduled call can be
// cancelled only with the same pair, so scheduling and cancelling must share these constants.
constexpr const char* kTurn = "StoneEffect.turn";
constexpr const char* kResources = "StoneEffect.resources";
constexpr const char* kClose = "StoneEffect.close";

std::mt19937& engine() {
    static std::mt19937 e{rt::randomSeed()};
    return e;
}

void removeFromParent(const rt::DisplayObjectPtr& obj) {
    if (obj && obj->parent()) obj->parent()->removeChild(obj.get());
}

// Runs the stored completion once.
void complete() {
    // The stored values are moved out and cleared before the call. A completion that starts
    // another animation stores a new callback, and clearing afterwards would wipe it.
    auto fn = std::move(state().onComplete);
    auto params = std::move(state().params);
    state().onComplete = {};
    state().params = {};
    if (fn) fn(params);
}

void finishCopy(const std::shared_ptr<rt::Bitmap>& copy) {
    removeFromParent(copy);
    // A later start may already have stored its own copy, which must stay reachable, so the state
    // is cleared only if it still holds this one.
    if (state().copy == copy) state().copy.reset();
    complete();
}

void setUiTaps(bool on) {
    const auto ui = StageManager::uiLayer();
    if (!ui) return;
    // Both flags are needed: with mouseEnabled alone off, the layer's children would still take
    // taps.
    ui->setMouseEnabled(on);
    ui->setMouseChildren(on);
}

// The light and the open box leave, the light stops, the main game layer takes taps again.
void closeBox() {
    managers::HeartbeatManager::removeFrameCall(rt::CallbackKey{&kOwner, kTurn});
    // startBox also comes here when no box is open, so both pictures may be null; removeFromParent
    // skips them.
    removeFromParent(state().openBox);
    removeFromParent(state().light);
    state().openBox.reset();
    state().light.reset();
    setUiTaps(true);
}

// A container that is null or not a HeroBook falls back to the UI layer's own book. Without that
// layer the result is null, and the light and the open box are then not shown.
std::shared_ptr<rt::DisplayObjectContainer> heroBookFor(const rt::DisplayObjectPtr& container) {
    if (auto book = std::dynamic_pointer_cast<view::hero::HeroBook>(container)) return book;
    const auto ui = StageManager::uiLayer();
    return ui ? ui->heroBook() : nullptr;
}

void startBox(const std::shared_ptr<rt::Bitmap>& copy, const std::shared_ptr<rt::DisplayObjectContainer>& book, int32_t kind,
              double targetX, double targetY) {
    using ::utils::GameResource;
    // Calls left from an earlier box go first. Its pending close would otherwise take away the new
    // box's light and picture too soon, and its resources would fly during the new animation.
    rt::Tweener::killDelayedCallsTo(rt::CallbackKey{&kOwner, kClose});
    rt::Tweener::killDelayedCallsTo(rt::CallbackKey{&kOwner, kResources});
    closeBox();
    copy->setScaleX(StoneEffect::BOX_START_SCALE);
    copy->setScaleY(StoneEffect::BOX_START_SCALE);
    // Keeps the small copy centred on the full picture: the shift is 0.35, so x is 415 + 91 = 506
    // and y is 306 + 101.5 = 407.5. At scale 0.3 the 260 x 290 picture measures 78 x 87, and 506 +
    // 39 = 545 is the middle of the full picture too.
    const double shift = (1 - StoneEffect::BOX_START_SCALE) / 2;
    copy->setX(StoneEffect::BOX_X + shift * StoneEffect::BOX_WIDTH);
    copy->setY(StoneEffect::BOX_Y + shift * StoneEffect::BOX_HEIGHT);

    auto light = std::make_shared<rt::Sprite>();
    light->setName("boxLight");
    light->setMouseEnabled(false);
    light->setMouseChildren(false);
    auto picture = std::make_shared<rt::Bitmap>(GameResource::getBitmapResource(std::string(StoneEffect::LIGHT_CLASS)), true);
    // A sprite rotates about its own origin, so the picture is moved back by 400 both ways to put
    // its centre of rotation there.
    picture->setX(-StoneEffect::LIGHT_PIVOT);
    picture->setY(-StoneEffect::LIGHT_PIVOT);
    light->addChild(picture);
    light->setX(StoneEffect::LIGHT_X);
    light->setY(StoneEffect::LIGHT_Y);
    state().light = light;
    state().book = book;
    if (book) book->addChild(light);
    // The call holds the light itself and does not look it up in the state, so it has a valid
    // object for as long as it is registered. closeBox removes it by the kTurn key.
    managers::HeartbeatManager::addFrameCall(rt::Callback::of(&kOwner, kTurn, [light] { light->setRotation(light->rotation() + 1); }));
    // Must come after closeBox above, which turns the taps back on.
    setUiTaps(false);

    rt::Tweener::to(copy, StoneEffect::BOX_SECONDS,
                    rt::TweenOptions()
                        .set("x", StoneEffect::BOX_X)
                        .set("y", StoneEffect::BOX_Y)
                        .set("scaleX", 1)
                        .set("scaleY", 1)
                        .set("alpha", 1)
                        .onComplete(rt::Callback::of(&kOwner, "StoneEffect.opened", [copy] {
                            using ::utils::GameResource;
                            auto open = std::make_shared<rt::Bitmap>(
                                GameResource::getBitmapResource(std::string(StoneEffect::OPEN_BOX_CLASS)), true);
                            open->setName("openBox");
                            open->setMouseEnabled(false);
                            open->setX(StoneEffect::BOX_X);
                            open->setY(StoneEffect::BOX_Y);
                            state().openBox = open;
                            const auto book = state().book.lock();
                            const auto& l = state().light;
                            // The open box goes directly above the light: with the light at index
                            // 7 it takes index 8. If the light is no longer in this book, the box
                            // goes on top.
                            if (book && l && l->parent() == book.get()) book->addChildAt(open, book->getChildIndex(l.get()) + 1);
                            else if (book) book->addChild(open);
                            // The completion runs here, with the open box already in place but
                            // before the resources fly and the box closes.
                            finishCopy(copy);
                            // Counted from the opening, not from the start: the box opens at 1.5
                            // s, the resources fly at 2 s, and at 3.5 s the box closes and taps
                            // return.
                            rt::Tweener::delayedCall(StoneEffect::OPEN_FOR, rt::Callback::of(&kOwner, kClose, [] { closeBox(); }));
                        })));

    const std::string file = StoneEffect::resourceFile(kind);
    // On the wide layout the resource bar's end points lie 88 further right, so gold ends at 452 +
    // 88 = 540.
    const double endX = StoneEffect::resourceEndX(kind) + (model::global::GameConst::isIphone5Series() ? StoneEffect::WIDE_LAYOUT_SHIFT : 0);
    // This runs two seconds after startBox has returned, so the values are captured by copy.
    rt::Tweener::delayedCall(StoneEffect::RESOURCES_AFTER, rt::Callback::of(&kOwner, kResources, [file, targetX, targetY, endX] {
                                 // The draw lies in [0, 5) and is cut to 0 to 4, which gives 5 to
                                 // 9 pieces. The limit of 9 below covers a draw that rounds up to
                                 // 5.0 and would give 10.
                                 const int count = 5 + static_cast<int>(std::uniform_real_distribution<double>(0, 5)(engine()));
                                 effect::CollectResourceEffect::startEffect(file, StageManager::uiLayer(), targetX, targetY, endX,
                                                                            StoneEffect::RESOURCES_END_Y, std::min(count, 9));
                             }));
}

}  // namespace

const char* StoneEffect::resourceFile(int32_t kind) {
    using effect::CollectResourceEffect;
    switch (kind) {
        case GoodsTypeEnum::BOX_GOLD_START: return CollectResourceEffect::COLLECT_GOLD_EFFECT;
        case GoodsTypeEnum::BOX_STONE_START: return CollectResourceEffect::COLLECT_STONE_EFFECT;
        case GoodsTypeEnum::BOX_FOOD_START: return CollectResourceEffect::COLLECT_FOOD_EFFECT;
        case GoodsTypeEnum::BOX_DIAMOND_START: return CollectResourceEffect::COLLECT_DIAMOND_EFFECT;
        default: return "";
    }
}

double StoneEffect::resourceEndX(int32_t kind) {
    switch (kind) {
        case GoodsTypeEnum::BOX_GOLD_START: return 452;
        case GoodsTypeEnum::BOX_STONE_START: return 700;
        case GoodsTypeEnum::BOX_FOOD_START: return 880;
        case GoodsTypeEnum::BOX_DIAMOND_START: return 278;
        default: return 0;
    }
}

void StoneEffect::start(const rt::DisplayObjectPtr& icon, const rt::DisplayObjectPtr& container, int32_t kind, double targetX,
                        double targetY, double flyX, double flyY, rt::Callback onComplete, rt::Args params) {
    // A kind counts as a box when it has a resource file, so a new box kind needs a case in both
    // resourceFile and resourceEndX.
    const bool box = *resourceFile(kind) != '\0';
    // A refused call leaves before the state is touched: its own completion does not run, and that
    // of an animation under way stays stored.
    if (!icon || (kind != GoodsTypeEnum::STONE_START && !box)) return;
    const auto tips = StageManager::tipLayer();
    if (!tips) return;
    state().onComplete = std::move(onComplete);
    state().params = std::move(params);

    // A drawing of the icon at its origin on the stage, on top of the tip layer.
    const int w = std::max(1, static_cast<int>(std::ceil(icon->width())));
    // Sizes round up so that no edge is cut off, and stay at least 1 so that the bitmap can be
    // created: 63.2 gives 64, and 0 gives 1.
    const int h = std::max(1, static_cast<int>(std::ceil(icon->height())));
    auto data = rt::BitmapData::create(w, h, true, 0);
    data->draw(*icon);
    auto copy = std::make_shared<rt::Bitmap>(data, true);
    copy->setName("effectCopy");
    copy->setMouseEnabled(false);
    // The icon and the tip layer can have different parents, so the position is converted through
    // stage coordinates.
    const rt::Point origin = tips->globalToLocal(icon->localToGlobal({0, 0}));
    copy->setX(origin.x);
    copy->setY(origin.y);
    tips->addChild(copy);
    state().copy = copy;

    if (box) {
        startBox(copy, heroBookFor(container), kind, targetX, targetY);
        return;
    }
    // Two tweens in a row: 1.5 s to the first point while growing to scale 2, then 1 s to the end
    // point while shrinking to 0.5. The second starts from the first one's completion, so the copy
    // is finished after about 2.5 s.
    rt::Tweener::to(copy, FLY_SECONDS,
                    rt::TweenOptions().set("x", flyX).set("y", flyY).set("scaleX", 2).set("scaleY", 2).set("alpha", 1).onComplete(
                        rt::Callback::of(&kOwner, "StoneEffect.flown", [copy, targetX, targetY] {
                            rt::Tweener::to(copy, LAND_SECONDS,
                                            rt::TweenOptions()
                                                .set("x", targetX)
                                                .set("y", targetY)
                                                .set("scaleX", 0.5)
                                                .set("scaleY", 0.5)
                                                .set("alpha", 0.3)
                                                .onComplete(rt::Callback::of(&kOwner, "StoneEffect.landed", [copy] { finishCopy(copy); })));
                        })));
}

std::shared_ptr<rt::Bitmap> StoneEffect::copy() { return state().copy; }
std::shared_ptr<rt::Sprite> StoneEffect::light() { return state().light; }
std::shared_ptr<rt::Bitmap> StoneEffect::openBox() { return state().openBox; }

void StoneEffect::resetForTests() {
    rt::Tweener::killDelayedCallsTo(rt::CallbackKey{&kOwner, kClose});
    rt::Tweener::killDelayedCallsTo(rt::CallbackKey{&kOwner, kResources});
    managers::HeartbeatManager::removeFrameCall(rt::CallbackKey{&kOwner, kTurn});
    removeFromParent(state().copy);
    removeFromParent(state().openBox);
    removeFromParent(state().light);
    // Assigning a fresh State drops the stored completion without running it.
    state() = State{};
}

}  // namespace view::item
