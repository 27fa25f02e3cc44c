// The battle side of the battle window: setting a battle up, keeping both sides' slots in
// line-up order, playing each round back and choosing what follows it.
#include <algorithm>
#include <string>

#include "controller/CardBattleController.h"
#include "enum/BattleTypeEnum.h"
#include "enum/EnvironmentEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "enum/UnitTypeEnum.h"
#include "events/CardBattleEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/HeartbeatManager.h"
#include "managers/LanguageManager.h"
#include "managers/StageManager.h"
#include "model/cardBattle/CardBattleDataCache.h"
#include "model/hero/HeroDataCache.h"
#include "platform/tween/Tweener.h"
#include "utils/GameResource.h"
#include "view/cardBattle/ArmsOrDetail.h"
#include "view/cardBattle/BattleCard.h"
#include "view/cardBattle/BattleEndWin.h"
#include "view/cardBattle/CardBattleWin.h"
#include "view/cardBattle/HeroSlot.h"
#include "view/cardBattle/SceneEffectLayer.h"
#include "view/layers/TipLayer.h"

namespace view::cardBattle {

using enums::BattleTypeEnum;
using events::CardBattleEvent;
using managers::HeartbeatManager;
using model::cardBattle::CardBattleDataCache;

namespace {
// Each timer callback is keyed by this window and one of these names, so it can be removed later
// without keeping the callback itself.
constexpr const char* kRoundStart = "CardBattleWin.roundStart";
constexpr const char* kEndStep = "CardBattleWin.endStep";
constexpr const char* kNextReplayRound = "CardBattleWin.nextReplayRound";
constexpr const char* kNextOrder = "CardBattleWin.nextOrder";
constexpr const char* kEnable = "CardBattleWin.enable";
// removeTimers() walks this list. A heartbeat timer started under a name that is missing here
// would outlive the call and could still run its step.
const char* const kTimers[] = {kRoundStart, kEndStep, kNextReplayRound, kNextOrder, kEnable};

// A missing hero counts as dead, so an empty slot and a fallen hero are treated alike by
// relayout() and writeCounters().
bool living(const std::shared_ptr<model::hero::HeroVo>& hero) { return hero && hero->life() > 0; }
// Gives 0 for a missing hero or unit. playRound() passes that on for a paired row, while a row
// without a pair gets -1.
int32_t unitType(const std::shared_ptr<model::hero::HeroVo>& hero) {
    return hero && hero->unit() ? hero->unit()->type : 0;
}
}  // namespace

void CardBattleWin::removeTimers() {
    for (const char* name : kTimers) HeartbeatManager::removeTimeCall(rt::CallbackKey{this, name});
}

// Falls back to 0 without a battle or an army. onCopyLevelStart() uses -1 for a missing army
// instead, since there it has to differ from army 0.
int32_t CardBattleWin::armyIndex() const {
    return playingBattle && playingBattle->army ? playingBattle->army->index() : 0;
}

// Searches by the slot's stored line-up index, not by its place in the vector, because relayout()
// and playRound() reorder the vectors. Negative indices are refused first: dead and emptied slots
// carry -1 and would otherwise be found.
CardBattleWin::SlotPtr CardBattleWin::slotWithIndex(const std::vector<SlotPtr>& slots, int32_t index) const {
    if (index < 0) return nullptr;
    for (const auto& s : slots)
        if (s->index == index) return s;
    return nullptr;
}

// Cards are not reordered with the slots, so a line-up index is also a position in the card list.
// The round data uses -1 for no card; that and an index past the end give null, which callers have
// to check.
CardBattleWin::CardPtr CardBattleWin::cardAt(const std::vector<CardPtr>& cards, int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= cards.size()) return nullptr;
    return cards[static_cast<size_t>(index)];
}

void CardBattleWin::clearCards() {
    for (auto* list : {&myPlayedCards_, &enemyPlayedCards_})
        for (const auto& card : *list) {
            // A card is released even when it is not on show, but it is taken out of the container
            // only if it is a child of it.
            card->releaseBattle();
            if (card->parent() == cardContainer_.get()) cardContainer_->removeChild(card.get());
        }
    // Takes out whatever else is still in the container, so the next battle starts with an empty
    // one.
    cardContainer_->removeChildren();
    myPlayedCards_.clear();
    enemyPlayedCards_.clear();
}

void CardBattleWin::emptySlots() {
    for (auto* list : {&myHeroSlots_, &enemyHeroSlots_})
        for (const auto& slot : *list) {
            slot->setHero(nullptr);
            // With -1 the slot can no longer be found by slotWithIndex() until a hero is placed in
            // it again.
            slot->index = -1;
        }
}

// A terrain of 0 or less removes the picture; the effect layer is given the value in either case.
void CardBattleWin::setTerrain(int32_t terrain) {
    terrain_ = terrain;
    terrainPicture_->setBitmapData(
        terrain > 0 ? ::utils::GameResource::getResourceByID(::utils::GameResource::COPYSCENE_TERRAIN, terrain) : nullptr);
    sceneEffectLayer_->setTerrain(terrain);
}

void CardBattleWin::setCopyTerrain(int32_t copyID) {
    // An unknown copy leaves the present terrain as it is.
    if (auto copy = managers::ConfigDataCache::getInstance()->getCopyByID(copyID)) setTerrain(copy->terrain);
}

// One flag decides both the mirroring and the side, so enemy cards face the other way. The two
// effect containers are shared by the cards of both sides, which is why endStep() can empty
// effectContainer_ once for all of them.
CardBattleWin::CardPtr CardBattleWin::createCard(const HeroPtr& hero, bool mine) {
    auto card = std::make_shared<BattleCard>();
    card->setIsMirror(!mine);
    card->bottomEffectContainer = bottomEffectContainer_;
    card->effectContainer = effectContainer_;
    card->setIsMyHero(mine);
    card->setHero(hero);
    return card;
}

// ---- Set-up

void CardBattleWin::playBattle(BattlePtr battle, bool isReplay, bool isLocalSimulate) {
    if (isReplay) addOnTop(pbReplayHome_);
    if (!battle) return;
    // These totals are the right-hand numbers of the counters. They are taken at set-up, so they
    // stay put while heroes fall and the left-hand numbers drop.
    sumHeroNumber_ = battle->myCardsNums();
    // For a copy the total is asked for from level + 1, and enemySetUp() leaves it alone, so it is
    // not replaced by the number of enemies in a single level.
    if (battle->type == BattleTypeEnum::COPY_SCENE && battle->copy)
        sumEnemyNumber_ = battle->copy->getMonsterCount(battle->level + 1);
    else
        sumEnemyNumber_ = battle->enemyCardsNums();
    isReplay_ = isReplay;
    isLocalSimulate_ = isLocalSimulate;
    playingBattle = battle;
    _myHeros = battle->myCards();
    int32_t terrain = 0;
    // In a replay the listed buttons are switched off for the first three types. SIMULATE and
    // unknown types leave the buttons as they were, and an unknown type keeps terrain 0, which
    // clears the picture.
    switch (battle->type) {
        case BattleTypeEnum::COPY_SCENE:
            terrain = battle->copy ? battle->copy->terrain : 0;
            setFuncButtons(!isReplay, !isReplay, !isReplay, !isReplay);
            break;
        case BattleTypeEnum::ARENA:
            terrain = enums::EnvironmentEnum::GRASS_LAND;
            setFuncButtons(!isReplay, !isReplay, false, false);
            break;
        case BattleTypeEnum::WORLD_MAP:
            terrain = enums::EnvironmentEnum::CITY;
            setFuncButtons(!isReplay, !isReplay, false, !isReplay && battle->isAttacker);
            break;
        case BattleTypeEnum::SIMULATE:
            terrain = enums::EnvironmentEnum::GRASS_LAND;
            break;
        default:
            break;
    }
    setTerrain(terrain);
    clearCards();
    // A card is made for each entry, even a null hero, so that card positions stay equal to
    // line-up positions.
    for (size_t i = 0; i < _myHeros.size(); ++i) myPlayedCards_.push_back(createCard(_myHeros[i], true));
    for (size_t i = 0; i < myHeroSlots_.size(); ++i) {
        const auto& slot = myHeroSlots_[i];
        if (i < _myHeros.size()) {
            slot->setHero(_myHeros[i]);
            // From here on the index travels with the slot when the rows are reordered, and ties
            // it to its card and to the round data.
            slot->index = static_cast<int32_t>(i);
            if (_myHeros[i]) slot->playSummonEffect();
        }
    }
    // In a live battle the enemy line-up may not be there yet. Then this step is left out and
    // onEnemyCardInit() does it once the cards have come.
    if (isLocalSimulate || isReplay || battle->hasEnemyCards()) enemySetUp();
}

void CardBattleWin::enemySetUp() {
    if (!playingBattle) return;
    // Reached from playBattle(), from onEnemyCardInit() and from nextReplayRound(). It rebuilds
    // the enemy side alone, so the player's cards and slots have to be in place before it runs.
    _enemyHeros = playingBattle->enemyCards();
    if (playingBattle->type != BattleTypeEnum::COPY_SCENE) sumEnemyNumber_ = playingBattle->enemyCardsNums();
    for (const auto& card : enemyPlayedCards_) {
        card->releaseBattle();
        if (card->parent() == cardContainer_.get()) cardContainer_->removeChild(card.get());
    }
    enemyPlayedCards_.clear();
    for (const auto& hero : _enemyHeros) enemyPlayedCards_.push_back(createCard(hero, false));
    for (size_t i = 0; i < enemyHeroSlots_.size() && i < _enemyHeros.size(); ++i) {
        const auto& slot = enemyHeroSlots_[i];
        slot->setHero(_enemyHeros[i]);
        slot->index = static_cast<int32_t>(i);
        if (_enemyHeros[i]) slot->playSummonEffect();
    }
    // Has to follow the filling of the slots, since the row count and the counters are worked out
    // from the living heroes of both sides.
    relayout();
    // A replay takes no orders: it goes straight on to the round at currentRound. An index outside
    // the round list plays nothing.
    if (isReplay_) {
        const auto& rounds = playingBattle->roundList;
        if (playingBattle->currentRound >= 0 && static_cast<size_t>(playingBattle->currentRound) < rounds.size())
            playRound(rounds[static_cast<size_t>(playingBattle->currentRound)]);
        return;
    }
    // While a round is playing the controls stay locked; endStep() leads to enabling them again
    // later.
    if (!isPlayingFight_) setOperationEnable(true);
}

void CardBattleWin::changeHeros(const std::vector<HeroPtr>& heroes, const std::vector<int32_t>& positions,
                                const std::vector<bool>& isMine) {
    // The three lists are read in parallel, so the shortest one sets the limit and surplus entries
    // are ignored.
    const size_t n = std::min({heroes.size(), positions.size(), isMine.size()});
    for (size_t k = 0; k < n; ++k) {
        const bool mine = isMine[k];
        auto& list = mine ? _myHeros : _enemyHeros;
        auto& cards = mine ? myPlayedCards_ : enemyPlayedCards_;
        auto& slots = mine ? myHeroSlots_ : enemyHeroSlots_;
        int32_t p = positions[k];
        // A position inside the line-up replaces that hero. A negative or too large one appends
        // instead, as long as there is room: with 3 heroes, position 7 ends up as position 3. With
        // SLOT_COUNT heroes already there, the entry is skipped.
        if (p >= 0 && static_cast<size_t>(p) < list.size()) {
            list[static_cast<size_t>(p)] = heroes[k];
            if (static_cast<size_t>(p) < cards.size()) {
                // The old card is called back while the list still points to it; the next line
                // drops that pointer.
                if (cards[static_cast<size_t>(p)]->parent()) cards[static_cast<size_t>(p)]->recall();
                cards[static_cast<size_t>(p)] = createCard(heroes[k], mine);
            } else {
                cards.resize(static_cast<size_t>(p) + 1);
                cards[static_cast<size_t>(p)] = createCard(heroes[k], mine);
            }
        } else if (list.size() < static_cast<size_t>(SLOT_COUNT)) {
            list.push_back(heroes[k]);
            // Makes the new card land at the same index as its hero. If the fourth hero was just
            // added, list.size() is 4, the cards are cut or grown to 3, and the new card becomes
            // number 3.
            cards.resize(list.size() - 1);
            cards.push_back(createCard(heroes[k], mine));
            p = static_cast<int32_t>(list.size()) - 1;
        } else {
            continue;
        }
        const auto& slot = slots[static_cast<size_t>(p)];
        slot->setHero(heroes[k]);
        slot->index = p;
        if (heroes[k]) slot->playSummonEffect();
    }
    relayout();
}

// Moves the living to the top of each side without changing their order, then settles rows and
// counters. With slots 0, 1 and 2 and hero 1 dead, the vector becomes 0, 2, 1: the slot of hero 2
// is now in the second row but keeps index 2, so it still matches its card.
void CardBattleWin::relayout() {
    int32_t livingCount[2] = {0, 0};
    for (int side = 0; side < 2; ++side) {
        auto& slots = side == 0 ? myHeroSlots_ : enemyHeroSlots_;
        std::vector<SlotPtr> alive, aside;
        for (const auto& slot : slots) {
            if (!living(slot->hero())) {
                // A dead hero's slot must not be found by line-up index any more, or later rounds
                // could move it back up.
                slot->index = -1;
                aside.push_back(slot);
            } else {
                alive.push_back(slot);
            }
            // Setting the same hero again makes the slot redraw itself from the hero's current
            // life and power.
            slot->setHero(slot->hero());
        }
        livingCount[side] = static_cast<int32_t>(alive.size());
        alive.insert(alive.end(), aside.begin(), aside.end());
        slots = std::move(alive);
    }
    // The side with more living heroes decides how many rows are open. With 3 against 5, rows 3
    // and 4 of the weaker side are marked empty and stay without a background, while dead or
    // vacant slots from row 5 down get the dead background.
    numAvailableSlot_ = std::max(livingCount[0], livingCount[1]);
    writeCounters();
    for (int i = 0; i < SLOT_COUNT; ++i) {
        const double y = SLOT_Y + SLOT_SPACE * i;
        const std::pair<SlotPtr, double> placed[] = {{myHeroSlots_[i], SLOT_X}, {enemyHeroSlots_[i], ENEMY_SLOT_X}};
        for (const auto& [slot, x] : placed) {
            // The slot being dragged is left where it is; placing it here would pull it away in
            // the middle of the drag.
            if (slot == draggingSlot) continue;
            slot->setX(x);
            // Only the vertical move is animated, and a slot that is already in its row starts no
            // tween.
            if (slot->y() != y) rt::Tweener::to(slot, SLOT_TWEEN_TIME, rt::TweenOptions().set("y", y));
            slot->setIsEmptySlot(i < numAvailableSlot_);
        }
    }
}

void CardBattleWin::writeCounters() {
    int32_t mine = 0, theirs = 0;
    for (const auto& slot : myHeroSlots_) mine += living(slot->hero()) ? 1 : 0;
    for (const auto& slot : enemyHeroSlots_) theirs += living(slot->hero()) ? 1 : 0;
    txtHeroNumber_->setText(std::to_string(mine) + "/" + std::to_string(sumHeroNumber_));
    int32_t enemyShown = theirs;
    // Adds the monsters of later levels to those still standing. At level 0 the text is the living
    // plus getMonsterCount(2), over the total that playBattle() took from getMonsterCount(1).
    if (playingBattle && playingBattle->type == BattleTypeEnum::COPY_SCENE && playingBattle->copy)
        enemyShown += playingBattle->copy->getMonsterCount(playingBattle->level + 2);
    txtEnemyNumber_->setText(std::to_string(enemyShown) + "/" + std::to_string(sumEnemyNumber_));
}

// ---- Data events

void CardBattleWin::onDamageResult(const BattlePtr& battle) {
    // Compares the battle objects themselves, so a result for another battle does not start a
    // round in this window.
    if (!battle || battle != playingBattle) return;
    playRound(battle->lastRound());
}

void CardBattleWin::onEnemyCardInit(const BattlePtr& battle) {
    // The enemy cards are accepted only for the battle on show. After a level change that is
    // already the new battle, because onCopyLevelStart() has replaced playingBattle.
    if (!battle || battle != playingBattle) return;
    enemySetUp();
}

bool CardBattleWin::belongs(const protocol::cardBattle::BattleEndMessage& result) const {
    if (!playingBattle) return false;
    // An instanceID of 0 stands for no instance and must not match: two unrelated battles that
    // both have 0 would otherwise be taken for the same one.
    return result.battleID == playingBattle->id ||
           (result.instanceID != 0 && result.instanceID == playingBattle->instanceID);
}

void CardBattleWin::onBattleEnd() {
    if (!playingBattle || isReplay_) return;
    auto result = CardBattleDataCache::getInstance()->getLastBattleResult();
    // Only the end of the battle shown is held: another army's end never replaces it.
    if (!result || !belongs(*result)) return;
    awaitingAnswer_ = false;
    // The result can arrive while the last round is still being played. It is then held here, and
    // endStep() picks it up after the cards have gone back.
    battleEndResult_ = result;
    if (!isPlayingFight_ && !CardBattleDataCache::getInstance()->hasNextBattle) showEndWin(result);
}

void CardBattleWin::showEndWin(ResultPtr result) {
    // The parameter is a copy of the pointer on purpose: endStep() passes battleEndResult_ itself,
    // and through a reference this reset would leave nothing to show.
    battleEndResult_.reset();
    battleEndWin()->setBattleResult(result);
    addOnTop(battleEndWin_);
}

void CardBattleWin::onCopyLevelEnd(const BattlePtr& battle) {
    if (!battle || battle != playingBattle) return;
    awaitingAnswer_ = false;
    // Remembered for a round that is still playing; endStep() sends the same request when it is
    // over. The flag stays set until onCopyLevelStart() clears it.
    nextLevelReady_ = true;
    if (!isPlayingFight_) sent(controller::CardBattleController::getInstance()->readyForNextLevel(armyIndex()));
}

void CardBattleWin::onCopyLevelStart(const BattlePtr& battle) {
    if (!battle || !playingBattle || isReplay_) return;
    // With -1 for a missing army or copy, two battles that both lack one still match, but neither
    // matches a real index of 0.
    const auto armyOf = [](const BattlePtr& b) { return b->army ? b->army->index() : -1; };
    const auto copyOf = [](const BattlePtr& b) { return b->copy ? b->copy->id : -1; };
    // Only the directly following level of the same army and copy is taken over. While level 2 is
    // on show, level 3 is accepted, and level 4 or a repeated level 2 is ignored.
    if (armyOf(battle) != armyOf(playingBattle) || copyOf(battle) != copyOf(playingBattle) ||
        battle->level != playingBattle->level + 1)
        return;
    buttonRow_->setVisible(false);
    awaitingAnswer_ = false;
    nextLevelReady_ = false;
    playingBattle = battle;
    // Auto-fighting gives its next order after a delay and keeps the button row hidden; otherwise
    // the row comes back for the player.
    if (isAutoFighting_)
        HeartbeatManager::addTimeCall(NEXT_STEP_DELAY, rt::Callback::of(this, kNextOrder, [this] { nextOrder(); }), 0);
    else
        buttonRow_->setVisible(true);
}

// ---- Playback

void CardBattleWin::playRound(const RoundPtr& round) {
    // Starts the chain of one round: roundStart(), nextSkill() once per skill, fights(),
    // completionCheck() and endStep(). Without a stage nothing is started.
    if (!round || !stage() || !playingBattle) return;
    awaitingAnswer_ = false;
    // Stays true until endStep(). Meanwhile the end window and the request for the next level are
    // held back, and enemySetUp() does not unlock the controls.
    isPlayingFight_ = true;
    setSlotsInput(false);
    playingRound = round;
    currentSkill = 0;
    // Rounds are stored as attacker and defender. This flag turns them into own and enemy side,
    // here as well as in nextSkill() and fights().
    const bool attacker = playingBattle->isAttacker;
    const auto& own = attacker ? round->attackerPlayedList : round->defenserPlayedList;
    const auto& enemy = attacker ? round->defenserPlayedList : round->attackerPlayedList;
    // A list shorter than SLOT_COUNT reads as -1, the same as a place without a card.
    auto at = [](const std::vector<int32_t>& list, int i) { return static_cast<size_t>(i) < list.size() ? list[i] : -1; };
    for (int i = 0; i < SLOT_COUNT; ++i) {
        const int32_t m = at(own, i), e = at(enemy, i);
        auto myCard = cardAt(myPlayedCards_, m);
        auto enemyCard = cardAt(enemyPlayedCards_, e);
        // A row is put on show only if both sides have a card for it; a single card stays off the
        // field and its line gets -1.
        if (myCard && enemyCard) {
            // Drops the callback of an earlier round, so that it cannot push this one forward
            // before the new one is set.
            myCard->onAttackComplete = {};
            myCard->setX(MY_CARD_X);
            myCard->setY(CARD_Y + CARD_SPACE * i);
            myCard->summon(*cardContainer_);
            enemyCard->onAttackComplete = {};
            enemyCard->setX(ENEMY_CARD_X);
            enemyCard->setY(CARD_Y + CARD_SPACE * i);
            enemyCard->summon(*cardContainer_);
            linesArmsOrDetail_[i]->setDetail(unitType(myCard->hero()), unitType(enemyCard->hero()));
            badgeContainer_->setVisible(true);
        } else {
            linesArmsOrDetail_[i]->setDetail(-1);
        }
        // Brings the slot of the card played in row i into that row by exchanging two slots. For
        // an enemy list of 2, 0 the slots 0, 1, 2 first become 2, 1, 0 and then 2, 0, 1. The slot
        // was looked up in the same vector, so the search finds it.
        auto swapTo = [i](std::vector<SlotPtr>& slots, const SlotPtr& slot) {
            if (!slot) return;
            auto it = std::find(slots.begin(), slots.end(), slot);
            std::iter_swap(it, slots.begin() + i);
        };
        // In a live battle the player's slots keep their order; only a replay has to move them to
        // match the recorded round.
        if (isReplay_ && m != -1) swapTo(myHeroSlots_, slotWithIndex(myHeroSlots_, m));
        if (e != -1) swapTo(enemyHeroSlots_, slotWithIndex(enemyHeroSlots_, e));
    }
    for (int i = 0; i < SLOT_COUNT; ++i) {
        const double y = SLOT_Y + SLOT_SPACE * i;
        // A move started by relayout() may still be running and would carry the slot to its former
        // row after the position is set.
        rt::Tweener::killTweensOf(enemyHeroSlots_[i].get());
        enemyHeroSlots_[i]->setY(y);
        if (isReplay_) {
            rt::Tweener::killTweensOf(myHeroSlots_[i].get());
            myHeroSlots_[i]->setY(y);
        }
    }
    if (isReplay_) playingBattle->updateHeroStatus();
    HeartbeatManager::addTimeCall(ROUND_START_DELAY, rt::Callback::of(this, kRoundStart, [this] { roundStart(); }), 0);
}

void CardBattleWin::roundStart() {
    // Done before the check, so the badges disappear even if the window is no longer live.
    badgeContainer_->setVisible(false);
    if (!live() || !playingRound) return;
    if (!playingRound->skillResults.empty())
        nextSkill();
    else
        fights();
}

void CardBattleWin::nextSkill() {
    if (!live() || !playingRound) return;
    const bool attacker = playingBattle->isAttacker;
    const auto& skills = playingRound->skillResults;
    // Plays one skill and returns; the caster's completion callback calls this method again for
    // the next. The counter is raised before the attack starts, so a re-entry goes on with the
    // following skill and does not repeat this one.
    while (currentSkill < skills.size()) {
        const auto& result = skills[currentSkill++];
        auto row = managers::ConfigDataCache::getInstance()->getSkillByID(result.skillID);
        auto caster = result.isAttackerCaster == attacker ? cardAt(myPlayedCards_, result.caster)
                                                          : cardAt(enemyPlayedCards_, result.caster);
        std::vector<CardPtr> targets;
        std::vector<SlotPtr> slots;
        std::vector<int32_t> damages;
        std::vector<bool> dead;
        for (const auto& t : result.targets) {
            const bool own = t.isAttacker == attacker;
            auto card = cardAt(own ? myPlayedCards_ : enemyPlayedCards_, t.target);
            // Skipping before the first push keeps the four lists in step. With three cards and
            // targets 1, 9 and 2, each list gets two entries, for 1 and 2.
            if (!card) continue;
            targets.push_back(card);
            slots.push_back(slotWithIndex(own ? myHeroSlots_ : enemyHeroSlots_, t.target));
            damages.push_back(t.damage);
            dead.push_back(t.isDead);
        }
        // Without a caster or a target there would be no animation to report its end, so the loop
        // passes on to the next skill at once.
        if (targets.empty() || !caster) continue;
        // Draws the caster above the other cards while it attacks.
        if (caster->parent() == cardContainer_.get())
            cardContainer_->setChildIndex(caster.get(), cardContainer_->numChildren() - 1);
        caster->onAttackComplete = rt::Callback::of(this, "CardBattleWin.nextSkill", [this] { nextSkill(); });
        // The callback has to be set before this call, since it is what continues the round. A
        // skill without a configuration row uses animation 0.
        caster->attackNow(row ? row->animation : 0, targets, slots, damages, dead);
        return;
    }
    fights();
}

void CardBattleWin::fights() {
    if (!live() || !playingRound) return;
    const auto& results = playingRound->fightResults;
    // With no fights there is no animation to wait for, so the round ends without the usual delay.
    if (results.empty()) {
        endStep();
        return;
    }
    const bool attacker = playingBattle->isAttacker;
    for (const auto& f : results) {
        const int32_t mine = attacker ? f.attackerIndex : f.defenserIndex;
        const int32_t theirs = attacker ? f.defenserIndex : f.attackerIndex;
        // The damage belongs to the side that deals it: myDamage goes with my card's attack on the
        // enemy card, and theirDamage the other way round.
        const int32_t myDamage = attacker ? f.attackerDamage : f.defenserDamage;
        const int32_t theirDamage = attacker ? f.defenserDamage : f.attackerDamage;
        auto myCard = cardAt(myPlayedCards_, mine);
        auto enemyCard = cardAt(enemyPlayedCards_, theirs);
        if (!myCard || !enemyCard) continue;
        auto mySlot = slotWithIndex(myHeroSlots_, mine);
        auto enemySlot = slotWithIndex(enemyHeroSlots_, theirs);
        auto check = rt::Callback::of(this, "CardBattleWin.completionCheck", [this] { completionCheck(); });
        // Both cards report to the same check, and both callbacks are in place before the first
        // attack starts.
        myCard->onAttackComplete = check;
        enemyCard->onAttackComplete = check;
        // Death is read from the heroes as they are now, not from the fight record, so their life
        // must already reflect this round. Skills take it from the recorded targets instead.
        const bool myDead = !living(myCard->hero());
        const bool enemyDead = !living(enemyCard->hero());
        auto attack = [](const CardPtr& card, const CardPtr& other, const SlotPtr& slot, int32_t damage, bool dead) {
            const auto& unit = card->hero() ? card->hero()->unit() : nullptr;
            if (!unit) return;
            switch (unit->type) {
                // Infantry moves to its target; the other two types attack through attackNow().
                // Mind the argument order: moveToAttack() takes the slots last, attackNow() takes
                // them before the damage.
                case enums::UnitTypeEnum::INFANTRY:
                    card->moveToAttack(unit->animation, {other}, {damage}, std::vector<bool>{dead}, {slot});
                    break;
                case enums::UnitTypeEnum::ARCHER:
                    card->attackNow(unit->animation, {other}, {slot}, {damage}, std::vector<bool>{dead}, 2);
                    break;
                case enums::UnitTypeEnum::CAVALRY:
                    card->attackNow(unit->animation, {other}, {slot}, {damage}, std::vector<bool>{dead}, 1);
                    break;
                default:
                    break;
            }
        };
        attack(myCard, enemyCard, enemySlot, myDamage, enemyDead);
        attack(enemyCard, myCard, mySlot, theirDamage, myDead);
    }
    // Fights whose cards have no unit to attack with end at once.
    completionCheck();
}

void CardBattleWin::completionCheck() {
    if (!stage()) return;
    // Runs for each card that finishes, and one card still playing is enough to wait. The last one
    // to finish gets through and starts the end of the round.
    for (const auto* list : {&myPlayedCards_, &enemyPlayedCards_})
        for (const auto& card : *list)
            if (card->isPlayingAnimation) return;
    HeartbeatManager::addTimeCall(END_STEP_DELAY, rt::Callback::of(this, kEndStep, [this] { endStep(); }), 0);
}

void CardBattleWin::endStep() {
    // The flag lets the end of a round run once; a second call after it has been cleared does
    // nothing.
    if (!isPlayingFight_ || !live()) return;
    isPlayingFight_ = false;
    effectContainer_->removeChildren();
    for (const auto* list : {&myPlayedCards_, &enemyPlayedCards_})
        for (const auto& card : *list)
            if (card->parent() == cardContainer_.get()) card->recall();
    // The dead are sorted down only now, after the animations, so that slots do not move away
    // under a running attack.
    relayout();
    const bool noTutorialHero = !model::hero::HeroDataCache::getInstance()->getHeroByID(TUTORIAL_HERO);
    // The round's end is announced for a local simulation, or when the hero TUTORIAL_HERO is
    // absent; in the latter case the end of the simulation is announced as well.
    if (isLocalSimulate_ || noTutorialHero) {
        CardBattleEvent e(CardBattleEvent::ONE_ROUND_END);
        dispatchEvent(e);
    }
    if (noTutorialHero) {
        CardBattleEvent e(CardBattleEvent::LOCAL_SIMULATE_END);
        dispatchEvent(e);
    }
    // A listener of the events above may have closed the window or changed its battle, so its
    // state is checked again before it is used.
    if (!live()) return;
    auto* cache = CardBattleDataCache::getInstance();
    // The first case that holds decides what follows, so the order matters: a finished simulation,
    // a level that is ready, a held result, and after those the next replay round, the next
    // automatic order or the player's turn.
    if (cache->localSimulateEnd) {
        CardBattleEvent e(CardBattleEvent::LOCAL_SIMULATE_END);
        dispatchEvent(e);
    } else if (nextLevelReady_) {
        sent(controller::CardBattleController::getInstance()->readyForNextLevel(armyIndex()));
    } else if (battleEndResult_ && belongs(*battleEndResult_)) {
        // If another battle is waiting, the end window is left out and a tip is shown; the result
        // stays held.
        if (!cache->hasNextBattle) {
            showEndWin(battleEndResult_);
        } else if (auto tips = managers::StageManager::tipLayer()) {
            tips->showTipWin(managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::WAITING_FOR_NEXT_BATTLE)
                                 .value_or(""),
                             {}, std::nullopt, true, false);
        }
    } else if (isReplay_) {
        HeartbeatManager::addTimeCall(NEXT_STEP_DELAY,
                                      rt::Callback::of(this, kNextReplayRound, [this] { nextReplayRound(); }), 0);
    } else if (isAutoFighting_) {
        HeartbeatManager::addTimeCall(NEXT_STEP_DELAY, rt::Callback::of(this, kNextOrder, [this] { nextOrder(); }), 0);
    } else {
        HeartbeatManager::addTimeCall(NEXT_STEP_DELAY, rt::Callback::of(this, kEnable, [this] { enableLater(); }), 0);
    }
}

void CardBattleWin::nextOrder() {
    // Time has passed since the timer was set, so the window may have been closed in between. The
    // other delayed steps check the same.
    if (!live()) return;
    order();
}

void CardBattleWin::enableLater() {
    if (!live()) return;
    setOperationEnable(true);
}

void CardBattleWin::nextReplayRound() {
    if (!live()) return;
    // Keeps the finished battle alive for the reference below, even when playingBattle is replaced
    // further down.
    const BattlePtr current = playingBattle;
    auto& battle = *current;
    ++battle.currentRound;
    // With 3 rounds, currentRound goes from 2 to 3 here, fails this test and ends the battle's
    // replay.
    if (static_cast<size_t>(battle.currentRound) < battle.roundList.size()) {
        playRound(battle.roundList[static_cast<size_t>(battle.currentRound)]);
        return;
    }
    // Rewinds the recorded battle, so that playing it again begins with the first round and the
    // heroes' starting state.
    battle.currentRound = 0;
    battle.resetHeroStatus();
    BattlePtr next;
    // A copy goes on with the recording of the next level from the same instance; other types have
    // nothing to follow.
    if (battle.type == BattleTypeEnum::COPY_SCENE)
        next = CardBattleDataCache::getInstance()->getPVEReplayByIDAndLevel(battle.instanceID, battle.level + 1);
    if (next) {
        playingBattle = next;
        _myHeros = next->myCards();
        for (size_t i = 0; i < _myHeros.size(); ++i) {
            // The player's cards are kept and given the new heroes, with further cards made only
            // if the line-up has grown. The enemy's cards are rebuilt by enemySetUp().
            if (i < myPlayedCards_.size())
                myPlayedCards_[i]->setHero(_myHeros[i]);
            else
                myPlayedCards_.push_back(createCard(_myHeros[i], true));
            if (i < myHeroSlots_.size()) {
                myHeroSlots_[i]->setHero(_myHeros[i]);
                myHeroSlots_[i]->index = static_cast<int32_t>(i);
            }
        }
        // Also starts the first round of the next level, as isReplay_ is set, so nothing more may
        // be started here.
        enemySetUp();
        return;
    }
    skillMask_->setAlpha(1);
    // The mask is taken out first, so that it does not count when the index of the replay button
    // is read.
    if (skillMask_->parent()) skillMask_->parent()->removeChild(skillMask_.get());
    // Inserting at the button's index pushes the button up by one: if it was child 5, the mask
    // becomes 5 and the button 6, and it stays above the mask.
    if (pbReplayHome_->parent() == this)
        addChildAt(skillMask_, getChildIndex(pbReplayHome_.get()));
    else
        addChild(skillMask_);
}

}  // namespace view::cardBattle
