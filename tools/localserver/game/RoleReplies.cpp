/*
 * Serialises a role's current values into client replies: each sender fills one codec::Writer
 * field by field and hands it to ctx.reply, leaving the role unchanged. The order and width of the
 * writer calls are the layout itself, so a field moved, dropped or widened shifts the ones after
 * it. Request handlers get their role from sessionRole first, change it, then call a sender to
 * show the new values.
 */
#include "game/RoleReplies.h"

#include "protocol/ReplyCommand.h"

namespace localserver::game {

using protocol::ReplyCommand;

namespace {
// A negative value wraps modulo 2^32, so -1 becomes 0xFFFFFFFF.
uint32_t u(int64_t v) { return static_cast<uint32_t>(v); }
}  // namespace

void sendCharName(Context& ctx, const world::Role& r) {
    ctx.reply(ReplyCommand::CMD_S2C_RET_CHARNAME, codec::Writer().text(r.name));
}

void sendResources(Context& ctx, const world::Role& r, uint32_t flags) {
    codec::Writer w;
    w.u32(flags & ALL_RESOURCES);
    // The index here is the flag bit, so the order must not change. Flags 0x5 send the word 5,
    // then diamond (bit 0) and stone (bit 2).
    const int64_t wide[] = {r.diamond, r.food,   r.stone,   r.gold,       r.foodRate, r.stoneRate,
                            r.goldRate, r.maxFood, r.maxStone, r.maxGold, r.population, r.maxPopulation};
    for (int bit = 0; bit < 12; ++bit)
        if (flags & (1u << bit)) w.u32(u(wide[bit]));
    if (flags & (1u << 12)) w.u8(u(r.friends));
    if (flags & (1u << 13)) w.u8(u(r.heroes));
    if (flags & (1u << 14)) w.u16(u(r.bag));
    // Bits 15-23 stand for missions[0] to missions[8]; a claim for building type 3 sends bit 17,
    // which selects missions[2].
    for (int n = 0; n < 9; ++n)
        if (flags & (1u << (15 + n))) w.u8(u(r.missions[static_cast<size_t>(n)]));
    ctx.reply(ReplyCommand::CMD_S2C_REFESHATTRIB_BASEINFO, w);
}

void sendKingData(Context& ctx, const world::Role& r) {
    codec::Writer w;
    w.u16(1).u8(u(r.portrait)).u8(u(r.sex)).u8(u(r.kingLevel)).u8(u(r.maxStar)).u8(u(r.stars));
    w.u8(u(r.usedGround)).u8(u(r.availableGround)).u32(u(r.experience)).u16(u(r.rank));
    w.u16(u(r.mapX)).u16(u(r.mapY)).u32(u(r.protectTime));
    ctx.reply(ReplyCommand::CMD_S2C_REFESHATTRIB_KINGDATA, w);
}

void sendOtherData(Context& ctx, const world::Role& r) {
    codec::Writer w;
    w.u8(u(r.guideStep)).u8(u(r.busyWorkers)).u8(u(r.workers)).u32(u(r.arenaScore)).u32(u(r.lastRelocateTime));
    w.u8(0)   // has invited
        .u8(0)  // first-purchase status
        .u8(0)  // world-map score
        .u8(0)  // trustee uses
        .u8(0)  // last lottery result
        .u8(0)  // lottery level
        .u8(0)  // lottery bought
        .u8(u(r.unreadReports))
        .u8(0)  // role name changed
        .u8(r.hasModifyAccount ? 1 : 0)
        .u8(u(r.stonePercent));
    w.u32(u(r.vipExp)).u8(u(r.potionsToday)).u32(u(r.lastStrengthTime));
    ctx.reply(ReplyCommand::CMD_S2C_REFESHATTRIB_OTHERDATA, w);
}

void sendBigmapOtherData(Context& ctx, const world::Role& r) {
    ctx.reply(ReplyCommand::CMD_S2C_REFESH_BIGMAP_OTHERDATA, codec::Writer().u16(u(r.physicalPower)));
}

world::Role* sessionRole(Context& ctx) { return ctx.session.roleID ? ctx.world.role(ctx.session.roleID) : nullptr; }

}  // namespace localserver::game
