// Purchases: 6 (no body) buys one more worker for 50, 100, 500 or 1000 diamonds (the second to
// the fifth): 10, 12. 106 (u8 plot, bool auto-buy) buys an open plot at its price: 87, 12. Short
// stocks are refused with their result notice.
#include <iterator>

#include "Registry.h"
#include "game/CityState.h"
#include "game/RoleReplies.h"
#include "protocol/RequestCommand.h"

namespace localserver::game {
namespace {

constexpr int FAILED = 1, PARAMETER_ERROR = 2, NO_GOLD = 3, NO_STONE = 4, NO_FOOD = 5, NO_DIAMOND = 6;
constexpr int CANNOT_BUILD = 10;
constexpr int64_t WORKER_PRICES[] = {50, 100, 500, 1000};
constexpr uint32_t DIAMOND_BIT = 1u << 0, FOOD_BIT = 1u << 1, STONE_BIT = 1u << 2, GOLD_BIT = 1u << 3;

void buyWorker(Context& ctx, codec::Reader&) {
    world::Role* role = sessionRole(ctx);
    if (!role) return;
    // Index of the next worker's price: with 1 worker it is 0 (50 diamonds), with 4 it is 3
    // (1000). With 5 it is 4, past the table, and with 0 workers it is -1; both are refused.
    const int64_t next = role->workers - 1;
    if (next < 0 || next >= static_cast<int64_t>(std::size(WORKER_PRICES))) return ctx.notice(PARAMETER_ERROR);
    const int64_t price = WORKER_PRICES[next];
    if (role->diamond < price) return ctx.notice(NO_DIAMOND);
    role->diamond -= price;
    role->workers += 1;
    sendOtherData(ctx, *role);
    sendResources(ctx, *role, DIAMOND_BIT);
}

void buyPlot(Context& ctx, codec::Reader& in) {
    const int64_t plot = in.u8();
    (void)in.u8();  // auto-buy: never honoured
    world::Role* role = sessionRole(ctx);
    // A body too short for both bytes is dropped without a notice, before any state is touched.
    if (!in.ok() || !role) return;
    world::City* city = cityOf(ctx.world, role->id, ctx.now);
    if (!city) return ctx.notice(FAILED);
    // cityOf has returned a city, so the state is ready and the tables are loaded here.
    const world::PlotPrice* price = cityState(ctx.world, ctx.now).tables.plotPrice(plot);
    if (!price || city->plotState(plot) != world::PLOT_OPEN_NOT_BOUGHT) return ctx.notice(CANNOT_BUILD);
    // All four stocks are checked before any is reduced, so a refusal leaves the role unchanged.
    // The first short one, in the order food, stone, gold, diamond, picks the notice.
    if (role->food < price->food) return ctx.notice(NO_FOOD);
    if (role->stone < price->stone) return ctx.notice(NO_STONE);
    if (role->gold < price->gold) return ctx.notice(NO_GOLD);
    if (role->diamond < price->diamond) return ctx.notice(NO_DIAMOND);
    role->food -= price->food;
    role->stone -= price->stone;
    role->gold -= price->gold;
    role->diamond -= price->diamond;
    // Plots count from 1 and the vector from 0: plot 3 is plots[2].
    city->plots[static_cast<size_t>(plot - 1)] = world::PLOT_BOUGHT;
    sendPlots(sendOf(ctx), *city);
    // All four stocks are sent, including those the price left as they were.
    sendResources(ctx, *role, DIAMOND_BIT | FOOD_BIT | STONE_BIT | GOLD_BIT);
}

Registrar workerRegistrar(ServerKind::Game, protocol::RequestCommand::CMD_C2S_BUY_BUILD_LIST, buyWorker);
Registrar plotRegistrar(ServerKind::Game, protocol::RequestCommand::CMD_C2S_REQ_BUY_LAND, buyPlot);

}  // namespace
}  // namespace localserver::game
