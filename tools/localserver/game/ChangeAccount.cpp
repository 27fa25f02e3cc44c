// A change of account name and password (101: u32 user id, text name, text password) and of
// password (113: u32 user id, text old password, text new password): confirmed with 84 or 97, or
// refused with a result notice (never 15, which would make the client forget its saved account).
#include "Registry.h"
#include "game/RoleReplies.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace localserver::game {
namespace {

constexpr int PARAMETER_ERROR = 2;
constexpr int ACCOUNT_EXISTS = 16;
constexpr int WRONG_PASSWORD = 14;

world::Account* ownAccount(Context& ctx, int64_t userID) {
    world::Role* role = sessionRole(ctx);
    world::Account* account = role ? ctx.world.accountOfRole(role->id) : nullptr;
    return account && account->id == userID ? account : nullptr;
}

void changeAccount(Context& ctx, codec::Reader& in) {
    const int64_t userID = in.u32();
    std::string name = in.text();
    std::string password = in.text();
    world::Account* account = in.ok() ? ownAccount(ctx, userID) : nullptr;
    if (!account || name.empty() || password.empty()) return ctx.notice(PARAMETER_ERROR);
    world::Account* other = ctx.world.accountByName(name);
    if (other && other != account) return ctx.notice(ACCOUNT_EXISTS);
    account->name = std::move(name);
    account->password = std::move(password);
    if (world::Role* role = sessionRole(ctx)) role->hasModifyAccount = true;
    ctx.reply(protocol::ReplyCommand::CMD_S2C_RET_CHANGE_ACCOUNT);
}

void changePassword(Context& ctx, codec::Reader& in) {
    const int64_t userID = in.u32();
    const std::string oldPassword = in.text();
    std::string password = in.text();
    world::Account* account = in.ok() ? ownAccount(ctx, userID) : nullptr;
    if (!account || password.empty()) return ctx.notice(PARAMETER_ERROR);
    if (account->password != oldPassword) return ctx.notice(WRONG_PASSWORD);
    account->password = std::move(password);
    ctx.reply(protocol::ReplyCommand::CMD_S2C_RET_CHANGE_PSW);
}

Registrar account(ServerKind::Game, protocol::RequestCommand::CMD_C2S_REQ_CHANGE_ACCOUNT, changeAccount);
Registrar password(ServerKind::Game, protocol::RequestCommand::CMD_C2S_REQ_CHANGE_PASSWORD, changePassword);

}  // namespace
}  // namespace localserver::game
