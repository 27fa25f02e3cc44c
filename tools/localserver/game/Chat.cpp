// Chat: 56 (u8 channel, u32 target on a whisper, text) is relayed as 42 (s16 x, s16 y, u8 channel,
// u32 sender, u32 target on a whisper, u32 time, text) with the server time and the sender's cell:
// a whisper to its sender and its target only, every other line to every game client.
// Control line "chat <sender> <channel> <text>" sends a line of another player (not a whisper).
#include <string>

#include "Registry.h"
#include "game/SocialState.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace localserver::game {
namespace {

constexpr uint32_t WHISPER = 2;

codec::Writer line(const Player& sender, uint32_t channel, int64_t target, uint32_t time, const std::string& text) {
    codec::Writer out;
    out.u16(static_cast<uint32_t>(sender.x) & 0xFFFF).u16(static_cast<uint32_t>(sender.y) & 0xFFFF).u8(channel);
    out.u32(static_cast<uint32_t>(sender.id));
    if (channel == WHISPER) out.u32(static_cast<uint32_t>(target));
    out.u32(time).text(text);
    return out;
}

void talk(Context& ctx, codec::Reader& in) {
    const uint32_t channel = in.u8();
    const int64_t target = channel == WHISPER ? in.u32() : 0;
    const std::string text = in.text();
    if (!in.ok() || ctx.session.roleID == 0) return;
    auto sender = findPlayer(ctx.world, ctx.session.roleID);
    if (!sender) return;
    ctx.report("chat " + std::to_string(sender->id) + " " + std::to_string(channel));
    const codec::Writer out = line(*sender, channel, target, ctx.now, text);
    if (channel != WHISPER) return ctx.toAll(protocol::ReplyCommand::CMD_S2C_TALK, out);
    ctx.toRole(sender->id, protocol::ReplyCommand::CMD_S2C_TALK, out);
    if (target != sender->id) ctx.toRole(target, protocol::ReplyCommand::CMD_S2C_TALK, out);
}

bool chatLine(Pusher& p, std::istream& args) {
    long long senderID = 0;
    unsigned channel = 0;
    if (!(args >> senderID >> channel) || channel == WHISPER || channel > 255) return false;
    std::string text;
    std::getline(args, text);
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    auto sender = findPlayer(p.world, senderID);
    if (!sender || text.empty()) return false;
    p.toAll(protocol::ReplyCommand::CMD_S2C_TALK, line(*sender, channel, 0, p.now, text));
    return true;
}

Registrar talkRegistrar(ServerKind::Game, protocol::RequestCommand::CMD_C2S_TALK, talk);
ControlRegistrar chatControl("chat", chatLine);

}  // namespace
}  // namespace localserver::game
