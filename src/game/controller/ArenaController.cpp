#include "controller/ArenaController.h"

#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "protocol/EmptyMessage.h"
#include "protocol/RequestCommand.h"
#include "view/layers/TipLayer.h"

namespace controller {

void ArenaController::quitArena() {
    if (!model::army::ArmyDataCache::getInstance()->arenaArmy()) return;
    const auto text = managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::EXIT_ARENA_CONFIRM);
    managers::StageManager::tipLayer()->showConfirmWin(
        text.value_or(""), rt::Callback::of(this, "ArenaController.onQuitConfirm", [] {
            managers::SocketManager::getInstance()->sendMessage(
                protocol::EmptyMessage(protocol::RequestCommand::CMD_C2S_CANCEL_ARENA));
        }));
}

}  // namespace controller
