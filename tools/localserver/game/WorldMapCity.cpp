// The own city on the world map and the warnings of attacks against it:
//   88 relocate (s16 x, s16 y): onto free ground while no army is out on an attack (7, 8, 9), past
//      the cool-down and for the section's diamonds → king data (13, the new cell), other data (10,
//      the relocation time) and the stocks (12); the old cell is free again
//   after the game entry: 99, the role's warnings from the world file (u8 n, n x (u32 attacker,
//      u32 leave time, bool retreated, u32 x, u32 y, u32 seconds to arrival))
// Control lines:
//   warn <role> <attacker> <leave time> <seconds to arrival> <x> <y> <name>  → 61 to the role
//   unwarn <role> <attacker> <leave time>                                    → 62 to the role
//   A leave time of "now" is the server clock's.
#include <sstream>
#include <string>

#include "Registry.h"
#include "game/ForceReplies.h"
#include "game/RoleReplies.h"
#include "game/WorldMapState.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace localserver::game {
namespace {

using protocol::ReplyCommand;
using protocol::RequestCommand;

constexpr int COOLING_DOWN = 1;
constexpr int64_t MAX_COORD = 511;
constexpr int WARNINGS_ORDER = 60;

void relocate(Context& ctx, codec::Reader& in) {
    const int64_t x = static_cast<int16_t>(in.u16()), y = static_cast<int16_t>(in.u16());
    world::Role* role = sessionRole(ctx);
    world::Forces* f = sessionForces(ctx);
    if (!in.ok() || !role || !f) return;
    WorldMapState& s = worldMapState(ctx.world);
    if (x < 0 || y < 0 || x > MAX_COORD || y > MAX_COORD || s.at(x, y)) return ctx.notice(PARAMETER_ERROR);
    for (const auto& [index, a] : f->armies)
        if (a.status == 7 || a.status == 8 || a.status == 9) return ctx.notice(HERO_NOT_IDLE);
    if (role->lastRelocateTime != 0 && ctx.now < role->lastRelocateTime + s.relocateCooldown)
        return ctx.notice(COOLING_DOWN);
    if (role->diamond < s.relocateCost) return ctx.notice(NO_DIAMOND);
    role->diamond -= s.relocateCost;
    MapCell cell;
    if (MapCell* old = s.at(role->mapX, role->mapY); old && old->playerID == role->id) {
        cell = *old;
        s.cells.erase({role->mapX, role->mapY});
    } else {
        cell.playerID = role->id;
        cell.name = role->name;
        cell.level = role->kingLevel;
    }
    cell.x = role->mapX = x;
    cell.y = role->mapY = y;
    s.cells[{x, y}] = cell;
    role->lastRelocateTime = ctx.now;
    ctx.report("city moved to " + std::to_string(x) + "," + std::to_string(y));
    sendKingData(ctx, *role);
    sendOtherData(ctx, *role);
    sendResources(ctx, *role, DIAMOND_BIT);
}

void sendWarnings(Context& ctx) {
    const auto& all = worldMapState(ctx.world).warnings;
    auto it = all.find(ctx.session.roleID);
    codec::Writer out;
    const size_t n = it == all.end() ? 0 : std::min<size_t>(it->second.size(), 255);
    out.u8(static_cast<uint32_t>(n));
    for (size_t i = 0; i < n; ++i) {
        const Warning& w = it->second[i];
        out.u32(static_cast<uint32_t>(w.attacker)).u32(static_cast<uint32_t>(w.leaveTime)).u8(0);
        out.u32(static_cast<uint32_t>(w.x)).u32(static_cast<uint32_t>(w.y)).u32(static_cast<uint32_t>(w.arriveIn));
    }
    ctx.reply(ReplyCommand::CMD_S2C_WARNING_LIST, out);
}

// A leave time: seconds, or "now" for the server clock.
bool readLeaveTime(const Pusher& p, std::istream& args, unsigned long& leave) {
    std::string word;
    if (!(args >> word)) return false;
    if (word == "now") {
        leave = p.now;
        return true;
    }
    std::istringstream number(word);
    return static_cast<bool>(number >> leave) && number.peek() == std::char_traits<char>::eof();
}

bool warnLine(Pusher& p, std::istream& args) {
    long long role = 0, attacker = 0;
    unsigned long leave = 0, arriveIn = 0, x = 0, y = 0;
    std::string name;
    if (!(args >> role >> attacker) || !readLeaveTime(p, args, leave) || !(args >> arriveIn >> x >> y >> name)) return false;
    codec::Writer w;
    w.u32(static_cast<uint32_t>(leave)).u32(static_cast<uint32_t>(arriveIn)).u32(static_cast<uint32_t>(attacker));
    w.u32(static_cast<uint32_t>(x)).u32(static_cast<uint32_t>(y)).text(name);
    p.toRole(role, ReplyCommand::CMD_S2C_BIGMAP_WARNING, w);
    return true;
}

bool unwarnLine(Pusher& p, std::istream& args) {
    long long role = 0, attacker = 0;
    unsigned long leave = 0;
    if (!(args >> role >> attacker) || !readLeaveTime(p, args, leave)) return false;
    p.toRole(role, ReplyCommand::CMD_S2C_ATTACK_BIGMAP_CANCEL,
             codec::Writer().u32(static_cast<uint32_t>(leave)).u32(static_cast<uint32_t>(attacker)));
    return true;
}

Registrar relocateHandler(ServerKind::Game, RequestCommand::CMD_C2S_CHANGE_BIGMAP_POS, relocate);
EntryRegistrar warningsAtEntry(WARNINGS_ORDER, sendWarnings);
ControlRegistrar warnControl("warn", warnLine);
ControlRegistrar unwarnControl("unwarn", unwarnLine);

}  // namespace
}  // namespace localserver::game
