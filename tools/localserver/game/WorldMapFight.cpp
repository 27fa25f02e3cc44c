// A world-map battle on demand, so that its prompt, count-down and Retreat can be played without
// waiting for a march:
//   "fight <role> <army>": the role's army attacks the arena script's opponent at once: 63 (u8 army,
//   u32 battle, u32 time, bool attacker 1, u32 last battle 0) and the defenders' cards (27); the
//   rounds follow the card requests (32) or come all at once on the hand-over (42), a retreat (41)
//   ends it lost; then 64. Refused (a malformed line) for an unknown role or army, an army already
//   fighting, or a world file without an arena script.
#include <sstream>

#include "Registry.h"
#include "codec/BattleRecords.h"
#include "game/BattleState.h"
#include "protocol/ReplyCommand.h"

namespace localserver::game {
namespace {

using protocol::ReplyCommand;

bool fightLine(Pusher& p, std::istream& args) {
    long long roleID = 0, index = -1;
    if (!(args >> roleID >> index) || index < 0 || index > 255) return false;
    const auto& script = world::Battles::scripts(p.world).arena;
    if (!script || !p.world.role(roleID)) return false;
    world::Forces& forces = world::ForceWorld::of(p.world, roleID);
    if (!forces.armies.count(index)) return false;
    auto& running = BattleState::of(p.world, roleID).running;
    if (running.count(index)) return false;
    RunningBattle b;
    b.worldMap = true;
    b.armyIndex = index;
    b.enemyID = script->opponent;
    b.battleID = BattleState::nextBattleID();
    const int64_t role = roleID;
    p.toRole(role, ReplyCommand::CMD_S2C_START_PVP_BIGMAP,
             codec::Writer().u8(static_cast<uint32_t>(index)).u32(static_cast<uint32_t>(b.battleID)).u32(p.now).u8(1).u32(0));
    p.toRole(role, ReplyCommand::CMD_S2C_SEND_ENEMY_HERO_DATA, codec::enemyCards(0, index, b.battleID, 0, script->cards));
    running[index] = b;
    p.report("world-map fight army " + std::to_string(index) + " battle " + std::to_string(b.battleID));
    return true;
}

ControlRegistrar fightControl("fight", fightLine);

}  // namespace
}  // namespace localserver::game
