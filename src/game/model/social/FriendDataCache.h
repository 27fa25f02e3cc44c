#pragma once
// Other players by id and by name, as their look-ups answered; records are never removed.
#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "model/social/PlayerVo.h"
#include "platform/Event.h"
#include "utils/Singleton.h"

namespace protocol::social {
class PlayerMessage;
}

namespace model::social {

class FriendDataCache : public utils::Singleton<FriendDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<FriendDataCache>;

public:
    using PlayerPtr = std::shared_ptr<PlayerVo>;

    PlayerPtr getPlayerByID(int32_t id) const;
    PlayerPtr getPlayerByName(const std::string& name) const;
    // Stores a valid player-info reply.
    void updatePlayerData(const protocol::social::PlayerMessage& message);

private:
    FriendDataCache() = default;

    std::map<int32_t, PlayerPtr> playerCache;
    std::map<std::string, PlayerPtr> playerNameCache;
};

}  // namespace model::social
