#include "model/social/FriendDataCache.h"

#include "protocol/social/PlayerMessage.h"

namespace model::social {

FriendDataCache::PlayerPtr FriendDataCache::getPlayerByID(int32_t id) const {
    auto it = playerCache.find(id);
    return it == playerCache.end() ? nullptr : it->second;
}

FriendDataCache::PlayerPtr FriendDataCache::getPlayerByName(const std::string& name) const {
    auto it = playerNameCache.find(name);
    return it == playerNameCache.end() ? nullptr : it->second;
}

void FriendDataCache::updatePlayerData(const protocol::social::PlayerMessage& message) {
    auto& player = playerCache[message.id];
    if (!player) player = std::make_shared<PlayerVo>();
    if (message.baseInfo) playerNameCache[message.baseInfo->name] = player;
    player->changeFromPlayerMessage(&message);
}

}  // namespace model::social
