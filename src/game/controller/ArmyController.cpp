/*
 * Army requests are packed into messages and sent, and the replies end up in ArmyDataCache, which
 * holds the state; this controller itself keeps only the notices waiting for player names. An army
 * notice is split by whether a record has a target player: records without one are applied at
 * once, the others when the names are there. beginEntry has to run before the first notice of a
 * new entry, because that notice is treated as the complete list and thereby removes armies.
 */
#include "controller/ArmyController.h"

#include <algorithm>

#include "controller/SocialController.h"
#include "enum/InternalLanguageEnum.h"
#include "enum/PlayerDataFlagEnum.h"
#include "managers/LanguageManager.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/army/AlterArmyMessage.h"
#include "protocol/army/ArmyMessage.h"
#include "protocol/army/CopyInfoMessage.h"
#include "protocol/army/ExpeditionMessage.h"
#include "protocol/hero/AllocateUnitMessage.h"

namespace controller {

using protocol::ReplyCommand;
using protocol::RequestCommand;

namespace {
constexpr uint32_t SUCCESS_COLOR = 0x00FF00;
bool send(const protocol::IMessage& message) { return managers::SocketManager::getInstance()->sendMessage(message); }
}  // namespace

ArmyController::ArmyController() {
    model::army::ArmyDataCache::getInstance();
    auto* socket = managers::SocketManager::getInstance();
    socket->registerMessage<protocol::army::ArmyMessage>(ReplyCommand::CMD_S2C_REFESHATTRIB_JUNTUAN,
                                                         [this](protocol::army::ArmyMessage& m) { onArmyNotify(m); });
    socket->registerMessage<protocol::army::CopyInfoMessage>(
        ReplyCommand::CMD_S2C_REFESH_COPYSCENEFINISH, [this](protocol::army::CopyInfoMessage& m) { onCopyProgressNotify(m); });
    socket->registerMessage<protocol::EmptyMessage>(ReplyCommand::CMD_S2C_STAY_IN_WALL_RET,
                                                    [this](protocol::EmptyMessage& m) { onStayInWall(m); });
    socket->registerMessage<protocol::EmptyMessage>(ReplyCommand::CMD_S2C_LEAVE_WALL_RET,
                                                    [this](protocol::EmptyMessage& m) { onLeaveWall(m); });
}

// Creating, altering and removing share one message type and differ by command: here no index is
// set, removal sets only the index, altering sets both.
bool ArmyController::createArmy(const std::vector<int32_t>& heroIDs) {
    protocol::army::AlterArmyMessage message(RequestCommand::CMD_C2S_CREATE_JUNTUAN);
    message.heroIDs = heroIDs;
    return send(message);
}

bool ArmyController::alterArmy(int32_t armyIndex, const std::vector<int32_t>& heroIDs) {
    protocol::army::AlterArmyMessage message(RequestCommand::CMD_C2S_MODIFY_JUNTUAN);
    message.armyIndex = armyIndex;
    message.heroIDs = heroIDs;
    return send(message);
}

bool ArmyController::removeArmy(int32_t armyIndex) {
    protocol::army::AlterArmyMessage message(RequestCommand::CMD_C2S_DEL_JUNTUAN);
    message.armyIndex = armyIndex;
    return send(message);
}

bool ArmyController::allocateArmy(int32_t armyIndex) {
    protocol::hero::AllocateUnitMessage message(RequestCommand::CMD_C2S_AUTO_PEIBING_ARMY);
    message.armyIndex = armyIndex;
    return send(message);
}

bool ArmyController::stayIntoWall(int32_t armyIndex) {
    protocol::army::ExpeditionMessage message(RequestCommand::CMD_C2S_STAY_IN_WALL);
    message.armyIndex = armyIndex;
    return send(message);
}

bool ArmyController::leaveWall() { return send(protocol::EmptyMessage(RequestCommand::CMD_C2S_LEAVE_WALL)); }

// Dropping comes first so that a batch from the earlier session cannot run later and write old
// records over the new list. The cache then remembers the entry until onArmyNotify takes it.
void ArmyController::beginEntry() {
    // The entry's notice supersedes what still waits for names from the earlier line.
    playerRequests_.dropHeld();
    model::army::ArmyDataCache::getInstance()->beginEntry();
}

void ArmyController::onArmyNotify(protocol::army::ArmyMessage& message) {
    auto* cache = model::army::ArmyDataCache::getInstance();
    // try_emplace leaves listed records untouched and adds only the absent ones: with armies 1, 2
    // and 3 cached and 1 and 3 in the notice, index 2 gets an empty record. This has to precede
    // the split below so that the additions are sorted into a batch too.
    if (cache->takeArmyEntry()) {
        // An army held here that the entry does not list is gone: an empty record for its index.
        for (const auto& army : cache->armyList()) message.armyList.try_emplace(army->index());
    }
    // Shared ownership, because the callback that applies this batch can run after this method has
    // returned.
    auto targeted = std::make_shared<Batch>();
    Batch untargeted;
    std::vector<int32_t> targets;
    for (const auto& [index, record] : message.armyList) {
        if (record.targetID == 0) {
            untargeted.emplace(index, record);
            continue;
        }
        targeted->emplace(index, record);
        // Each player is waited for once, however many armies head there. Targets 0, 7, 7 for
        // armies 1, 2, 3 give untargeted {1}, targeted {2, 3} and targets {7}.
        if (std::find(targets.begin(), targets.end(), record.targetID) == targets.end())
            targets.push_back(record.targetID);
    }
    // With no names to wait for, the whole notice goes in as one update; an empty notice takes
    // this path too.
    if (targets.empty()) {
        cache->updateArmyList(message.armyList);
        return;
    }
    std::shared_ptr<const Batch> held = targeted;
    playerRequests_.hold(targets, [held] { model::army::ArmyDataCache::getInstance()->updateArmyList(*held); });
    // These records, including the removals of an entry, do not depend on any name and so are not
    // delayed by the held ones.
    if (!untargeted.empty()) cache->updateArmyList(untargeted);
}

void ArmyController::onCopyProgressNotify(protocol::army::CopyInfoMessage& message) {
    model::army::ArmyDataCache::getInstance()->updateCopyProgress(message.copyList);
}

// The reply carries no army index, so the cache is asked to refresh its wall army without one;
// leaving the wall ends in the same call.
void ArmyController::onStayInWall(protocol::EmptyMessage&) {
    managers::StageManager::tipLayer()->addFloatTip(
        managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::WALL_DEFENSE_SELECT_SUCCESS).value_or(""),
        SUCCESS_COLOR);
    model::army::ArmyDataCache::getInstance()->updateWallArmy();
}

void ArmyController::onLeaveWall(protocol::EmptyMessage&) {
    managers::StageManager::tipLayer()->addFloatTip(
        managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::WALL_DEFENSE_LEAVE_SUCCESS).value_or(""),
        SUCCESS_COLOR);
    model::army::ArmyDataCache::getInstance()->updateWallArmy();
}

}  // namespace controller
