// The world map's cells:
//   65 list (u8 n, n x (u32 packed word, u8 0)) → 52 with those cells in the list form; nothing
//      for an empty list
//   66 city detail (s16 x, s16 y, u32 player) → 53
//   118 resource detail (s16 x, s16 y) → 103
// A cell that holds nothing is sent as empty ground.
#include "Registry.h"
#include "game/ForceReplies.h"
#include "game/WorldMapState.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace localserver::game {
namespace {

using protocol::ReplyCommand;
using protocol::RequestCommand;

void writeAt(codec::Writer& out, const WorldMapState& s, int64_t x, int64_t y, CellForm form) {
    if (const MapCell* c = s.at(x, y))
        writeCell(out, *c, form);
    else
        writeEmpty(out, x, y);
}

void list(Context& ctx, codec::Reader& in) {
    const uint32_t n = in.u8();
    if (!in.ok() || in.left() < n * 5u) return ctx.notice(PARAMETER_ERROR);
    if (n == 0) return;
    const WorldMapState& s = worldMapState(ctx.world);
    codec::Writer out;
    out.u8(n);
    for (uint32_t i = 0; i < n; ++i) {
        const uint32_t word = in.u32();
        in.u8();
        writeAt(out, s, word & 0x1FF, (word >> 9) & 0x1FF, CellForm::List);
    }
    ctx.reply(ReplyCommand::CMD_S2C_BIGMAP_GRIDNODE_ONE, out);
}

void cityDetail(Context& ctx, codec::Reader& in) {
    const int64_t x = static_cast<int16_t>(in.u16()), y = static_cast<int16_t>(in.u16());
    in.u32();
    if (!in.ok() || x < 0 || y < 0 || x > 511 || y > 511) return ctx.notice(PARAMETER_ERROR);
    codec::Writer out;
    writeAt(out, worldMapState(ctx.world), x, y, CellForm::CityDetail);
    ctx.reply(ReplyCommand::CMD_S2C_ONE_GRIDNODE, out);
}

void resourceDetail(Context& ctx, codec::Reader& in) {
    const int64_t x = static_cast<int16_t>(in.u16()), y = static_cast<int16_t>(in.u16());
    if (!in.ok() || x < 0 || y < 0 || x > 511 || y > 511) return ctx.notice(PARAMETER_ERROR);
    codec::Writer out;
    writeAt(out, worldMapState(ctx.world), x, y, CellForm::ResourceDetail);
    ctx.reply(ReplyCommand::CMD_S2C_ONE_DETAIL_RESPOS, out);
}

Registrar listHandler(ServerKind::Game, RequestCommand::CMD_C2S_GET_BIGMAP_GRIDNODE_ONE, list);
Registrar cityHandler(ServerKind::Game, RequestCommand::CMD_C2S_GET_ONE_GRIDNODE, cityDetail);
Registrar resourceHandler(ServerKind::Game, RequestCommand::CMD_C2S_GET_DETAIL_RES_POS, resourceDetail);

}  // namespace
}  // namespace localserver::game
