// Physical power purchases: 144 (no body) fills the role's physical power to its king level's cap
// (maxPhysicalPower of the king table) for the price of the day's purchase count (50 diamonds at
// a count of 1, 150 above 10, 100 otherwise) → 101 (physical power), 12 (diamonds) and 118 (s8:
// the new count). Power already at the cap, a level without a row or too few diamonds: nothing
// changes. The count is sent at the game entry too.
#include <algorithm>
#include <cstdint>
#include <map>
#include <string>

#include "Registry.h"
#include "game/RoleReplies.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "world/ConfigTables.h"

namespace localserver::game {
namespace {

constexpr uint32_t DIAMOND_BIT = 1;
// The purchase count is role state: it goes right after the city, before the social sections.
constexpr int ENTRY_ORDER = 20;
constexpr int64_t S8_MAX = 127;

// Role id → purchases made, for the run.
std::map<int64_t, int64_t>& purchases() {
    static std::map<int64_t, int64_t> counts;
    return counts;
}

const world::ConfigTable& kingTable() {
    static const world::ConfigTable table = world::ConfigTable::load(VELMARCH_SOURCE_DIR "/assets-src/config", "KingPro.txt");
    return table;
}

int64_t priceAt(int64_t times) {
    if (times == 1) return 50;
    if (times > 10) return 150;
    return 100;
}

void sendCount(Context& ctx, int64_t roleID) {
    const int64_t times = std::min(purchases()[roleID], S8_MAX);
    ctx.reply(protocol::ReplyCommand::CMD_S2C_RET_BUY_PHSCL_POWER_TIMES, codec::Writer().u8(static_cast<uint32_t>(times)));
}

void buyPower(Context& ctx, codec::Reader&) {
    world::Role* role = sessionRole(ctx);
    if (!role) return;
    const auto* row = kingTable().row(role->kingLevel);
    if (!row) return ctx.report("physical power refused: no king row");
    const int64_t cap = world::ConfigTable::get(*row, "maxPhysicalPower");
    int64_t& times = purchases()[role->id];
    const int64_t price = priceAt(times);
    if (role->physicalPower >= cap || role->diamond < price || times >= S8_MAX)
        return ctx.report("physical power refused");
    role->diamond -= price;
    role->physicalPower = cap;
    ++times;
    ctx.report("physical power bought " + std::to_string(role->id) + " " + std::to_string(times) + " for " +
               std::to_string(price));
    sendBigmapOtherData(ctx, *role);
    sendResources(ctx, *role, DIAMOND_BIT);
    sendCount(ctx, role->id);
}

void atEntry(Context& ctx) {
    if (world::Role* role = sessionRole(ctx)) sendCount(ctx, role->id);
}

Registrar buy(ServerKind::Game, protocol::RequestCommand::CMD_C2S_BUY_POWER, buyPower);
EntryRegistrar entry(ENTRY_ORDER, atEntry);

}  // namespace
}  // namespace localserver::game
