/*
 * Turns battle messages into BattleVo objects and announces changes as CardBattleEvents. A live
 * battle enters battleList_ at its start, gathers rounds and enemy cards by battle id, and leaves
 * through endLastLevel, forgetRunningBattles or a change of role; rounds and enemy data for an id
 * not held are dropped. Reports are held both in a map by id and in a sorted list, with arrival_
 * breaking ties. Replays become BattleVos of their own, and the reports held at that moment help
 * to decide their type. Public methods that use this role-bound data run ensureRole first.
 */
#include "model/cardBattle/CardBattleDataCache.h"

#include <algorithm>

#include "enum/BattleTypeEnum.h"
#include "events/CardBattleEvent.h"
#include "managers/ConfigDataCache.h"
#include "model/army/ArmyDataCache.h"
#include "model/login/LoginDataCache.h"

namespace model::cardBattle {

using enums::BattleTypeEnum;
using events::CardBattleEvent;
namespace pcb = protocol::cardBattle;

namespace {
// Puts `record` at the front; with `cap` entries held, the last one goes first, and its map entry
// with it only when that entry is the evicted record (a later record of the same id stays).
template <class Ptr, class Key>
void pushFront(std::vector<Ptr>& list, std::map<int32_t, Ptr>& dic, std::unordered_map<const void*, uint64_t>& arrival,
               const Ptr& record, Key keyOf, size_t cap) {
    // Evicting before inserting keeps the list within the cap: with 30 held, the last goes and the
    // new record makes 30 again. The choice goes by position, not by time, so the list should come
    // in sorted from the batch before.
    if (list.size() >= cap) {
        // This copy keeps the record alive after pop_back, as its key and address are still needed
        // below.
        Ptr evicted = list.back();
        list.pop_back();
        auto it = dic.find(keyOf(*evicted));
        if (it != dic.end() && it->second == evicted) dic.erase(it);
        // Entries in arrival are keyed by address, so one left behind would name a record that may
        // no longer exist.
        arrival.erase(evicted.get());
    }
    list.insert(list.begin(), record);
}

int32_t monsterCount(const model::config::copy::CopyVo* copy, int32_t copyLevel, size_t position) {
    using model::config::copy::CopyVo;
    // Both indexes are checked before the table is read; no copy row, or an index outside the
    // table, gives 0.
    if (!copy || copyLevel < 0 || copyLevel >= CopyVo::MAX_LEVEL || position >= CopyVo::SLOT_COUNT) return 0;
    return copy->monsterCount[static_cast<size_t>(copyLevel)][position];
}

// Makes a new card for each record in the same order, so a card's index equals its index in the
// recorded list. The cards are new objects because a replay writes unit counts and buffs into
// them, which must not reach the role's own heroes.
BattleVo::Cards heroesOf(const std::vector<protocol::hero::HeroDetailMessage>& records, bool monster) {
    BattleVo::Cards cards;
    cards.reserve(records.size());
    for (const auto& record : records) {
        auto card = std::make_shared<model::hero::HeroVo>();
        card->changeFromHeroDetailMessage(&record, monster);
        cards.push_back(std::move(card));
    }
    return cards;
}

// The outer index stays the round and the inner one the card, which is how BattleVo::applyStates
// reads them.
std::vector<BattleVo::RoundStates> statesOf(const std::vector<pcb::BattleReplayMessage::RoundStates>& recorded) {
    std::vector<BattleVo::RoundStates> list;
    list.reserve(recorded.size());
    for (const auto& round : recorded) list.emplace_back(round.states.begin(), round.states.end());
    return list;
}
}  // namespace

// Compares the logged-in role with the one the data belongs to, and empties the data on a change.
// Role 5, logout, then role 5 again keeps everything; role 5, logout, then role 8 clears it. The
// first role is only noted, and no event is sent. Callers run this before they look anything up,
// because an iterator taken earlier would be dead after the clearing.
void CardBattleDataCache::ensureRole() {
    int32_t role = model::login::LoginDataCache::getInstance()->roleID;
    // Between a logout and the next login there is no role: everything waits for it.
    if (role == 0 || role == roleID_) return;
    if (roleID_ != 0) {
        lastBattleResult_.reset();
        battleList_.clear();
        _pveBattleReportDic.clear();
        _pveBattleReportList.clear();
        _arenaBattleReportDic.clear();
        _arenaBattleReportList.clear();
        _worldMapBattleReportDic.clear();
        _worldMapBattleReportList.clear();
        arrival_.clear();
        pveReplayList_.clear();
        pvpReplayList_.clear();
    }
    roleID_ = role;
}

void CardBattleDataCache::dispatch(const char* type, BattlePtr battle) {
    CardBattleEvent event(type, std::move(battle));
    dispatchEvent(event);
}

void CardBattleDataCache::setIsArenaTime(bool value) {
    // The flag is written before the event goes out, so a listener that asks isArenaTime gets the
    // new value.
    isArenaTime_ = value;
    dispatch(value ? CardBattleEvent::ARENA_START : CardBattleEvent::ARENA_END);
}

CardBattleDataCache::BattlePtr CardBattleDataCache::createCopyBattle(const pcb::CopyMessage& message) const {
    auto army = model::army::ArmyDataCache::getInstance()->getArmyByIndex(message.armyIndex);
    if (!army) return nullptr;
    auto battle = std::make_shared<BattleVo>();
    battle->id = message.battleID;
    battle->instanceID = message.instanceID;
    battle->type = BattleTypeEnum::COPY_SCENE;
    battle->army = army;
    // The battle gets its own list of the five slots, empty ones included, but shares the heroes
    // with the army. A later army record that empties the slots does not take cards out of the
    // battle, while a unit count set on a card shows in the army too.
    battle->setMyCards(BattleVo::Cards(army->heroList.begin(), army->heroList.end()));
    battle->copy = managers::ConfigDataCache::getInstance()->getCopyByID(message.copyID);
    battle->level = message.level;
    battle->time = message.time;
    battle->isAttacker = message.isAttacker;
    return battle;
}

CardBattleDataCache::BattlePtr CardBattleDataCache::createPVPBattle(const pcb::PVPBattleMessage& message) const {
    auto army = model::army::ArmyDataCache::getInstance()->getArmyByIndex(message.armyIndex);
    if (!army) return nullptr;
    auto battle = std::make_shared<BattleVo>();
    battle->id = message.battleID;
    battle->time = message.battleTime;
    battle->army = army;
    battle->setMyCards(BattleVo::Cards(army->heroList.begin(), army->heroList.end()));
    battle->isAttacker = message.isAttacker;
    return battle;
}

void CardBattleDataCache::engageCopy(const pcb::CopyMessage& message) {
    ensureRole();
    auto battle = createCopyBattle(message);
    if (!battle) return;
    // A battle already held under this id is replaced. The entry is stored before the event, so
    // listeners can find it through getBattleByID.
    battleList_[battle->id] = battle;
    dispatch(CardBattleEvent::BATTLE_START, battle);
}

void CardBattleDataCache::engageArena(const pcb::PVPBattleMessage& message) {
    ensureRole();
    auto battle = createPVPBattle(message);
    if (!battle) return;
    battle->type = BattleTypeEnum::ARENA;
    battleList_[battle->id] = battle;
    dispatch(CardBattleEvent::BATTLE_START, battle);
}

void CardBattleDataCache::engageWorldMap(const pcb::PVPBattleMessage& message, bool isReinforce) {
    ensureRole();
    auto battle = createPVPBattle(message);
    if (!battle) return;
    battle->type = BattleTypeEnum::WORLD_MAP;
    battle->isReinforce = isReinforce;
    // A reinforcement keeps lastBattleID at 0; the message's value is taken only for other
    // world-map battles.
    if (!isReinforce) battle->lastBattleID = message.lastBattleID;
    battleList_[battle->id] = battle;
    dispatch(CardBattleEvent::BATTLE_START, battle);
}

void CardBattleDataCache::endLastLevel(int32_t battleID) {
    ensureRole();
    auto it = battleList_.find(battleID);
    if (it == battleList_.end()) return;
    auto battle = it->second;
    dispatch(CardBattleEvent::COPY_LEVEL_END, battle);
    // The battle is removed after the event, so listeners can still look it up by id. It is erased
    // by id and not through the iterator, which a listener that changes battleList_ could have
    // made invalid.
    battleList_.erase(battleID);
}

// Works as engageCopy does and differs only in the event, which lets listeners tell a further
// level from a new battle.
void CardBattleDataCache::startNewLevel(const pcb::CopyMessage& message) {
    ensureRole();
    auto battle = createCopyBattle(message);
    if (!battle) return;
    battleList_[battle->id] = battle;
    dispatch(CardBattleEvent::COPY_LEVEL_START, battle);
}

void CardBattleDataCache::updateRound(const pcb::RoundMessage& round) {
    ensureRole();
    auto it = battleList_.find(round.battleID);
    if (it == battleList_.end()) return;
    auto battle = it->second;
    // The round is copied, so the battle's history does not depend on the lifetime of the message.
    battle->roundList.push_back(std::make_shared<pcb::RoundMessage>(round));
    dispatch(CardBattleEvent::DAMAGE_RESULT, battle);
}

void CardBattleDataCache::updateEnemyHeros(const pcb::EnemyHeroMessage& message) {
    ensureRole();
    auto it = battleList_.find(message.battleID);
    if (it == battleList_.end()) return;
    auto battle = it->second;
    bool init = !battle->hasEnemyCards();
    // Later data refills the cards already held; records past them are not taken in, cards past
    // the records stay as they are.
    BattleVo::Cards cards = init ? BattleVo::Cards(message.heroList.size()) : battle->enemyCards();
    // The presence of a copy row decides whether the enemies are read as monsters, and only then
    // is a unit count looked up by level and position.
    const bool monster = battle->copy != nullptr;
    // If the first data brought 3 cards, a later message with 5 records refills those 3, and one
    // with 2 records refills the first 2.
    for (size_t i = 0; i < cards.size() && i < message.heroList.size(); ++i) {
        if (!cards[i]) cards[i] = std::make_shared<model::hero::HeroVo>();
        int32_t count = monster ? monsterCount(battle->copy.get(), message.copyLevel, i) : 0;
        cards[i]->changeFromHeroDetailMessage(&message.heroList[i], monster, count);
    }
    // Done only once and after the filling, since setEnemyCards takes the starting counts from the
    // cards. Later data needs no such call: `cards` is then a copy of the list that points to the
    // same card objects, so the battle sees the refill and keeps its first counts.
    if (init) battle->setEnemyCards(std::move(cards));
    dispatch(init ? CardBattleEvent::ENEMY_CARD_INIT : CardBattleEvent::ENEMY_CARD_UPDATE, battle);
}

void CardBattleDataCache::saveBattleResult(const pcb::BattleEndMessage& message) {
    ensureRole();
    // The result is stored even when the battle is not held; the event then carries no battle. It
    // is stored first so that listeners can fetch it with getLastBattleResult. The battle itself
    // stays in battleList_.
    lastBattleResult_ = std::make_shared<pcb::BattleEndMessage>(message);
    auto it = battleList_.find(message.battleID);
    dispatch(CardBattleEvent::BATTLE_END, it == battleList_.end() ? nullptr : it->second);
}

CardBattleDataCache::ResultPtr CardBattleDataCache::getLastBattleResult() {
    ensureRole();
    return lastBattleResult_;
}

CardBattleDataCache::BattlePtr CardBattleDataCache::getBattleByID(int32_t battleID) {
    ensureRole();
    auto it = battleList_.find(battleID);
    return it == battleList_.end() ? nullptr : it->second;
}

void CardBattleDataCache::forgetRunningBattles() {
    ensureRole();
    // Weak pointers remember the battles without keeping them alive, and those whose battle is
    // gone are dropped here, so the list does not grow with each call.
    std::erase_if(forgotten_, [](const std::weak_ptr<BattleVo>& b) { return b.expired(); });
    for (const auto& [id, battle] : battleList_) forgotten_.push_back(battle);
    battleList_.clear();
    hasNextBattle = false;
    lastReinforceBattleID = 0;
}

// Compares the object and not the id, so a new battle that reuses a forgotten id is not taken for
// the old one. No battle gives false.
bool CardBattleDataCache::isForgotten(const BattlePtr& battle) const {
    return battle && std::any_of(forgotten_.begin(), forgotten_.end(),
                                 [&battle](const std::weak_ptr<BattleVo>& b) { return b.lock() == battle; });
}

template <class Ptr>
void CardBattleDataCache::sortNewestFirst(std::vector<Ptr>& list,
                                          const std::unordered_map<const void*, uint64_t>& arrival) {
    auto seq = [&arrival](const Ptr& p) {
        auto it = arrival.find(p.get());
        // Numbers start at 1, and the update methods give one to each record they insert, so 0
        // stands only for a record without an entry.
        return it == arrival.end() ? uint64_t{0} : it->second;
    };
    // Equal times keep the order in which the records arrived.
    std::sort(list.begin(), list.end(), [&seq](const Ptr& a, const Ptr& b) {
        if (a->battleTime != b->battleTime) return a->battleTime > b->battleTime;
        // std::sort does not keep the order of equal elements, so the arrival number has to
        // decide. Times 50, 70 and 50, arriving in that order, end as the 70, the first 50, the
        // second 50.
        return seq(a) < seq(b);
    });
}

void CardBattleDataCache::updatePVEReportList(const std::vector<pcb::PVEBattleReportMessage>& reports) {
    ensureRole();
    for (const auto& report : reports) {
        auto it = _pveBattleReportDic.find(report.instanceID);
        PVEReportPtr merged;
        if (it != _pveBattleReportDic.end()) {
            // A run already listed is merged into its record: it keeps its arrival number, takes
            // no second place in the list and evicts nothing.
            merged = it->second;
        } else {
            merged = std::make_shared<PVEBattleReportVo>();
            merged->instanceID = report.instanceID;
            pushFront(_pveBattleReportList, _pveBattleReportDic, arrival_, merged,
                      [](const PVEBattleReportVo& r) { return r.instanceID; }, MAX_BATTLE_REPORT);
            _pveBattleReportDic[report.instanceID] = merged;
            arrival_[merged.get()] = ++arrivals_;
        }
        merged->combineReportMessage(&report);
    }
    // Sorting waits until the whole batch is in, because combining a report may change the time of
    // a record already listed.
    sortNewestFirst(_pveBattleReportList, arrival_);
    dispatch(CardBattleEvent::PVE_BATTLE_REPORT_LIST_UPDATE);
}

void CardBattleDataCache::updateArenaReportList(const std::vector<pcb::ArenaBattleReportMessage>& reports) {
    ensureRole();
    for (const auto& report : reports) {
        auto record = std::make_shared<const pcb::ArenaBattleReportMessage>(report);
        pushFront(_arenaBattleReportList, _arenaBattleReportDic, arrival_, ArenaReportPtr(record),
                  [](const pcb::ArenaBattleReportMessage& r) { return r.battleID; }, MAX_BATTLE_REPORT);
        // List and map must share the same record, since pushFront compares pointers on eviction.
        // If a battle id comes twice, both records are listed and the map names the later one.
        _arenaBattleReportDic[report.battleID] = record;
        arrival_[record.get()] = ++arrivals_;
    }
    sortNewestFirst(_arenaBattleReportList, arrival_);
    dispatch(CardBattleEvent::ARENA_BATTLE_REPORT_LIST_UPDATE);
}

void CardBattleDataCache::updateWorldMapReportList(const std::vector<pcb::WorldMapBattleReportMessage>& reports) {
    ensureRole();
    for (const auto& report : reports) {
        auto record = std::make_shared<const pcb::WorldMapBattleReportMessage>(report);
        pushFront(_worldMapBattleReportList, _worldMapBattleReportDic, arrival_, WorldMapReportPtr(record),
                  [](const pcb::WorldMapBattleReportMessage& r) { return r.battleID; }, MAX_BATTLE_REPORT);
        _worldMapBattleReportDic[report.battleID] = record;
        arrival_[record.get()] = ++arrivals_;
    }
    sortNewestFirst(_worldMapBattleReportList, arrival_);
    dispatch(CardBattleEvent::WORLD_MAP_BATTLE_REPORT_LIST_UPDATE);
}

// This getter and the two below return the live list, so a reference kept by the caller changes
// with the next update or role change.
const std::vector<CardBattleDataCache::PVEReportPtr>& CardBattleDataCache::pveBattleReportList() {
    ensureRole();
    return _pveBattleReportList;
}
const std::vector<CardBattleDataCache::ArenaReportPtr>& CardBattleDataCache::arenaBattleReportList() {
    ensureRole();
    return _arenaBattleReportList;
}
const std::vector<CardBattleDataCache::WorldMapReportPtr>& CardBattleDataCache::worldMapBattleReportList() {
    ensureRole();
    return _worldMapBattleReportList;
}

CardBattleDataCache::BattlePtr CardBattleDataCache::convertReplay(const pcb::BattleReplayMessage& record,
                                                                  bool monster) const {
    auto battle = std::make_shared<BattleVo>();
    battle->id = record.battleID;
    battle->instanceID = record.instanceID;
    battle->isAttacker = record.isAttacker;
    // The record is told by attacker and defender, the battle by own side and enemy. If the player
    // defended, the defender's heroes become myCards, and the change lists below must be swapped
    // by the same test.
    const auto& mine = record.isAttacker ? record.attackerHeroList : record.defenserHeroList;
    const auto& theirs = record.isAttacker ? record.defenserHeroList : record.attackerHeroList;
    auto myCards = heroesOf(mine, false);
    auto army = std::make_shared<model::army::ArmyVo>();
    // The army has five slots, so cards past the fifth are only in myCards. This has to run before
    // myCards is moved into the battle.
    for (size_t i = 0; i < myCards.size() && i < army->heroList.size(); ++i) army->heroList[i] = myCards[i];
    battle->army = army;
    battle->setMyCards(std::move(myCards));
    battle->setEnemyCards(heroesOf(theirs, monster));
    battle->roundList.reserve(record.roundList.size());
    for (const auto& round : record.roundList) battle->roundList.push_back(std::make_shared<pcb::RoundMessage>(round));
    auto attackerStates = statesOf(record.attackerCardChangeList);
    auto defenderStates = statesOf(record.defenserCardChangeList);
    battle->myCardChangeList = record.isAttacker ? std::move(attackerStates) : std::move(defenderStates);
    battle->enemyCardChangeList = record.isAttacker ? std::move(defenderStates) : std::move(attackerStates);
    return battle;
}

void CardBattleDataCache::saveBattleReplay(const std::vector<pcb::BattleReplayMessage>& replays) {
    ensureRole();
    if (replays.empty()) return;
    const int32_t run = replays.front().instanceID;
    auto report = _pveBattleReportDic.find(run);
    // Several replays, or a run with a held copy report, make a copy replay. A single replay of
    // run 7 is thus a copy level if a report for run 7 is held, and a battle between players if
    // not.
    const bool copyReplay = replays.size() > 1 || report != _pveBattleReportDic.end();
    if (copyReplay) {
        // A run without a held copy report is still a copy replay: no copy row, time 0.
        PVEReportPtr merged = report == _pveBattleReportDic.end() ? nullptr : report->second;
        auto copy = merged ? managers::ConfigDataCache::getInstance()->getCopyByID(merged->copyID) : nullptr;
        std::vector<BattlePtr> levels;
        levels.reserve(replays.size());
        for (size_t i = 0; i < replays.size(); ++i) {
            auto battle = convertReplay(replays[i], true);
            battle->type = BattleTypeEnum::COPY_SCENE;
            battle->time = merged ? merged->battleTime : 0;
            battle->copy = copy;
            // The level is the position in the message, counted from 0, and
            // getPVEReplayByIDAndLevel uses it as the index.
            battle->level = static_cast<int32_t>(i);
            levels.push_back(std::move(battle));
        }
        // Taken before the move, which leaves `levels` without its entries. A new replay of the
        // same run replaces all levels held.
        auto first = levels.front();
        pveReplayList_[run] = std::move(levels);
        dispatch(CardBattleEvent::BATTLE_REPLAY_START, first);
        return;
    }
    auto battle = convertReplay(replays.front(), false);
    // Only the arena reports are asked; a battle id not found there is taken as a world-map
    // battle.
    battle->type = _arenaBattleReportDic.count(battle->id) ? BattleTypeEnum::ARENA : BattleTypeEnum::WORLD_MAP;
    pvpReplayList_[battle->id] = battle;
    dispatch(CardBattleEvent::BATTLE_REPLAY_START, battle);
}

CardBattleDataCache::BattlePtr CardBattleDataCache::getPVEReplayByIDAndLevel(int32_t instanceID, int32_t level) {
    ensureRole();
    if (level < 0) return nullptr;
    auto it = pveReplayList_.find(instanceID);
    // A run with 3 levels answers for 0 to 2; level 3 gives none because the size is not above it.
    if (it == pveReplayList_.end() || it->second.size() <= static_cast<size_t>(level)) return nullptr;
    return it->second[static_cast<size_t>(level)];
}

CardBattleDataCache::BattlePtr CardBattleDataCache::getPVPReplayByID(int32_t battleID) {
    ensureRole();
    auto it = pvpReplayList_.find(battleID);
    return it == pvpReplayList_.end() ? nullptr : it->second;
}

}  // namespace model::cardBattle
