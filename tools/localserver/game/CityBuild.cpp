// Building and upgrading: 11 (u8 position, u8 type, bool auto-buy) puts a new building (level 0)
// on a bought, empty plot (the port only at 37); 12 (u8 position, bool auto-buy) upgrades an idle
// building. Both want a free worker (else 64), the prerequisite of the level row (8), its coin (3)
// and stone (4); the costs are taken and the record goes to `UPGRADE` with the row's time: 11, 12,
// 10. An upgrade ends after its time at the role's build speed: level + 1, `IDLE`; 11, 10, 13.
// 13 (u8 position) ends it at once for the diamond price of the time left (6 when short); 14
// cancels it: the old level back (a new building leaves an empty plot), 80 % of the costs back;
// 15 demolishes an idle building on a plot: type 0, level 0. An emptied plot's record has status
// NULL, the record of a cleared plot (an idle record of level 0 is a building still to be built).
// A tavern that reaches level n from 2 on offers hero n: the hero list gains its record, not
// recruited (19); a new role starts with hero 1 only, so the second hero comes with the tavern's
// second level.
#include <algorithm>
#include <cmath>
#include <optional>

#include "Registry.h"
#include "game/ForceReplies.h"
#include "game/CityState.h"
#include "game/RoleReplies.h"
#include "protocol/RequestCommand.h"

namespace localserver::game {
namespace {

using world::Building;
using world::City;

constexpr int FAILED = 1, PARAMETER_ERROR = 2, NO_GOLD = 3, NO_STONE = 4, NO_DIAMOND = 6;
constexpr int PREREQUISITE = 8, TOP_LEVEL = 9, CANNOT_BUILD = 10, WORKERS_BUSY = 64;
constexpr int64_t PORT = 3, TAVERN = 4, KITCHEN = 9;
constexpr uint32_t DIAMOND_BIT = 1u << 0, STONE_BIT = 1u << 2, GOLD_BIT = 1u << 3;

int64_t speedOf(const CityState& s, const world::Role& role) { return s.tables.buildSpeed(role.stars); }

// Why an upgrade to `row` cannot start, or 0.
int refusal(const world::Role& role, const City& city, const world::LevelRow& row) {
    if (role.busyWorkers >= role.workers) return WORKERS_BUSY;
    if (row.preType != 0 && city.topLevel(row.preType) < row.preLevel) return PREREQUISITE;
    if (role.gold < row.coin) return NO_GOLD;
    if (role.stone < row.stone) return NO_STONE;
    return 0;
}

void startUpgrade(Context& ctx, world::Role& role, const City& city, Building& b, const world::LevelRow& row) {
    role.gold -= row.coin;
    role.stone -= row.stone;
    role.busyWorkers += 1;
    b.status = world::STATUS_UPGRADE;
    b.total = b.left = row.seconds;
    b.lastUpdate = ctx.now;
    b.collectable = false;
    sendBuilding(sendOf(ctx), ctx.session.roleID, city, b);
    sendResources(ctx, role, GOLD_BIT | STONE_BIT);
    sendOtherData(ctx, role);
}

// The hero of the tavern's new level put in the hero list when it is not there yet.
void offerTavernHero(Context& ctx, const Building& b) {
    if (b.id != TAVERN || b.level < 2) return;
    world::Forces* f = sessionForces(ctx);
    if (!f || f->heroByID(b.level) || !world::ForceWorld::heroTypes().row(b.level)) return;
    int64_t slot = 0;
    while (f->heroes.count(slot)) ++slot;
    world::Hero h;
    h.slot = slot;
    h.id = b.level;
    f->heroes[slot] = h;
    sendHeroes(replyTo(ctx), *f, {h.id});
}

// The upgrade done: the next level, idle; the worker free again.
void finishUpgrade(Context& ctx, world::Role& role, const City& city, Building& b) {
    b.level += 1;
    b.status = world::STATUS_IDLE;
    b.total = b.left = 0;
    b.lastUpdate = 0;
    b.idleSince = ctx.now;
    b.collectable = false;
    role.busyWorkers = std::max<int64_t>(0, role.busyWorkers - 1);
    sendBuilding(sendOf(ctx), ctx.session.roleID, city, b);
    sendOtherData(ctx, role);
    sendKingData(ctx, role);
    offerTavernHero(ctx, b);
}

struct Request {
    world::Role* role = nullptr;
    City* city = nullptr;
    CityState* state = nullptr;
};
// The role and city of the request; none (after a notice when the city cannot be served).
std::optional<Request> request(Context& ctx, const codec::Reader& in) {
    world::Role* role = sessionRole(ctx);
    if (!in.ok() || !role) return std::nullopt;
    City* city = cityOf(ctx.world, role->id, ctx.now);
    if (!city) {
        ctx.notice(FAILED);
        return std::nullopt;
    }
    return Request{role, city, &cityState(ctx.world, ctx.now)};
}

void build(Context& ctx, codec::Reader& in) {
    const int64_t position = in.u8(), type = in.u8();
    (void)in.u8();  // auto-buy: never honoured
    auto r = request(ctx, in);
    if (!r) return;
    Building* there = r->city->at(position);
    const bool empty = !there || there->id == 0;
    const bool onPlot = position >= 1 && position <= world::MAX_PLOT && type >= TAVERN && type <= KITCHEN &&
                        r->city->plotState(position) == world::PLOT_BOUGHT;
    const bool port = position == world::PORT_POSITION && type == PORT;
    if (!empty || !(onPlot || port)) return ctx.notice(CANNOT_BUILD);
    const world::LevelRow* row = r->state->tables.row(type, 1);
    if (!row) return ctx.notice(CANNOT_BUILD);
    if (int why = refusal(*r->role, *r->city, *row)) return ctx.notice(why);
    Building& b = r->city->buildings[position];
    b = Building{};
    b.position = position;
    b.id = type;
    startUpgrade(ctx, *r->role, *r->city, b, *row);
}

void levelUp(Context& ctx, codec::Reader& in) {
    const int64_t position = in.u8();
    (void)in.u8();
    auto r = request(ctx, in);
    if (!r) return;
    Building* b = r->city->at(position);
    if (!b || b->id == 0 || b->status != world::STATUS_IDLE) return ctx.notice(PARAMETER_ERROR);
    const world::LevelRow* row = r->state->tables.row(b->id, b->level + 1);
    if (!row) return ctx.notice(TOP_LEVEL);
    if (int why = refusal(*r->role, *r->city, *row)) return ctx.notice(why);
    startUpgrade(ctx, *r->role, *r->city, *b, *row);
}

// Diamonds for `seconds` of work: max(1, round(ceil(seconds / 60) ^ 0.8)).
int64_t timePrice(int64_t seconds) {
    const double minutes = std::ceil(static_cast<double>(seconds) / 60.0);
    return std::max<int64_t>(1, static_cast<int64_t>(std::floor(std::pow(minutes, 0.8) + 0.5)));
}

void speedUp(Context& ctx, codec::Reader& in) {
    const int64_t position = in.u8();
    auto r = request(ctx, in);
    if (!r) return;
    Building* b = r->city->at(position);
    if (!b || b->status != world::STATUS_UPGRADE) return ctx.notice(PARAMETER_ERROR);
    const int64_t left = remaining(*b, ctx.now, speedOf(*r->state, *r->role));
    const int64_t price = left > 0 ? timePrice(left) : 0;
    if (r->role->diamond < price) return ctx.notice(NO_DIAMOND);
    r->role->diamond -= price;
    finishUpgrade(ctx, *r->role, *r->city, *b);
    sendResources(ctx, *r->role, DIAMOND_BIT);
}

void cancel(Context& ctx, codec::Reader& in) {
    const int64_t position = in.u8();
    auto r = request(ctx, in);
    if (!r) return;
    Building* b = r->city->at(position);
    if (!b || b->status != world::STATUS_UPGRADE) return ctx.notice(PARAMETER_ERROR);
    if (const world::LevelRow* row = r->state->tables.row(b->id, b->level + 1)) {
        r->role->gold += row->coin * 8 / 10;
        r->role->stone += row->stone * 8 / 10;
    }
    r->role->busyWorkers = std::max<int64_t>(0, r->role->busyWorkers - 1);
    b->status = world::STATUS_IDLE;
    b->total = b->left = 0;
    b->lastUpdate = 0;
    b->idleSince = ctx.now;
    if (b->level == 0) {
        b->id = 0;
        b->status = world::STATUS_NULL;
    }
    sendBuilding(sendOf(ctx), ctx.session.roleID, *r->city, *b);
    sendResources(ctx, *r->role, GOLD_BIT | STONE_BIT);
    sendOtherData(ctx, *r->role);
}

void demolish(Context& ctx, codec::Reader& in) {
    const int64_t position = in.u8();
    auto r = request(ctx, in);
    if (!r) return;
    Building* b = position <= world::MAX_PLOT ? r->city->at(position) : nullptr;
    if (!b || b->id == 0 || b->status != world::STATUS_IDLE) return ctx.notice(PARAMETER_ERROR);
    b->id = 0;
    b->level = 0;
    b->status = world::STATUS_NULL;
    b->collectable = false;
    sendBuilding(sendOf(ctx), ctx.session.roleID, *r->city, *b);
}

// Every upgrade whose time is up ends, on its role's connection.
void finishDue(Pusher& p) {
    CityState* s = loadedCityState(p.world);
    if (!s) return;
    for (auto& [roleID, city] : s->cities.roles) {
        world::Role* role = p.world.role(roleID);
        if (!role) continue;
        for (auto& [position, b] : city.buildings) {
            if (b.status != world::STATUS_UPGRADE || remaining(b, p.now, speedOf(*s, *role)) > 0) continue;
            Session session{roleID};
            Context ctx = pushContext(p, session);
            finishUpgrade(ctx, *role, city, b);
        }
    }
}

Registrar buildRegistrar(ServerKind::Game, protocol::RequestCommand::CMD_C2S_BUILD_BUILDING, build);
Registrar levelUpRegistrar(ServerKind::Game, protocol::RequestCommand::CMD_C2S_BUILD_LEVELUP, levelUp);
Registrar speedUpRegistrar(ServerKind::Game, protocol::RequestCommand::CMD_C2S_BUILD_ADDSPEED, speedUp);
Registrar cancelRegistrar(ServerKind::Game, protocol::RequestCommand::CMD_C2S_BUILD_CANCEL, cancel);
Registrar demolishRegistrar(ServerKind::Game, protocol::RequestCommand::CMD_C2S_BUILD_REMOVE, demolish);
TickRegistrar finishRegistrar(finishDue);

}  // namespace
}  // namespace localserver::game
