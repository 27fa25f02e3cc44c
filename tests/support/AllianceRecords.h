#pragma once
// Alliance state as the game server's answers put it in place, for the port and reinforcement views.
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// The player's name as the look-up by name answered it.
void knowPlayer(int32_t id, const std::string& name);
// The port list: one hero of type 1 (level 3) per owner id, in this order.
void stationHeroes(const std::vector<int32_t>& owners);

}  // namespace testsupport
