// Role creation (204: u32 user id, u8 portrait, text name): a role made from the world file's
// starting role → 234 (u32 role id, u32 session id). An unknown account, an account that has a
// role, an empty or taken name → a result notice.
#include "Registry.h"
#include "login/LoginReply.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace localserver::login {
namespace {

constexpr int PARAMETER_ERROR = 2;
constexpr int NAME_TAKEN = 17;
constexpr int BAD_NAME = 18;

void createRole(Context& ctx, codec::Reader& in) {
    const int64_t userID = in.u32();
    const int64_t portrait = in.u8();
    const std::string name = in.text();
    world::Account* account = in.ok() ? ctx.world.accountById(userID) : nullptr;
    if (!account || account->roleID != 0) return ctx.notice(PARAMETER_ERROR);
    if (name.empty() || name.find('_') != std::string::npos) return ctx.notice(BAD_NAME);
    if (ctx.world.roleNameTaken(name)) return ctx.notice(NAME_TAKEN);
    world::Role& role = ctx.world.addRole(*account, name, portrait);
    account->sessionID = newSessionID();
    ctx.report("created role " + std::to_string(role.id));
    ctx.reply(protocol::ReplyCommand::CMD_L2C_RET_CREATECHAR,
              codec::Writer().u32(static_cast<uint32_t>(role.id)).u32(account->sessionID));
}

Registrar registrar(ServerKind::Login, protocol::RequestCommand::CMD_C2L_REQ_CREATECHAR, createRole);

}  // namespace
}  // namespace localserver::login
