#include "controller/WorldMapController.h"

#include "managers/SocketManager.h"
#include "protocol/EmptyMessage.h"
#include "protocol/RequestCommand.h"

namespace controller {

bool WorldMapController::collectBoatResource() {
    return managers::SocketManager::getInstance()->sendMessage(
        protocol::EmptyMessage(protocol::RequestCommand::CMD_C2S_COLLECT_MINERAL_RESOURCE));
}

}  // namespace controller
