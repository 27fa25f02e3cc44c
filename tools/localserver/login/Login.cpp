// The login (203): u8 by name; then a text name, or a u32 user id; then a text password. A known
// account with its password → 233; anything else → result notice 15.
#include "Registry.h"
#include "login/LoginReply.h"
#include "protocol/RequestCommand.h"

namespace localserver::login {
namespace {

constexpr int WRONG_ACCOUNT = 15;

void login(Context& ctx, codec::Reader& in) {
    const bool byName = in.u8() != 0;
    std::string name;
    int64_t userID = 0;
    if (byName) name = in.text();
    else userID = in.u32();
    const std::string password = in.text();
    world::Account* account = !in.ok() ? nullptr : byName ? ctx.world.accountByName(name) : ctx.world.accountById(userID);
    if (!account || account->password != password) {
        ctx.report("login refused");
        return ctx.notice(WRONG_ACCOUNT);
    }
    ctx.report("logged in " + std::to_string(account->id));
    sendLoginReply(ctx, *account);
}

Registrar registrar(ServerKind::Login, protocol::RequestCommand::CMD_C2L_REQ_LOGIN, login);

}  // namespace
}  // namespace localserver::login
