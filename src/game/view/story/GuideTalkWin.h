#pragma once
// The tutorial overlay: one full-screen layer above every other while a guide runs. It walks the
// guide's steps: speakers slide in from the screen edges and talk in a bubble, a mask darkens the
// screen with holes over the step's targets (or the target is raised above the mask inside its
// window), a pointer and a glow mark the target, and the step waits for its completion event
// (a tap on a target, a slider released at its end, the COMPLETE signal on the overlay, a tap
// anywhere). After the last step it hides itself and calls onComplete with onCompleteParams.
//
// Only the mask layer and the Skip button take touches; every other piece lets them through.
// Taps and releases are heard on the stage itself, 100 ms after the overlay is put on it, so a
// tapped control's own handler has run before the step completes (also when that handler stops
// the tap from bubbling up).
//
// Bad data cannot freeze the screen: a step whose window id names no window, or whose target names
// no control of it, is shown as a step without a window (no holes; a tap step completes on any
// tap), and the fault is written to the debug log. Step ids without a row are passed over; a guide
// without steps starts nothing.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "enum/GuideWindowEnum.h"
#include "platform/Callback.h"
#include "platform/Geometry.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace effect {
class EffectPlayer;
class GuideArrowEffect;
}  // namespace effect
namespace model::config::guide {
class GuideStepVo;
class GuideVo;
}  // namespace model::config::guide
namespace view::utils {
class BitmapButton;
}

namespace view::story {

class BlackTalkBanner;
class SpeakBubble;

class GuideTalkWin : public rt::Sprite {
public:
    using GuideVoPtr = std::shared_ptr<model::config::guide::GuideVo>;
    using GuideStepPtr = std::shared_ptr<model::config::guide::GuideStepVo>;

    static constexpr int PLAYER_HEAD = 999;
    static constexpr int PLAYER_POSITION = 350;
    static constexpr double SLIDE_TIME = 0.5;
    static constexpr double LISTEN_DELAY = 0.1;
    static constexpr double POINTER_DELAY = 0.05;
    static constexpr double MUSIC_VOLUME = 0.8;
    static constexpr uint32_t MASK_COLOR = 0x000001;
    static constexpr int MASK_EXTRA_WIDTH = 200;
    static constexpr double GLOW_TIME = 0.5, GLOW_BRIGHTNESS = 1.5;
    static constexpr double CURVE_PULSE_TIME = 1;
    static constexpr int BUBBLE_Y = 380;
    // How far a bubble moved off a step's target keeps from the screen's edges.
    static constexpr int TALK_MARGIN = 20;
    static constexpr int BANNER_Y = 250;
    static constexpr int STEP_PICTURE_NPC = 6;
    static constexpr int PLAYER_Y_GAP = 80, PLAYER_INIT_GAP = 20;
    static constexpr double PLAYER_SCALE = 1.5;
    static constexpr int NAME_WIDTH = 500, NAME_HEIGHT = 64, NAME_SIZE = 35, NAME_MOVING_SIZE = 32;
    static constexpr int SKIP_MARGIN = 30;
    static constexpr const char* HEAD_FILE = "app:/effect/kingHead.eff";
    static constexpr const char* NAME_BG = "NameBackground";
    static constexpr const char* CURVE_ARROW_CLASS = "GuideCurveArrow";

    GuideTalkWin();
    ~GuideTalkWin() override;

    rt::Callback onComplete;
    std::optional<rt::Args> onCompleteParams;
    // Where a step's window id leads; tests put windows of their own here.
    std::function<rt::DisplayObjectPtr(int32_t)> findWindow = enums::GuideWindowEnum::getWindowByID;

    const GuideVoPtr& guideVo() const { return _guideVo; }
    // Stores the guide and starts it at its first step (normally while the overlay is off the stage).
    void setGuideVo(GuideVoPtr guide);
    bool canSkip() const { return _canSkip; }
    void setCanSkip(bool on);

    int stepIndex() const { return _stepIndex; }
    // Stays set after the guide ends.
    const GuideStepPtr& currentStep() const { return _currentStep; }
    int currentLeftNpc() const { return _currentLeftNpc; }
    int currentRightNpc() const { return _currentRightNpc; }
    bool isTweening() const { return _isTweening; }
    const rt::DisplayObjectPtr& guidingWindow() const { return _guidingWindow; }
    const rt::DisplayObjectPtr& guidingTarget() const { return _guidingTarget; }
    // The step's window or target cannot be had, so a tap anywhere completes a tap step.
    bool shownWithoutWindow() const { return windowless_; }
    const rt::DisplayObjectPtr& guidingTarget2() const { return _guidingTarget2; }
    int targetOldIndex() const { return _targetOldIndex; }

    // The pieces, bottom to top as created. Bitmaps sit in holders that take no touches.
    std::shared_ptr<rt::Sprite> backgroundContainer;
    std::shared_ptr<rt::Bitmap> storyBackground;
    std::shared_ptr<rt::Bitmap> npcLeft, npcRight;
    std::shared_ptr<rt::Bitmap> nameBgLeft, nameBgRight;
    std::shared_ptr<rt::TextField> npcNameLeft, npcNameRight;
    std::shared_ptr<view::utils::BitmapButton> pbSkip;
    std::shared_ptr<rt::Sprite> player;
    std::shared_ptr<effect::EffectPlayer> playerImg;
    std::shared_ptr<SpeakBubble> leftSpeakBubble, rightSpeakBubble;
    std::shared_ptr<BlackTalkBanner> blackTalkBanner;
    std::shared_ptr<rt::Bitmap> xiangKe;
    std::shared_ptr<effect::GuideArrowEffect> guideArrow;
    std::shared_ptr<rt::Bitmap> specialGuide;

    // What a piece's holder is (the object that goes in and out of the overlay); the piece itself
    // for a piece without one.
    rt::DisplayObjectPtr holderOf(const rt::DisplayObjectPtr& piece) const;

    // Talk operations.
    void changeNpc(bool isLeftSide, int npcId, const std::string& name, const rt::Callback& next = {},
                   const rt::Args& args = {});
    void moveNpcIn(const rt::DisplayObjectPtr& piece, bool isLeftSide, const rt::Callback& next = {},
                   const rt::Args& args = {});
    void moveNpcOut(const rt::DisplayObjectPtr& piece, bool isLeftSide, const rt::Callback& next = {},
                    const rt::Args& args = {});
    void hideLeftNpc(const rt::Callback& next = {}, const rt::Args& args = {});
    void hideRightNpc(const rt::Callback& next = {}, const rt::Args& args = {});
    void hideAllNpcTalk();
    void clearLeftNpc();
    void clearRightNpc();
    GuideStepPtr getFirstStep(bool isLeftSide) const;
    void showSpeakBubble(const std::shared_ptr<SpeakBubble>& bubble, const std::string& text);
    // The bubble on show stays at its place unless it would lie over one of `targets` (overlay
    // coordinates); then it moves to the top edge, else to the left or the right edge, the first
    // place that leaves every target clear (or, when none does, the one that covers least).
    void keepTalkClearOf(const std::vector<rt::Rect>& targets);
    void hideBubbles();
    void hideBlackTalkBanner();
    // kind = guideType & 7; `rect` in the overlay's coordinates.
    void pointToTarget(int kind, const rt::Rect& rect);
    void glowGuideTarget();
    void onPlayerInit();
    void onRoleHeadUpdate();

private:
    void startGuide();
    void showTalkContent();
    void guideControlInWindow();
    void testTargetOnStage();
    void continueGuideControlInWindow();
    void drawMask(const std::vector<rt::Rect>& holes = {});
    void nextStep();
    void clearGuide();
    void clearMarks();
    void stopWatching();
    // The mask layer back at the bottom of the overlay at x 0.
    void lowerMask();
    rt::Rect targetRect(const rt::DisplayObjectPtr& target) const;
    void setStageInput(bool on);
    void onAdded();
    void onRemoved();
    void startListening();
    void stopListening();
    // A tap is first heard on its way down (a control may stop it before it bubbles back up) and
    // handled when it comes back to the stage, or on the next frame when it never does.
    void onStageCapture(rt::Event& e);
    // The tap belongs to an answer window of the tip layer shown above the overlay.
    static bool isTapOnAnswerWindow(const rt::DisplayObject* hit);
    void onStageClick(rt::Event& e);
    void onTap(const rt::DisplayObject* target);
    void onStageRelease();
    void onSignal(rt::Event& e);
    void onSkip();
    void onWindowAdded(rt::Event& e);
    void onWindowRemoved(rt::Event& e);
    void onNpcMoveEnd(const rt::Callback& next, const rt::Args& args);
    void placeNameText(bool isLeftSide, int textSize);
    void showStepPicture();
    void showCurveArrow(const rt::Rect& rect);
    // The current step's continuation (showTalkContent) for speaker slides, tied to this guide.
    rt::Callback showStepLater();
    bool isTapOnTarget(const rt::DisplayObject* hit) const;

    GuideVoPtr _guideVo;
    std::vector<GuideStepPtr> steps_;  // the guide's steps that have rows
    int _stepIndex = 0;
    GuideStepPtr _currentStep;
    int _currentLeftNpc = 0, _currentRightNpc = 0;
    rt::DisplayObjectPtr _guidingWindow, _guidingTarget, _guidingTarget2;
    int _targetOldIndex = -1;
    bool _isTweening = false;
    bool _canSkip = false;
    bool skipPressed_ = false;
    // The step has no window guidance after all (its window or target does not exist).
    bool windowless_ = false;
    bool waitingForTarget_ = false;
    bool waitingForOverlay_ = false;
    // Bumped by every guide start and every step change: late continuations of an earlier step
    // do nothing.
    uint64_t generation_ = 0;
    std::weak_ptr<rt::DisplayObject> listenStage_;
    bool tapPending_ = false;
    bool answerTap_ = false;
    std::weak_ptr<rt::DisplayObject> tapTarget_;
    rt::TweenPtr glowingTween;
    rt::TweenPtr specialGuideTween;
    std::shared_ptr<rt::Sprite> npcLeftHolder, npcRightHolder, nameBgLeftHolder, nameBgRightHolder, xiangKeHolder,
        specialGuideHolder;
};

}  // namespace view::story
