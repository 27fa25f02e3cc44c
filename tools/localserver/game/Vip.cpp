// VIP gifts and potions: 143 → 117 (u32 lowest level whose gift is still to be taken); 142 (u8
// level) takes that gift → 12, 117; 145 (u32 goods id) takes one of today's potions → 10.
#include "Registry.h"
#include "game/RoleReplies.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace localserver::game {
namespace {

constexpr int ALREADY_TAKEN = 30;
constexpr int NONE_LEFT_TODAY = 31;
constexpr uint32_t DIAMOND_BIT = 1;

// Shared by the query and the taking of a gift, so both report the marker as it stands at the time
// of sending.
void sendGiftInfo(Context& ctx, const world::Role& role) {
    ctx.reply(protocol::ReplyCommand::CMD_S2C_GET_VIP_GIFT_INFO, codec::Writer().u32(static_cast<uint32_t>(role.vipGiftCanGet)));
}

void giftInfo(Context& ctx, codec::Reader&) {
    if (world::Role* role = sessionRole(ctx)) sendGiftInfo(ctx, *role);
}

// The marker is the lowest level still open, and a request below it is refused. With the marker at
// 3, level 2 gets notice 30, while level 3 moves it to 4 and a repeat is then refused.
void takeGift(Context& ctx, codec::Reader& in) {
    const int64_t level = in.u8();
    world::Role* role = sessionRole(ctx);
    if (!in.ok() || !role) return;
    if (level < role->vipGiftCanGet) return ctx.notice(ALREADY_TAKEN);
    role->vipGiftCanGet = level + 1;
    sendResources(ctx, *role, DIAMOND_BIT);
    // Must follow the update of the marker, since the reply carries its new value.
    sendGiftInfo(ctx, *role);
}

void takePotion(Context& ctx, codec::Reader& in) {
    (void)in.u32();
    world::Role* role = sessionRole(ctx);
    // A request too short to hold the goods id ends here without a reply and uses up no potion.
    if (!in.ok() || !role) return;
    // Tested before the decrement, so the count cannot drop below zero here.
    if (role->potionsToday <= 0) return ctx.notice(NONE_LEFT_TODAY);
    role->potionsToday -= 1;
    sendOtherData(ctx, *role);
}

Registrar info(ServerKind::Game, protocol::RequestCommand::CMD_C2S_GET_VIP_GIFT_INFO, giftInfo);
Registrar gift(ServerKind::Game, protocol::RequestCommand::CMD_C2S_GET_VIP_GIFT, takeGift);
Registrar potion(ServerKind::Game, protocol::RequestCommand::CMD_C2S_GET_POTION, takePotion);

}  // namespace
}  // namespace localserver::game
