/*
 * Turns VIP actions into socket requests and feeds the gift availability reply into the shared VIP
 * cache. The constructor hooks up that reply, so the instance has to exist before the availability
 * query is sent.
 */
#include "controller/VipController.h"

#include "managers/SocketManager.h"
#include "model/vip/VipDataCache.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/vip/VipMessage.h"

namespace controller {

using protocol::RequestCommand;
using protocol::vip::VipMessage;

VipController::VipController() {
    model::vip::VipDataCache::getInstance();
    managers::SocketManager::getInstance()->registerMessage<VipMessage>(
        protocol::ReplyCommand::CMD_S2C_GET_VIP_GIFT_INFO,
        [](VipMessage& m) { model::vip::VipDataCache::getInstance()->updateVipGiftCanGet(m); });
}

// The result is only what sendMessage reports; whether the gift was granted is not known here, and
// the level goes out unchecked.
bool VipController::getVipGift(int level) {
    VipMessage message(RequestCommand::CMD_C2S_GET_VIP_GIFT);
    message.level = level;
    return managers::SocketManager::getInstance()->sendMessage(message);
}

bool VipController::getVipPotion(int equipID) {
    VipMessage message(RequestCommand::CMD_C2S_GET_POTION);
    message.equipID = equipID;
    return managers::SocketManager::getInstance()->sendMessage(message);
}

bool VipController::quaryVipGiftCanGet() {
    return managers::SocketManager::getInstance()->sendMessage(
        protocol::EmptyMessage(RequestCommand::CMD_C2S_GET_VIP_GIFT_INFO));
}

}  // namespace controller
