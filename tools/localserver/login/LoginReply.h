#pragma once
// The login reply (233) for an account: user id, role id, the game server 127.0.0.1 and its port,
// and for a role a new session id (which the enter-game request must then carry).
#include "Context.h"

namespace localserver::login {

void sendLoginReply(Context& ctx, world::Account& account);
// A fresh session id, never 0.
uint32_t newSessionID();

}  // namespace localserver::login
