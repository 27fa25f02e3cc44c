#include "controller/WorldMapController.h"

#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "protocol/EmptyMessage.h"
#include "protocol/RequestCommand.h"
#include "protocol/army/ArmyIndexMessage.h"
#include "view/layers/TipLayer.h"

namespace controller {
namespace {

void confirmThenSend(const void* owner, const char* key, int32_t textID, int command, int32_t armyIndex) {
    const auto text = managers::LanguageManager::getInternalString(textID);
    managers::StageManager::tipLayer()->showConfirmWin(text.value_or(""), rt::Callback::of(owner, key, [command, armyIndex] {
        protocol::army::ArmyIndexMessage message(command);
        message.armyIndex = armyIndex;
        managers::SocketManager::getInstance()->sendMessage(message);
    }));
}

}  // namespace

bool WorldMapController::collectBoatResource() {
    return managers::SocketManager::getInstance()->sendMessage(
        protocol::EmptyMessage(protocol::RequestCommand::CMD_C2S_COLLECT_MINERAL_RESOURCE));
}

void WorldMapController::retreat(int32_t armyIndex) {
    confirmThenSend(this, "WorldMapController.onRetreatConfirm", enums::InternalLanguageEnum::WORLD_MAP_RETREAT_CONFIRM,
                    protocol::RequestCommand::CMD_C2S_ATTACK_BIGMAP_POS_CANCEL, armyIndex);
}

void WorldMapController::fastArrive(int32_t armyIndex) {
    confirmThenSend(this, "WorldMapController.onFastArriveConfirm", enums::InternalLanguageEnum::FAST_ARRIVE,
                    protocol::RequestCommand::CMD_C2S_ACCELERATED_MARCH, armyIndex);
}

}  // namespace controller
