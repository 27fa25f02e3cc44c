// Reinforcements. 89 (s16 x, s16 y, s32 port owner, u8 army) stations the army's hero at the
// owner's port → 77 (-1) to the sender and a new 78 to the owner, or 77 with the count still free
// when the port is full; 90 (u8 army) withdraws it → 77 (-2) and a new 78 to the owner; 91 (s32
// player) sends that player's heroes home from the own port → 77 (-3) and a new 78. At the game
// entry: 78 of the own port.
//   78: u8 status, u8 count, count times a hero record (status 4, no equipment) and s32 owner id.
// Ports of the world file: "social" → "ports": {"<role id>": [{"owner", "hero", "unit", "level"}]}.
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Registry.h"
#include "game/SocialState.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace localserver::game {
namespace {

// Heroes a port holds, of all allies together.
constexpr int PORT_CAPACITY = 15;
constexpr uint32_t STAY_IN_OTHER_PORT = 4;
constexpr int EQUIP_BYTES = 4 * 26;

struct Stationed {
    int64_t owner = 0;  // who sent the hero
    int64_t army = -1;  // the sender's army index, -1 for the world file's heroes
    int64_t hero = 1, unit = 1, level = 1;
};

std::map<int64_t, std::vector<Stationed>>& ports(world::World& world) {
    static std::map<int64_t, std::vector<Stationed>> all = [&world] {
        std::map<int64_t, std::vector<Stationed>> out;
        const nlohmann::json* social = world.section("social");
        if (!social || !social->is_object()) return out;
        auto it = social->find("ports");
        if (it == social->end() || !it->is_object()) return out;
        auto num = [](const nlohmann::json& j, const char* k, int64_t fallback, int64_t hi) {
            auto v = j.find(k);
            if (v == j.end() || !v->is_number_integer()) return fallback;
            const int64_t n = v->get<int64_t>();
            return n < 0 || n > hi ? fallback : n;
        };
        for (const auto& [key, list] : it->items()) {
            int64_t port = 0;
            try {
                port = std::stoll(key);
            } catch (...) {
                continue;
            }
            if (!list.is_array()) continue;
            for (const auto& h : list) {
                if (!h.is_object()) continue;
                Stationed s{num(h, "owner", 0, 0x7FFFFFFF), -1, num(h, "hero", 1, 255), num(h, "unit", 1, 0x7FFFFFFF),
                            num(h, "level", 1, 255)};
                if (s.owner > 0) out[port].push_back(s);
            }
        }
        return out;
    }();
    return all;
}

codec::Writer portList(world::World& world, int64_t port) {
    const auto& heroes = ports(world)[port];
    codec::Writer out;
    out.u8(0).u8(static_cast<uint32_t>(heroes.size()));
    for (const Stationed& s : heroes) {
        out.u8(static_cast<uint32_t>(s.hero)).u32(static_cast<uint32_t>(s.unit)).u8(static_cast<uint32_t>(s.level));
        out.u8(1).u8(0).u8(STAY_IN_OTHER_PORT).u32(0).u32(100).u8(0).u8(1).u32(10);
        for (int i = 0; i < EQUIP_BYTES; ++i) out.u8(0);
        out.u32(static_cast<uint32_t>(s.owner));
    }
    return out;
}

void result(Context& ctx, int32_t value) {
    ctx.reply(protocol::ReplyCommand::CMD_S2C_PORT_CAN_JOIN_HEROCNT, codec::Writer().u8(static_cast<uint32_t>(value) & 0xFF));
}

void sendPort(Context& ctx) {
    if (ctx.session.roleID != 0)
        ctx.reply(protocol::ReplyCommand::CMD_S2C_REFESHATTRIB_PORT_J, portList(ctx.world, ctx.session.roleID));
}

void sendHelp(Context& ctx, codec::Reader& in) {
    (void)in.u16();
    (void)in.u16();
    const int64_t owner = in.u32();
    const int64_t army = in.u8();
    if (!in.ok() || ctx.session.roleID == 0) return;
    if (!ctx.world.role(owner) || owner == ctx.session.roleID) return result(ctx, 0);
    auto& port = ports(ctx.world)[owner];
    for (const Stationed& s : port)
        if (s.owner == ctx.session.roleID && s.army == army) return result(ctx, PORT_CAPACITY - static_cast<int>(port.size()));
    if (static_cast<int>(port.size()) >= PORT_CAPACITY) return result(ctx, 0);
    port.push_back(Stationed{ctx.session.roleID, army, army + 1, 1, 1});
    ctx.report("reinforce " + std::to_string(ctx.session.roleID) + " " + std::to_string(owner));
    result(ctx, -1);
    ctx.toRole(owner, protocol::ReplyCommand::CMD_S2C_REFESHATTRIB_PORT_J, portList(ctx.world, owner));
}

void cancelHelp(Context& ctx, codec::Reader& in) {
    const int64_t army = in.u8();
    if (!in.ok() || ctx.session.roleID == 0) return;
    for (auto& [owner, port] : ports(ctx.world)) {
        for (auto it = port.begin(); it != port.end(); ++it) {
            if (it->owner != ctx.session.roleID || it->army != army) continue;
            port.erase(it);
            result(ctx, -2);
            ctx.toRole(owner, protocol::ReplyCommand::CMD_S2C_REFESHATTRIB_PORT_J, portList(ctx.world, owner));
            return;
        }
    }
    result(ctx, 0);
}

void kickHelp(Context& ctx, codec::Reader& in) {
    const int64_t player = in.u32();
    if (!in.ok() || ctx.session.roleID == 0) return;
    auto& port = ports(ctx.world)[ctx.session.roleID];
    std::erase_if(port, [player](const Stationed& s) { return s.owner == player; });
    ctx.report("kick " + std::to_string(player));
    result(ctx, -3);
    sendPort(ctx);
}

Registrar sendRegistrar(ServerKind::Game, protocol::RequestCommand::CMD_C2S_SEND_HELP, sendHelp);
Registrar cancelRegistrar(ServerKind::Game, protocol::RequestCommand::CMD_C2S_CANCEL_HELP, cancelHelp);
Registrar kickRegistrar(ServerKind::Game, protocol::RequestCommand::CMD_C2S_KICK_HELP, kickHelp);
EntryRegistrar portAtEntry(45, sendPort);

}  // namespace
}  // namespace localserver::game
