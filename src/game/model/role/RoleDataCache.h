#pragma once
// The player's own state. So far only its events and the saved guide step; the role replies that
// fill it come with the player-state screens.
#include <cstdint>

#include "platform/Event.h"
#include "utils/Singleton.h"

namespace model::role {

class RoleDataCache : public utils::Singleton<RoleDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<RoleDataCache>;

public:
    // The tutorial step saved on the server.
    int guideStep = 0;
    // The VIP level, and the column and row of the player's own city on the world map.
    int32_t vipLevel = 0;
    int32_t worldMapX = 0;
    int32_t worldMapY = 0;

    // Resources in store, as the resource refresh reports them.
    int32_t food() const { return food_; }
    int32_t goldCoins() const { return goldCoins_; }
    int32_t diamond() const { return diamond_; }
    void setFood(int32_t value) { food_ = value; }
    void setGoldCoins(int32_t value) { goldCoins_ = value; }
    void setDiamond(int32_t value) { diamond_ = value; }

private:
    RoleDataCache() = default;

    int32_t food_ = 0;
    int32_t goldCoins_ = 0;
    int32_t diamond_ = 0;
};

}  // namespace model::role
