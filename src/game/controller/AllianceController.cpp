#include "controller/AllianceController.h"

#include <string>

#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "model/alliance/AllianceDataCache.h"
#include "model/army/ArmyDataCache.h"
#include "model/worldMap/GridNode.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/ResultMessage.h"
#include "protocol/alliance/CancelReinforceMessage.h"
#include "protocol/alliance/KickReinforceMessage.h"
#include "protocol/alliance/PortArmyMessage.h"
#include "protocol/alliance/ReinforceMessage.h"
#include "view/layers/TipLayer.h"

namespace controller {

using enums::InternalLanguageEnum;
using managers::SocketManager;
using protocol::ReplyCommand;
using protocol::RequestCommand;

namespace {
std::string internal(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }
}  // namespace

AllianceController::AllianceController() {
    auto* socket = SocketManager::getInstance();
    socket->registerMessage<protocol::ResultMessage>(ReplyCommand::CMD_S2C_PORT_CAN_JOIN_HEROCNT,
                                                     [this](protocol::ResultMessage& m) { onReinforceResult(m); });
    socket->registerMessage<protocol::alliance::PortArmyMessage>(
        ReplyCommand::CMD_S2C_REFESHATTRIB_PORT_J,
        [this](protocol::alliance::PortArmyMessage& m) { onPortArmyNotify(m); });
}

void AllianceController::sendReinforcement(const model::worldMap::GridNode* node, int32_t armyIndex) {
    if (!node) return;
    auto army = model::army::ArmyDataCache::getInstance()->getArmyByIndex(armyIndex);
    if (!army) return;
    bool anyHero = false;
    for (const auto& hero : army->heroList) anyHero = anyHero || hero;
    if (!anyHero) return;
    protocol::alliance::ReinforceMessage message(RequestCommand::CMD_C2S_SEND_HELP);
    message.x = node->x;
    message.y = node->y;
    message.playerID = node->playerID;
    message.armyIndex = armyIndex;
    SocketManager::getInstance()->sendMessage(message);
}

void AllianceController::cancelReinforcement(int32_t armyIndex) {
    auto tips = managers::StageManager::tipLayer();
    if (!tips) return;
    tips->showConfirmWin(internal(InternalLanguageEnum::CANCEL_REINFORCE_CONFIRM),
                         rt::Callback::of(this, "AllianceController.cancelReinforcement", [armyIndex] {
                             protocol::alliance::CancelReinforceMessage message(RequestCommand::CMD_C2S_CANCEL_HELP);
                             message.armyIndex = armyIndex;
                             SocketManager::getInstance()->sendMessage(message);
                         }));
}

void AllianceController::kickReinforcement(int32_t playerID) {
    protocol::alliance::KickReinforceMessage message(RequestCommand::CMD_C2S_KICK_HELP);
    message.playerID = playerID;
    SocketManager::getInstance()->sendMessage(message);
}

void AllianceController::onReinforceResult(protocol::ResultMessage& message) {
    auto tips = managers::StageManager::tipLayer();
    if (!tips) return;
    switch (message.result) {
        case -1: return tips->addFloatTip(internal(InternalLanguageEnum::REINFORCE_SUCCESS), SUCCESS_COLOR);
        case -2: return tips->addFloatTip(internal(InternalLanguageEnum::CANCEL_REINFORCE_SUCCESS), SUCCESS_COLOR);
        case -3: return tips->addFloatTip(internal(InternalLanguageEnum::KICK_REINFORCE_SUCCESS), SUCCESS_COLOR);
        default: break;
    }
    std::string text = internal(InternalLanguageEnum::REINFORCE_FAIL);
    if (auto at = text.find("{count}"); at != std::string::npos) text.replace(at, 7, std::to_string(message.result));
    tips->addFloatTip(text, FAIL_COLOR);
}

void AllianceController::onPortArmyNotify(protocol::alliance::PortArmyMessage& message) {
    auto list = std::make_shared<const protocol::alliance::PortArmyMessage>(std::move(message));
    const uint64_t sequence = ++portListsReceived_;
    playerRequests_.hold(list->playerIDs, [this, list, sequence] {
        if (sequence < portListApplied_) return;  // a newer list is already shown
        portListApplied_ = sequence;
        model::alliance::AllianceDataCache::getInstance()->updateReinforce(list.get());
    });
}

}  // namespace controller
