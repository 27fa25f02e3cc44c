#pragma once
// The full-screen battle window: five hero slots per side, the battlefield between them, the row
// of function buttons (Fight, Auto, Quick battle, Retreat) and, for replays, Home. The player
// reorders the own lines by dragging slots and orders a round; the window sends the order, plays
// the round that comes back line by line and hands control back, until the battle ends and the
// end window opens on top. One instance lives for the whole run; everything battle-specific is
// reset when it leaves the stage, and every delayed step does nothing once it has.
//
// CardBattleWin.cpp builds the screen and holds its controls; CardBattleWinPlayback.cpp sets a
// battle up and plays its rounds back.
#include <cstdint>
#include <memory>
#include <vector>

#include "interfaces/IGuideWindow.h"
#include "model/cardBattle/BattleVo.h"
#include "platform/Geometry.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "protocol/cardBattle/BattleEndMessage.h"
#include "protocol/cardBattle/RoundMessage.h"

namespace com::mirastel::components::button {
class PushButton;
}
namespace rt {
class Stage;
class MouseEvent;
}  // namespace rt

namespace view::cardBattle {

class ArmsOrDetail;
class BattleCard;
class BattleEndWin;
class Counter;
class HeroSlot;
class SceneEffectLayer;

class CardBattleWin : public rt::Sprite, public interfaces::IGuideWindow {
public:
    using BattlePtr = std::shared_ptr<model::cardBattle::BattleVo>;
    using HeroPtr = std::shared_ptr<model::hero::HeroVo>;
    using RoundPtr = std::shared_ptr<protocol::cardBattle::RoundMessage>;
    using ResultPtr = std::shared_ptr<const protocol::cardBattle::BattleEndMessage>;
    using CardPtr = std::shared_ptr<BattleCard>;
    using SlotPtr = std::shared_ptr<HeroSlot>;
    using Button = com::mirastel::components::button::PushButton;

    // Read by the cards and weapons.
    static constexpr int BATTLE_SCENE_LEFT = 293;
    static constexpr int BATTLE_SCENE_RIGHT = 800;
    static constexpr int BATTLE_SCENE_WIDTH = 300;

    static constexpr const char* SKIN = "CardBattleSkin";
    static constexpr int LAYOUT_SHIFT = 88;
    static constexpr int SLOT_COUNT = 5;
    static constexpr double SLOT_X = 175.5;
    static constexpr double SLOT_Y = 61;
    static constexpr double SLOT_SPACE = 107;
    static constexpr double SLOT_WIDTH = 106;
    static constexpr double SLOT_HEIGHT = 97;
    static constexpr double ENEMY_SLOT_BUILT_X = 900.95;
    static constexpr double ENEMY_SLOT_X = 900;
    static constexpr double BADGE_X = 300;
    static constexpr double BADGE_Y = 60;
    static constexpr double BADGE_SPACE = 125;
    static constexpr double MY_CARD_X = 320;
    static constexpr double ENEMY_CARD_X = 750;
    static constexpr double CARD_Y = 28;
    static constexpr double CARD_SPACE = 120;
    static constexpr double TERRAIN_X = 292;
    static constexpr double TERRAIN_Y = 27;
    static constexpr double ROW_Y = 480;
    static constexpr double ROW_CENTRE_OFFSET = 25;
    static constexpr double TRUSTEE_NUMBER_X = 60;
    static constexpr double TRUSTEE_NUMBER_Y = 10;
    static constexpr double DRAG_SCALE = 1.2;
    static constexpr double DRAG_ALPHA = 0.7;
    static constexpr double MASK_ALPHA = 0.8;
    static constexpr double BUTTON_TIME = 0.3;
    static constexpr double SLOT_TWEEN_TIME = 0.3;
    static constexpr uint32_t TRUSTEE_COOLDOWN = 500;
    static constexpr int32_t MAX_TRUSTEE_TIMES = 10;
    static constexpr int32_t DECISION_TIME = 10;
    static constexpr int32_t ROUND_START_DELAY = 2000;
    static constexpr int32_t END_STEP_DELAY = 1000;
    static constexpr int32_t NEXT_STEP_DELAY = 1000;
    static constexpr int32_t AUTO_LABEL_SIZE = 27;
    static constexpr uint32_t AUTO_LABEL_COLOR = 0xFF0000;
    static constexpr int32_t TUTORIAL_HERO = 2;
    static constexpr const char* VIP_TRUSTEE_TIP = "VIP 开启速战功能";

    CardBattleWin();
    ~CardBattleWin() override;

    // Shows a battle; the window is on the stage and reset.
    void playBattle(BattlePtr battle, bool isReplay = false, bool isLocalSimulate = false);
    // Scripted heroes into slots: entry k puts heroes[k] at positions[k] on the own side when
    // isMine[k], else on the enemy side. A side that has five heroes ignores further ones.
    void changeHeros(const std::vector<HeroPtr>& heroes, const std::vector<int32_t>& positions,
                     const std::vector<bool>& isMine);
    // The terrain of a copy without a battle (nothing without its row).
    void setCopyTerrain(int32_t copyID);
    // Which of the four buttons are in the row; the row is centred on them.
    void setFuncButtons(bool fight, bool autoFight, bool trustee, bool retreat);
    // Hands control to the player (true) or takes it away.
    void setOperationEnable(bool enable);
    void showSkillMask();
    void hideSkillMask();
    const std::shared_ptr<rt::Sprite>& skillMask() const { return skillMask_; }
    // Created on first use.
    const std::shared_ptr<BattleEndWin>& battleEndWin();
    // Plays one round back.
    void playRound(const RoundPtr& round);
    // The line the shown battle ran on was replaced and the server settled the battle: a battle
    // still being played ends, back on the main game layer with the tip "battle is over"; a battle
    // whose end already came goes on to its end window. Replays and local battles stay. An end
    // window whose drop claim went out on the old line leaves for the main game layer.
    void endLostBattle();

    rt::DisplayObjectPtr getControlsByID(int32_t id) override;
    void scrollToControls(const rt::DisplayObjectPtr&) override {}
    void setScrollEnabled(bool) override {}

    // State, for the callers and tests.
    const BattlePtr& battle() const { return playingBattle; }
    const BattlePtr& playingBattleVo() const { return playingBattle; }
    bool isReplay() const { return isReplay_; }
    bool isLocalSimulate() const { return isLocalSimulate_; }
    bool isPlayingFight() const { return isPlayingFight_; }
    bool isAutoFighting() const { return isAutoFighting_; }
    bool nextLevelReady() const { return nextLevelReady_; }
    // An order (cards, retreat, quick battle, next level) went out and nothing has answered it yet.
    bool awaitingAnswer() const { return awaitingAnswer_; }
    const ResultPtr& battleEndResult() const { return battleEndResult_; }
    int32_t numAvailableSlot() const { return numAvailableSlot_; }
    int32_t sumHeroNumber() const { return sumHeroNumber_; }
    int32_t sumEnemyNumber() const { return sumEnemyNumber_; }
    int32_t copyTerrain() const { return terrain_; }
    bool isOperable() const;
    const std::vector<HeroPtr>& myHeros() const { return _myHeros; }
    const std::vector<HeroPtr>& enemyHeros() const { return _enemyHeros; }
    const std::vector<CardPtr>& myPlayedCards() const { return myPlayedCards_; }
    const std::vector<CardPtr>& enemyPlayedCards() const { return enemyPlayedCards_; }
    const std::vector<SlotPtr>& myHeroSlots() const { return myHeroSlots_; }
    const std::vector<SlotPtr>& enemyHeroSlots() const { return enemyHeroSlots_; }
    const std::vector<std::shared_ptr<ArmsOrDetail>>& linesArmsOrDetail() const { return linesArmsOrDetail_; }
    static rt::Rect slotsRect(int i) { return {SLOT_X, SLOT_Y + SLOT_SPACE * i, SLOT_WIDTH, SLOT_HEIGHT}; }

    const std::shared_ptr<rt::MovieClip>& skin() const { return skin_; }
    const std::shared_ptr<rt::TextField>& txtHeroNumber() const { return txtHeroNumber_; }
    const std::shared_ptr<rt::TextField>& txtEnemyNumber() const { return txtEnemyNumber_; }
    const std::shared_ptr<rt::Bitmap>& terrainPicture() const { return terrainPicture_; }
    const std::shared_ptr<rt::Sprite>& bottomEffectContainer() const { return bottomEffectContainer_; }
    const std::shared_ptr<rt::Sprite>& effectContainer() const { return effectContainer_; }
    const std::shared_ptr<rt::Sprite>& cardContainer() const { return cardContainer_; }
    const std::shared_ptr<rt::Sprite>& mySlotContainer() const { return mySlotContainer_; }
    const std::shared_ptr<rt::Sprite>& badgeContainer() const { return badgeContainer_; }
    const std::shared_ptr<rt::Sprite>& buttonRow() const { return buttonRow_; }
    const std::shared_ptr<SceneEffectLayer>& sceneEffectLayer() const { return sceneEffectLayer_; }
    const std::shared_ptr<Counter>& counter() const { return counter_; }
    const std::shared_ptr<rt::Bitmap>& autoLabel() const { return autoLabel_; }
    const std::shared_ptr<rt::Bitmap>& trusteeNumber() const { return trusteeNumber_; }
    const std::shared_ptr<Button>& pbFight() const { return pbFight_; }
    const std::shared_ptr<Button>& pbAuto() const { return pbAuto_; }
    const std::shared_ptr<Button>& pbTrustee() const { return pbTrustee_; }
    const std::shared_ptr<Button>& pbRetreat() const { return pbRetreat_; }
    const std::shared_ptr<Button>& pbReplayHome() const { return pbReplayHome_; }

    // On the 960 layout the window sits LAYOUT_SHIFT to the left.
    static bool is960Layout();

private:
    // CardBattleWin.cpp: the screen.
    void build();
    void onAddedToStage();
    void onRemovedFromStage();
    void subscribe();
    void unsubscribe();
    void removeTimers();
    void setRowInput(bool on);
    void setSlotsInput(bool on);
    void startCountDown();
    void removeCountDown();
    void order();
    void onFight();
    void onAuto();
    void onTrustee();
    void onRetreat();
    void onReplayHome();
    void startAuto();
    void stopAuto();
    void onStageClick();
    void refreshTrusteeNumber();
    void placeTrusteeNumber(double scale, double x);
    void onSlotPress(rt::MouseEvent& e);
    void onDragMove(rt::MouseEvent& e);
    void onDragEnd();
    void stopDragListening();
    void addOnTop(const rt::DisplayObjectPtr& obj);
    bool live() const;
    // A sent order; a result notice before its answer is its refusal.
    void sent(bool wentOut);
    void onRefusal(bool unknownBattle);
    void leaveBattle(bool withTip);

    // CardBattleWinPlayback.cpp: set-up and playback.
    void setTerrain(int32_t terrain);
    CardPtr createCard(const HeroPtr& hero, bool mine);
    void enemySetUp();
    void relayout();
    void writeCounters();
    void roundStart();
    void nextSkill();
    void fights();
    void completionCheck();
    void endStep();
    void nextReplayRound();
    void nextOrder();
    void enableLater();
    bool belongs(const protocol::cardBattle::BattleEndMessage& result) const;
    void showEndWin(ResultPtr result);
    void onDamageResult(const BattlePtr& battle);
    void onEnemyCardInit(const BattlePtr& battle);
    void onBattleEnd();
    void onCopyLevelEnd(const BattlePtr& battle);
    void onCopyLevelStart(const BattlePtr& battle);
    int32_t armyIndex() const;
    SlotPtr slotWithIndex(const std::vector<SlotPtr>& slots, int32_t index) const;
    CardPtr cardAt(const std::vector<CardPtr>& cards, int32_t index) const;
    void clearCards();
    void emptySlots();

    BattlePtr playingBattle;
    RoundPtr playingRound;
    bool isReplay_ = false;
    bool isLocalSimulate_ = false;
    bool isPlayingFight_ = false;
    bool isAutoFighting_ = false;
    bool nextLevelReady_ = false;
    bool awaitingAnswer_ = false;
    ResultPtr battleEndResult_;
    size_t currentSkill = 0;
    int32_t numAvailableSlot_ = 0;
    int32_t sumHeroNumber_ = 0;
    int32_t sumEnemyNumber_ = 0;
    int32_t terrain_ = 0;
    std::vector<HeroPtr> _myHeros, _enemyHeros;
    std::vector<CardPtr> myPlayedCards_, enemyPlayedCards_;
    std::vector<SlotPtr> myHeroSlots_, enemyHeroSlots_;
    std::vector<std::shared_ptr<ArmsOrDetail>> linesArmsOrDetail_;
    SlotPtr draggingSlot;
    rt::Point dragOffset_;
    bool subscribed_ = false;
    std::weak_ptr<rt::Stage> autoStage_;
    std::weak_ptr<rt::Stage> dragStage_;

    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<rt::TextField> txtHeroNumber_, txtEnemyNumber_;
    std::shared_ptr<rt::Bitmap> terrainPicture_;
    std::shared_ptr<rt::Sprite> bottomEffectContainer_, mySlotContainer_, badgeContainer_, cardContainer_,
        effectContainer_, buttonRow_, skillMask_;
    std::shared_ptr<SceneEffectLayer> sceneEffectLayer_;
    std::shared_ptr<Counter> counter_;
    std::shared_ptr<rt::Bitmap> autoLabel_, trusteeNumber_;
    std::shared_ptr<Button> pbFight_, pbAuto_, pbTrustee_, pbRetreat_, pbReplayHome_;
    std::shared_ptr<BattleEndWin> battleEndWin_;
};

}  // namespace view::cardBattle
