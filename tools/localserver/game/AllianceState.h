#pragma once
// What other features of the local server see of the run's alliances (game/Alliances.cpp).
#include <cstdint>
#include <optional>
#include <string>

#include "world/World.h"

namespace localserver::game {

struct AllianceName {
    int64_t id = 0;
    std::string name;
};

// The alliance a player belongs to in this run, or none.
std::optional<AllianceName> allianceOfPlayer(world::World& world, int64_t player);

}  // namespace localserver::game
