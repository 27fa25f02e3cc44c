/*
 * Walks a guide from step to step: setGuideVo starts it, showTalkContent brings in the speaker and
 * text, guideControlInWindow finds the window and target, and a completion handler calls nextStep.
 * That clears the old guidance and shows the next step, or hides the overlay and reports the end.
 * Step continuations carry the generation_ they were made under and do nothing once it has moved
 * on. The mask layer may sit inside the guided window for a while, so clean-up brings it home
 * before the window and target are forgotten.
 */
#include "view/story/GuideTalkWin.h"

#include "enum/GuideControlsEnum.h"

#include "com/mirastel/components/core/ViewFactory.h"
#include "com/mirastel/components/slider/Slider.h"
#include "effect/BlinkEffect.h"
#include "effect/EffectPlayer.h"
#include "effect/GuideArrowEffect.h"
#include "enum/GuideControlsEnum.h"
#include "enum/GuideWindowEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "events/GuideEvent.h"
#include "events/RoleDataEvent.h"
#include "interfaces/IGuideWindow.h"
#include "managers/LanguageManager.h"
#include "managers/SoundManager.h"
#include "managers/StageManager.h"
#include "model/config/guide/GuideStepVo.h"
#include "model/config/guide/GuideVo.h"
#include "model/global/GameConst.h"
#include "model/role/RoleDataCache.h"
#include "platform/Log.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/tween/Tweener.h"
#include "utils/GameResource.h"
#include "view/story/BlackTalkBanner.h"
#include "view/story/SpeakBubble.h"
#include "view/utils/BitmapButton.h"

namespace view::story {

using model::global::GameConst;

namespace {

// Both flags are needed: one keeps the holder itself from taking touches, the other keeps its
// children from taking them.
std::shared_ptr<rt::Sprite> passThrough(const std::string& name, const rt::DisplayObjectPtr& piece) {
    auto holder = std::make_shared<rt::Sprite>();
    holder->setName(name);
    holder->setMouseEnabled(false);
    holder->setMouseChildren(false);
    holder->addChild(piece);
    return holder;
}

std::shared_ptr<rt::TextField> nameText(const std::string& name) {
    auto tf = std::make_shared<rt::TextField>();
    tf->setName(name);
    tf->setSelectable(false);
    tf->setMouseEnabled(false);
    rt::TextFormat f;
    f.font = GameConst::DEFAULT_FONT;
    f.size = GuideTalkWin::NAME_SIZE;
    f.color = 0x000000;
    f.align = rt::TextFormatAlign::Center;
    tf->setDefaultTextFormat(f);
    tf->setWidth(GuideTalkWin::NAME_WIDTH);
    tf->setHeight(GuideTalkWin::NAME_HEIGHT);
    return tf;
}

// Does nothing for a null piece or one without a parent, so the clean-up methods may call it
// whatever is on show.
void removeFromParent(const rt::DisplayObjectPtr& obj) {
    if (obj && obj->parent()) obj->parent()->removeChild(obj.get());
}

}  // namespace

// Order of creation is order of stacking for the pieces added here. The player, bubbles, banner,
// step picture and arrows are only built; they join the display list later.
GuideTalkWin::GuideTalkWin() {
    setName("GuideTalkWin");
    setMouseEnabled(false);
    const int w = GameConst::SCREEN_WIDTH, h = GameConst::SCREEN_HEIGHT;

    backgroundContainer = std::make_shared<rt::Sprite>();
    backgroundContainer->setName("backgroundContainer");
    storyBackground = std::make_shared<rt::Bitmap>();
    storyBackground->setName("storyBackground");
    backgroundContainer->addChild(storyBackground);
    addChild(backgroundContainer);

    npcLeft = std::make_shared<rt::Bitmap>(nullptr, true);
    npcLeft->setName("npcLeft");
    npcLeftHolder = passThrough("npcLeftHolder", npcLeft);
    addChild(npcLeftHolder);
    npcRight = std::make_shared<rt::Bitmap>(nullptr, true);
    npcRight->setName("npcRight");
    npcRight->setScaleX(-1);
    npcRightHolder = passThrough("npcRightHolder", npcRight);
    addChild(npcRightHolder);

    auto plate = ::utils::GameResource::getBitmapResource(std::string(NAME_BG));
    nameBgLeft = std::make_shared<rt::Bitmap>(plate);
    nameBgLeft->setName("nameBgLeft");
    // The plate's top stands at the bottom edge of the screen, so it starts out of sight; the name
    // texts below are placed from the same height.
    nameBgLeft->setY(h);
    nameBgLeftHolder = passThrough("nameBgLeftHolder", nameBgLeft);
    addChild(nameBgLeftHolder);
    nameBgRight = std::make_shared<rt::Bitmap>(plate);
    nameBgRight->setName("nameBgRight");
    nameBgRight->setScaleX(-1);
    // Scaled by -1 the plate reaches leftwards from its x, so x = w lays its outer edge on the
    // right edge of the screen.
    nameBgRight->setX(w);
    nameBgRight->setY(h);
    nameBgRightHolder = passThrough("nameBgRightHolder", nameBgRight);
    addChild(nameBgRightHolder);

    // A plate that did not load counts as 0 by 0, and the names are still placed. With a plate 400
    // wide the left name gets x (400 - 500) >> 1 = -50, which puts its centre at 200, the middle
    // of the plate; the right name gets w - 450, with its centre at w - 200.
    const int plateW = plate ? plate->width() : 0;
    const int plateH = plate ? plate->height() : 0;
    npcNameLeft = nameText("npcNameLeft");
    npcNameLeft->setX((plateW - NAME_WIDTH) >> 1);
    npcNameLeft->setY(h + ((plateH - NAME_SIZE) >> 1));
    addChild(npcNameLeft);
    npcNameRight = nameText("npcNameRight");
    npcNameRight->setX(w - NAME_WIDTH - ((plateW - NAME_WIDTH) >> 1));
    npcNameRight->setY(h + ((plateH - NAME_SIZE) >> 1));
    addChild(npcNameRight);

    pbSkip = com::mirastel::components::core::create<view::utils::BitmapButton>(GameConst::COMMON_GREEN_BUTTON);
    pbSkip->setName("pbSkip");
    pbSkip->setOverStatus(GameConst::COMMON_GREEN_BUTTON);
    pbSkip->setDownStatus(GameConst::COMMON_GREEN_BUTTON_DOWN);
    pbSkip->setTextSize(16);
    pbSkip->setTextFilters(rt::FilterList{GameConst::TEXT_STROKE});
    pbSkip->setLabel(managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::SKIP));
    pbSkip->setX(w - pbSkip->width() - SKIP_MARGIN);
    pbSkip->setY(SKIP_MARGIN);
    pbSkip->setVisible(false);
    addChild(pbSkip);
    effect::BlinkEffect::startBlink(pbSkip);
    pbSkip->addEventListener(rt::MouseEvent::CLICK, this, "onSkip", [this](rt::Event&) { onSkip(); });

    player = std::make_shared<rt::Sprite>();
    player->setName("player");
    player->setMouseEnabled(false);
    player->setMouseChildren(false);
    player->setScaleX(PLAYER_SCALE);
    player->setScaleY(PLAYER_SCALE);
    playerImg = std::make_shared<effect::EffectPlayer>();
    playerImg->setName("playerImg");
    playerImg->setSmoothing(true);
    // The callback is set before the file is given, so a load that finishes at once is heard too.
    playerImg->onSwfLoaded = rt::Callback::of(this, "onPlayerInit", [this] { onPlayerInit(); });
    player->addChild(playerImg);
    playerImg->setEffectFile(HEAD_FILE);
    onRoleHeadUpdate();

    leftSpeakBubble = std::make_shared<SpeakBubble>(true);
    rightSpeakBubble = std::make_shared<SpeakBubble>(false);
    blackTalkBanner = std::make_shared<BlackTalkBanner>();
    blackTalkBanner->setY(BANNER_Y);

    xiangKe = std::make_shared<rt::Bitmap>(::utils::GameResource::getResourceByID(::utils::GameResource::NPC_IMG_CLASS, STEP_PICTURE_NPC));
    xiangKe->setName("xiangKe");
    xiangKeHolder = passThrough("xiangKeHolder", xiangKe);
    guideArrow = std::make_shared<effect::GuideArrowEffect>();
    specialGuide = std::make_shared<rt::Bitmap>(::utils::GameResource::getBitmapResource(std::string(CURVE_ARROW_CLASS)));
    specialGuide->setName("specialGuide");
    specialGuideHolder = passThrough("specialGuideHolder", specialGuide);

    addEventListener(rt::Event::ADDED_TO_STAGE, this, "onAdded", [this](rt::Event& e) {
        if (e.target() == this) onAdded();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "onRemoved", [this](rt::Event& e) {
        if (e.target() == this) onRemoved();
    });
    addEventListener(rt::Event::COMPLETE, this, "onSignal", [this](rt::Event& e) { onSignal(e); });
}

// The delayed calls and listeners taken off here use a bare this and must not outlive the object.
// stopListening also cancels a waiting stoppedTap.
GuideTalkWin::~GuideTalkWin() {
    stopListening();
    stopWatching();
    rt::Tweener::killDelayedCallsTo(rt::CallbackKey{this, "pointToTarget"});
    rt::Tweener::killDelayedCallsTo(rt::CallbackKey{this, "startListening"});
    for (const rt::DisplayObjectPtr& piece : std::vector<rt::DisplayObjectPtr>{npcLeft, npcRight, nameBgLeft, nameBgRight, player})
        rt::Tweener::killTweensOf(piece);
    if (glowingTween) glowingTween->kill();
    if (specialGuideTween) specialGuideTween->kill();
}

rt::DisplayObjectPtr GuideTalkWin::holderOf(const rt::DisplayObjectPtr& piece) const {
    if (piece == npcLeft) return npcLeftHolder;
    if (piece == npcRight) return npcRightHolder;
    if (piece == nameBgLeft) return nameBgLeftHolder;
    if (piece == nameBgRight) return nameBgRightHolder;
    if (piece == xiangKe) return xiangKeHolder;
    if (piece == specialGuide) return specialGuideHolder;
    return piece;
}

void GuideTalkWin::setCanSkip(bool on) {
    _canSkip = on;
    pbSkip->setVisible(on);
}

// ---- Starting and walking the guide ----

void GuideTalkWin::setGuideVo(GuideVoPtr guide) {
    _guideVo = std::move(guide);
    startGuide();
}

void GuideTalkWin::startGuide() {
    // Runs before the steps are replaced, because it restores input, scrolling and the target's
    // depth from the step and target still held from the previous guide.
    clearGuide();
    ++generation_;
    steps_.clear();
    _stepIndex = 0;
    if (_guideVo)
        for (const auto& s : _guideVo->guideList) {
            if (s) steps_.push_back(s);
            else rt::log::debug("guide " + std::to_string(_guideVo->id) + ": a step id without a row is passed over");
        }
    if (steps_.empty()) {
        // Nothing to show: a mask left from an earlier guide would block the screen.
        if (_guideVo) rt::log::debug("guide " + std::to_string(_guideVo->id) + " has no steps");
        _currentStep.reset();
        backgroundContainer->graphics().clear();
        return;
    }
    if (!_guideVo->bgMusic.empty()) managers::SoundManager::playMusic(_guideVo->bgMusic, MUSIC_VOLUME);
    _currentStep = steps_.front();
    if (_guideVo->talkBG != 0) {
        storyBackground->setBitmapData(::utils::GameResource::getResourceByID(::utils::GameResource::STORY_BG_CLASS, _guideVo->talkBG));
    } else {
        storyBackground->setBitmapData(nullptr);
        drawMask();
    }
    if (!_currentStep->isNpcTalk) {
        showTalkContent();
        return;
    }
    // Notes whether a speaker is sliding in. Only one slide may carry the continuation, or the
    // step would be shown twice: with speakers on both sides the left one carries it and the right
    // one gets an empty callback. With no speaker at all the guidance starts at once.
    bool continued = false;
    auto left = getFirstStep(true);
    if (left && left->npcHeadImg != 0) {
        changeNpc(true, left->npcHeadImg, left->npcName, showStepLater());
        continued = true;
    } else {
        clearLeftNpc();
    }
    auto right = getFirstStep(false);
    if (right && right->npcHeadImg != 0) {
        changeNpc(false, right->npcHeadImg, right->npcName, continued ? rt::Callback{} : showStepLater());
        continued = true;
    } else {
        clearRightNpc();
    }
    if (!continued) guideControlInWindow();
}

rt::Callback GuideTalkWin::showStepLater() {
    // Captured by value when the callback is made. A slide begun under generation 4 that ends
    // after nextStep has raised it to 5 fails the comparison and shows nothing.
    const uint64_t gen = generation_;
    return rt::Callback::of(this, "showTalkContent", [this, gen] {
        if (gen == generation_) showTalkContent();
    });
}

void GuideTalkWin::showTalkContent() {
    if (!_currentStep) return;
    // This copy keeps the step alive and unchanged for the whole method, even if a call below
    // replaces _currentStep.
    const auto step = _currentStep;
    if (!step->sound.empty()) managers::SoundManager::playSound(step->sound);
    if (step->content.empty()) {
        hideAllNpcTalk();
        hideBlackTalkBanner();
        guideControlInWindow();
        return;
    }
    drawMask();
    hideBlackTalkBanner();
    if (step->npcHeadImg == 0) {
        hideAllNpcTalk();
        guideControlInWindow();
        return;
    }
    showStepPicture();
    const bool left = step->isLeftSide;
    // Three cases follow. If the wanted speaker already stands on the side, only the bubble
    // changes. If another one stands there, say 12 where the step wants 15, 12 slides out and then
    // 15 comes in. If the side is empty, the speaker comes in directly. After the slide this
    // method runs again and relies on the side's current NPC matching the step by then, so that it
    // takes the first case.
    const int speaker = left ? _currentLeftNpc : _currentRightNpc;
    if (speaker == step->npcHeadImg) {
        removeFromParent(left ? rightSpeakBubble : leftSpeakBubble);
        showSpeakBubble(left ? leftSpeakBubble : rightSpeakBubble, step->content);
        guideControlInWindow();
        return;
    }
    // Picture id and name are copied into the closure, because it may run after the slide out,
    // when _currentStep could be another step.
    auto bringIn = [this, left, id = step->npcHeadImg, name = step->npcName, gen = generation_] {
        if (gen == generation_) changeNpc(left, id, name, showStepLater());
    };
    if (speaker != 0) {
        auto next = rt::Callback::of(this, "bringIn", bringIn);
        if (left) hideLeftNpc(next);
        else hideRightNpc(next);
    } else {
        bringIn();
    }
}

// Finishes the current step. The guidance is cleared before the event goes out, so listeners find
// the window restored. With three steps, index 0 and 1 move on, and index 2 falls through to the
// end of the guide.
void GuideTalkWin::nextStep() {
    clearGuide();
    // Listeners may start another guide; this one then goes no further.
    const uint64_t gen = ++generation_;
    events::GuideEvent done(events::GuideEvent::GUIDE_STEP_COMPLETE);
    dispatchEvent(done);
    if (gen != generation_) return;
    if (_stepIndex + 1 < static_cast<int>(steps_.size())) {
        ++_stepIndex;
        _currentStep = steps_[static_cast<size_t>(_stepIndex)];
        showTalkContent();
        return;
    }
    // Holds the overlay alive while the layer is hidden and the callback runs, as either may drop
    // the last outside reference.
    auto self = std::static_pointer_cast<rt::DisplayObject>(shared_from_this());
    managers::StageManager::hideLayer(self);
    // Callback and arguments are copied before the call, so the callee may put new ones in the
    // members without changing the call under way.
    auto callback = onComplete;
    auto params = onCompleteParams.value_or(rt::Args{});
    if (callback) callback(params);
}

// ---- Window guidance ----

void GuideTalkWin::guideControlInWindow() {
    // Coming here means the speakers have arrived. Until then onTap ignores taps, so a step cannot
    // be finished in the middle of a slide.
    _isTweening = false;
    if (!_currentStep) return;
    const auto step = _currentStep;
    windowless_ = false;
    if (step->window == 0 || step->target == 0) return;
    auto window = findWindow ? findWindow(step->window) : nullptr;
    // The cast gives null both for a missing window and for one that is not an IGuideWindow; the
    // two are handled alike.
    auto* guideWindow = dynamic_cast<interfaces::IGuideWindow*>(window.get());
    if (!guideWindow) {
        rt::log::debug("guide step " + std::to_string(step->id) + ": window " + std::to_string(step->window) +
                       " does not exist; shown without a window");
        windowless_ = true;
        return;
    }
    // The old listeners are taken off before the member is overwritten, since stopWatching knows
    // the window only through it. When the same window comes back through onWindowAdded, the
    // stored one is kept.
    if (_guidingWindow != window) {
        stopWatching();
        _guidingWindow = window;
    }
    window->addEventListener(rt::Event::ADDED_TO_STAGE, this, "onWindowAdded", [this](rt::Event& e) { onWindowAdded(e); });
    window->addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "onWindowRemoved", [this](rt::Event& e) { onWindowRemoved(e); });
    // The step waits here while its window is closed; onWindowAdded runs this whole method again
    // when the window opens.
    if (!window->stage()) {
        // A step that closes a window which is not open (the tutorial resumed at a script that
        // starts by closing it): nothing can be closed, so a tap anywhere goes on. Should the
        // window open meanwhile, its guidance is set up as usual.
        if (step->completeEvent == 1 && (step->target == enums::GuideControlsEnum::HEROBOOK_CLOSE_BUTTON ||
                                         step->target == enums::GuideControlsEnum::BUILDWIN_CLOSE_BUTTON))
            windowless_ = true;
        return;
    }
    auto target = guideWindow->getControlsByID(step->target);
    if (!target) {
        rt::log::debug("guide step " + std::to_string(step->id) + ": window " + std::to_string(step->window) +
                       " has no control " + std::to_string(step->target) + "; shown without a window");
        // With the listeners gone, opening the window again does not repeat the lookup for this
        // step.
        stopWatching();
        windowless_ = true;
        return;
    }
    // Must come before the targets are replaced: it gives the normal colour back to the objects
    // the members still point to.
    clearMarks();
    if (_guidingTarget && _guidingTarget != target)
        _guidingTarget->removeEventListener(rt::Event::ADDED_TO_STAGE, this, "onTargetAdded");
    _guidingTarget = target;
    // Holes and pointer are placed once from the target's position, so the window must not scroll
    // under them. clearGuide allows scrolling again.
    guideWindow->setScrollEnabled(false);
    guideWindow->scrollToControls(target);
    _guidingTarget2 = step->target2 != 0 ? guideWindow->getControlsByID(step->target2) : nullptr;
    testTargetOnStage();
}

// The guidance needs both the overlay and the target on the stage, because targetRect converts
// between their coordinates. If the overlay is missing, onAdded tries again; if the target is
// missing, its own ADDED_TO_STAGE does.
void GuideTalkWin::testTargetOnStage() {
    waitingForTarget_ = waitingForOverlay_ = false;
    if (!_guidingTarget) return;
    if (!stage()) {
        waitingForOverlay_ = true;
        return;
    }
    if (_guidingTarget->stage()) {
        continueGuideControlInWindow();
        return;
    }
    waitingForTarget_ = true;
    _guidingTarget->addEventListener(rt::Event::ADDED_TO_STAGE, this, "onTargetAdded", [this](rt::Event& e) {
        if (!waitingForTarget_ || e.target() != _guidingTarget.get()) return;
        _guidingTarget->removeEventListener(rt::Event::ADDED_TO_STAGE, this, "onTargetAdded");
        testTargetOnStage();
    });
}

// Gives the target's bounds in the overlay's coordinates. Only the corner is corrected for a
// scrolled parent; width and height stay as getBounds gave them.
rt::Rect GuideTalkWin::targetRect(const rt::DisplayObjectPtr& target) const {
    rt::Rect r = target->getBounds(this);
    auto* parent = target->parent();
    if (!parent || !parent->scrollRect()) return r;
    // Seen through a scrolled parent, the target stands at its own place minus the scroll offset.
    const rt::Rect& scroll = *parent->scrollRect();
    // In the grandparent's coordinates: a parent at (100, 50) scrolled down by 300 shows a target
    // at (30, 400) at (130, 150).
    rt::Point corner{parent->x() + target->x() - scroll.x, parent->y() + target->y() - scroll.y};
    if (auto* grand = parent->parent()) corner = grand->localToGlobal(corner);
    corner = globalToLocal(corner);
    // The position as seen, for every control alike: no extra shift for one of them, which would
    // put its hole and pointer beside it.
    r.x = corner.x;
    r.y = corner.y;
    return r;
}

void GuideTalkWin::continueGuideControlInWindow() {
    const auto step = _currentStep;
    if (!step || !_guidingTarget || !_guidingWindow) return;
    // A step with completeEvent 0 switches input off, and none of the tap, release or signal
    // handlers ends it. Any other value needs input on.
    setStageInput(step->completeEvent != 0);
    const rt::Rect rect = targetRect(_guidingTarget);
    std::vector<rt::Rect> holes{rect};
    if (_guidingTarget2) holes.push_back(targetRect(_guidingTarget2));
    keepTalkClearOf(holes);

    auto* window = dynamic_cast<rt::DisplayObjectContainer*>(_guidingWindow.get());
    // Raising works on the window's own child list, so the target must be its direct child. With a
    // second target, or in other windows, holes are cut in the mask instead.
    const bool raise = (step->window == 1 || step->window == 2) && !_guidingTarget2 && window &&
                       _guidingTarget->parent() == window;
    // Any tap ends this kind of step, so the mask stays whole even though a target is known.
    if (step->completeEvent == 4) {
        lowerMask();
        drawMask();
    } else if (raise) {
        // Remembers the first depth only, so a second pass for the same step does not store the
        // raised one. Example with five children and the target at 2: 2 is remembered, the target
        // goes to 4, and the mask is inserted at 4 and pushes the target to 5, directly above it.
        if (_targetOldIndex < 0) _targetOldIndex = window->getChildIndex(_guidingTarget.get());
        window->setChildIndex(_guidingTarget.get(), window->numChildren() - 1);
        window->addChildAt(backgroundContainer, window->getChildIndex(_guidingTarget.get()));
        // The mask is drawn in screen coordinates, so the window's offset is cancelled: a window
        // whose origin is at global x 80 gets the layer at -80.
        backgroundContainer->setX(-window->localToGlobal(rt::Point{0, 0}).x);
        drawMask();
    } else {
        lowerMask();
        drawMask(holes);
    }

    // The low three bits choose the pointer and the next bit the glow: 10 is 8 + 2, a glow with
    // pointer kind 2. The value 16 has neither glow nor kind and brings the curved arrow.
    if (step->guideType & 8) glowGuideTarget();
    const int kind = step->guideType & 7;
    const uint64_t gen = generation_;
    // The rectangle measured above goes along by value. clearMarks and onWindowRemoved cancel the
    // call by its key, and the generation check stops one left from an earlier step.
    rt::Tweener::delayedCall(POINTER_DELAY, rt::Callback::of(this, "pointToTarget", [this, kind, rect, gen] {
        if (gen == generation_ && _guidingTarget) pointToTarget(kind, rect);
    }));
    if (step->guideType == 16) showCurveArrow(rect);
}

void GuideTalkWin::onWindowAdded(rt::Event& e) {
    if (e.target() != _guidingWindow.get()) return;
    guideControlInWindow();
}

// Window and target stay remembered, so that reopening the window resumes the step. The mask must
// come out, or it would leave the screen together with the closed window.
void GuideTalkWin::onWindowRemoved(rt::Event& e) {
    if (e.target() != _guidingWindow.get()) return;
    rt::Tweener::killDelayedCallsTo(rt::CallbackKey{this, "pointToTarget"});
    removeFromParent(guideArrow);
    if (backgroundContainer->parent() != this) lowerMask();
}

// Index 0 keeps the mask below the speakers and the Skip button, and x 0 undoes the shift it was
// given inside a window.
void GuideTalkWin::lowerMask() {
    if (backgroundContainer->parent() != this) {
        removeFromParent(backgroundContainer);
        addChildAt(backgroundContainer, 0);
    } else if (getChildIndex(backgroundContainer.get()) != 0) {
        setChildIndex(backgroundContainer.get(), 0);
    }
    backgroundContainer->setX(0);
}

void GuideTalkWin::drawMask(const std::vector<rt::Rect>& holes) {
    auto& g = backgroundContainer->graphics();
    g.clear();
    // The old drawing is already cleared, so a step without a mask leaves the layer empty.
    if (!_currentStep || !_currentStep->mask) return;
    // Opaque only for a step that has text but is not an NPC talk; otherwise the screen shows
    // through at half strength.
    const double alpha = !_currentStep->isNpcTalk && !_currentStep->content.empty() ? 1.0 : 0.5;
    g.beginFill(MASK_COLOR, alpha);
    // One even-odd fill: each hole is an odd crossing, a spot inside two holes is covered again.
    for (const auto& r : holes) g.drawRect(r.x, r.y, r.width, r.height);
    g.drawRect(0, 0, GameConst::SCREEN_WIDTH + MASK_EXTRA_WIDTH, GameConst::SCREEN_HEIGHT);
    g.endFill();
}

// Tweens are killed before the colours are reset, since a running one would write its own colour
// over the normal one. Safe to call repeatedly: pieces that are not on show are passed over.
void GuideTalkWin::clearMarks() {
    if (glowingTween) glowingTween->kill();
    glowingTween.reset();
    for (const auto& t : {_guidingTarget, _guidingTarget2})
        if (t) t->setColorTransform(GameConst::NORMAL_COLOR);
    rt::Tweener::killDelayedCallsTo(rt::CallbackKey{this, "pointToTarget"});
    removeFromParent(guideArrow);
    if (specialGuideTween) specialGuideTween->kill();
    specialGuideTween.reset();
    specialGuide->setColorTransform(GameConst::NORMAL_COLOR);
    removeFromParent(specialGuideHolder);
}

// Takes off the listeners but keeps the window and target pointers, so it must run before those
// are reset.
void GuideTalkWin::stopWatching() {
    if (_guidingWindow) {
        _guidingWindow->removeEventListener(rt::Event::ADDED_TO_STAGE, this, "onWindowAdded");
        _guidingWindow->removeEventListener(rt::Event::REMOVED_FROM_STAGE, this, "onWindowRemoved");
    }
    if (_guidingTarget) _guidingTarget->removeEventListener(rt::Event::ADDED_TO_STAGE, this, "onTargetAdded");
    waitingForTarget_ = waitingForOverlay_ = false;
}

void GuideTalkWin::clearGuide() {
    // Between steps, input follows the step being left: on, unless that step asks for
    // disableAction.
    if (_currentStep) setStageInput(!_currentStep->disableAction);
    clearMarks();
    auto* guideWindow = dynamic_cast<interfaces::IGuideWindow*>(_guidingWindow.get());
    // A set target marks the point where guideControlInWindow locked scrolling, so only then is it
    // unlocked.
    const bool found = _guidingTarget != nullptr;
    stopWatching();
    if (guideWindow && found) {
        guideWindow->setScrollEnabled(true);
        if (_targetOldIndex >= 0) {
            // The mask leaves the window first, so that it no longer counts among the children
            // when the old depth is restored. The depth is then held within the list: a remembered
            // 7 in a window left with four children becomes 3.
            lowerMask();
            auto* window = dynamic_cast<rt::DisplayObjectContainer*>(_guidingWindow.get());
            if (window && _guidingTarget->parent() == window)
                window->setChildIndex(_guidingTarget.get(), std::min(_targetOldIndex, window->numChildren() - 1));
        }
    }
    if (backgroundContainer->parent() != this) lowerMask();
    _guidingWindow.reset();
    _guidingTarget.reset();
    _guidingTarget2.reset();
    // -1 means nothing is raised; the next raise stores a depth only when it finds a negative
    // value here.
    _targetOldIndex = -1;
    windowless_ = false;
}

void GuideTalkWin::setStageInput(bool on) { managers::StageManager::setStageInput(on); }

// ---- Completion ----

bool GuideTalkWin::isTapOnTarget(const rt::DisplayObject* hit) const {
    // Climbs from the object hit, so a tap on an icon or label inside the target counts as a tap
    // on the target. A null hit gives false.
    for (const rt::DisplayObject* o = hit; o && o != stage(); o = o->parent())
        if (o == _guidingTarget.get() || (_guidingTarget2 && o == _guidingTarget2.get())) return true;
    return false;
}

bool GuideTalkWin::isTapOnAnswerWindow(const rt::DisplayObject* hit) {
    // Being inside the tip layer is not enough; the layer must also be showing answers above the
    // guide at this moment.
    if (!managers::StageManager::answersAboveGuide()) return false;
    const auto& tips = managers::StageManager::tipLayer();
    for (const rt::DisplayObject* o = hit; o; o = o->parent())
        if (o == tips.get()) return true;
    return false;
}

void GuideTalkWin::onStageCapture(rt::Event& e) {
    auto* hit = dynamic_cast<rt::DisplayObject*>(e.target());
    // A tap on an answer window above the overlay (a lost line, a question) is that window's, also
    // when the answer has closed the window by the time the tap comes back up.
    answerTap_ = isTapOnAnswerWindow(hit);
    if (answerTap_) return;
    tapPending_ = true;
    // Held weakly, because the tapped control may be destroyed by its own handler before the next
    // frame. onTap then gets null, which still ends a step that accepts any tap but not one that
    // needs its target.
    tapTarget_ = hit ? hit->weak_from_this() : std::weak_ptr<rt::DisplayObject>{};
    // Stands in for a tap that never returns to the stage. onStageClick clears the flag and
    // cancels this call, so one tap is not counted twice.
    rt::Tweener::delayedCallFrames(1, rt::Callback::of(this, "stoppedTap", [this] {
        if (!tapPending_) return;
        tapPending_ = false;
        auto target = tapTarget_.lock();
        onTap(target.get());
    }));
}

void GuideTalkWin::onStageClick(rt::Event& e) {
    // A tap on the stage itself (input switched off) is heard here only.
    tapPending_ = false;
    rt::Tweener::killDelayedCallsTo(rt::CallbackKey{this, "stoppedTap"});
    // The mark is used up here. A tap on the stage itself does not pass through onStageCapture, so
    // a mark left standing would swallow it.
    if (answerTap_) {
        answerTap_ = false;
        return;
    }
    onTap(dynamic_cast<const rt::DisplayObject*>(e.target()));
}

// Handles completeEvent 4, ended by any tap, and 1, which needs a tap on one of the targets unless
// the step has no window. Values 2 and 3 end in onStageRelease and onSignal.
void GuideTalkWin::onTap(const rt::DisplayObject* target) {
    if (!stage() || !_currentStep || _isTweening) return;
    const int done = _currentStep->completeEvent;
    if (done == 4) {
        nextStep();
        return;
    }
    if (done != 1) return;
    const bool noWindow = _currentStep->window == 0 || windowless_;
    if (noWindow || (_guidingTarget && isTapOnTarget(target))) nextStep();
}

// Heard on the stage, because the finger may have left the slider when it lifts. At 49 of 50 the
// step goes on; at 50 it ends. A slider with maximum 0 cannot be moved, so any release ends the
// step.
void GuideTalkWin::onStageRelease() {
    if (!stage() || !_currentStep || _currentStep->completeEvent != 2) return;
    auto* slider = dynamic_cast<com::mirastel::components::slider::Slider*>(_guidingTarget.get());
    if (!slider) return;
    if (slider->max() == 0 || slider->current() == slider->max()) nextStep();
}

void GuideTalkWin::onSignal(rt::Event& e) {
    // The target check lets through only a COMPLETE sent on the overlay itself, not one bubbling
    // up from a child.
    if (e.target() != this || !_currentStep || _currentStep->completeEvent != 3) return;
    nextStep();
}

// Ends the guide as the last step does, by hiding the layer and calling onComplete, but sends no
// GUIDE_STEP_COMPLETE for the steps passed over. The blinking is stopped on the first press only.
void GuideTalkWin::onSkip() {
    auto self = std::static_pointer_cast<rt::DisplayObject>(shared_from_this());
    managers::StageManager::hideLayer(self);
    if (!skipPressed_) effect::BlinkEffect::stopBlink(pbSkip);
    skipPressed_ = true;
    auto callback = onComplete;
    auto params = onCompleteParams.value_or(rt::Args{});
    if (callback) callback(params);
}

// ---- On and off the stage ----

void GuideTalkWin::onAdded() {
    hideBubbles();
    rt::Tweener::delayedCall(LISTEN_DELAY, rt::Callback::of(this, "startListening", [this] {
        if (stage()) startListening();
    }));
    model::role::RoleDataCache::getInstance()->addEventListener(events::RoleDataEvent::BASE_INFO_UPDATE, this,
                                                               "onRoleHeadUpdate", [this](rt::Event&) { onRoleHeadUpdate(); });
    onRoleHeadUpdate();
    // A guide set while the overlay was off the stage stopped at testTargetOnStage; it is taken up
    // again here.
    if (waitingForOverlay_) testTargetOnStage();
}

void GuideTalkWin::startListening() {
    // Clears earlier registrations first, so that a repeated start does not leave listeners on a
    // former stage.
    stopListening();
    auto* s = stage();
    if (!s) return;
    // The stage is remembered because stage() may no longer give it when the listeners have to
    // come off.
    listenStage_ = s->weak_from_this();
    // The final true asks for the capture phase, ahead of the tapped control's own handler; the
    // next registration hears the same click on its way back up.
    s->addEventListener(rt::MouseEvent::CLICK, this, "onStageCapture", [this](rt::Event& e) { onStageCapture(e); }, true);
    s->addEventListener(rt::MouseEvent::CLICK, this, "onStageClick", [this](rt::Event& e) { onStageClick(e); });
    s->addEventListener(rt::MouseEvent::MOUSE_UP, this, "onStageRelease", [this](rt::Event&) { onStageRelease(); });
}

void GuideTalkWin::stopListening() {
    if (auto s = listenStage_.lock()) {
        s->removeEventListener(rt::MouseEvent::CLICK, this, "onStageCapture", true);
        s->removeEventListener(rt::MouseEvent::CLICK, this, "onStageClick");
        s->removeEventListener(rt::MouseEvent::MOUSE_UP, this, "onStageRelease");
    }
    listenStage_.reset();
    // A tap still waiting for the next frame is dropped, so it cannot end a step after the overlay
    // has gone.
    tapPending_ = false;
    rt::Tweener::killDelayedCallsTo(rt::CallbackKey{this, "stoppedTap"});
}

// Puts away everything on show but keeps the guide, its step list and the current step. clearGuide
// still needs that step to set the input state.
void GuideTalkWin::onRemoved() {
    removeFromParent(player);
    rt::Tweener::killDelayedCallsTo(rt::CallbackKey{this, "startListening"});
    stopListening();
    if (auto* role = model::role::RoleDataCache::getInstance())
        role->removeEventListener(events::RoleDataEvent::BASE_INFO_UPDATE, this, "onRoleHeadUpdate");
    storyBackground->setBitmapData(nullptr);
    clearLeftNpc();
    clearRightNpc();
    _isTweening = false;
    hideBlackTalkBanner();
    clearGuide();
}

}  // namespace view::story
