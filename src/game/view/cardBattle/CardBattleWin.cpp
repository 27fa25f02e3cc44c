/*
 * Runs the battle window, from the arrangement of the hero slots to the order for a round and on
 * to the end window. The display tree is built once; entering the stage subscribes to the battle
 * cache and to server refusals, and leaving it undoes that and drops the battle. Fight, auto and
 * the countdown all end in order(), which closes the controls, reads the living heroes in slot
 * order and either computes the round locally or sends it. The answer comes back as a
 * CardBattleEvent or a refusal, and awaitingAnswer_ tells whether a refusal concerns this window.
 * Auto fighting and dragging listen on the stage and keep a weak pointer to it for the clean-up.
 */
#include "view/cardBattle/CardBattleWin.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "com/mirastel/components/button/PushButton.h"
#include "com/mirastel/utils/BitmapNumeric.h"
#include "controller/CardBattleController.h"
#include "controller/ResultController.h"
#include "controller/StatisticsController.h"
#include "enum/BattleTypeEnum.h"
#include "enum/GuideControlsEnum.h"
#include "enum/GuideStepEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "enum/LogEventEnum.h"
#include "events/CardBattleEvent.h"
#include "events/RoleDataEvent.h"
#include "managers/HeartbeatManager.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/cardBattle/CardBattleDataCache.h"
#include "model/global/GameConst.h"
#include "model/role/RoleDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/display/Stage.h"
#include "platform/skin/SkinLibrary.h"
#include "platform/tween/Tweener.h"
#include "view/cardBattle/ArmsOrDetail.h"
#include "view/cardBattle/BattleCard.h"
#include "view/cardBattle/BattleEndWin.h"
#include "view/cardBattle/Counter.h"
#include "view/cardBattle/HeroSlot.h"
#include "view/cardBattle/SceneEffectLayer.h"
#include "view/layers/TipLayer.h"
#include "view/utils/BitmapLabel.h"

namespace view::cardBattle {

using com::mirastel::components::button::PushButton;
using enums::BattleTypeEnum;
using events::CardBattleEvent;
using model::cardBattle::CardBattleDataCache;
using model::global::GameConst;

namespace {
// Listeners are removed by owner and name, so the adding and the removing call must share the same
// constant.
constexpr const char* kOwner = "CardBattleWin";
constexpr const char* kAutoClick = "CardBattleWin.onStageClick";
constexpr const char* kDragMove = "CardBattleWin.onDragMove";
constexpr const char* kDragEnd = "CardBattleWin.onDragEnd";
constexpr const char* kUnknownBattle = "CardBattleWin.unknownBattle";
constexpr const char* kRefused = "CardBattleWin.refused";
// The server's answer to an order for a battle it does not hold.
constexpr int PARAMETER_ERROR = 2;
// subscribe sends these types through one listener that branches on the type; a type added here
// needs a branch there too, or it is received and ignored.
const char* const kFollowed[] = {CardBattleEvent::DAMAGE_RESULT, CardBattleEvent::ENEMY_CARD_INIT,
                                 CardBattleEvent::BATTLE_END, CardBattleEvent::COPY_LEVEL_START,
                                 CardBattleEvent::COPY_LEVEL_END};
// Where each button goes while control is away.
constexpr double kHiddenY[] = {400, 300, 200, 100};
// Indexed like the row arrays in build and setOperationEnable: fight, auto, trustee, retreat. A
// change of order has to be made in all of them, and in kHiddenY.
constexpr double kButtonX[] = {0, 160, 320, 480};

int32_t guideStep() { return model::role::RoleDataCache::getInstance()->guideStep(); }
// Until this holds, setOperationEnable leaves the slots closed, auto fighting shows no label and a
// click on the stage does not stop it; getControlsByID opens single controls instead.
bool tutorialOver() { return guideStep() >= enums::GuideStepEnum::BACK_CITY; }

std::shared_ptr<PushButton> makeButton(const char* skin, const char* name) {
    auto b = com::mirastel::components::core::create<PushButton>(skin);
    b->setName(name);
    return b;
}
}  // namespace

// True outside the iPhone 5 series, where the skill mask, the auto label and the button row are
// moved by LAYOUT_SHIFT.
bool CardBattleWin::is960Layout() { return !GameConst::isIphone5Series(); }

CardBattleWin::CardBattleWin() {
    setName("CardBattleWin");
    build();
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "CardBattleWin.added", [this](rt::Event& e) {
        if (e.target() == this) onAddedToStage();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "CardBattleWin.removed", [this](rt::Event& e) {
        if (e.target() == this) onRemovedFromStage();
    });
}

// Releases what outside objects hold on this window. After a normal removal from the stage,
// unsubscribe, stopAuto and stopDragListening find nothing left to undo, so running them again
// does no harm.
CardBattleWin::~CardBattleWin() {
    unsubscribe();
    removeTimers();
    stopAuto();
    stopDragListening();
}

void CardBattleWin::build() {
    skin_ = rt::SkinLibrary::build(SKIN);
    addChild(skin_);
    txtHeroNumber_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txtHeroNumber");
    txtEnemyNumber_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txtEnemyNumber");
    terrainPicture_ = std::make_shared<rt::Bitmap>();
    terrainPicture_->setName("terrain");
    terrainPicture_->setX(TERRAIN_X);
    terrainPicture_->setY(TERRAIN_Y);
    // Puts the terrain just above the skin's first child, or at index 0 if the skin has no
    // children.
    skin_->addChildAt(terrainPicture_, std::min(1, skin_->numChildren()));

    // The layers start without input. For mySlotContainer_ that is also the state isOperable
    // reads, so the window begins as not operable.
    auto layer = [](const char* name, bool input) {
        auto s = std::make_shared<rt::Sprite>();
        s->setName(name);
        s->setMouseEnabled(input);
        s->setMouseChildren(input);
        return s;
    };
    bottomEffectContainer_ = layer("bottomEffectContainer", false);
    addChild(bottomEffectContainer_);
    mySlotContainer_ = layer("mySlotContainer", false);
    badgeContainer_ = layer("badgeContainer", false);
    // Depth follows the order of adding: the enemy slots go straight into the window here, and the
    // player's slots and then the badges are added above them after the loop.
    for (int i = 0; i < SLOT_COUNT; ++i) {
        auto mine = std::make_shared<HeroSlot>();
        mine->setName("mySlot" + std::to_string(i));
        mine->setX(SLOT_X);
        mine->setY(SLOT_Y + SLOT_SPACE * i);
        mine->setIsBlue(true);
        // -1 means no card, the same value order() sends for a position without a living hero.
        mine->index = -1;
        mySlotContainer_->addChild(mine);
        myHeroSlots_.push_back(mine);
        auto enemy = std::make_shared<HeroSlot>();
        enemy->setName("enemySlot" + std::to_string(i));
        enemy->setX(ENEMY_SLOT_BUILT_X);
        enemy->setY(SLOT_Y + SLOT_SPACE * i);
        enemy->setIsBlue(false);
        enemy->index = -1;
        enemy->setMouseEnabled(false);
        addChild(enemy);
        enemyHeroSlots_.push_back(enemy);
        auto badge = std::make_shared<ArmsOrDetail>();
        badge->setX(BADGE_X);
        badge->setY(BADGE_Y + BADGE_SPACE * i);
        badgeContainer_->addChild(badge);
        linesArmsOrDetail_.push_back(badge);
    }
    addChild(mySlotContainer_);
    addChild(badgeContainer_);

    // Built here but not added; showSkillMask puts it in at the right depth when it is needed.
    skillMask_ = layer("skillMask", false);
    skillMask_->graphics().beginFill(0x000000, MASK_ALPHA);
    skillMask_->graphics().drawRect(0, 0, GameConst::SCREEN_WIDTH, GameConst::SCREEN_HEIGHT);
    skillMask_->graphics().endFill();
    skillMask_->setX(is960Layout() ? LAYOUT_SHIFT : 0);

    cardContainer_ = layer("cardContainer", false);
    addChild(cardContainer_);
    effectContainer_ = layer("effectContainer", false);
    addChild(effectContainer_);

    buttonRow_ = layer("buttonRow", false);
    buttonRow_->setY(ROW_Y);
    pbFight_ = makeButton("FightButton", "pbFight");
    pbAuto_ = makeButton("AutoButton", "pbAuto");
    pbTrustee_ = makeButton("TrusteeButton", "pbTrustee");
    pbTrustee_->setCooldownTime(TRUSTEE_COOLDOWN);
    pbRetreat_ = makeButton("RetreatButton", "pbRetreat");
    const std::shared_ptr<PushButton> row[] = {pbFight_, pbAuto_, pbTrustee_, pbRetreat_};
    for (int i = 0; i < 4; ++i) {
        row[i]->setX(kButtonX[i]);
        buttonRow_->addChild(row[i]);
    }
    trusteeNumber_ = std::make_shared<rt::Bitmap>();
    trusteeNumber_->setName("trusteeNumber");
    trusteeNumber_->setMouseEnabled(false);
    placeTrusteeNumber(1, TRUSTEE_NUMBER_X);
    pbTrustee_->addChild(trusteeNumber_);
    addChild(buttonRow_);

    sceneEffectLayer_ = std::make_shared<SceneEffectLayer>();
    addChild(sceneEffectLayer_);

    // The replay button, the counter and the auto label are made here without being added to the
    // window; each is added when its moment comes.
    pbReplayHome_ = makeButton("TownButton", "pbReplayHome");
    pbReplayHome_->setX(static_cast<int>((GameConst::SCREEN_WIDTH - pbReplayHome_->width()) / 2));
    pbReplayHome_->setY(ROW_Y);

    counter_ = std::make_shared<Counter>();
    // When the time runs out, the arrangement as it stands is ordered, just as if fight had been
    // pressed.
    counter_->addEventListener(rt::Event::COMPLETE, this, "CardBattleWin.countDownEnd", [this](rt::Event&) { order(); });

    auto label = std::make_shared<view::utils::BitmapLabel>(AUTO_LABEL_SIZE, AUTO_LABEL_COLOR);
    label->setText(
        managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::AUTO_FIGHT_TIP).value_or(""));
    label->setName("autoLabel");
    label->setMouseEnabled(false);
    // The shift by one bit halves to a whole pixel, so the label is not drawn at a fraction: 301
    // left over gives 150.
    label->setX(((GameConst::SCREEN_WIDTH - static_cast<int>(label->width())) >> 1) +
                (is960Layout() ? LAYOUT_SHIFT : 0));
    label->setY(ROW_Y);
    autoLabel_ = label;

    mySlotContainer_->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, "CardBattleWin.onSlotPress",
                                       [this](rt::Event& e) { onSlotPress(static_cast<rt::MouseEvent&>(e)); });
    auto onClick = [this](const std::shared_ptr<PushButton>& b, const char* name, void (CardBattleWin::*fn)()) {
        b->addEventListener(rt::MouseEvent::CLICK, this, name, [this, fn](rt::Event&) { (this->*fn)(); });
    };
    onClick(pbFight_, "CardBattleWin.onFight", &CardBattleWin::onFight);
    onClick(pbAuto_, "CardBattleWin.onAuto", &CardBattleWin::onAuto);
    onClick(pbTrustee_, "CardBattleWin.onTrustee", &CardBattleWin::onTrustee);
    onClick(pbRetreat_, "CardBattleWin.onRetreat", &CardBattleWin::onRetreat);
    onClick(pbReplayHome_, "CardBattleWin.onReplayHome", &CardBattleWin::onReplayHome);
    // The number is a separate bitmap on the button, so its pressed look is set by hand: scaled to
    // 0.9 and moved 2 to the left until the pointer rolls out.
    pbTrustee_->addEventListener(rt::MouseEvent::MOUSE_DOWN, this, "CardBattleWin.trusteeDown",
                                 [this](rt::Event&) { placeTrusteeNumber(0.9, TRUSTEE_NUMBER_X - 2); });
    pbTrustee_->addEventListener(rt::MouseEvent::ROLL_OUT, this, "CardBattleWin.trusteeOut",
                                 [this](rt::Event&) { placeTrusteeNumber(1, TRUSTEE_NUMBER_X); });
}

// ---- Stage

void CardBattleWin::onAddedToStage() {
    refreshTrusteeNumber();
    // The tutorial steps in getControlsByID switch the input of the first two slots one by one;
    // once it is over, both are opened again here.
    if (tutorialOver()) {
        myHeroSlots_[0]->setMouseEnabled(true);
        myHeroSlots_[1]->setMouseEnabled(true);
    }
    stopAuto();
    subscribe();
}

void CardBattleWin::onRemovedFromStage() {
    // A refusal that arrives after the window has left must not be taken for an answer to a later
    // battle's order.
    awaitingAnswer_ = false;
    unsubscribe();
    removeTimers();
    stopAuto();
    stopDragListening();
    removeCountDown();
    clearCards();
    effectContainer_->removeChildren();
    bottomEffectContainer_->removeChildren();
    battleEndResult_.reset();
    if (battleEndWin_ && battleEndWin_->parent() == this) removeChild(battleEndWin_.get());
    nextLevelReady_ = false;
    emptySlots();
    setTerrain(0);
    hideSkillMask();
    if (pbReplayHome_->parent() == this) removeChild(pbReplayHome_.get());
    // A replay plays through its battle's own state, so the record is wound back to round 0 with
    // its heroes reset. This has to happen before playingBattle is released below.
    if (isReplay_ && playingBattle) {
        playingBattle->currentRound = 0;
        playingBattle->resetHeroStatus();
    }
    isPlayingFight_ = false;
    playingRound.reset();
    _myHeros.clear();
    _enemyHeros.clear();
    playingBattle.reset();
}

void CardBattleWin::subscribe() {
    // Guards against adding the listeners twice; unsubscribe clears the flag again.
    if (subscribed_) return;
    subscribed_ = true;
    auto* cache = CardBattleDataCache::getInstance();
    for (const char* type : kFollowed) {
        cache->addEventListener(type, this, kOwner, [this](rt::Event& e) {
            const auto& battle = static_cast<CardBattleEvent&>(e).battle();
            const std::string& t = e.type();
            if (t == CardBattleEvent::DAMAGE_RESULT)
                onDamageResult(battle);
            else if (t == CardBattleEvent::ENEMY_CARD_INIT)
                onEnemyCardInit(battle);
            else if (t == CardBattleEvent::BATTLE_END)
                onBattleEnd();
            else if (t == CardBattleEvent::COPY_LEVEL_END)
                onCopyLevelEnd(battle);
            else if (t == CardBattleEvent::COPY_LEVEL_START)
                onCopyLevelStart(battle);
        });
    }
    model::role::RoleDataCache::getInstance()->addEventListener(events::RoleDataEvent::OTHER_INFO_UPDATE, this, kOwner,
                                                                [this](rt::Event&) { refreshTrusteeNumber(); });
    // The code's own listeners run before those of every code.
    controller::ResultController::addResultNotify(PARAMETER_ERROR,
                                                  rt::Callback::of(this, kUnknownBattle, [this] { onRefusal(true); }));
    controller::ResultController::addAnyResultNotify(rt::Callback::of(this, kRefused, [this] { onRefusal(false); }));
}

void CardBattleWin::unsubscribe() {
    if (!subscribed_) return;
    subscribed_ = false;
    // hasInstance is asked first because this also runs from the destructor, when the caches may
    // already be gone.
    if (CardBattleDataCache::hasInstance())
        for (const char* type : kFollowed) CardBattleDataCache::getInstance()->removeEventListener(type, this, kOwner);
    if (model::role::RoleDataCache::hasInstance())
        model::role::RoleDataCache::getInstance()->removeEventListener(events::RoleDataEvent::OTHER_INFO_UPDATE, this,
                                                                       kOwner);
    // The empty bodies are never meant to run; owner and name identify the callbacks added in
    // subscribe.
    controller::ResultController::removeResultNotify(PARAMETER_ERROR, rt::Callback::of(this, kUnknownBattle, [] {}));
    controller::ResultController::removeAnyResultNotify(rt::Callback::of(this, kRefused, [] {}));
}

bool CardBattleWin::live() const { return stage() != nullptr && playingBattle != nullptr; }

// A false leaves the flag as it was, so an earlier order that did go out still gets its answer.
void CardBattleWin::sent(bool wentOut) {
    // An order that cannot go out (the line is down) waits for the next game entry, which ends
    // the battle (endLostBattle).
    if (wentOut) awaitingAnswer_ = true;
}

void CardBattleWin::onRefusal(bool unknownBattle) {
    // Refusals of requests from elsewhere in the game arrive here too, so one counts just while an
    // order of this window is open. For code 2 both listeners fire: the first call, with
    // unknownBattle true, clears the flag, and the general one then stops at this test.
    if (!awaitingAnswer_ || !live() || isReplay_ || isLocalSimulate_) return;
    awaitingAnswer_ = false;
    // The refusal's own tip is up already.
    if (unknownBattle) {
        leaveBattle(false);
        return;
    }
    // The battle goes on after other refusals. Auto fighting is stopped first, because
    // setOperationEnable does not make the row visible while it is on.
    stopAuto();
    nextLevelReady_ = false;
    setOperationEnable(true);
}

void CardBattleWin::leaveBattle(bool withTip) {
    managers::StageManager::showUILayer();
    if (!withTip) return;
    if (auto tips = managers::StageManager::tipLayer())
        tips->addFloatTip(
            managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::BATTLE_IS_OVER).value_or(""));
}

// Settles a battle whose connection was lost. An end window already up stays unless its claim is
// pending; a result that has arrived leads to the end window, though not while a round is still
// playing; without a result the window is left with a tip that the battle is over.
void CardBattleWin::endLostBattle() {
    if (!stage()) return;
    if (battleEndWin_ && battleEndWin_->parent() == this) {
        // The answer to a claim sent on the old line is gone with it, and the server gave the
        // drops or never will: the entry's bag shows what came. A claim not sent yet can still be
        // made on the new line.
        if (battleEndWin_->claimPending()) leaveBattle(false);
        return;
    }
    // Replays and local simulations do not depend on the server, so a lost line does not end them.
    if (!live() || isReplay_ || isLocalSimulate_) return;
    awaitingAnswer_ = false;
    if (battleEndResult_ && belongs(*battleEndResult_)) {
        // The end came on the old line; no chained battle follows it any more.
        if (isPlayingFight_) return;
        if (auto tips = managers::StageManager::tipLayer()) tips->removeTipWin();
        showEndWin(battleEndResult_);
        return;
    }
    leaveBattle(true);
}

// Adding again raises an object that is already a child above its siblings, as when the counter
// starts anew each turn.
void CardBattleWin::addOnTop(const rt::DisplayObjectPtr& obj) {
    if (obj->parent() == this) removeChild(obj.get());
    addChild(obj);
}

// ---- Controls

bool CardBattleWin::isOperable() const { return mySlotContainer_->mouseChildren(); }

void CardBattleWin::setRowInput(bool on) {
    buttonRow_->setMouseEnabled(on);
    buttonRow_->setMouseChildren(on);
}

void CardBattleWin::setSlotsInput(bool on) {
    mySlotContainer_->setMouseEnabled(on);
    mySlotContainer_->setMouseChildren(on);
}

// Shows the wanted buttons and centres them as a group. The buttons keep their own x, so the
// bounds are measured after the adding and removing, and the row is moved to make up for a gap at
// the left. If the leftmost shown button starts at 160 and the last ends at 460, the width is 300
// and 160 is taken off the row's x. With no button wanted, left and width are 0.
void CardBattleWin::setFuncButtons(bool fight, bool autoFight, bool trustee, bool retreat) {
    const std::pair<std::shared_ptr<PushButton>, bool> wanted[] = {
        {pbFight_, fight}, {pbAuto_, autoFight}, {pbTrustee_, trustee}, {pbRetreat_, retreat}};
    for (const auto& [button, in] : wanted) {
        if (in && button->parent() != buttonRow_.get()) buttonRow_->addChild(button);
        if (!in && button->parent() == buttonRow_.get()) buttonRow_->removeChild(button.get());
    }
    bool any = false;
    double left = 0, right = 0;
    for (const auto& [button, in] : wanted) {
        if (!in) continue;
        rt::Rect b = button->getBounds(buttonRow_.get());
        if (!any) {
            left = b.x;
            right = b.x + b.width;
            any = true;
        } else {
            left = std::min(left, b.x);
            right = std::max(right, b.x + b.width);
        }
    }
    const int width = static_cast<int>(right - left);
    buttonRow_->setX(((GameConst::SCREEN_WIDTH - width) >> 1) - left + ROW_CENTRE_OFFSET +
                     (is960Layout() ? LAYOUT_SHIFT : 0));
}

// Opens or closes the player's controls with a slide of the buttons. Closing takes effect at once,
// while the row takes input again when its slide in has finished.
void CardBattleWin::setOperationEnable(bool enable) {
    const std::shared_ptr<PushButton> row[] = {pbFight_, pbAuto_, pbTrustee_, pbRetreat_};
    if (enable) {
        if (!isAutoFighting_) buttonRow_->setVisible(true);
        // A tutorial step may already have opened the slots for a swap; the row still comes back.
        if (!isOperable() || !buttonRow_->mouseChildren()) {
            for (int i = 0; i < 4; ++i) {
                auto options = rt::TweenOptions().set("y", 0).set("alpha", 1).ease(rt::ease::backOut);
                // The four slides take the same time, so one completion is enough to stand for all
                // of them.
                if (i == 0)
                    options.onComplete(rt::Callback::of(this, "CardBattleWin.rowIn", [this] { setRowInput(true); }));
                rt::Tweener::to(row[i], BUTTON_TIME, options);
            }
            if (tutorialOver()) setSlotsInput(true);
        }
        // These battles limit the time for a decision. The countdown starts anew on each enabling,
        // even if the controls were already open.
        if (playingBattle && (playingBattle->type == BattleTypeEnum::ARENA || playingBattle->type == BattleTypeEnum::WORLD_MAP))
            startCountDown();
        return;
    }
    // The slide out is skipped when the slots are closed already, but the row's input is still cut
    // below, so a second press cannot send another order.
    if (isOperable()) {
        for (int i = 0; i < 4; ++i) {
            auto options = rt::TweenOptions().set("y", kHiddenY[i]).set("alpha", 0).ease(rt::ease::backIn);
            if (i == 0)
                options.onComplete(
                    rt::Callback::of(this, "CardBattleWin.rowOut", [this] { buttonRow_->setVisible(true); }));
            rt::Tweener::to(row[i], BUTTON_TIME, options);
        }
        setSlotsInput(false);
    }
    setRowInput(false);
}

void CardBattleWin::startCountDown() {
    counter_->setTime(DECISION_TIME);
    addOnTop(counter_);
}

void CardBattleWin::removeCountDown() {
    if (counter_->parent() == this) removeChild(counter_.get());
}

// Gives the order for the next round. The position in the list is the slot and the value is the
// card's index: living heroes with index 4 in slot 0 and index 1 in slot 2 give 4, -1, 1 and -1
// for the rest. Fallen heroes count as empty.
void CardBattleWin::order() {
    if (!live()) return;
    // The counter is taken down before anything is sent, since its end would call this method
    // again.
    removeCountDown();
    setOperationEnable(false);
    std::vector<int32_t> mine(SLOT_COUNT, -1);
    for (int i = 0; i < SLOT_COUNT; ++i) {
        const auto& slot = myHeroSlots_[i];
        if (slot->hero() && slot->hero()->life() > 0) mine[i] = slot->index;
    }
    auto* controller = controller::CardBattleController::getInstance();
    // A local simulation needs the enemy's line as well and plays the computed round straight
    // away, so no answer is awaited.
    if (isLocalSimulate_) {
        std::vector<int32_t> enemy(SLOT_COUNT, -1);
        for (int i = 0; i < SLOT_COUNT; ++i) {
            const auto& slot = enemyHeroSlots_[i];
            if (slot->hero() && slot->hero()->life() > 0) enemy[i] = slot->index;
        }
        auto round = controller->calcNextRound(playingBattle, mine, enemy);
        playRound(round);
        return;
    }
    sent(controller->playTheCard(armyIndex(), &mine));
}

void CardBattleWin::onFight() { order(); }

void CardBattleWin::onAuto() {
    order();
    // Pressing auto while it already runs gives one more order but does not add the stage listener
    // again.
    if (!isAutoFighting_) startAuto();
}

void CardBattleWin::startAuto() {
    isAutoFighting_ = true;
    // The stage is remembered because stopAuto can run when the window is no longer on it, from
    // the destructor for one. The trailing true is repeated in stopAuto so that both calls mean
    // the same listener.
    if (auto* s = stage()) {
        auto shared = std::static_pointer_cast<rt::Stage>(s->shared_from_this());
        autoStage_ = shared;
        shared->addEventListener(rt::MouseEvent::CLICK, this, kAutoClick, [this](rt::Event&) { onStageClick(); }, true);
    }
    // Left out during the tutorial, when onStageClick ignores the clicks.
    if (tutorialOver()) addOnTop(autoLabel_);
}

void CardBattleWin::stopAuto() {
    isAutoFighting_ = false;
    if (auto s = autoStage_.lock()) s->removeEventListener(rt::MouseEvent::CLICK, this, kAutoClick, true);
    autoStage_.reset();
    if (autoLabel_ && autoLabel_->parent() == this) removeChild(autoLabel_.get());
}

void CardBattleWin::onStageClick() {
    if (!tutorialOver()) return;
    stopAuto();
}

void CardBattleWin::onTrustee() {
    auto* role = model::role::RoleDataCache::getInstance();
    auto tips = managers::StageManager::tipLayer();
    if (role->vipLevel() == 0) {
        if (tips) tips->addFloatTip(VIP_TRUSTEE_TIP);
        return;
    }
    if (!playingBattle) return;
    // Read before the confirmation opens and captured by value, so a late yes still names the army
    // the question was about.
    const int32_t army = armyIndex();
    // Battles with a copy ask for a confirmation once the allowance is used up; the others are
    // sent without a question. The order goes out from the callback, so closing the question
    // without a yes sends nothing.
    if (playingBattle->copy && role->hasTrusteeTimes() >= MAX_TRUSTEE_TIMES) {
        if (!tips) return;
        tips->showConfirmWin(
            managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::BUY_TRUST_CONFIRM).value_or(""),
            rt::Callback::of(this, "CardBattleWin.trusteeYes", [this, army] {
                controller::StatisticsController::getInstance()->logEvent(enums::LogEventEnum::QUICK_FINISH_COPYSCENE);
                sent(controller::CardBattleController::getInstance()->trustee(army));
            }));
        return;
    }
    sent(controller::CardBattleController::getInstance()->trustee(army));
}

// Shows the uses that are left: with a maximum of 3 and 1 used the digit is 2, and from 3 used on
// the picture is cleared instead of showing 0.
void CardBattleWin::refreshTrusteeNumber() {
    const int32_t times = model::role::RoleDataCache::getInstance()->hasTrusteeTimes();
    if (times < MAX_TRUSTEE_TIMES)
        trusteeNumber_->setBitmapData(com::mirastel::utils::BitmapNumeric::generate(std::to_string(MAX_TRUSTEE_TIMES - times)));
    else
        trusteeNumber_->setBitmapData(nullptr);
}

void CardBattleWin::placeTrusteeNumber(double scale, double x) {
    trusteeNumber_->setScaleX(scale);
    trusteeNumber_->setScaleY(scale);
    trusteeNumber_->setX(x);
    trusteeNumber_->setY(TRUSTEE_NUMBER_Y);
}

void CardBattleWin::onRetreat() {
    if (!playingBattle) return;
    setOperationEnable(false);
    // A simulation has no server to surrender to; its end is announced as an event on this window
    // for whoever started it.
    if (isLocalSimulate_) {
        CardBattleEvent e(CardBattleEvent::LOCAL_SIMULATE_END, playingBattle);
        dispatchEvent(e);
        return;
    }
    sent(controller::CardBattleController::getInstance()->surrender(armyIndex()));
}

void CardBattleWin::onReplayHome() { managers::StageManager::showUILayer(); }

// ---- Drag

void CardBattleWin::onSlotPress(rt::MouseEvent& e) {
    if (draggingSlot || !isOperable()) return;
    auto* target = dynamic_cast<HeroSlot*>(e.target());
    auto slot = target ? std::static_pointer_cast<HeroSlot>(target->shared_from_this()) : nullptr;
    if (!slot || !slot->mouseEnabled() || !slot->hero() || slot->hero()->life() <= 0) return;
    auto* s = stage();
    if (!s) return;
    draggingSlot = slot;
    // A tween still moving the slot would pull it away from the pointer.
    rt::Tweener::killTweensOf(slot.get());
    mySlotContainer_->setChildIndex(slot.get(), mySlotContainer_->numChildren() - 1);
    slot->setScaleX(DRAG_SCALE);
    slot->setScaleY(DRAG_SCALE);
    slot->setAlpha(DRAG_ALPHA);
    const rt::Point local = mySlotContainer_->globalToLocal({e.stageX, e.stageY});
    // Keeps the grabbed point under the pointer: a press at (130, 200) on a slot at (100, 180)
    // gives (30, 20), and moving to (150, 260) puts the slot at (120, 240).
    dragOffset_ = rt::Point{local.x - slot->x(), local.y - slot->y()};
    auto shared = std::static_pointer_cast<rt::Stage>(s->shared_from_this());
    dragStage_ = shared;
    // Listens on the stage rather than the slot, because the pointer can get off the slot when the
    // clamping in onDragMove holds it back.
    shared->addEventListener(rt::MouseEvent::MOUSE_MOVE, this, kDragMove,
                             [this](rt::Event& ev) { onDragMove(static_cast<rt::MouseEvent&>(ev)); });
    shared->addEventListener(rt::MouseEvent::MOUSE_UP, this, kDragEnd, [this](rt::Event&) { onDragEnd(); });
}

void CardBattleWin::onDragMove(rt::MouseEvent& e) {
    if (!draggingSlot) return;
    const rt::Point local = mySlotContainer_->globalToLocal({e.stageX, e.stageY});
    const double maxX = GameConst::SCREEN_WIDTH - SLOT_WIDTH, maxY = GameConst::SCREEN_HEIGHT - SLOT_HEIGHT;
    // Holds the slot between 0 and the screen size less its own size, so at normal scale it cannot
    // be dragged out of view.
    draggingSlot->setX(std::clamp(local.x - dragOffset_.x, 0.0, maxX));
    draggingSlot->setY(std::clamp(local.y - dragOffset_.y, 0.0, maxY));
}

void CardBattleWin::stopDragListening() {
    if (auto s = dragStage_.lock()) {
        s->removeEventListener(rt::MouseEvent::MOUSE_MOVE, this, kDragMove);
        s->removeEventListener(rt::MouseEvent::MOUSE_UP, this, kDragEnd);
    }
    dragStage_.reset();
}

void CardBattleWin::onDragEnd() {
    stopDragListening();
    // The member is cleared before anything else happens, so a listener of the event sent below
    // finds no drag in progress.
    auto slot = std::move(draggingSlot);
    draggingSlot.reset();
    if (!slot) return;
    slot->setScaleX(1);
    slot->setScaleY(1);
    slot->setAlpha(1);
    // The drop is judged by a point on the slot, its middle in width and 49 down, and not by the
    // pointer.
    const int px = static_cast<int>(slot->x() + SLOT_WIDTH / 2), py = static_cast<int>(slot->y() + 49);
    int target = -1;
    for (int i = 0; i < SLOT_COUNT; ++i) {
        const rt::Rect r = slotsRect(i);
        // The right and bottom edges are left out, so a point on a border shared by two slots
        // belongs to one of them.
        if (px >= r.x && px < r.x + r.width && py >= r.y && py < r.y + r.height) {
            target = i;
            break;
        }
    }
    // A position that is not available in this battle counts as a miss.
    if (target >= numAvailableSlot_) target = -1;
    const int own = static_cast<int>(std::find(myHeroSlots_.begin(), myHeroSlots_.end(), slot) - myHeroSlots_.begin());
    // find gives the end when the slot is no longer in the list; there is then no place to return
    // it to.
    if (own >= SLOT_COUNT) return;
    // A miss or a drop on its own place puts the slot back without an event.
    if (target < 0 || target == own) {
        slot->setX(slotsRect(own).x);
        slot->setY(slotsRect(own).y);
        return;
    }
    // The slot objects trade places in the list, heroes and card indices included. The position in
    // myHeroSlots_ is what order() sends, so this swap is what changes the line-up.
    std::swap(myHeroSlots_[own], myHeroSlots_[target]);
    myHeroSlots_[own]->setX(slotsRect(own).x);
    myHeroSlots_[own]->setY(slotsRect(own).y);
    // Stops a tween that would carry the displaced slot off again; the dragged one lost its tweens
    // at the press.
    rt::Tweener::killTweensOf(myHeroSlots_[own].get());
    myHeroSlots_[target]->setX(slotsRect(target).x);
    myHeroSlots_[target]->setY(slotsRect(target).y);
    CardBattleEvent e(CardBattleEvent::CARD_SLOT_CHANGE, playingBattle);
    dispatchEvent(e);
}

// ---- Mask, end window, tutorial

void CardBattleWin::showSkillMask() {
    // Removed before the index is read, because taking out a lower child shifts the ones above it.
    // The mask then lies right under the bottom effects, darkening the skin while slots, cards and
    // effects stay bright.
    if (skillMask_->parent()) skillMask_->parent()->removeChild(skillMask_.get());
    addChildAt(skillMask_, getChildIndex(bottomEffectContainer_.get()));
}

void CardBattleWin::hideSkillMask() {
    if (skillMask_->parent()) skillMask_->parent()->removeChild(skillMask_.get());
}

// Made at the first request and reused for later battles; a tutorial step asking for one of its
// buttons can be that first request.
const std::shared_ptr<BattleEndWin>& CardBattleWin::battleEndWin() {
    if (!battleEndWin_) battleEndWin_ = std::make_shared<BattleEndWin>();
    return battleEndWin_;
}

// Finds the control a tutorial step points at. For several ids it also changes the input, opening
// the wanted control and closing its neighbours so the player cannot stray; a call is therefore
// not a plain lookup. An unknown id gives null.
rt::DisplayObjectPtr CardBattleWin::getControlsByID(int32_t id) {
    using G = enums::GuideControlsEnum;
    switch (id) {
        case G::CARDBATTLEWIN_FIGHT_BUTTON:
            pbFight_->setMouseEnabled(true);
            setSlotsInput(false);
            return pbFight_;
        case G::CARDBATTLEWIN_FIRST_CARD:
            pbFight_->setMouseEnabled(false);
            // The first slot can be dragged while the second refuses a press. It can still be the
            // drop target, since onDragEnd goes by position and not by input.
            setSlotsInput(true);
            myHeroSlots_[0]->setMouseEnabled(true);
            myHeroSlots_[1]->setMouseEnabled(false);
            return myHeroSlots_[0];
        case G::CARDBATTLEWIN_RETREAT_BUTTON:
            return pbRetreat_;
        case G::CARDBATTLEWIN_TRUSTEE_BUTTON:
            return pbAuto_;
        case G::CARDBATTLEWIN_HOME_BUTTON:
            battleEndWin()->pbHome()->setMouseEnabled(true);
            battleEndWin()->pbReturn()->setMouseEnabled(false);
            return battleEndWin()->pbHome();
        case G::CARDBATTLEWIN_RETURN_BUTTON:
            battleEndWin()->pbReturn()->setMouseEnabled(true);
            battleEndWin()->pbHome()->setMouseEnabled(false);
            return battleEndWin()->pbReturn();
        default:
            return nullptr;
    }
}

}  // namespace view::cardBattle
