/*
 * Links the world map cache with the server: replies are registered once in the constructor and
 * written into caches or shown as tips, while the order methods check the local state, ask the
 * player where needed and send a request. Texts that name another player wait until that player's
 * data is known, so they appear later than the reply that caused them. Role-bound replies first go
 * through a role check that clears what the previous role left behind. A counter of map entries
 * lets late look-ups notice that they belong to an earlier entry.
 */
#include "controller/WorldMapController.h"

#include <algorithm>
#include <unordered_set>

#include "com/mirastel/utils/DateTool.h"
#include "controller/SocialController.h"
#include "controller/StatisticsController.h"
#include "enum/BattleResultEnum.h"
#include "enum/HeroStatusEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "enum/LogEventEnum.h"
#include "enum/PlayerDataFlagEnum.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/cardBattle/CardBattleDataCache.h"
#include "model/city/CityDataCache.h"
#include "model/global/ServerTimeData.h"
#include "model/login/LoginDataCache.h"
#include "model/role/RoleDataCache.h"
#include "model/social/FriendDataCache.h"
#include "model/worldMap/WorldMapDataCache.h"
#include "protocol/EmptyMessage.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/cardBattle/BattleEndMessage.h"
#include "protocol/cardBattle/PVPBattleMessage.h"
#include "protocol/worldMap/AttackWarningListMessage.h"
#include "protocol/worldMap/CollectMineralMessage.h"
#include "protocol/worldMap/WorldMapAttackMessage.h"
#include "protocol/worldMap/WorldMapMessage.h"
#include "protocol/worldMap/WorldMapRetreatMessage.h"
#include "view/cardBattle/CardBattleWin.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/shop/ShopWin.h"

namespace controller {

namespace {
using enums::InternalLanguageEnum;
using managers::LanguageManager;
using model::worldMap::WorldMapDataCache;
using protocol::ReplyCommand;
using protocol::RequestCommand;
using protocol::cardBattle::BattleEndMessage;
using protocol::cardBattle::PVPBattleMessage;
namespace pw = protocol::worldMap;

WorldMapDataCache& map() { return *WorldMapDataCache::getInstance(); }
model::role::RoleDataCache& role() { return *model::role::RoleDataCache::getInstance(); }
bool send(const protocol::IMessage& m) { return managers::SocketManager::getInstance()->sendMessage(m); }
// A missing text becomes an empty string, so the tip or question is still shown, only without
// words.
std::string text(int32_t id) { return LanguageManager::getInternalString(id).value_or(""); }
int64_t now() { return model::global::ServerTimeData::currentSeverSeconds(); }

void floatTip(const std::string& s, uint32_t color = view::layers::TipLayer::DEFAULT_TIP_COLOR) {
    if (auto tips = managers::StageManager::tipLayer()) tips->addFloatTip(s, color);
}
void tipWin(const std::string& s) {
    if (auto tips = managers::StageManager::tipLayer()) tips->showTipWin(s);
}
// Without a tip layer the question is never asked and `yes` does not run, so an order that needs
// confirming is dropped, not sent unasked.
void confirm(const void* owner, const char* key, const std::string& question, std::function<void()> yes) {
    if (auto tips = managers::StageManager::tipLayer())
        tips->showConfirmWin(question, rt::Callback::of(owner, key, std::move(yes)));
}
// Level 0 stands for "no town hall", so callers can compare levels without a null check.
int townHallLevel() {
    const auto& hall = model::city::CityDataCache::getInstance()->townHall();
    return hall ? hall->level : 0;
}
// Calls `then` once the player data of `playerID` is known (at once when cached).
void withPlayer(const void* owner, const char* key, int32_t playerID, std::function<void()> then) {
    SocialController::getInstance()->getPlayerDataByID(playerID, enums::PlayerDataFlagEnum::PALAY_INFO_FLAG_NOT_CHANGE,
                                                       rt::Callback::of(owner, key, std::move(then)));
}
std::shared_ptr<model::social::PlayerVo> playerOf(int32_t id) {
    return model::social::FriendDataCache::getInstance()->getPlayerByID(id);
}
}  // namespace

WorldMapController::WorldMapController() {
    WorldMapDataCache::getInstance();
    auto* socket = managers::SocketManager::getInstance();
    // Both commands carry the same list of cells and differ only in their number, so one handler
    // serves them.
    for (int command : {ReplyCommand::CMD_S2C_BIGMAP_GRIDNODE_RAND, ReplyCommand::CMD_S2C_BIGMAP_GRIDNODE_ONE})
        socket->registerMessage<pw::WorldMapMessage>(command, [](pw::WorldMapMessage& m) { map().updateAreaNode(m.nodeList); });
    for (int command : {ReplyCommand::CMD_S2C_ONE_GRIDNODE, ReplyCommand::CMD_S2C_ONE_DETAIL_RESPOS})
        socket->registerMessage<pw::WorldMapNodeMessage>(command, [](pw::WorldMapNodeMessage& m) { map().updateSingleNode(m); });
    socket->registerMessage<pw::WorldMapAttackMessage>(ReplyCommand::CMD_S2C_ATTACK_BIGMAP_POS_APPLY, [](pw::WorldMapAttackMessage&) {
        floatTip(text(InternalLanguageEnum::WORLD_MAP_EXPEDITION_SUCCESS), GREEN_TIP);
    });
    // The connection owns each message it hands over: the cache keeps copies.
    socket->registerMessage<pw::AttackWarningMessage>(ReplyCommand::CMD_S2C_BIGMAP_WARNING, [this](pw::AttackWarningMessage& m) {
        // Has to run before the cache is written: done afterwards, the reset for a new role would
        // wipe the warning just stored.
        ensureRole();
        map().updateAttackWarning(std::make_shared<pw::AttackWarningMessage>(m));
    });
    socket->registerMessage<pw::AttackWarningMessage>(ReplyCommand::CMD_S2C_ATTACK_BIGMAP_CANCEL, [this](pw::AttackWarningMessage& m) {
        ensureRole();
        map().cancelAttackWarning(std::make_shared<pw::AttackWarningMessage>(m));
    });
    socket->registerMessage<PVPBattleMessage>(ReplyCommand::CMD_S2C_START_PVP_BIGMAP, [](PVPBattleMessage& m) {
        model::cardBattle::CardBattleDataCache::getInstance()->engageWorldMap(m, false);
    });
    // Same message as the reply above; only the flag tells the cache that this is the help
    // variant.
    socket->registerMessage<PVPBattleMessage>(ReplyCommand::CMD_S2C_START_PVP_BIGMAP_HELP, [](PVPBattleMessage& m) {
        model::cardBattle::CardBattleDataCache::getInstance()->engageWorldMap(m, true);
    });
    socket->registerMessage<BattleEndMessage>(ReplyCommand::CMD_S2C_END_PVP_BIGMAP, [this](BattleEndMessage& m) {
        // The result is saved in every case, but the tip is held back while the battle window is
        // on the stage.
        model::cardBattle::CardBattleDataCache::getInstance()->saveBattleResult(m);
        auto win = managers::StageManager::cardBattleWin();
        if (!win || !win->stage()) showBattleResult(m);
    });
    // Shows the tip whatever window is open and, unlike the handler above, stores nothing in the
    // battle cache.
    socket->registerMessage<BattleEndMessage>(ReplyCommand::CMD_S2C_PVP_BIGMAP_DIRECT_WIN,
                                              [this](BattleEndMessage& m) { showBattleResult(m); });
    socket->registerMessage<BattleEndMessage>(ReplyCommand::CMD_S2C_BIGMAP_SET_RETURN,
                                              [this](BattleEndMessage& m) { showReturnReason(m); });
    socket->registerMessage<pw::AttackWarningListMessage>(ReplyCommand::CMD_S2C_WARNING_LIST,
                                                          [this](pw::AttackWarningListMessage& m) { onWarningList(m); });
    socket->registerMessage<pw::CollectMineralMessage>(ReplyCommand::CMD_S2C_MINERAL_RESOURCE_COLLECTABLE, [this](pw::CollectMineralMessage& m) {
        ensureRole();
        map().updateMineralCollectable(m.foodCanCollect, m.stoneCanCollect, m.goldCanCollect);
    });
    socket->registerMessage<pw::CollectMineralMessage>(ReplyCommand::CMD_S2C_RES_COLLECTABLE_OK, [this](pw::CollectMineralMessage& m) {
        ensureRole();
        map().mineralCollected(m.foodNum, m.stoneNum, m.goldNum);
    });
    socket->registerMessage<protocol::EmptyMessage>(ReplyCommand::CMD_S2C_ACCELERATED_MARCH_SUCCESS, [](protocol::EmptyMessage&) {
        floatTip(text(InternalLanguageEnum::MARCH_SUCCESS), GREEN_TIP);
    });
}

// Notices a change of role lazily, when the next role-bound reply arrives. From 0 to 7 the id is
// only noted, 7 again does nothing, and 7 to 9 resets the role data before 9 is noted. An id of 0
// means no role is known yet and leaves all as it is.
void WorldMapController::ensureRole() {
    const int32_t id = model::login::LoginDataCache::getInstance()->roleID;
    if (id == 0 || id == roleID_) return;
    if (roleID_ != 0) map().resetRoleData();
    roleID_ = id;
}

// ---- cells ---------------------------------------------------------------------------------------

bool WorldMapController::requestNodes(const std::vector<NodePtr>& nodes) {
    // An empty list goes out too, as a request with a count of 0.
    if (nodes.empty()) return send(pw::WorldMapMessage(RequestCommand::CMD_C2S_GET_BIGMAP_GRIDNODE_ONE));
    bool allSent = true;
    // Splits the list into requests of at most MAX_ITEMS cells, so one cell more than the limit
    // makes two requests.
    for (size_t from = 0; from < nodes.size(); from += pw::WorldMapMessage::MAX_ITEMS) {
        pw::WorldMapMessage request(RequestCommand::CMD_C2S_GET_BIGMAP_GRIDNODE_ONE);
        const size_t to = std::min(nodes.size(), from + pw::WorldMapMessage::MAX_ITEMS);
        for (size_t i = from; i < to; ++i) {
            // Null entries still use up a place in their batch, so a request may carry fewer cells
            // than the limit. A batch of nothing but nulls is not sent, because it would go out as
            // the empty request that an empty list stands for.
            if (!nodes[i]) continue;
            request.nodeList.push_back(std::make_shared<pw::WorldMapNodeMessage>(
                RequestCommand::CMD_C2S_GET_BIGMAP_GRIDNODE_ONE, nodes[i]->x, nodes[i]->y, nodes[i]->playerID));
        }
        if (request.nodeList.empty()) continue;
        // send comes first in the expression on purpose: with the operands swapped, one failed
        // batch would keep all later ones from being sent.
        allSent = send(request) && allSent;
    }
    return allSent;
}

// Only cells the cache knows can be asked about. A resource cell is identified by its position
// alone, so playerID is ignored for it.
bool WorldMapController::requestDetail(int x, int y, int playerID) {
    auto node = map().getNodeByPosition(x, y);
    if (!node) return false;
    if (node->isResource) return send(pw::WorldMapNodeMessage(RequestCommand::CMD_C2S_GET_DETAIL_RES_POS, x, y));
    return send(pw::WorldMapNodeMessage(RequestCommand::CMD_C2S_GET_ONE_GRIDNODE, x, y, playerID));
}

// ---- orders --------------------------------------------------------------------------------------

bool WorldMapController::attackPlayer(const NodePtr& node, int armyIndex) {
    if (!node) return false;
    const int opening = WorldMapDataCache::worldMapOpenReqireTownHall();
    // The hall is tested by itself as well, so a player without one is refused even if the opening
    // level were 0.
    if (!model::city::CityDataCache::getInstance()->townHall() || townHallLevel() < opening) {
        floatTip(text(InternalLanguageEnum::WORLD_MAP_OPEN_CONDITION));
        return false;
    }
    // The same opening level protects the target: a city below it cannot be attacked.
    if (node->cityLevel < opening) {
        floatTip(text(InternalLanguageEnum::WORLD_MAP_BEGINNER_PROTECT));
        return false;
    }
    // Built before the question and captured by value, so a later change to the node cannot
    // redirect the attack the player confirms.
    pw::WorldMapNodeMessage order(RequestCommand::CMD_C2S_ATTACK_BIGMAP_POS, node->x, node->y, node->playerID, armyIndex);
    // Asks first while the player's own protection time is recent. With a protect time of 1000 and
    // a duration of 600, an attack at 1500 needs a confirmation and one at 1600 goes straight out.
    if (now() - role().protectTime() < WorldMapDataCache::protectDurationTime()) {
        confirm(this, "WorldMapController.onAttackConfirm", text(InternalLanguageEnum::WORLD_MAP_ATTACK_CONFIRM),
                [order] { send(order); });
        return false;
    }
    return send(order);
}

// Sends player id 0, as the position identifies the mine. Nothing is reported back, neither for a
// node that is no resource nor for a failed send.
void WorldMapController::attackResourceMineral(const NodePtr& node, int armyIndex) {
    if (!node || !node->isResource) return;
    send(pw::WorldMapNodeMessage(RequestCommand::CMD_C2S_ATTACK_RES_POS, node->x, node->y, 0, armyIndex));
}

// The index is captured by value and is not checked again when the player confirms, even if the
// army's state has changed by then.
void WorldMapController::retreat(int32_t armyIndex) {
    confirm(this, "WorldMapController.onRetreatConfirm", text(InternalLanguageEnum::WORLD_MAP_RETREAT_CONFIRM), [armyIndex] {
        send(pw::WorldMapRetreatMessage(RequestCommand::CMD_C2S_ATTACK_BIGMAP_POS_CANCEL, armyIndex));
    });
}

void WorldMapController::fastArrive(int32_t armyIndex) {
    confirm(this, "WorldMapController.onFastArriveConfirm", text(InternalLanguageEnum::FAST_ARRIVE), [armyIndex] {
        send(pw::WorldMapRetreatMessage(RequestCommand::CMD_C2S_ACCELERATED_MARCH, armyIndex));
    });
}

// Runs its checks in a fixed order: armies on the move, target cell, cooldown, price. The first
// one that fails ends the call, so the player sees at most one message.
void WorldMapController::relocateCity(int x, int y) {
    using enums::HeroStatusEnum;
    for (const auto& army : model::army::ArmyDataCache::getInstance()->armyList()) {
        if (!army) continue;
        const int32_t s = army->status;
        // One army going, fighting or returning is enough to block the move of the whole city.
        if (s == HeroStatusEnum::WORLD_EXPEDITION_GOING || s == HeroStatusEnum::WORLD_EXPEDITION_RETURNING ||
            s == HeroStatusEnum::WORLD_EXPEDITION_BATTLE) {
            floatTip(text(InternalLanguageEnum::ARMY_IS_EXPEDITION_CANT_RELOC_CITY));
            return;
        }
    }
    auto node = map().getNodeByPosition(x, y);
    // An unknown, blocked or occupied cell ends the call without any tip.
    if (!node || node->isBlock || node->isOccupied()) return;
    // Calculated in 64 bits so that the subtraction cannot wrap. With a cooldown of 3600, a last
    // move at 10000 and the time at 12000, 1600 seconds remain; zero or less means the move is
    // open.
    const int64_t remaining = int64_t{WorldMapDataCache::relocateCooldownTime()} - (now() - int64_t{role().lastRelocateTime()});
    if (remaining > 0) {
        // The value is positive here, so capping it at the top is enough to make the narrowing to
        // 32 bits lossless.
        const auto time = com::mirastel::utils::DateTool::secondToString(static_cast<uint32_t>(std::min<int64_t>(remaining, UINT32_MAX)));
        floatTip(LanguageManager::fill(text(InternalLanguageEnum::RELOCATE_CITY_COOLDOWN), {{"time", time}}));
        return;
    }
    // Without a town-hall row there is no price to ask.
    auto hall = managers::ConfigDataCache::getInstance()->getTownHallByLevel(townHallLevel());
    if (!hall) return;
    const int32_t cost = hall->relocateCost;
    const std::string diamond = std::to_string(cost);
    // Holding exactly the price is enough. Otherwise the player is offered the shop, and the
    // relocation is not resumed afterwards: it has to be ordered again.
    if (cost > role().diamond()) {
        confirm(this, "WorldMapController.onRelocateBuyDiamond",
                LanguageManager::fill(text(InternalLanguageEnum::RELOCATE_CITY_BUY_DIAMOND), {{"diamond", diamond}}), [] {
                    auto layer = managers::StageManager::uiLayer();
                    if (layer) layer->open(layer->shopWin());
                });
        return;
    }
    confirm(this, "WorldMapController.onRelocateConfirm",
            LanguageManager::fill(text(InternalLanguageEnum::RELOCATE_CITY_CONFIRM), {{"diamond", diamond}}), [x, y] {
                // Logged when the player confirms, before the request goes out, so the event
                // counts confirmations and not completed moves.
                StatisticsController::getInstance()->logEvent(enums::LogEventEnum::RELOCATE_CITY);
                // Carries only the target cell; the price from the question is not part of the
                // request.
                send(pw::WorldMapNodeMessage(RequestCommand::CMD_C2S_CHANGE_BIGMAP_POS, x, y));
            });
}

bool WorldMapController::collectBoatResource() {
    return send(protocol::EmptyMessage(RequestCommand::CMD_C2S_COLLECT_MINERAL_RESOURCE));
}

// ---- replies -------------------------------------------------------------------------------------

void WorldMapController::beginEntry() {
    // Raising the counter makes warning look-ups started under an earlier entry fail their
    // comparison, so an old list cannot overwrite the state of the new entry.
    ++entries_;
    map().beginEntry();
}

void WorldMapController::onWarningList(const pw::AttackWarningListMessage& message) {
    ensureRole();
    // The entry's list names every attack still under way; the held ones it leaves out are over.
    if (map().takeWarningEntry()) map().dropAttackWarnings();
    if (message.warningList.empty()) return;
    // The look-ups may answer after this handler has returned, when the message is no longer
    // there, so they share a copy of the list.
    auto list = std::make_shared<std::vector<pw::AttackWarningListMessage::WarningPtr>>(message.warningList);
    std::vector<int32_t> attackers;
    std::unordered_set<int32_t> seen;
    for (const auto& w : *list)
        if (seen.insert(w->attackerID).second) attackers.push_back(w->attackerID);
    // Every look-up of this reply is counted before the first can answer from the cache.
    auto waiting = std::make_shared<size_t>(attackers.size());
    for (int32_t id : attackers) {
        withPlayer(this, "WorldMapController.onWarningAttacker", id, [this, waiting, list, entry = entries_] {
            // Only the last answer applies the list. With two attackers the first answer lowers
            // the count to 1 and returns, the second reaches 0 and goes on. The test for 0 comes
            // first because the count is unsigned and a surplus answer would wrap it around. If
            // one look-up never answers, the list is not applied.
            if (*waiting == 0 || --*waiting != 0 || entry != entries_) return;
            map().updateAttackWarningList(list.get());
        });
    }
}

void WorldMapController::showBattleResult(const BattleEndMessage& message) {
    // Copied because the player look-up can finish after the connection has dropped its message.
    const BattleEndMessage m = message;
    withPlayer(this, "WorldMapController.onBattleResultPlayer", m.enemyID, [m] {
        auto enemy = playerOf(m.enemyID);
        if (!enemy) return;
        using enums::BattleResultEnum;
        // Resources change hands if this player attacked and did not fail, or defended and failed;
        // in the other cases the amounts are left out of the text.
        const bool robbed = m.isAttacker ? m.result != BattleResultEnum::FAIL : m.result == BattleResultEnum::FAIL;
        std::string extra;
        if (robbed)
            extra = LanguageManager::fill(
                text(m.isAttacker ? InternalLanguageEnum::ATTACK_ROB_RESOURCE : InternalLanguageEnum::DEFENSE_ROB_RESOURCE),
                {{"food", std::to_string(m.food)}, {"stone", std::to_string(m.stone)}, {"gold", std::to_string(m.gold)}});
        // The robbery text is joined to the result name and fills the single "result" placeholder,
        // so the outer text needs no variant for it.
        const std::string result = BattleResultEnum::getResultName(m.result).value_or("") + extra;
        tipWin(LanguageManager::fill(
            text(m.isAttacker ? InternalLanguageEnum::WORLD_MAP_ATTACK_RESULT : InternalLanguageEnum::WORLD_MAP_DEFENSE_RESULT),
            {{"name", enemy->name}, {"result", result}}));
    });
}

void WorldMapController::showReturnReason(const BattleEndMessage& message) {
    int32_t textID = 0;
    switch (message.result) {
        case RETURN_TARGET_RELOCATED: textID = InternalLanguageEnum::TARGET_RELOCATED; break;
        case RETURN_PLAYER_IN_PROTECT: textID = InternalLanguageEnum::PLAYER_IN_PROTECT; break;
        case RETURN_TARGET_JOIN_MY_ALLIANCE: textID = InternalLanguageEnum::TARGET_JOIN_MY_ALLIANCE; break;
        // An unknown reason ends here, before any player data is requested.
        default: return;
    }
    // Only the two numbers are captured, so the delayed tip does not depend on the message's
    // lifetime.
    const int32_t enemyID = message.enemyID;
    withPlayer(this, "WorldMapController.onReturnPlayer", enemyID, [enemyID, textID] {
        auto enemy = playerOf(enemyID);
        // If the player is still unknown after the look-up, no tip is shown, since the text would
        // lack its name.
        if (!enemy) return;
        tipWin(LanguageManager::fill(text(textID), {{"name", enemy->name}}));
    });
}

}  // namespace controller
