/*
 * Routes the server's replies about the player into the data caches and sends two small notices
 * back. The constructor does all the binding, so these handlers exist only once the singleton has
 * been created. Four of the five replies share RoleMessage; the command alone decides which cache
 * method reads it, so each command and its method must be kept in step.
 */
#include "controller/RoleController.h"

#include "managers/SocketManager.h"
#include "model/login/LoginDataCache.h"
#include "model/role/RoleDataCache.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/role/BigmapOtherDataMessage.h"
#include "protocol/role/RoleMessage.h"

namespace controller {

using protocol::ReplyCommand;
using protocol::role::BigmapOtherDataMessage;
using protocol::role::RoleMessage;

RoleController::RoleController() {
    auto* socket = managers::SocketManager::getInstance();
    // The cache is looked up per reply, never held.
    auto cache = [] { return model::role::RoleDataCache::getInstance(); };
    socket->registerMessage<RoleMessage>(ReplyCommand::CMD_S2C_REFESHATTRIB_BASEINFO,
                                         [cache](RoleMessage& m) { cache()->updateResource(m); });
    socket->registerMessage<RoleMessage>(ReplyCommand::CMD_S2C_REFESHATTRIB_KINGDATA,
                                         [cache](RoleMessage& m) { cache()->updateRoleInfo(m); });
    // The name belongs to the login data, so this handler bypasses the role cache and takes only
    // roleName from the message.
    socket->registerMessage<RoleMessage>(ReplyCommand::CMD_S2C_RET_CHARNAME, [](RoleMessage& m) {
        model::login::LoginDataCache::getInstance()->updateRoleName(m.roleName);
    });
    socket->registerMessage<RoleMessage>(ReplyCommand::CMD_S2C_REFESHATTRIB_OTHERDATA,
                                         [cache](RoleMessage& m) { cache()->updateOtherInfo(m); });
    socket->registerMessage<BigmapOtherDataMessage>(ReplyCommand::CMD_S2C_REFESH_BIGMAP_OTHERDATA,
                                                    [cache](BigmapOtherDataMessage& m) { cache()->updateBigmapOtherData(m); });
}

void RoleController::sendGuideEnd(int step) {
    RoleMessage message(protocol::RequestCommand::CMD_C2S_SET_OTHER_DATA);
    // guideStep is the one field set here; the others keep what the message's constructor gave
    // them.
    message.guideStep = step;
    managers::SocketManager::getInstance()->sendMessage(message);
}

void RoleController::resetUnreadReport() {
    // No field is set: the command alone is the request.
    managers::SocketManager::getInstance()->sendMessage(
        protocol::EmptyMessage(protocol::RequestCommand::CMD_C2S_RESET_BATTLE_LIST_CNT));
}

}  // namespace controller
