// GuideTalkWin's talk pieces: speakers sliding in and out with their name plates, the speech
// bubbles, the banner, the picture of steps 26 and 27, the pointer, the glow, the curved arrow
// and the player's portrait.
#include <iterator>
#include <limits>
#include <utility>

#include "effect/EffectPlayer.h"
#include "effect/GuideArrowEffect.h"
#include "managers/StageManager.h"
#include "model/config/guide/GuideStepVo.h"
#include "model/config/guide/GuideVo.h"
#include "model/global/GameConst.h"
#include "model/login/LoginDataCache.h"
#include "platform/tween/Tweener.h"
#include "utils/GameResource.h"
#include "view/story/BlackTalkBanner.h"
#include "view/story/GuideTalkWin.h"
#include "view/story/SpeakBubble.h"

namespace view::story {

using model::global::GameConst;

namespace {

// Does nothing for a null piece or one that has no parent, so callers can use it without first
// asking whether the piece is on display.
void removeFromParent(const rt::DisplayObjectPtr& obj) {
    if (obj && obj->parent()) obj->parent()->removeChild(obj.get());
}

// A bitmap without a picture counts as 0 wide, so positions can still be worked out after a
// picture has been cleared.
double pictureWidth(const rt::Bitmap& b) { return b.bitmapData() ? b.bitmapData()->width() : 0; }
double pictureHeight(const rt::Bitmap& b) { return b.bitmapData() ? b.bitmapData()->height() : 0; }

// Where a bubble speaks: the same place for both sides, 88 px further left on the 960 layout.
rt::Point bubblePlace() {
    return {GameConst::isIphone5Series() ? 0.0 : -static_cast<double>(managers::StageManager::LAYOUT_SHIFT),
            static_cast<double>(GuideTalkWin::BUBBLE_Y)};
}

}  // namespace

// Stores the id first because the hide and clear methods later choose their piece by it. The
// player's head takes its name from the login data and ignores the name argument. Id 0 still sets
// picture and name but starts no slide, and then next is not called.
void GuideTalkWin::changeNpc(bool isLeftSide, int npcId, const std::string& name, const rt::Callback& next,
                             const rt::Args& args) {
    (isLeftSide ? _currentLeftNpc : _currentRightNpc) = npcId;
    auto& nameText = isLeftSide ? npcNameLeft : npcNameRight;
    const int h = GameConst::SCREEN_HEIGHT;
    if (npcId == PLAYER_HEAD) {
        // The portrait is taken off before the background's index is read; otherwise a portrait
        // lying below the background would shift that index by one. It then goes directly above
        // the background, beneath the other pieces.
        removeFromParent(player);
        const int above = backgroundContainer->parent() == this ? getChildIndex(backgroundContainer.get()) + 1 : 0;
        addChildAt(player, above);
        player->setY(h - player->height() - PLAYER_Y_GAP);
        // Both sides share this one portrait; the opposite sign of the scale mirrors it for the
        // left.
        player->setScaleX(isLeftSide ? -PLAYER_SCALE : PLAYER_SCALE);
        nameText->setText(model::login::LoginDataCache::getInstance()->roleName());
        moveNpcIn(player, isLeftSide, next, args);
        return;
    }
    auto& npc = isLeftSide ? npcLeft : npcRight;
    npc->setBitmapData(::utils::GameResource::getResourceByID(::utils::GameResource::NPC_IMG_CLASS, npcId));
    // Must follow setBitmapData, since the height read here is that of the new picture.
    npc->setY(h - pictureHeight(*npc));
    nameText->setText(name);
    if (npcId != 0) moveNpcIn(npc, isLeftSide, next, args);
}

// Slides the piece in from the side while its name plate rises from below, both over SLIDE_TIME.
// The end is reported by the plate's tween alone, so next runs once per slide and not once per
// tween. A null piece returns early without calling next.
void GuideTalkWin::moveNpcIn(const rt::DisplayObjectPtr& piece, bool isLeftSide, const rt::Callback& next,
                             const rt::Args& args) {
    if (!piece) return;
    const double w = GameConst::SCREEN_WIDTH, h = GameConst::SCREEN_HEIGHT;
    double from = 0, to = 0;
    if (piece == player) {
        from = isLeftSide ? 0 : w;
        to = isLeftSide ? PLAYER_POSITION : w - PLAYER_POSITION;
    } else {
        // The cast is unchecked, so a piece other than the player must be a Bitmap. With w = 960
        // and a picture 300 wide, the left one goes from -300 to 0 and the right one from 1260 to
        // 960.
        const double pw = pictureWidth(*static_cast<rt::Bitmap*>(piece.get()));
        from = isLeftSide ? -pw : w + pw;
        to = isLeftSide ? 0 : w;
    }
    _isTweening = true;
    piece->setX(from);
    rt::Tweener::to(piece, SLIDE_TIME, rt::TweenOptions().set("x", to));
    auto& plate = isLeftSide ? nameBgLeft : nameBgRight;
    // At y = h the plate's top lies on the screen's lower edge, so it starts out of sight and
    // rises by its own height.
    plate->setY(h);
    placeNameText(isLeftSide, NAME_MOVING_SIZE);
    // The tween moves only the plate; the name text is placed again on each update to stay with
    // it. The callbacks hold copies of next and args, so the caller's references need not outlive
    // this call.
    rt::Tweener::to(plate, SLIDE_TIME,
                    rt::TweenOptions()
                        .set("y", h - pictureHeight(*plate))
                        .onUpdate(rt::Callback::anonymous([this, isLeftSide] { placeNameText(isLeftSide, NAME_MOVING_SIZE); }))
                        .onComplete(rt::Callback::anonymous([this, next, args] { onNpcMoveEnd(next, args); })));
}

// The reverse of moveNpcIn. Piece and plate are first set to their resting places, so a slide out
// starts there wherever they were before. The piece keeps its parent and picture afterwards;
// clearLeftNpc and clearRightNpc are what drop them.
void GuideTalkWin::moveNpcOut(const rt::DisplayObjectPtr& piece, bool isLeftSide, const rt::Callback& next,
                              const rt::Args& args) {
    if (!piece) return;
    const double w = GameConst::SCREEN_WIDTH, h = GameConst::SCREEN_HEIGHT;
    double from = 0, to = 0;
    if (piece == player) {
        from = isLeftSide ? PLAYER_POSITION : w - PLAYER_POSITION;
        to = isLeftSide ? 0 : w;
    } else {
        const double pw = pictureWidth(*static_cast<rt::Bitmap*>(piece.get()));
        from = isLeftSide ? 0 : w;
        to = isLeftSide ? -pw : w + pw;
    }
    _isTweening = true;
    piece->setX(from);
    rt::Tweener::to(piece, SLIDE_TIME, rt::TweenOptions().set("x", to));
    auto& plate = isLeftSide ? nameBgLeft : nameBgRight;
    plate->setY(h - pictureHeight(*plate));
    placeNameText(isLeftSide, NAME_MOVING_SIZE);
    rt::Tweener::to(plate, SLIDE_TIME,
                    rt::TweenOptions()
                        .set("y", h)
                        .onUpdate(rt::Callback::anonymous([this, isLeftSide] { placeNameText(isLeftSide, NAME_MOVING_SIZE); }))
                        .onComplete(rt::Callback::anonymous([this, next, args] { onNpcMoveEnd(next, args); })));
}

// Centres the text vertically on the plate from the plate's current y, so the plate has to be
// moved first. A plate 60 high with text size 24 puts the text (60 - 24) >> 1 = 18 px below the
// plate's top.
void GuideTalkWin::placeNameText(bool isLeftSide, int textSize) {
    const auto& plate = isLeftSide ? nameBgLeft : nameBgRight;
    const int plateH = static_cast<int>(pictureHeight(*plate));
    (isLeftSide ? npcNameLeft : npcNameRight)->setY(plate->y() + ((plateH - textSize) >> 1));
}

void GuideTalkWin::onNpcMoveEnd(const rt::Callback& next, const rt::Args& args) {
    // The flag is lowered before next runs, because next may start another slide that raises it
    // again; the other order would wipe that out.
    _isTweening = false;
    if (next) next(args);
}

// The player's head is tested first because it has its own display piece, not npcLeft. With no one
// on this side nothing slides and next is not called. The stored id is left as it is.
void GuideTalkWin::hideLeftNpc(const rt::Callback& next, const rt::Args& args) {
    if (_currentLeftNpc == PLAYER_HEAD) moveNpcOut(player, true, next, args);
    else if (_currentLeftNpc > 0) moveNpcOut(npcLeft, true, next, args);
}

void GuideTalkWin::hideRightNpc(const rt::Callback& next, const rt::Args& args) {
    if (_currentRightNpc == PLAYER_HEAD) moveNpcOut(player, false, next, args);
    else if (_currentRightNpc > 0) moveNpcOut(npcRight, false, next, args);
}

// The ids are zeroed only after both hide calls, which pick their pieces by them. The bubbles
// vanish at once while the speakers are still sliding out.
void GuideTalkWin::hideAllNpcTalk() {
    hideLeftNpc();
    hideRightNpc();
    _currentLeftNpc = 0;
    _currentRightNpc = 0;
    hideBubbles();
}

// Empties the left side at once, without a slide. The tweens are killed first, or a running one
// would go on moving the plate after it has been put below the screen.
void GuideTalkWin::clearLeftNpc() {
    rt::Tweener::killTweensOf(npcLeft);
    rt::Tweener::killTweensOf(nameBgLeft);
    // The portrait serves both sides, so it is removed only if this side holds it; otherwise
    // clearing the left would take away a player speaking on the right.
    if (_currentLeftNpc == PLAYER_HEAD) {
        rt::Tweener::killTweensOf(player);
        removeFromParent(player);
    }
    _currentLeftNpc = 0;
    npcLeft->setBitmapData(nullptr);
    npcNameLeft->setText("");
    nameBgLeft->setY(GameConst::SCREEN_HEIGHT);
    placeNameText(true, NAME_SIZE);
}

void GuideTalkWin::clearRightNpc() {
    rt::Tweener::killTweensOf(npcRight);
    rt::Tweener::killTweensOf(nameBgRight);
    // As on the left: the shared portrait is touched only when the right side holds it.
    if (_currentRightNpc == PLAYER_HEAD) {
        rt::Tweener::killTweensOf(player);
        removeFromParent(player);
    }
    _currentRightNpc = 0;
    npcRight->setBitmapData(nullptr);
    npcNameRight->setText("");
    nameBgRight->setY(GameConst::SCREEN_HEIGHT);
    placeNameText(false, NAME_SIZE);
}

// Goes by the order of steps_ and returns null when no step speaks on that side.
GuideTalkWin::GuideStepPtr GuideTalkWin::getFirstStep(bool isLeftSide) const {
    for (const auto& s : steps_)
        if (s->isLeftSide == isLeftSide) return s;
    return nullptr;
}

// Puts the bubble back at its usual place on every call, so a move by keepTalkClearOf has to come
// after this one.
void GuideTalkWin::showSpeakBubble(const std::shared_ptr<SpeakBubble>& bubble, const std::string& text) {
    if (!bubble) return;
    bubble->setContent(text);
    // "Tap anywhere" is true only of a step that a tap anywhere completes; on a step that waits for
    // its target (or a slider, or a signal) the line would send the player tapping in vain.
    const auto& step = currentStep();
    bubble->txContinue->setVisible(step && (step->completeEvent == 4 || (step->completeEvent == 1 && step->window == 0)));
    removeFromParent(bubble);
    // Read after the bubble has been removed, so that its old place cannot shift the background's
    // index.
    const int above = backgroundContainer->parent() == this ? getChildIndex(backgroundContainer.get()) + 1 : 0;
    addChildAt(bubble, above);
    const rt::Point at = bubblePlace();
    bubble->setX(at.x);
    bubble->setY(at.y);
}

// Tries six places for the bubble on display and takes the one that hides least of the targets.
// Without a shown bubble, or with nothing visible in it, nothing moves. If both bubbles are shown,
// the right one is handled.
void GuideTalkWin::keepTalkClearOf(const std::vector<rt::Rect>& targets) {
    std::shared_ptr<SpeakBubble> bubble;
    for (const auto& b : {leftSpeakBubble, rightSpeakBubble})
        if (b && b->parent() == this) bubble = b;
    if (!bubble) return;
    const rt::Rect area = bubble->talkArea();
    if (area.isEmpty()) return;
    // Pieces drawn above the bubble would hide its words at a place it is moved to (a plate waiting
    // below the screen hides nothing).
    const rt::Rect screen{0, 0, static_cast<double>(GameConst::SCREEN_WIDTH), static_cast<double>(GameConst::SCREEN_HEIGHT)};
    std::vector<rt::Rect> above;
    const std::vector<rt::DisplayObjectPtr> pieces{npcLeftHolder, npcRightHolder, player, nameBgLeftHolder, nameBgRightHolder, pbSkip};
    for (const auto& piece : pieces)
        if (piece && piece->parent() == this && piece->visible())
            above.push_back(piece->getBounds(this).intersection(screen));
    // Sums the shared area rectangle by rectangle, so a spot lying under two of them counts twice.
    auto overlap = [](const rt::Rect& at, const std::vector<rt::Rect>& rects) {
        double sum = 0;
        for (const auto& r : rects) {
            const rt::Rect both = at.intersection(r);
            sum += both.width * both.height;
        }
        return sum;
    };
    // What a place covers: first of the targets, then of the pieces above the bubble.
    auto cost = [&](const rt::Point& p) {
        const rt::Rect at{p.x + area.x, p.y + area.y, area.width, area.height};
        // Pairs compare by their first value and use the second only on a tie: (0, 5000) beats
        // (10, 0), so covering any part of a target is worse than lying under any number of other
        // pieces.
        return std::pair{overlap(at, targets), overlap(at, above)};
    };
    const auto [x0, y0] = bubblePlace();
    // The places are origins of the bubble, not edges of what it shows, hence the subtraction. If
    // the shown area starts at y = 30 in the bubble and the margin were 10, top is -20 and the
    // area begins at y = 10 on the screen.
    const double top = TALK_MARGIN - area.y;
    const double leftX = TALK_MARGIN - area.x;
    const double rightX = GameConst::SCREEN_WIDTH - TALK_MARGIN - area.right();
    const rt::Point places[] = {{x0, y0}, {x0, top}, {leftX, y0}, {rightX, y0}, {leftX, top}, {rightX, top}};
    rt::Point best = places[0];
    const auto home = cost(best);
    // Only a covered target makes the bubble leave its usual place; pieces drawn above it do not
    // by themselves.
    if (home.first > 0) {
        // The first of the other places that covers least; the usual place stays unless one
        // covers less of the targets.
        auto least = std::pair{std::numeric_limits<double>::infinity(), 0.0};
        for (size_t i = 1; i < std::size(places); ++i)
            if (const auto c = cost(places[i]); c < least) {
                least = c;
                best = places[i];
            }
        if (home.first <= least.first) best = places[0];
    }
    bubble->setX(best.x);
    bubble->setY(best.y);
}

void GuideTalkWin::hideBubbles() {
    removeFromParent(leftSpeakBubble);
    removeFromParent(rightSpeakBubble);
}

void GuideTalkWin::hideBlackTalkBanner() { removeFromParent(blackTalkBanner); }

// Without a current step the id counts as 0 and the picture is taken off. When it is already
// shown, it keeps its depth among the children.
void GuideTalkWin::showStepPicture() {
    const int id = _currentStep ? _currentStep->id : 0;
    if (id == 26 || id == 27) {
        xiangKe->setX(static_cast<int>(GameConst::SCREEN_WIDTH - pictureWidth(*xiangKe)) >> 1);
        xiangKe->setY(0);
        if (xiangKeHolder->parent() != this) addChild(xiangKeHolder);
    } else {
        removeFromParent(xiangKeHolder);
    }
}

// Kinds 1 to 4 turn the arrow by quarter turns and put it at the middle of the rectangle; kind 3
// gives 180 degrees. Kind 5 is the slider form, unrotated, at the rectangle's top left and with
// its width. Any other kind just leaves the arrow removed. Taking it off first and adding it last
// brings it to the top.
void GuideTalkWin::pointToTarget(int kind, const rt::Rect& rect) {
    removeFromParent(guideArrow);
    if (kind >= 1 && kind <= 4) {
        guideArrow->setIsSlider(false);
        guideArrow->setRotation((kind - 1) * 90);
        guideArrow->setX(rect.x + (static_cast<int>(rect.width) >> 1));
        guideArrow->setY(rect.y + (static_cast<int>(rect.height) >> 1));
    } else if (kind == 5) {
        guideArrow->setRotation(0);
        guideArrow->sliderWidth = rect.width;
        guideArrow->setIsSlider(true);
        guideArrow->setX(rect.x);
        guideArrow->setY(rect.y);
    } else {
        return;
    }
    addChild(guideArrow);
}

// Pulses the first target without end and copies its colour to the second on each update, which
// keeps the two in step with a single tween. The callback holds weak pointers, so it does not keep
// either target alive. Without a first target nothing starts.
void GuideTalkWin::glowGuideTarget() {
    if (!_guidingTarget) return;
    if (glowingTween) glowingTween->kill();
    std::weak_ptr<rt::DisplayObject> first = _guidingTarget, second = _guidingTarget2;
    glowingTween = rt::Tweener::to(_guidingTarget, GLOW_TIME,
                                   rt::TweenOptions()
                                       .brightness(GLOW_BRIGHTNESS)
                                       .ease(rt::ease::linear)
                                       .yoyo()
                                       .repeat(-1)
                                       .onUpdate(rt::Callback::anonymous([first, second] {
                                           auto a = first.lock();
                                           auto b = second.lock();
                                           if (a && b) b->setColorTransform(a->colorTransform());
                                       })));
}

void GuideTalkWin::showCurveArrow(const rt::Rect& rect) {
    if (specialGuideTween) specialGuideTween->kill();
    // A killed pulse may have stopped half bright, and the new tween starts from the current
    // colour, so the normal colour is restored first.
    specialGuide->setColorTransform(GameConst::NORMAL_COLOR);
    specialGuide->setX(rect.right());
    specialGuide->setY(rect.y + (static_cast<int>(rect.height) >> 1));
    // Removing and adding again lifts the arrow above the other children.
    removeFromParent(specialGuideHolder);
    addChild(specialGuideHolder);
    specialGuideTween = rt::Tweener::to(specialGuide, CURVE_PULSE_TIME,
                                        rt::TweenOptions().brightness(GLOW_BRIGHTNESS).yoyo().repeat(-1));
}

void GuideTalkWin::onPlayerInit() {
    // Only a first height for the portrait: changeNpc sets it again with PLAYER_Y_GAP whenever the
    // player speaks.
    player->setY(GameConst::SCREEN_HEIGHT - player->height() - PLAYER_INIT_GAP);
    onRoleHeadUpdate();
}

// The head id is used directly as the frame number, so the frames of playerImg must follow the
// ids.
void GuideTalkWin::onRoleHeadUpdate() { playerImg->setCurrentFrame(model::login::LoginDataCache::getInstance()->headID); }

}  // namespace view::story
