// Registration (201: text name, text password) → 231 (u32 user id); a taken or empty name → a
// result notice. Guest registration (200) → a new guest account, 230 (u32 id, text name, text
// password).
#include <random>

#include "Registry.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace localserver::login {
namespace {

constexpr int PARAMETER_ERROR = 2;
constexpr int ACCOUNT_EXISTS = 16;

void registerAccount(Context& ctx, codec::Reader& in) {
    std::string name = in.text();
    std::string password = in.text();
    // Both texts are read before this test, so a request that breaks off in either one ends here
    // and no account is made.
    if (!in.ok() || name.empty() || password.empty()) return ctx.notice(PARAMETER_ERROR);
    if (ctx.world.accountByName(name)) return ctx.notice(ACCOUNT_EXISTS);
    // The strings are moved from here on; use the account's fields instead.
    world::Account& account = ctx.world.addAccount(std::move(name), std::move(password));
    ctx.report("registered " + std::to_string(account.id));
    ctx.reply(protocol::ReplyCommand::CMD_L2C_RET_REGIST, codec::Writer().u32(static_cast<uint32_t>(account.id)));
}

void registerGuest(Context& ctx, codec::Reader&) {
    static std::mt19937 rng{std::random_device{}()};
    std::string password;
    // Twelve letters from a to z. The reply below carries the password in plain form, so the
    // client learns what it needs for a later login.
    for (int i = 0; i < 12; ++i) password += static_cast<char>('a' + rng() % 26);
    // Someone may have registered such a name already. If "guest7" is taken, the loop tries
    // "guest7x", then "guest7xx".
    std::string name = "guest" + std::to_string(ctx.world.nextUserId);
    while (ctx.world.accountByName(name)) name += "x";
    world::Account& account = ctx.world.addAccount(name, password);
    ctx.report("registered " + std::to_string(account.id));
    ctx.reply(protocol::ReplyCommand::CMD_L2C_RET_AUTO_REGIST,
              codec::Writer().u32(static_cast<uint32_t>(account.id)).text(account.name).text(account.password));
}

// Constructing these two objects at program start ties each request command to its handler.
Registrar regist(ServerKind::Login, protocol::RequestCommand::CMD_C2L_REQ_REGIST, registerAccount);
Registrar guest(ServerKind::Login, protocol::RequestCommand::CMD_C2L_REQ_AUTO_REGIST, registerGuest);

}  // namespace
}  // namespace localserver::login
