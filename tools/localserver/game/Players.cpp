// Player look-ups: 4 (u32 id, u8 flags) → 5 (u8 flags, u32 id, u8 valid, and with flag 1 u8 sex,
// u8 head, text name); 5 (text name, u8 flags) → 93 (u8 flags, text name as asked, u8 valid, and
// with flag 1 u8 sex, u8 head, u32 id, text name). Unknown players answer valid 0.
#include "Registry.h"
#include "game/SocialState.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace localserver::game {
namespace {

constexpr uint32_t BASE = 1;

void byID(Context& ctx, codec::Reader& in) {
    const int64_t id = in.u32();
    const uint32_t flags = in.u8();
    if (!in.ok()) return;
    auto player = findPlayer(ctx.world, id);
    codec::Writer out;
    out.u8(flags).u32(static_cast<uint32_t>(id)).u8(player ? 1 : 0);
    if (player && (flags & BASE))
        out.u8(static_cast<uint32_t>(player->sex)).u8(static_cast<uint32_t>(player->head)).text(player->name);
    ctx.reply(protocol::ReplyCommand::CMD_S2C_REQ_PALAY_INFO, out);
}

void byName(Context& ctx, codec::Reader& in) {
    const std::string name = in.text();
    const uint32_t flags = in.u8();
    if (!in.ok()) return;
    auto player = findPlayerByName(ctx.world, name);
    codec::Writer out;
    out.u8(flags).text(name).u8(player ? 1 : 0);
    if (player && (flags & BASE)) {
        out.u8(static_cast<uint32_t>(player->sex)).u8(static_cast<uint32_t>(player->head));
        out.u32(static_cast<uint32_t>(player->id)).text(player->name);
    }
    ctx.reply(protocol::ReplyCommand::CMD_S2C_REQ_PALAY_INFO_BY_NAME, out);
}

Registrar idRegistrar(ServerKind::Game, protocol::RequestCommand::CMD_C2S_REQ_PALAY_INFO, byID);
Registrar nameRegistrar(ServerKind::Game, protocol::RequestCommand::CMD_C2S_REQ_PALAY_INFO_BYNAME, byName);

}  // namespace
}  // namespace localserver::game
