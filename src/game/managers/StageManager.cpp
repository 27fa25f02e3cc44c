/*
 * Owns the root container and the game's windows, which are built on first request and then
 * reused. At most one window is remembered as the current layer and one as the second layer above
 * it. Ordinary windows are inserted below the loading layer, which sits below the tip layer; the
 * guide window goes above the tips unless the tip layer asks to be on top. Code that adds or
 * removes overlays must keep that order and call arrangeOverlays(), which also decides whether the
 * stage takes mouse input.
 */
#include "managers/StageManager.h"

#include "com/mirastel/components/button/PushButton.h"
#include "enum/MusicEnum.h"
#include "enum/SoundEnum.h"
#include "managers/SoundManager.h"
#include "model/global/GameConst.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tweener.h"
#include "view/cardBattle/CardBattleWin.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/loading/LoadingLayer.h"
#include "view/login/LoginWin.h"
#include "view/login/RegisterWin.h"
#include "view/login/ServerWin.h"
#include "view/story/GuideTalkWin.h"
#include "view/story/StoryStartWin.h"
#include "view/utils/BitmapButton.h"

namespace managers {

using model::global::GameConst;

namespace {
// Used only as a unique address that identifies the click listener when it is removed.
const void* const kClickOwner = &StageManager::LAYOUT_SHIFT;

// Builds a window once; a shifted window sits to the left on the 960 layout.
template <class W>
std::shared_ptr<W> built(std::shared_ptr<W>& slot, bool shifted) {
    if (!slot) {
        // The shift is applied once, at creation, so a position set on the window later is not
        // overwritten by the next request.
        slot = std::make_shared<W>();
        if (shifted && !GameConst::isIphone5Series()) slot->setX(-StageManager::LAYOUT_SHIFT);
    }
    return slot;
}

bool isChildOf(const rt::DisplayObject* obj, const rt::DisplayObjectContainer* parent) {
    // False when either side is null, which lets callers use it before init() and for windows that
    // were never built.
    return obj && parent && obj->parent() == parent;
}
}  // namespace

void StageManager::init(std::shared_ptr<rt::DisplayObjectContainer> root) {
    if (!root) return;
    // A second init() with another root must not leave the old one playing click sounds.
    if (_globalStage) _globalStage->removeEventListener(rt::MouseEvent::CLICK, kClickOwner, "onClick", true);
    _globalStage = std::move(root);
    int fullWidth = GameConst::SCREEN_WIDTH;
    auto* stage = dynamic_cast<rt::Stage*>(_globalStage.get());
    if (stage) fullWidth = stage->stageWidth();
    // The division is in whole numbers: a width of 961 gives 480, not 480.5. A root that is not a
    // Stage uses SCREEN_WIDTH.
    _projectionCenter = rt::Point{double(fullWidth / 2), 0};
    // Views turned in depth vanish there.
    if (stage) stage->setProjectionCenter(_projectionCenter);
    _globalStage->addChild(tipLayer());
    // Capture phase: a button that stops its click's propagation still sounds.
    _globalStage->addEventListener(rt::MouseEvent::CLICK, kClickOwner, "onClick", onClick, true);
}

void StageManager::onClick(rt::Event& e) {
    auto* target = e.target();
    // The class of the click's target itself decides; its parents are not searched.
    if (dynamic_cast<const com::mirastel::components::button::PushButton*>(target) ||
        dynamic_cast<const view::utils::BitmapButton*>(target))
        SoundManager::playSound(enums::SoundEnum::CLICK);
}

void StageManager::insertUnderOverlays(const std::shared_ptr<rt::DisplayObject>& window) {
    if (!_globalStage || !window) return;
    // Removal comes before the index lookup because it shifts later children down. With children
    // [window, city, tips], the tips move from 2 to 1, and inserting at 1 gives [city, window,
    // tips].
    if (isChildOf(window.get(), _globalStage.get())) _globalStage->removeChild(window);
    const rt::DisplayObject* above = nullptr;
    // The loading layer is tried first because it lies under the tips; going below it puts the
    // window below both.
    if (_loadingLayer && isChildOf(_loadingLayer.get(), _globalStage.get())) above = _loadingLayer.get();
    else if (_tipLayer && isChildOf(_tipLayer.get(), _globalStage.get())) above = _tipLayer.get();
    if (above) _globalStage->addChildAt(window, _globalStage->getChildIndex(above));
    else _globalStage->addChild(window);
}

void StageManager::showLayer(std::shared_ptr<rt::DisplayObject> window, bool replace) {
    if (!window) return;
    if (replace) {
        hideLayer(_secondLayer);
        // Showing the current window again does not hide it as a layer; insertUnderOverlays()
        // merely brings it back to the front of the ordinary windows.
        if (_currentLayer != window) hideLayer(_currentLayer);
        _currentLayer = window;
    } else {
        // The current layer stays underneath, and the next replacing call takes this window away.
        _secondLayer = window;
    }
    insertUnderOverlays(window);
}

// Taken by value on purpose: callers pass _secondLayer itself, and with a reference the reset
// below would empty window before it is compared with the guide.
void StageManager::hideLayer(std::shared_ptr<rt::DisplayObject> window) {
    if (!window) return;
    if (isChildOf(window.get(), _globalStage.get())) _globalStage->removeChild(window);
    if (window == _secondLayer) _secondLayer.reset();
    // With the guide gone the tip layer no longer needs raising, and the input it had forced on
    // falls back to what was asked for.
    if (window == _guideTalkWin) arrangeOverlays();
}

void StageManager::showUILayer() {
    showLayer(uiLayer());
    // playMusic() starts the track afresh, even when it is the one already playing.
    SoundManager::playMusic(enums::MusicEnum::MAIN_CITY);
}

void StageManager::playCardBattle(std::shared_ptr<model::cardBattle::BattleVo> battle, bool isReplay,
                                  bool isLocalSimulate) {
    auto win = cardBattleWin();
    hideLayer(_secondLayer);
    if (_currentLayer != win) hideLayer(_currentLayer);
    // The window is on the stage and recorded as current before the battle starts in it.
    insertUnderOverlays(win);
    _currentLayer = win;
    win->playBattle(std::move(battle), isReplay, isLocalSimulate);
    SoundManager::playMusic(enums::MusicEnum::BATTLE);
}

void StageManager::startGuide(std::shared_ptr<model::config::guide::GuideVo> guide, const rt::Callback& onComplete,
                              std::optional<rt::Args> onCompleteParams) {
    auto win = guideTalkWin();
    if (_secondLayer) hideLayer(_secondLayer);
    // Made transparent before it is added, so the window does not flash at full strength ahead of
    // the fade.
    win->setAlpha(0);
    win->setGuideVo(std::move(guide));
    win->onComplete = onComplete;
    win->onCompleteParams = std::move(onCompleteParams);
    // Added on top of everything, tips included; arrangeOverlays() then raises the tip layer again
    // if it asks for that.
    if (_globalStage) _globalStage->addChild(win);
    _secondLayer = win;
    arrangeOverlays();
    rt::Tweener::to(win, GUIDE_FADE_TIME, rt::TweenOptions().set("alpha", 1));
}

void StageManager::setStageInput(bool on) {
    // The wish is stored apart from its effect. If input is switched off while answers are raised,
    // false || true keeps the mouse working, and the stored false takes effect once they are
    // lowered.
    stageInputWanted_ = on;
    if (_globalStage) _globalStage->setMouseChildren(stageInputWanted_ || answersRaised_);
}

void StageManager::arrangeOverlays() {
    const bool overlay = _globalStage && _tipLayer && _guideTalkWin && isChildOf(_tipLayer.get(), _globalStage.get()) &&
                         isChildOf(_guideTalkWin.get(), _globalStage.get());
    // The overlay test comes first because it proves that _tipLayer is not null.
    const bool raise = overlay && _tipLayer->asksAboveGuide();
    if (overlay) {
        const int tips = _globalStage->getChildIndex(_tipLayer.get());
        const int guide = _globalStage->getChildIndex(_guideTalkWin.get());
        const int top = _globalStage->numChildren() - 1;
        // With children [city, tips, guide] and a raise, tips 1 < guide 2, so the tips move to
        // index 2 and the order becomes [city, guide, tips]. If the order is already right,
        // nothing moves.
        if (raise && tips < guide) _globalStage->setChildIndex(_tipLayer.get(), top);
        else if (!raise && guide < tips) _globalStage->setChildIndex(_guideTalkWin.get(), top);
    }
    // Mouse input is touched only when the raised state changes, so repeated calls are cheap.
    if (raise == answersRaised_) return;
    answersRaised_ = raise;
    if (_globalStage) _globalStage->setMouseChildren(stageInputWanted_ || answersRaised_);
}

void StageManager::showLoading() {
    auto layer = loadingLayer();
    if (!_globalStage) return;
    // Taken out first for the same reason as in insertUnderOverlays(): the index of the tip layer
    // has to be read without this layer among the children.
    if (isChildOf(layer.get(), _globalStage.get())) _globalStage->removeChild(layer);
    if (_tipLayer && isChildOf(_tipLayer.get(), _globalStage.get()))
        _globalStage->addChildAt(layer, _globalStage->getChildIndex(_tipLayer.get()));
    else
        _globalStage->addChild(layer);
}

void StageManager::hideLoading() {
    // Tests the slot instead of calling loadingLayer(), which would build a layer just to remove
    // it. Input comes back on even if no loading was shown.
    if (_loadingLayer) _loadingLayer->remove();
    setStageInput(true);
}

// These getters never return null: the first call builds the view. The overlays pass false and
// keep their position, while the ordinary windows pass true and are shifted on the narrower
// layout.
std::shared_ptr<view::layers::TipLayer> StageManager::tipLayer() { return built(_tipLayer, false); }
std::shared_ptr<view::loading::LoadingLayer> StageManager::loadingLayer() { return built(_loadingLayer, false); }
std::shared_ptr<view::layers::UILayer> StageManager::uiLayer() { return built(_uiLayer, true); }
std::shared_ptr<view::cardBattle::CardBattleWin> StageManager::cardBattleWin() { return built(_cardBattleWin, true); }
std::shared_ptr<view::login::ServerWin> StageManager::serverWin() { return built(_serverWin, true); }
std::shared_ptr<view::login::LoginWin> StageManager::loginWin() { return built(_loginWin, true); }
std::shared_ptr<view::login::RegisterWin> StageManager::registerWin() { return built(_registerWin, true); }
std::shared_ptr<view::story::StoryStartWin> StageManager::storyStartWin() { return built(_storyStartWin, true); }
std::shared_ptr<view::story::GuideTalkWin> StageManager::guideTalkWin() { return built(_guideTalkWin, false); }

void StageManager::resetForTests() {
    if (_globalStage) {
        // The root may be held elsewhere and outlive the reset, so the listener and the children
        // are taken off before the pointer is dropped.
        _globalStage->removeEventListener(rt::MouseEvent::CLICK, kClickOwner, "onClick", true);
        _globalStage->removeChildren();
    }
    _globalStage.reset();
    _currentLayer.reset();
    _secondLayer.reset();
    _tipLayer.reset();
    _loadingLayer.reset();
    _uiLayer.reset();
    _cardBattleWin.reset();
    _serverWin.reset();
    _loginWin.reset();
    _registerWin.reset();
    _storyStartWin.reset();
    _guideTalkWin.reset();
    _projectionCenter = {};
    // Back to the initial values: input wanted, no answers raised.
    stageInputWanted_ = true;
    answersRaised_ = false;
}

}  // namespace managers
