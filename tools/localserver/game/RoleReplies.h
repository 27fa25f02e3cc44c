#pragma once
// The role replies of the game server, encoded from the layout tables: 4 (name), 12 (resource
// refresh, by flag word), 13 (king data), 10 (other data) and 101 (world-map other data).
#include <cstdint>

#include "Context.h"
#include "world/Role.h"

namespace localserver::game {

// Every resource bit 0-23.
constexpr uint32_t ALL_RESOURCES = 0x00FFFFFF;

void sendCharName(Context& ctx, const world::Role& role);
void sendResources(Context& ctx, const world::Role& role, uint32_t flags = ALL_RESOURCES);
void sendKingData(Context& ctx, const world::Role& role);
void sendOtherData(Context& ctx, const world::Role& role);
void sendBigmapOtherData(Context& ctx, const world::Role& role);
// The role of the connection's entered game, or none (the request is then ignored).
world::Role* sessionRole(Context& ctx);

}  // namespace localserver::game
