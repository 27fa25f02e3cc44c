#include "controller/SocialController.h"

#include "enum/PlayerDataFlagEnum.h"
#include "managers/SocketManager.h"
#include "model/social/FriendDataCache.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/social/PlayerMessage.h"

namespace controller {

using enums::PlayerDataFlagEnum;

namespace {
// Whether a cached record answers every section the flags ask for.
bool answers(const model::social::PlayerVo& player, int32_t flags) {
    if ((flags & PlayerDataFlagEnum::PALAY_INFO_FLAG_NOT_CHANGE) && player.name.empty()) return false;
    if ((flags & PlayerDataFlagEnum::PALAY_INFO_FLAG_CAN_CHANGE) && player.allianceName.empty()) return false;
    // City and hero sections are never filled in this client.
    if (flags & (PlayerDataFlagEnum::PALAY_INFO_FLAG_CITY | PlayerDataFlagEnum::PALAY_INFO_FLAG_HERO)) return false;
    return true;
}
}  // namespace

SocialController::SocialController() {
    managers::SocketManager::getInstance()->registerMessage<protocol::social::PlayerMessage>(
        protocol::ReplyCommand::CMD_S2C_REQ_PALAY_INFO,
        [this](protocol::social::PlayerMessage& m) { onPlayerInfoByIDNotify(m); });
}

void SocialController::getPlayerDataByID(int32_t id, int32_t flags, const rt::Callback& callback,
                                         std::optional<rt::Args> params) {
    if (!callback) return;
    auto player = model::social::FriendDataCache::getInstance()->getPlayerByID(id);
    rt::Args args = params.value_or(rt::Args{});
    if (player && answers(*player, flags)) {
        callback(args);
        return;
    }
    auto& waiting = playerRequestCallbackList[key(id, flags)];
    bool first = waiting.empty();
    waiting.emplace_back(callback, std::move(args));
    if (!first) return;
    protocol::social::PlayerMessage request(protocol::RequestCommand::CMD_C2S_REQ_PALAY_INFO);
    request.id = id;
    request.flags = flags;
    managers::SocketManager::getInstance()->sendMessage(request);
}

void SocialController::onPlayerInfoByIDNotify(protocol::social::PlayerMessage& message) {
    if (message.isValid) model::social::FriendDataCache::getInstance()->updatePlayerData(message);
    auto it = playerRequestCallbackList.find(key(message.id, message.flags));
    if (it == playerRequestCallbackList.end()) return;
    std::vector<Waiter> waiting = std::move(it->second);
    playerRequestCallbackList.erase(it);
    for (auto& [callback, args] : waiting) callback(args);
}

}  // namespace controller
