// The device's push token (92): the whole body is the token's bytes, without a length. Recorded
// for the role that entered the game on the connection, the latest one kept; a token before the
// game entry or an empty one is dropped. Reports name the role and the token's length, never the
// token.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Registry.h"
#include "game/RoleReplies.h"
#include "protocol/RequestCommand.h"

namespace localserver::game {
namespace {

// Role id → its latest token, for the run.
std::map<int64_t, std::vector<uint8_t>>& tokens() {
    static std::map<int64_t, std::vector<uint8_t>> recorded;
    return recorded;
}

void pushToken(Context& ctx, codec::Reader& in) {
    std::vector<uint8_t> token;
    token.reserve(in.left());
    while (in.left() > 0) token.push_back(static_cast<uint8_t>(in.u8()));
    world::Role* role = sessionRole(ctx);
    if (!role || token.empty()) return ctx.report("push token dropped");
    tokens()[role->id] = std::move(token);
    ctx.report("push token recorded " + std::to_string(role->id) + " " + std::to_string(tokens()[role->id].size()));
}

Registrar registrar(ServerKind::Game, protocol::RequestCommand::CMD_C2S_SEND_SSID, pushToken);

}  // namespace
}  // namespace localserver::game
