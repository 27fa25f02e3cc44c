/*
 * Turns the server's card battle replies into CardBattleDataCache updates, sends the player's
 * battle requests, and can also fight a round locally. The constructor binds each reply command to
 * a handler, and most handlers pass their message on to the cache. Drop pick-ups and report lists
 * are asynchronous: a stored callback or a player-name wait finishes them later. calcNextRound is
 * the entry to the local simulation: it resolves the skills of all lines first, then the fights,
 * then ages or clears buffs, changing the battle's own cards as it goes.
 */
#include "controller/CardBattleController.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "controller/GuideController.h"
#include "controller/LoginController.h"
#include "controller/SocialController.h"
#include "controller/StatisticsController.h"
#include "enum/BattleResultEnum.h"
#include "enum/GuideStepEnum.h"
#include "enum/LogEventEnum.h"
#include "enum/PlayerDataFlagEnum.h"
#include "enum/RewardReasonEnum.h"
#include "enum/SkillEnemyTargetEnum.h"
#include "enum/UnitTypeEnum.h"
#include "events/CardBattleEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/cardBattle/CardBattleDataCache.h"
#include "model/role/RoleDataCache.h"
#include "platform/RandomSeed.h"
#include "protocol/EmptyMessage.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/cardBattle/ArenaBattleHistoryMessage.h"
#include "protocol/cardBattle/BattleEndMessage.h"
#include "protocol/cardBattle/BattleReplayListMessage.h"
#include "protocol/cardBattle/CopyMessage.h"
#include "protocol/cardBattle/EnemyHeroMessage.h"
#include "protocol/cardBattle/PVEBattleHistoryMessage.h"
#include "protocol/cardBattle/PVEBattleReportMessage.h"
#include "protocol/cardBattle/WorldMapBattleHistoryMessage.h"
#include "protocol/cardBattle/WorldMapBattleMessage.h"
#include "view/cardBattle/BattleEndWin.h"
#include "view/cardBattle/CardBattleWin.h"

namespace controller {

using protocol::ReplyCommand;
using protocol::RequestCommand;
namespace pcb = protocol::cardBattle;
using model::cardBattle::CardBattleDataCache;

namespace {
// All requests go out through here. The bool methods return its result to their caller, while the
// two replay requests drop it.
bool send(const protocol::IMessage& message) { return managers::SocketManager::getInstance()->sendMessage(message); }
CardBattleDataCache* cache() { return CardBattleDataCache::getInstance(); }
}  // namespace

// Every handler lambda captures this, so the controller has to outlive the registrations it makes
// on the socket manager. The cache is fetched before the first registration, ahead of any reply
// that needs it.
CardBattleController::CardBattleController() {
    cache();
    auto* socket = managers::SocketManager::getInstance();
    socket->registerMessage<pcb::CopyMessage>(ReplyCommand::CMD_S2C_START_COPYSCENE,
                                              [this](pcb::CopyMessage& m) { onCopyStart(m); });
    // A restart is handled exactly like a first start: both commands end in onCopyStart and engage
    // the copy anew.
    socket->registerMessage<pcb::CopyMessage>(ReplyCommand::CMD_S2C_RESTART_COPYSCENE,
                                              [this](pcb::CopyMessage& m) { onCopyStart(m); });
    socket->registerMessage<pcb::CopyMessage>(ReplyCommand::CMD_S2C_END_GUANQIA,
                                              [this](pcb::CopyMessage& m) { onLastLevelEnd(m); });
    socket->registerMessage<pcb::CopyMessage>(ReplyCommand::CMD_S2C_START_NEW_GUANQIA,
                                              [this](pcb::CopyMessage& m) { onNewLevelNotify(m); });
    socket->registerMessage<pcb::RoundMessage>(ReplyCommand::CMD_S2C_ONE_FIGHT_CARD_END,
                                               [this](pcb::RoundMessage& m) { onRoundResult(m); });
    socket->registerMessage<pcb::EnemyHeroMessage>(ReplyCommand::CMD_S2C_SEND_ENEMY_HERO_DATA,
                                                   [this](pcb::EnemyHeroMessage& m) { onEnemyUpdate(m); });
    socket->registerMessage<pcb::BattleEndMessage>(ReplyCommand::CMD_S2C_END_COPYSCENE,
                                                   [this](pcb::BattleEndMessage& m) { onCopyEnd(m); });
    socket->registerMessage<protocol::EmptyMessage>(ReplyCommand::CMD_S2C_GET_DROPITEM_OK,
                                                    [this](protocol::EmptyMessage& m) { onDropItemGet(m); });
    socket->registerMessage<pcb::PVEBattleHistoryMessage>(
        ReplyCommand::CMD_S2C_BATTLEREPORTLIST_PVE, [this](pcb::PVEBattleHistoryMessage& m) { onPVEBattleHistoryNotify(m); });
    socket->registerMessage<pcb::ArenaBattleHistoryMessage>(
        ReplyCommand::CMD_S2C_BATTLEREPORTLIST_PVP,
        [this](pcb::ArenaBattleHistoryMessage& m) { onArenaBattleHistoryNotify(m); });
    socket->registerMessage<pcb::WorldMapBattleHistoryMessage>(
        ReplyCommand::CMD_S2C_BATTLEREPORTLIST_PVP_BIGMAP,
        [this](pcb::WorldMapBattleHistoryMessage& m) { onWorldMapBattleHistoryNotify(m); });
    socket->registerMessage<pcb::BattleReplayListMessage>(
        ReplyCommand::CMD_S2C_BATTLEREPORT, [this](pcb::BattleReplayListMessage& m) { onBattleReplayNotify(m); });
    socket->registerMessage<pcb::WorldMapBattleMessage>(ReplyCommand::CMD_S2C_BATTLE_WAIT,
                                                        [this](pcb::WorldMapBattleMessage& m) { onBattleWait(m); });
}

// --- requests ------------------------------------------------------------------------------------

bool CardBattleController::buyPhysicalPower() {
    StatisticsController::getInstance()->logEvent(enums::LogEventEnum::COPY_BUY_PHYSICALPOWER);
    return send(protocol::EmptyMessage(RequestCommand::CMD_C2S_BUY_POWER));
}

// The hero loop serves analytics only. An army index that finds no army skips the logging, yet the
// request is still sent, so the answer to a bad index is left to the server.
bool CardBattleController::startCopy(int32_t armyIndex, int32_t copyID, bool buyPhysicalPower) {
    if (auto army = model::army::ArmyDataCache::getInstance()->getArmyByIndex(armyIndex)) {
        // Logs one event per hero in the army, its name being the COPY prefix joined with the
        // hero's nickname; empty slots are passed over.
        for (const auto& hero : army->heroList)
            if (hero) StatisticsController::getInstance()->logEvent(enums::LogEventEnum::COPY + hero->nickname);
    }
    pcb::CopyMessage message(RequestCommand::CMD_C2S_START_COPYSCENE);
    message.copyID = copyID;
    message.armyIndex = armyIndex;
    message.buyPhysicalPower = buyPhysicalPower;
    return send(message);
}

bool CardBattleController::playTheCard(int32_t armyIndex, const std::vector<int32_t>* played) {
    // The list needs one entry per line, unmanned lines included, so a shorter or longer list is
    // refused here before anything is sent.
    if (!played || played->size() != static_cast<size_t>(pcb::RoundMessage::LINES)) return false;
    pcb::RoundMessage message(RequestCommand::CMD_C2S_BATTLE_SELECT_CARD);
    message.army = armyIndex;
    message.myPlayedList = *played;
    return send(message);
}

// Stores the callback that onDropItemGet runs once the server confirms. There is one slot, so a
// second call replaces a callback still waiting, and a call without onSuccess empties the slot. A
// null drops returns before the slot is touched.
bool CardBattleController::getReward(int32_t instanceID, int32_t battleID, const std::vector<int32_t>* drops,
                                     rt::Callback onSuccess) {
    if (!drops) return false;
    onGetRewardSuccess_ = std::move(onSuccess);
    pcb::BattleEndMessage message(RequestCommand::CMD_C2S_GET_DROPITEM);
    message.instanceID = instanceID;
    message.battleID = battleID;
    message.dropList = *drops;
    return send(message);
}

bool CardBattleController::surrender(int32_t armyIndex) {
    pcb::RoundMessage message(RequestCommand::CMD_C2S_CANCEL_COPYSCENE);
    message.army = armyIndex;
    return send(message);
}

bool CardBattleController::trustee(int32_t armyIndex) {
    pcb::RoundMessage message(RequestCommand::CMD_C2S_MANAGE_COPYSCENE);
    message.army = armyIndex;
    return send(message);
}

bool CardBattleController::readyForNextLevel(int32_t armyIndex) {
    pcb::CopyMessage message(RequestCommand::CMD_C2S_START_NEW_GUANQIA);
    message.armyIndex = armyIndex;
    return send(message);
}

// Looks in the cache under level 0 of the instance. A hit raises BATTLE_REPLAY_START at once and
// sends nothing; on a miss only the request goes out, and onBattleReplayNotify later stores what
// the server returns.
void CardBattleController::requestPVEBattleReplay(int32_t instanceID) {
    if (auto cached = cache()->getPVEReplayByIDAndLevel(instanceID, 0)) {
        events::CardBattleEvent event(events::CardBattleEvent::BATTLE_REPLAY_START, cached);
        cache()->dispatchEvent(event);
        return;
    }
    pcb::PVEBattleReportMessage message(RequestCommand::CMD_C2S_GET_BATTLEREPORT_PVE);
    message.instanceID = instanceID;
    send(message);
}

void CardBattleController::requestPVPBattleReplay(int32_t battleID) {
    if (auto cached = cache()->getPVPReplayByID(battleID)) {
        events::CardBattleEvent event(events::CardBattleEvent::BATTLE_REPLAY_START, cached);
        cache()->dispatchEvent(event);
        return;
    }
    // The PVP request reuses the PVE report message class. The command tells the two apart, and
    // the battle is named by battleID here instead of instanceID.
    pcb::PVEBattleReportMessage message(RequestCommand::CMD_C2S_GET_BATTLEREPORT_PVP);
    message.battleID = battleID;
    send(message);
}

// The running battles are forgotten on every connection, whichever layer is showing. The rest
// applies only while the battle window is the current layer.
void CardBattleController::onGameConnection() {
    cache()->forgetRunningBattles();
    auto win = std::dynamic_pointer_cast<view::cardBattle::CardBattleWin>(managers::StageManager::currentLayer());
    if (!win) return;
    // endLostBattle may replace the current layer, which is why the layer is read again below and
    // compared with win. The shared pointer held here keeps the window alive for that comparison
    // even after it has left the stage.
    win->endLostBattle();
    // A tutorial battle that ended so leaves the tutorial waiting in a window that is gone: it
    // starts again at the step the server holds once the entry is in (which leads to the copy again).
    if (managers::StageManager::currentLayer() != win &&
        model::role::RoleDataCache::getInstance()->guideStep() < enums::GuideStepEnum::BACK_CITY) {
        // hasInstance is asked first so that a guide controller is not created merely to be logged
        // out. The guide is reset before the whole entry is requested, so the entry meets no
        // leftover tutorial state.
        if (GuideController::hasInstance()) GuideController::getInstance()->onLogout();
        LoginController::getInstance()->requireWholeEntry();
    }
}

// --- replies -------------------------------------------------------------------------------------

void CardBattleController::onCopyStart(pcb::CopyMessage& message) { cache()->engageCopy(message); }
void CardBattleController::onLastLevelEnd(pcb::CopyMessage& message) { cache()->endLastLevel(message.battleID); }
void CardBattleController::onNewLevelNotify(pcb::CopyMessage& message) { cache()->startNewLevel(message); }
void CardBattleController::onRoundResult(pcb::RoundMessage& message) { cache()->updateRound(message); }
void CardBattleController::onEnemyUpdate(pcb::EnemyHeroMessage& message) { cache()->updateEnemyHeros(message); }

// Reports the outcome to the statistics, stores it in the cache, and for a result flagged isLogin
// also opens the battle window with its end panel. Any result other than FAIL takes the success
// branch.
void CardBattleController::onCopyEnd(pcb::BattleEndMessage& message) {
    auto* stats = StatisticsController::getInstance();
    auto* armies = model::army::ArmyDataCache::getInstance();
    auto* config = managers::ConfigDataCache::getInstance();
    const int32_t copyID = message.copyID;
    if (message.result == enums::BattleResultEnum::FAIL) {
        // A failure counts only for a copy the player has not finished yet; losing a replay of a
        // finished one is not reported.
        if (!armies->copyIsFinished(copyID)) stats->missionFailed(copyID, "笨呗");
    } else if (!armies->copyIsFinished(copyID + 1)) {
        // The finished state of the following copy decides whether this win is progress. Winning
        // copy 12 while 13 is unfinished reports 13 as begun and 12 as completed; with 13 already
        // finished, neither is reported. The begin event also needs a config row, so the last copy
        // of a sequence reports its completion alone.
        if (config->getCopyByID(copyID + 1)) stats->missionBegin(copyID + 1);
        stats->missionCompleted(copyID);
    }
    if (message.diamond > 0) stats->getReward(message.diamond, enums::RewardReasonEnum::COPY_REWARD);
    // A stage without its row has no name to report.
    if (auto copy = config->getCopyByID(copyID)) stats->logEvent(copy->name);
    cache()->saveBattleResult(message);
    // Without the flag the handler ends here, with the result saved in the cache and no window
    // opened by it.
    if (!message.isLogin) return;
    auto win = managers::StageManager::cardBattleWin();
    win->setCopyTerrain(copyID);
    managers::StageManager::showLayer(win);
    auto endWin = win->battleEndWin();
    // The end window receives its own copy, because the handler merely holds a reference to a
    // message it does not own.
    endWin->setBattleResult(std::make_shared<pcb::BattleEndMessage>(message));
    win->addChild(endWin);
}

void CardBattleController::onDropItemGet(protocol::EmptyMessage&) {
    if (!onGetRewardSuccess_) return;
    // The callback is moved out and the slot cleared before the call, so the callback may itself
    // start another getReward without its new callback being wiped afterwards. A confirmation
    // arriving with an empty slot does nothing.
    rt::Callback callback = std::move(onGetRewardSuccess_);
    onGetRewardSuccess_ = {};
    callback();
}

void CardBattleController::onPVEBattleHistoryNotify(pcb::PVEBattleHistoryMessage& message) {
    cache()->updatePVEReportList(message.reportList);
}

void CardBattleController::onArenaBattleHistoryNotify(pcb::ArenaBattleHistoryMessage& message) {
    // The list moves out of the message into shared ownership, since it has to survive past this
    // handler until the names are in. The message's own list must not be used after this.
    waitForNames(std::make_shared<const ArenaList>(std::move(message.reportList)),
                 &CardBattleController::applyArenaList);
}

void CardBattleController::onWorldMapBattleHistoryNotify(pcb::WorldMapBattleHistoryMessage& message) {
    waitForNames(std::make_shared<const WorldMapList>(std::move(message.reportList)),
                 &CardBattleController::applyWorldMapList);
}

void CardBattleController::applyArenaList(const ArenaList& list) { cache()->updateArenaReportList(list); }
void CardBattleController::applyWorldMapList(const WorldMapList& list) { cache()->updateWorldMapReportList(list); }

// Collects the enemy ID of each report, duplicates included, and hands them to playerRequests_
// with a closure that applies the list. The closure owns a share of the list, so the list lives as
// long as the wait does. The member pointer lets both report types use the same path.
template <class List>
void CardBattleController::waitForNames(const std::shared_ptr<const List>& list,
                                        void (CardBattleController::*apply)(const List&)) {
    std::vector<int32_t> ids;
    for (const auto& report : *list) ids.push_back(report.enemyID);
    playerRequests_.hold(ids, [this, list, apply] { (this->*apply)(*list); });
}

void CardBattleController::onBattleReplayNotify(pcb::BattleReplayListMessage& message) {
    cache()->saveBattleReplay(message.replayList);
}

void CardBattleController::onBattleWait(pcb::WorldMapBattleMessage& message) {
    cache()->lastReinforceBattleID = message.battleID;
    cache()->hasNextBattle = true;
}

// --- local round simulation ----------------------------------------------------------------------

namespace {
using model::hero::HeroVo;

// Outside values (rows, records) may be anything: a fraction is clamped into int range before it
// becomes an integer, and a denominator of 0 or less counts as 1.
int32_t toInt(double value) {
    if (!(value == value)) return 0;  // NaN
    // Converting a double outside the int32_t range is undefined in C++, so the clamp has to come
    // before the cast.
    return static_cast<int32_t>(std::clamp(value, -2147483648.0, 2147483647.0));
}
// Rounds toward zero, so 6.5 gives 6 and -0.5 gives 0. It is used for what remains or is dealt in
// total, while ceilInt rounds up, so that 2.1 lost soldiers count as 3.
int32_t truncInt(double value) { return toInt(std::trunc(std::clamp(value, -2147483648.0, 2147483647.0))); }
int32_t ceilInt(double value) { return toInt(std::ceil(std::clamp(value, -2147483648.0, 2147483647.0))); }
// The share of an attack that passes a defence: base / (base + defence). With base 40, defence 0
// lets everything through, 40 lets half through and 120 a quarter. The sum is taken in 64 bits so
// that two large values cannot overflow.
double factor(int32_t base, int32_t defence) {
    int64_t denominator = int64_t{base} + defence;
    return static_cast<double>(base) / static_cast<double>(denominator <= 0 ? 1 : denominator);
}
// One soldier's life of the card; a card without a soldier type, or with one of life 0 or less,
// counts 1 so that nothing divides by zero.
int32_t soldierLife(const HeroVo& card) { return card.unit() && card.unit()->life > 0 ? card.unit()->life : 1; }
// Accepts null, so callers can pass empty card slots directly.
bool living(const HeroVo* card) { return card && card->life() > 0; }
// The card on a line: none for -1 or an index outside the list.
HeroVo* cardAt(const std::vector<std::shared_ptr<HeroVo>>& cards, int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= cards.size()) return nullptr;
    return cards[static_cast<size_t>(index)].get();
}
// A played list shorter than the number of lines reads as -1 for the missing ones, the same as an
// unmanned line.
int32_t lineAt(const std::vector<int32_t>& played, size_t line) { return line < played.size() ? played[line] : -1; }
}  // namespace

// Passing an empty source returns to the built-in generator, which random() creates at its next
// call.
void CardBattleController::setRandomSource(RandomSource source) { random_ = std::move(source); }

double CardBattleController::random() {
    if (!random_) {
        // std::function needs a copyable callable, so the engine sits behind a shared pointer.
        // Copies of the source then advance one common sequence instead of repeating it.
        auto engine = std::make_shared<std::mt19937>(rt::randomSeed());
        random_ = [engine] { return std::uniform_real_distribution<double>(0.0, 1.0)(*engine); };
    }
    double value = random_();
    // A source that strays outside [0, 1) still picks a valid candidate.
    if (!(value >= 0.0)) return 0.0;
    // Negative values and NaN have already returned 0. A value of 1 or more becomes the largest
    // double below 1, so scaling by a list size still aims inside the list.
    return value < 1.0 ? value : std::nextafter(1.0, 0.0);
}

// Plays one round and changes the cards of the battle directly: soldier counts, power and buffs.
// Without a battle it returns null; otherwise the returned round is the same object that is
// appended to roundList.
CardBattleController::RoundPtr CardBattleController::calcNextRound(const BattlePtr& battle,
                                                                   const std::vector<int32_t>& myPlayed,
                                                                   const std::vector<int32_t>& enemyPlayed) {
    if (!battle) return nullptr;
    const bool A = battle->isAttacker;
    auto round = std::make_shared<pcb::RoundMessage>();
    std::vector<int32_t> mine(pcb::RoundMessage::LINES), theirs(pcb::RoundMessage::LINES);
    for (size_t i = 0; i < mine.size(); ++i) {
        // Entries that name no card become -1 here, for both sides. The loops below rely on this
        // when they dereference cards after testing only for -1.
        mine[i] = cardAt(battle->myCards(), lineAt(myPlayed, i)) ? lineAt(myPlayed, i) : -1;
        theirs[i] = cardAt(battle->enemyCards(), lineAt(enemyPlayed, i)) ? lineAt(enemyPlayed, i) : -1;
    }
    round->attackerPlayedList = A ? mine : theirs;
    round->defenserPlayedList = A ? theirs : mine;
    // Rounds count from 0: the index is the number of rounds already stored, so a battle with
    // three rounds plays index 3 now. It must be read before this round is appended.
    round->index = battle->currentRound = static_cast<int32_t>(battle->roundList.size());

    const Side own{&battle->myCards(), A};
    const Side enemy{&battle->enemyCards(), !A};
    // All lines cast before any line fights. A skill cast on the first line can therefore kill a
    // card on a later line, which then neither casts nor fights this round.
    for (size_t i = 0; i < mine.size(); ++i)
        if (mine[i] != -1 && theirs[i] != -1)
            calcSkillResult(*round, own, enemy, static_cast<size_t>(mine[i]), static_cast<size_t>(theirs[i]));

    // Card indices start at 0 on both sides, so the casters are kept in two lists; otherwise own
    // card 2 could be taken for enemy card 2. If the own side defends, A is false and a result
    // with isAttackerCaster false is an own cast.
    std::vector<int32_t> myCasters, enemyCasters;
    for (const auto& skill : round->skillResults)
        (skill.isAttackerCaster == A ? myCasters : enemyCasters).push_back(skill.caster);
    auto cast = [](const std::vector<int32_t>& casters, int32_t index) {
        return std::find(casters.begin(), casters.end(), index) != casters.end();
    };
    for (size_t i = 0; i < mine.size(); ++i) {
        if (mine[i] == -1 || theirs[i] == -1) continue;
        HeroVo& my = *cardAt(battle->myCards(), mine[i]);
        HeroVo& their = *cardAt(battle->enemyCards(), theirs[i]);
        auto fight = calcFightResult(my, static_cast<size_t>(mine[i]), their, static_cast<size_t>(theirs[i]), A);
        // No fight happens when a skill has already killed one of the two. The survivor then gains
        // no power, just like a card facing an unmanned line.
        if (!fight) continue;
        // Fighting earns 1 power unless the card cast this round: a card at 2 that held back goes
        // to 3, while a caster has just paid its cost and earns nothing.
        if (!cast(myCasters, mine[i])) my.power += 1;
        if (!cast(enemyCasters, theirs[i])) their.power += 1;
        round->fightResults.push_back(*fight);
    }

    // A side with no cards at all also counts as wiped out, because none_of is true for an empty
    // list.
    auto wipedOut = [](const Cards& cards) {
        return std::none_of(cards.begin(), cards.end(), [](const HeroPtr& c) { return living(c.get()); });
    };
    if (wipedOut(battle->myCards()) || wipedOut(battle->enemyCards())) {
        clearBattleBuffs(battle->myCards());
        clearBattleBuffs(battle->enemyCards());
        cache()->localSimulateEnd = true;
    } else {
        // Buffs are aged against the number of the coming round, so those that run out are gone
        // before its skills are calculated.
        startNewRound(battle->myCards(), round->index + 1);
        startNewRound(battle->enemyCards(), round->index + 1);
    }
    battle->roundList.push_back(round);
    return round;
}

// Lets the two cards facing each other on a line cast, each at most once. Both must be alive at
// the start, and a card takes part only if its skill exists and its power covers the cost.
void CardBattleController::calcSkillResult(pcb::RoundMessage& round, const Side& mine, const Side& enemy,
                                           size_t myIndex, size_t enemyIndex) {
    HeroVo& my = *(*mine.cards)[myIndex];
    HeroVo& their = *(*enemy.cards)[enemyIndex];
    if (my.life() <= 0 || their.life() <= 0) return;
    auto* config = managers::ConfigDataCache::getInstance();
    auto usable = [config](const HeroVo& card) -> SkillPtr {
        auto skill = config->getSkillByID(card.skill1);
        return skill && card.power >= skill->costPower ? skill : nullptr;
    };
    SkillPtr mySkill = usable(my);
    SkillPtr enemySkill = usable(their);
    if (!mySkill && !enemySkill) return;
    // When false, the enemy skill is certain to exist: either both skills are usable and the enemy
    // won the priority, or the own one is missing. The else branch may therefore cast it without a
    // check.
    const bool myFirst = mySkill && (!enemySkill || getSkillPriority(my, *mySkill, their, *enemySkill));
    std::optional<pcb::SkillResultMessage> myResult, enemyResult;
    auto castMine = [&] { myResult = calcOneSkill(*mySkill, mine, myIndex, enemy, enemyIndex, round.index); };
    auto castEnemy = [&] { enemyResult = calcOneSkill(*enemySkill, enemy, enemyIndex, mine, myIndex, round.index); };
    if (myFirst) {
        castMine();
        // Life and power are tested again because the first cast has already taken effect; a card
        // killed by it loses its turn.
        if (enemySkill && their.life() > 0 && their.power >= enemySkill->costPower) castEnemy();
    } else {
        castEnemy();
        if (mySkill && my.life() > 0 && my.power >= mySkill->costPower) castMine();
    }
    // The own result is stored first whichever card cast first, so the order in the list does not
    // tell the order of casting.
    if (myResult) round.skillResults.push_back(std::move(*myResult));
    if (enemyResult) round.skillResults.push_back(std::move(*enemyResult));
}

// A skill that lays a buff goes before one that does not, then the higher level goes first, and a
// full tie is drawn at even odds. The random source is consulted only for that tie, so the count
// of numbers drawn in a round depends on the cards.
bool CardBattleController::getSkillPriority(const HeroVo& my, const model::config::hero::SkillVo& mySkill,
                                            const HeroVo& enemy, const model::config::hero::SkillVo& enemySkill) {
    const bool myBuff = mySkill.buffID != 0;
    const bool enemyBuff = enemySkill.buffID != 0;
    if (myBuff != enemyBuff) return myBuff;
    if (my.level() != enemy.level()) return my.level() > enemy.level();
    return random() < 0.5;
}

pcb::SkillResultMessage CardBattleController::calcOneSkill(const model::config::hero::SkillVo& skill, const Side& own,
                                                           size_t caster, const Side& opposing, size_t partner,
                                                           int32_t roundIndex) {
    HeroVo& c = *(*own.cards)[caster];
    pcb::SkillResultMessage result;
    result.skillID = skill.id;
    result.caster = static_cast<int32_t>(caster);
    result.isAttackerCaster = own.isAttacker;

    std::vector<size_t> targets;
    const Side* side = nullptr;
    // One skill hits one side. A nonzero myTargetType wins even if enemyTargetType is set too. Own
    // targets are chosen around the caster, enemy targets around the card facing it.
    if (skill.myTargetType != 0) {
        targets = getTargetsInMyCards(*own.cards, caster, skill.myTargetType);
        side = &own;
    } else if (skill.enemyTargetType != 0) {
        targets = getTargetsInEnemyCards(*opposing.cards, partner, skill.enemyTargetType);
        side = &opposing;
    }
    if (side && !targets.empty()) {
        // The damage is the caster's attack through its own defences, the same for every target.
        int32_t damage = 0;
        // damageType is a bit mask, so both parts can add up. Physical attack 100 with defence 40
        // gives 50, magic attack 40 with defence 120 adds 10, and the damage is 60. It is fixed
        // before the first target is hit, so nothing that happens in the loop alters it.
        if (skill.damageType & model::config::hero::SkillVo::PHYSICAL_DAMAGE)
            damage = truncInt(damage + c.physicalAttack() * factor(PHYSICAL_DEFENSE_FACTOR, c.physicalDefense()));
        if (skill.damageType & model::config::hero::SkillVo::MAGIC_DAMAGE)
            damage = truncInt(damage + c.magicAttack() * factor(MAGIC_DEFENSE_FACTOR, c.magicDefense()));
        std::shared_ptr<model::cardBattle::BuffVo> buff;
        if (skill.buffID != 0) {
            pcb::BuffMessage laid;
            laid.buffID = skill.buffID;
            // updateBuff measures the buff's age from this round number.
            laid.startRound = roundIndex;
            laid.overlap = 0;
            buff = std::make_shared<model::cardBattle::BuffVo>();
            buff->fromBuffMessage(&laid);
            if (buff->id == 0) buff.reset();  // no buff row: nothing to lay
        }
        for (size_t index : targets) {
            HeroVo& t = *(*side->cards)[index];
            // The hit lands before the buff is laid. A skill without a damage type still adds an
            // entry per target, with damage 0.
            result.targets.push_back(createTarget(t, index, side->isAttacker, damage));
            if (buff) t.addBuff(buff);
        }
    }
    // The cost is paid even if the skill found no target.
    c.power -= skill.costPower;
    return result;
}

std::vector<size_t> CardBattleController::getTargetsInMyCards(const Cards& cards, size_t current, int32_t rule) {
    // The own side has no rule 7; every other rule reads as on the enemy side.
    if (rule == enums::SkillEnemyTargetEnum::T_N_CurEyCard_All_EyCard) return {};
    return getTargetsInEnemyCards(cards, current, rule);
}

// Turns a rule into card indices on one side; getTargetsInMyCards uses it too, with the caster as
// current. The current card is added without a life check, while all others must be living. An
// unknown rule yields no targets.
std::vector<size_t> CardBattleController::getTargetsInEnemyCards(const Cards& cards, size_t current, int32_t rule) {
    using E = enums::SkillEnemyTargetEnum;
    std::vector<size_t> targets;
    auto withCurrent = [&](size_t k) {
        // Fewer than two cards on the side: no targets at all, the current card included.
        if (cards.size() < 2) return;
        targets.push_back(current);
        // The current card is excluded from the draw, since it is already in the list and would
        // otherwise be hit twice.
        auto picks = getRandomTargets(cards, k, current);
        targets.insert(targets.end(), picks.begin(), picks.end());
    };
    switch (rule) {
    case E::T_CurEyCard:
        targets.push_back(current);
        break;
    case E::T_CurEyCard_R1_EyCard:
        withCurrent(1);
        break;
    case E::T_CurEyCard_R2_EyCard:
        withCurrent(2);
        break;
    case E::T_R2_EyCard:
        // Nothing is excluded here, so the current card can be drawn like any other.
        targets = getRandomTargets(cards, 2, std::nullopt);
        break;
    case E::T_R3_EyCard:
        targets = getRandomTargets(cards, 3, std::nullopt);
        break;
    case E::T_All_EyCard:
    case E::T_N_CurEyCard_All_EyCard:
        // This loop has no two-card minimum: a side with one living card is still hit by
        // T_All_EyCard, whereas the random rules find nothing there.
        for (size_t i = 0; i < cards.size(); ++i)
            if (living(cards[i].get()) && (rule == E::T_All_EyCard || i != current)) targets.push_back(i);
        break;
    default:
        break;
    }
    return targets;
}

// Draws without repetition among the living cards, returning fewer than count when they run out.
// With candidates 0, 2 and 3, a random value of 0.5 gives position 1 and picks card 2; the next
// 0.5 on the remaining 0 and 3 picks card 3.
std::vector<size_t> CardBattleController::getRandomTargets(const Cards& cards, size_t count,
                                                           std::optional<size_t> excluded) {
    if (cards.size() < 2) return {};
    std::vector<size_t> candidates;
    for (size_t i = 0; i < cards.size(); ++i)
        if (living(cards[i].get()) && (!excluded || i != *excluded)) candidates.push_back(i);
    std::vector<size_t> picks;
    while (picks.size() < count && !candidates.empty()) {
        auto at = static_cast<size_t>(random() * static_cast<double>(candidates.size()));
        at = std::min(at, candidates.size() - 1);
        picks.push_back(candidates[at]);
        candidates.erase(candidates.begin() + static_cast<std::ptrdiff_t>(at));
    }
    return picks;
}

// Applies skill damage to a card and records it in soldiers. With soldier life 10, card life 95
// and damage 30, 65 is left, which makes 6 soldiers.
pcb::TargetMessage CardBattleController::createTarget(HeroVo& card, size_t index, bool isAttacker, int32_t damage) {
    const int32_t life = soldierLife(card);
    // A hit never raises the soldier count, whatever the hero's own life adds.
    int32_t left = truncInt((static_cast<double>(card.life()) - damage) / life);
    // The lower bound keeps a deadly hit at 0 soldiers instead of a negative count.
    card.setUnitCount(std::min(std::max(left, 0), card.unitCount()));
    pcb::TargetMessage target;
    target.target = static_cast<int32_t>(index);
    target.isAttacker = isAttacker;
    // Reported in soldiers and rounded up: damage 25 against soldier life 10 shows as 3.
    target.damage = ceilInt(static_cast<double>(damage) / life);
    target.isDead = card.unitCount() <= 0;
    return target;
}

// Returns the number of soldiers a strike kills. Attack 100 against defence 40 with advantage 1
// gives 50, and with soldier life 12 that is 4.17, rounded up to 5. The number is not capped at
// the soldiers present. With apply false, nothing is changed. A dead striker returns 0.
int32_t CardBattleController::calcDamage(HeroVo& striker, HeroVo& struck, bool apply) {
    if (striker.life() <= 0) return 0;
    const int32_t strikerType = striker.unit() ? striker.unit()->type : 0;
    const int32_t struckType = struck.unit() ? struck.unit()->type : 0;
    const double advantage = enums::UnitTypeEnum::getAdvantage(strikerType, struckType);
    const int32_t raw = ceilInt(striker.cardAttack() * factor(PHYSICAL_DEFENSE_FACTOR, struck.cardRealDefense()) * advantage);
    const int32_t strike = ceilInt(static_cast<double>(raw) / soldierLife(struck));
    // A strike of 0 or less must not pass, as subtracting a negative number would add soldiers.
    // The difference is taken in 64 bits and stops at 0.
    if (apply && strike > 0) struck.setUnitCount(static_cast<int32_t>(std::max<int64_t>(int64_t{struck.unitCount()} - strike, 0)));
    return strike;
}

std::optional<pcb::FightResultMessage> CardBattleController::calcFightResult(HeroVo& my, size_t myIndex, HeroVo& enemy,
                                                                              size_t enemyIndex, bool isAttacker) {
    if (my.life() <= 0 || enemy.life() <= 0) return std::nullopt;
    using enums::UnitTypeEnum;
    const bool myArcher = my.unit() && my.unit()->type == UnitTypeEnum::ARCHER;
    const bool enemyArcher = enemy.unit() && enemy.unit()->type == UnitTypeEnum::ARCHER;
    int32_t myStrike = 0;
    int32_t enemyStrike = 0;
    // An archer facing a non-archer strikes first and its losses count at once. If the other card
    // dies from it, calcDamage returns 0 for the answering strike.
    if (myArcher && !enemyArcher) {
        myStrike = calcDamage(my, enemy);
        enemyStrike = calcDamage(enemy, my);
    } else if (enemyArcher && !myArcher) {
        enemyStrike = calcDamage(enemy, my);
        myStrike = calcDamage(my, enemy);
    } else {
        // With two archers or none, the strikes are simultaneous: both are calculated on untouched
        // cards and applied afterwards, so both cards can die in one exchange.
        myStrike = calcDamage(my, enemy, false);
        enemyStrike = calcDamage(enemy, my, false);
        if (enemyStrike > 0) my.setUnitCount(static_cast<int32_t>(std::max<int64_t>(int64_t{my.unitCount()} - enemyStrike, 0)));
        if (myStrike > 0) enemy.setUnitCount(static_cast<int32_t>(std::max<int64_t>(int64_t{enemy.unitCount()} - myStrike, 0)));
    }
    pcb::FightResultMessage result;
    // Switches from own and enemy to attacker and defender. Each damage value is what that side
    // dealt, not what it suffered.
    result.attackerIndex = static_cast<int32_t>(isAttacker ? myIndex : enemyIndex);
    result.attackerDamage = isAttacker ? myStrike : enemyStrike;
    result.defenserIndex = static_cast<int32_t>(isAttacker ? enemyIndex : myIndex);
    result.defenserDamage = isAttacker ? enemyStrike : myStrike;
    return result;
}

void CardBattleController::startNewRound(const Cards& cards, int32_t round) {
    for (const auto& card : cards)
        if (card) updateBuff(*card, round);
}

void CardBattleController::updateBuff(HeroVo& card, int32_t round) {
    if (!card.buffList) return;
    // Examined as the list stood before the first removal.
    const auto buffs = *card.buffList;
    // A buff laid in round 2 with duration 2 works in rounds 2 and 3: at round 3 its age is 1 and
    // it stays, at round 4 its age is 2 and it is removed.
    for (const auto& buff : buffs)
        if (buff && round - buff->startRound >= buff->duration) card.removeBuff(buff);
}

// Drops the buffs of every card whatever their remaining duration, once the battle is decided.
void CardBattleController::clearBattleBuffs(const Cards& cards) {
    for (const auto& card : cards)
        if (card) card->clearBuff();
}

}  // namespace controller
