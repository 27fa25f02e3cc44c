// Friends and invitation codes. At the game entry: 20 with the role's friend slots. 59 (u32 player
// id) puts a known player in the first free slot → 20 with that slot; 60 (u8 slot) empties it → 20
// with the slot and id 0. 110 → 91 (the role's 12-byte code). 111 (12 bytes) with another role's
// unused code → 92 (invitee, reward) to the sender and 92 (inviter, reward) to the code's owner;
// an unknown, own or used code → result code. A friend in an alliance carries its id and name.
#include <string>

#include "Registry.h"
#include "game/AllianceState.h"
#include "game/SocialState.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace localserver::game {
namespace {

constexpr int NO_SUCH_PLAYER = 40;
constexpr int FRIEND_LIST_FULL = 41;
constexpr int ALREADY_FRIEND = 42;
constexpr int BAD_INVITATION_CODE = 43;
// A slot travels as one byte, so 0 to 255 are the slots a request can name.
constexpr int SLOTS = 256;

// Writes one slot record. Id 0 or a player that can't be found gives the slot and a zero id with
// nothing after it, which is also the form delFriend sends for an emptied slot.
void slotEntry(Context& ctx, codec::Writer& out, int slot, int64_t id) {
    out.u8(static_cast<uint32_t>(slot));
    auto player = id ? findPlayer(ctx.world, id) : std::nullopt;
    if (!player) {
        out.u32(0);
        return;
    }
    // The alliance is looked up at each send rather than stored with the friend, so the record
    // shows the current one; without one, id 0 and an empty name go out.
    const auto alliance = allianceOfPlayer(ctx.world, player->id);
    writeFriend(out, *player, alliance ? alliance->id : 0, alliance ? alliance->name : "");
}

// A role without friends still gets the reply, with a count of 0.
void sendFriends(Context& ctx) {
    if (ctx.session.roleID == 0) return;
    const auto& slots = socialState(ctx.world).friends[ctx.session.roleID];
    codec::Writer out;
    out.u8(static_cast<uint32_t>(slots.size()));
    for (const auto& [slot, id] : slots) slotEntry(ctx, out, slot, id);
    ctx.reply(protocol::ReplyCommand::CMD_S2C_REFESHATTRIB_FRIEND, out);
}

void addFriend(Context& ctx, codec::Reader& in) {
    const int64_t id = in.u32();
    if (!in.ok() || ctx.session.roleID == 0) return;
    // The role's own id is refused with the same notice as an unknown player.
    if (!findPlayer(ctx.world, id) || id == ctx.session.roleID) return ctx.notice(NO_SUCH_PLAYER);
    auto& slots = socialState(ctx.world).friends[ctx.session.roleID];
    int free = -1;
    // The search goes on after the first free slot because the same friend may sit in a later one.
    // With slots 0 and 2 taken, free becomes 1, but an id held in slot 2 still ends in
    // ALREADY_FRIEND.
    for (int slot = 0; slot < SLOTS; ++slot) {
        auto it = slots.find(slot);
        if (it != slots.end() && it->second == id) return ctx.notice(ALREADY_FRIEND);
        if (it == slots.end() && free < 0) free = slot;
    }
    if (free < 0) return ctx.notice(FRIEND_LIST_FULL);
    slots[free] = id;
    codec::Writer out;
    out.u8(1);
    slotEntry(ctx, out, free, id);
    ctx.reply(protocol::ReplyCommand::CMD_S2C_REFESHATTRIB_FRIEND, out);
}

void delFriend(Context& ctx, codec::Reader& in) {
    const int slot = static_cast<int>(in.u8());
    if (!in.ok() || ctx.session.roleID == 0) return;
    // Erasing an empty slot changes nothing, and the reply is sent all the same.
    socialState(ctx.world).friends[ctx.session.roleID].erase(slot);
    codec::Writer out;
    out.u8(1).u8(static_cast<uint32_t>(slot)).u32(0);
    ctx.reply(protocol::ReplyCommand::CMD_S2C_REFESHATTRIB_FRIEND, out);
}

// Makes the role's code on first use and keeps it in s.codes. The role id is padded on the left
// with V to 12 characters: 345 becomes VVVVVVVVV345. The length must stay 12, since checkCode
// reads exactly that many bytes.
std::string codeOf(SocialState& s, int64_t role) {
    auto& code = s.codes[role];
    if (code.empty()) {
        code = std::to_string(role);
        code.insert(0, 12 - std::min<size_t>(code.size(), 12), 'V');
        code.resize(12);
    }
    return code;
}

void getCode(Context& ctx, codec::Reader&) {
    if (ctx.session.roleID == 0) return;
    const std::string code = codeOf(socialState(ctx.world), ctx.session.roleID);
    codec::Writer out;
    for (char c : code) out.u8(static_cast<uint8_t>(c));
    ctx.reply(protocol::ReplyCommand::CMD_S2C_SEND_INVITATION_CODE, out);
}

void checkCode(Context& ctx, codec::Reader& in) {
    std::string code;
    for (int i = 0; i < 12; ++i) code.push_back(static_cast<char>(in.u8()));
    if (!in.ok() || ctx.session.roleID == 0) return;
    auto& s = socialState(ctx.world);
    int64_t owner = 0;
    // Calling codeOf for every role also creates the codes not made yet, so a code is found even
    // when its owner never asked for it.
    for (const auto& [role, own] : ctx.world.roles)
        if (codeOf(s, role) == code) owner = role;
    // codeUsed is keyed by the role that enters a code, so each role can redeem once, while one
    // owner's code can serve several roles.
    if (owner == 0 || owner == ctx.session.roleID || s.codeUsed[ctx.session.roleID])
        return ctx.notice(BAD_INVITATION_CODE);
    s.codeUsed[ctx.session.roleID] = true;
    const auto reward = static_cast<uint32_t>(s.inviteReward);
    // The leading byte tells the two sides apart: 0 for the role that entered the code, 1 for the
    // code's owner.
    ctx.reply(protocol::ReplyCommand::CMD_S2C_INVITATION_CODE_REWARD, codec::Writer().u8(0).u32(reward));
    ctx.toRole(owner, protocol::ReplyCommand::CMD_S2C_INVITATION_CODE_REWARD, codec::Writer().u8(1).u32(reward));
}

Registrar addRegistrar(ServerKind::Game, protocol::RequestCommand::CMD_C2S_ADD_FRIEND, addFriend);
Registrar delRegistrar(ServerKind::Game, protocol::RequestCommand::CMD_C2S_DEL_FRIEND, delFriend);
Registrar getCodeRegistrar(ServerKind::Game, protocol::RequestCommand::CMD_C2S_GET_INVITATION_CODE, getCode);
Registrar checkCodeRegistrar(ServerKind::Game, protocol::RequestCommand::CMD_C2S_CHECK_INVITATION_CODE, checkCode);
// Order 40 puts the friends behind the hero (30) and bag (32) entry hooks.
EntryRegistrar friendsAtEntry(40, sendFriends);

}  // namespace
}  // namespace localserver::game
