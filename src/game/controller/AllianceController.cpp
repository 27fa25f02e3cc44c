#include "controller/AllianceController.h"

#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "protocol/RequestCommand.h"
#include "protocol/army/ArmyIndexMessage.h"
#include "view/layers/TipLayer.h"

namespace controller {

void AllianceController::cancelReinforcement(int32_t armyIndex) {
    const auto text = managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::CANCEL_REINFORCE_CONFIRM);
    managers::StageManager::tipLayer()->showConfirmWin(
        text.value_or(""), rt::Callback::of(this, "AllianceController.onCancelReinforcementConfirm", [armyIndex] {
            protocol::army::ArmyIndexMessage message(protocol::RequestCommand::CMD_C2S_CANCEL_HELP);
            message.armyIndex = armyIndex;
            managers::SocketManager::getInstance()->sendMessage(message);
        }));
}

}  // namespace controller
