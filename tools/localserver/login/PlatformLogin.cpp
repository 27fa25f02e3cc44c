// A store channel's login by token (206 from the UC build, 210 from the Anzhi build: a text token).
// The token stands for an account of its channel, made with the first login that brings it; the
// reply is the ordinary login reply (233). An empty or unreadable token → result notice 2. The
// token itself is never reported.
#include <map>
#include <random>
#include <string>
#include <utility>

#include "Registry.h"
#include "login/LoginReply.h"
#include "protocol/RequestCommand.h"

namespace localserver::login {
namespace {

constexpr int PARAMETER_ERROR = 2;

// (channel, token) → user id, for the run.
std::map<std::pair<std::string, std::string>, int64_t>& tokenAccounts() {
    static std::map<std::pair<std::string, std::string>, int64_t> accounts;
    return accounts;
}

world::Account& accountOfToken(world::World& world, const std::string& channel, const std::string& token) {
    auto& known = tokenAccounts();
    auto found = known.find({channel, token});
    if (found != known.end())
        if (world::Account* account = world.accountById(found->second)) return *account;
    // A password nobody knows: the account is reached by its token only.
    static std::mt19937 rng{std::random_device{}()};
    std::string password;
    for (int i = 0; i < 16; ++i) password += static_cast<char>('a' + rng() % 26);
    std::string name = channel + std::to_string(world.nextUserId);
    while (world.accountByName(name)) name += "x";
    world::Account& account = world.addAccount(std::move(name), std::move(password));
    known[{channel, token}] = account.id;
    return account;
}

void platformLogin(Context& ctx, codec::Reader& in, const std::string& channel) {
    const std::string token = in.text();
    if (!in.ok() || token.empty()) {
        ctx.report(channel + " login refused");
        return ctx.notice(PARAMETER_ERROR);
    }
    const size_t before = ctx.world.accounts.size();
    world::Account& account = accountOfToken(ctx.world, channel, token);
    if (ctx.world.accounts.size() != before) ctx.report(channel + " account made " + std::to_string(account.id));
    ctx.report("logged in " + std::to_string(account.id));
    sendLoginReply(ctx, account);
}

Registrar uc(ServerKind::Login, protocol::RequestCommand::CMD_C2L_REQ_UC_PLATFORM_LOGIN,
             [](Context& ctx, codec::Reader& in) { platformLogin(ctx, in, "uc"); });
Registrar anzhi(ServerKind::Login, protocol::RequestCommand::CMD_C2L_REQ_ANZHI_PLATFORM_LOGIN,
                [](Context& ctx, codec::Reader& in) { platformLogin(ctx, in, "anzhi"); });

}  // namespace
}  // namespace localserver::login
