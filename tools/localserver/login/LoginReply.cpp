/*
 * Draws session ids and writes the login reply, storing the new id on the account before the reply
 * goes out.
 */
#include "login/LoginReply.h"

#include <random>

#include "protocol/ReplyCommand.h"

namespace localserver::login {

uint32_t newSessionID() {
    static std::mt19937 rng{std::random_device{}()};
    uint32_t id = 0;
    while (id == 0) id = static_cast<uint32_t>(rng());
    return id;
}

void sendLoginReply(Context& ctx, world::Account& account) {
    codec::Writer w;
    w.u32(static_cast<uint32_t>(account.id)).u32(static_cast<uint32_t>(account.roleID));
    w.u8(127).u8(0).u8(0).u8(1).u16(static_cast<uint32_t>(ctx.gamePort));
    // Without a role the reply ends at the port; createRole issues the first session id.
    if (account.roleID != 0) {
        account.sessionID = newSessionID();
        w.u32(account.sessionID);
    }
    ctx.reply(protocol::ReplyCommand::CMD_L2C_RET_LOGIN, w);
}

}  // namespace localserver::login
