// Marches on the world map:
//   71 attack (s16 x, s16 y, u32 player, u8 army) → 60 (u8 0) and the army notice (24): the army
//      marches (status 7) from now for the march time; the defender, when a role, gets 61
//   117 resource march (s16 x, s16 y, u8 army) → 60 and 24 (status 10)
//   73 recall (u8 army) → 24: a marching army turns home (8 or 11), as far as it came
//   146 hurry (u8 army) → 123, the diamonds taken (12) and the march ends now
//   Both refuse an unknown army with PARAMETER_ERROR and one on no such march with FAILED.
//   116 collect the port → 104 (u32 gold, u32 food, u32 stone) and the stocks (12)
// On a clock turn: an attack that arrives turns back with 76 (u32 enemy, u8 137 protected, 136
// moved), wins at once against a city without defenders (71: bool attacker, u32 enemy, u32 gold,
// stone, food robbed) or fights the arena script's battle (63, the defenders' cards 27; the rounds
// follow the card requests 32, or all at once on 42; then 64); then it marches home (8). A
// resource march occupies its cell, gathers for the section's time, fills the port (102: bool
// food, stone, gold) and marches home (11). Home again, the army is at rest (1). Marches of the
// world file wait as written until they are recalled or hurried.
#include <algorithm>
#include <array>
#include <set>

#include "Registry.h"
#include "codec/BattleRecords.h"
#include "game/BattleState.h"
#include "game/ForceReplies.h"
#include "game/RoleReplies.h"
#include "game/WorldMapState.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace localserver::game {
namespace {

using protocol::ReplyCommand;
using protocol::RequestCommand;
using world::ForceWorld;

constexpr int64_t GOING = 7, RETURNING = 8, RESOURCE_GOING = 10, RESOURCE_RETURNING = 11;
constexpr int64_t PROTECT_SECONDS = 86400;
constexpr int REASON_MOVED = 136, REASON_PROTECTED = 137;
constexpr int64_t GATHER_AMOUNT = 500;
constexpr uint32_t STONE_BIT = 1u << 2;
// Battle ids of the scripted battles.
int64_t nextBattleID = 9000;

// Per (role, army): when a resource march that reached its cell has gathered.
std::map<std::pair<int64_t, int64_t>, uint32_t> gatherDue;
// The marches that run on the clock: those ordered, recalled or hurried in this run. A march of
// the world file stays under way as written until it is recalled or hurried.
std::set<std::pair<int64_t, int64_t>> live;

int64_t homeX(world::World& w, int64_t role) { return w.role(role) ? w.role(role)->mapX : 0; }
int64_t homeY(world::World& w, int64_t role) { return w.role(role) ? w.role(role)->mapY : 0; }

// The march time as the client counts it down (the army's heroes' speeds over the distance).
int64_t marchOf(world::World& w, int64_t role, const world::Army& a) {
    world::Role* r = w.role(role);
    if (!r) return marchSeconds(worldMapState(w), homeX(w, role), homeY(w, role), a.targetX, a.targetY);
    return ForceWorld::tripSeconds(*r, ForceWorld::of(w, role), a);
}

// The armies' notice (24) after their heroes' records (19), each hero taking its army's status.
void answerArmies(const Send& send, world::Forces& f, const std::vector<int64_t>& indexes) {
    std::vector<int64_t> heroes;
    for (int64_t index : indexes) {
        auto it = f.armies.find(index);
        if (it == f.armies.end()) continue;
        for (int64_t id : it->second.heroes)
            if (world::Hero* h = f.heroByID(id)) {
                h->status = it->second.status;
                heroes.push_back(id);
            }
    }
    if (!heroes.empty()) sendHeroes(send, f, heroes);
    sendArmies(send, f, indexes);
}

void pushStocks(const Send& send, const world::Role& r, uint32_t flags) {
    codec::Writer w;
    w.u32(flags);
    const int64_t values[] = {r.diamond, r.food, r.stone, r.gold};
    for (int bit = 0; bit < 4; ++bit)
        if (flags & (1u << bit)) w.u32(static_cast<uint32_t>(values[bit]));
    send(ReplyCommand::CMD_S2C_REFESHATTRIB_BASEINFO, w);
}

world::Army* armyAtHome(Context& ctx, int64_t index) {
    world::Forces* f = sessionForces(ctx);
    if (!f) return nullptr;
    auto it = f->armies.find(index);
    if (it == f->armies.end() || it->second.status != world::IN_ARMY) return nullptr;
    return &it->second;
}

void start(Context& ctx, world::Army& army, int64_t status, int64_t x, int64_t y, int64_t target) {
    army.status = status;
    army.leaveTime = ctx.now;
    army.targetX = x;
    army.targetY = y;
    army.targetID = target;
    live.insert({ctx.session.roleID, army.index});
    ctx.reply(ReplyCommand::CMD_S2C_ATTACK_BIGMAP_POS_APPLY, codec::Writer().u8(0));
    answerArmies(replyTo(ctx), *sessionForces(ctx), {army.index});
    ctx.report("army " + std::to_string(army.index) + " marches to " + std::to_string(x) + "," + std::to_string(y));
}

void attack(Context& ctx, codec::Reader& in) {
    const int64_t x = static_cast<int16_t>(in.u16()), y = static_cast<int16_t>(in.u16());
    const int64_t target = in.u32(), index = in.u8();
    if (!in.ok() || !sessionRole(ctx)) return;
    world::Army* army = armyAtHome(ctx, index);
    if (!army) return ctx.notice(HERO_NOT_IDLE);
    const MapCell* cell = worldMapState(ctx.world).at(x, y);
    if (!cell || cell->resource || cell->playerID == 0 || cell->playerID == ctx.session.roleID)
        return ctx.notice(PARAMETER_ERROR);
    start(ctx, *army, GOING, x, y, target);
    if (ctx.world.role(cell->playerID)) {
        const world::Role& me = *sessionRole(ctx);
        codec::Writer w;
        w.u32(ctx.now).u32(static_cast<uint32_t>(marchOf(ctx.world, ctx.session.roleID, *army)));
        w.u32(static_cast<uint32_t>(me.id)).u32(static_cast<uint32_t>(me.mapX)).u32(static_cast<uint32_t>(me.mapY)).text(me.name);
        ctx.toRole(cell->playerID, ReplyCommand::CMD_S2C_BIGMAP_WARNING, w);
    }
}

void gather(Context& ctx, codec::Reader& in) {
    const int64_t x = static_cast<int16_t>(in.u16()), y = static_cast<int16_t>(in.u16());
    const int64_t index = in.u8();
    if (!in.ok() || !sessionRole(ctx)) return;
    world::Army* army = armyAtHome(ctx, index);
    if (!army) return ctx.notice(HERO_NOT_IDLE);
    const MapCell* cell = worldMapState(ctx.world).at(x, y);
    if (!cell || !cell->resource || cell->remain <= 0) return ctx.notice(PARAMETER_ERROR);
    start(ctx, *army, RESOURCE_GOING, x, y, 0);
}

world::Army* marching(Context& ctx, int64_t index) {
    world::Forces* f = sessionForces(ctx);
    if (!f) return nullptr;
    auto it = f->armies.find(index);
    if (it == f->armies.end()) return nullptr;
    const int64_t s = it->second.status;
    return s == GOING || s == RETURNING || s == RESOURCE_GOING || s == RESOURCE_RETURNING ? &it->second : nullptr;
}

// Whether the role has an army of that index at all (a refusal then says it is on no such march).
bool knownArmy(Context& ctx, int64_t index) {
    world::Forces* f = sessionForces(ctx);
    return f && f->armies.count(index);
}

void recall(Context& ctx, codec::Reader& in) {
    const int64_t index = in.u8();
    if (!in.ok()) return;
    world::Army* army = marching(ctx, index);
    if (!army) return ctx.notice(knownArmy(ctx, index) ? FAILED : PARAMETER_ERROR);
    if (army->status == RETURNING || army->status == RESOURCE_RETURNING) return ctx.notice(FAILED);
    const int64_t march = marchOf(ctx.world, ctx.session.roleID, *army);
    const int64_t came = std::min<int64_t>(march, ctx.now - army->leaveTime);
    army->status = army->status == GOING ? RETURNING : RESOURCE_RETURNING;
    // Home after as long as it came: the return "left" so that leave time + march time is then.
    army->leaveTime = ctx.now + came - march;
    gatherDue.erase({ctx.session.roleID, index});
    live.insert({ctx.session.roleID, index});
    answerArmies(replyTo(ctx), *sessionForces(ctx), {index});
}

void hurry(Context& ctx, codec::Reader& in) {
    const int64_t index = in.u8();
    world::Role* role = sessionRole(ctx);
    if (!in.ok() || !role) return;
    world::Army* army = marching(ctx, index);
    if (!army) return ctx.notice(knownArmy(ctx, index) ? FAILED : PARAMETER_ERROR);
    const int64_t cost = worldMapState(ctx.world).fastArriveCost;
    if (role->diamond < cost) return ctx.notice(NO_DIAMOND);
    role->diamond -= cost;
    army->leaveTime = ctx.now - marchOf(ctx.world, ctx.session.roleID, *army);
    live.insert({ctx.session.roleID, index});
    ctx.reply(ReplyCommand::CMD_S2C_ACCELERATED_MARCH_SUCCESS);
    sendResources(ctx, *role, DIAMOND_BIT);
    ctx.report("army " + std::to_string(index) + " hurried");
}

void collectPort(Context& ctx, codec::Reader&) {
    world::Role* role = sessionRole(ctx);
    if (!role) return;
    auto& port = worldMapState(ctx.world).port[role->id];
    if (port[0] == 0 && port[1] == 0 && port[2] == 0) return ctx.notice(FAILED);
    role->food += port[0];
    role->stone += port[1];
    role->gold += port[2];
    ctx.reply(ReplyCommand::CMD_S2C_RES_COLLECTABLE_OK, codec::Writer()
                                                             .u32(static_cast<uint32_t>(port[2]))
                                                             .u32(static_cast<uint32_t>(port[0]))
                                                             .u32(static_cast<uint32_t>(port[1])));
    port = {0, 0, 0};
    sendResources(ctx, *role, FOOD_BIT | STONE_BIT | GOLD_BIT);
}

void turnHome(world::Army& a, int64_t status, uint32_t now) {
    a.status = status;
    a.leaveTime = now;
}

// An attack's arrival at its target; the army then turns home.
void arrive(Pusher& p, const Send& send, world::Role& me, world::Army& a) {
    WorldMapState& s = worldMapState(p.world);
    MapCell* cell = s.at(a.targetX, a.targetY);
    auto back = [&](int reason) {
        send(ReplyCommand::CMD_S2C_BIGMAP_SET_RETURN, codec::Writer().u32(static_cast<uint32_t>(a.targetID)).u8(static_cast<uint32_t>(reason)));
    };
    if (!cell || cell->playerID != a.targetID) {
        back(REASON_MOVED);
    } else if (cell->protectTime + PROTECT_SECONDS > p.now) {
        back(REASON_PROTECTED);
    } else if (cell->defenders == 0) {
        const int64_t gold = cell->gold / 10, stone = cell->stone / 10, food = cell->food / 10;
        cell->gold -= gold;
        cell->stone -= stone;
        cell->food -= food;
        me.gold += gold;
        me.stone += stone;
        me.food += food;
        send(ReplyCommand::CMD_S2C_PVP_BIGMAP_DIRECT_WIN, codec::Writer()
                                                              .u8(1)
                                                              .u32(static_cast<uint32_t>(a.targetID))
                                                              .u32(static_cast<uint32_t>(gold))
                                                              .u32(static_cast<uint32_t>(stone))
                                                              .u32(static_cast<uint32_t>(food)));
        pushStocks(send, me, FOOD_BIT | STONE_BIT | GOLD_BIT);
    } else {
        RunningBattle b;
        b.worldMap = true;
        b.armyIndex = a.index;
        b.enemyID = a.targetID;
        b.battleID = ++nextBattleID;
        send(ReplyCommand::CMD_S2C_START_PVP_BIGMAP,
             codec::Writer().u8(static_cast<uint32_t>(a.index)).u32(static_cast<uint32_t>(b.battleID)).u32(p.now).u8(1).u32(0));
        const auto& script = world::Battles::scripts(p.world).arena;
        auto& running = BattleState::of(p.world, me.id).running;
        if (script && !running.count(a.index)) {
            // The defenders' cards; the rounds follow the player's card requests or the hand-over.
            send(ReplyCommand::CMD_S2C_SEND_ENEMY_HERO_DATA, codec::enemyCards(0, a.index, b.battleID, 0, script->cards));
            running[a.index] = b;
        } else {
            endWorldMapFight(p.world, send, me.id, b, p.now);
        }
    }
    p.report("army " + std::to_string(a.index) + " arrived at " + std::to_string(a.targetX) + "," + std::to_string(a.targetY));
    turnHome(a, RETURNING, p.now);
}

}  // namespace

void endWorldMapFight(world::World& world, const Send& send, int64_t roleID, RunningBattle battle, uint32_t) {
    BattleState::of(world, roleID).running.erase(battle.armyIndex);
    world::Forces& f = world::ForceWorld::of(world, roleID);
    auto army = f.armies.find(battle.armyIndex);
    const world::Five slots = army == f.armies.end() ? world::Five{0xFF, 0xFF, 0xFF, 0xFF, 0xFF} : heroSlots(army->second);
    codec::Writer end;
    end.u8(1).u32(static_cast<uint32_t>(battle.enemyID)).u8(static_cast<uint32_t>(battle.armyIndex));
    end.u32(static_cast<uint32_t>(battle.battleID)).u8(0);  // lost
    for (int64_t slot : slots) end.u8(static_cast<uint32_t>(slot));
    for (int i = 0; i < 5; ++i) end.u32(10);  // experience
    end.u32(0).u32(0).u32(0);                 // nothing robbed
    for (int i = 0; i < 10; ++i) end.u32(0);  // no soldiers lost
    send(ReplyCommand::CMD_S2C_END_PVP_BIGMAP, end);
}

namespace {

void tick(Pusher& p) {
    WorldMapState& s = worldMapState(p.world);
    for (auto& [roleID, f] : ForceWorld::all()) {
        world::Role* me = p.world.role(roleID);
        if (!me) continue;
        const int64_t id = roleID;
        const Send send = [&p, id](int command, const codec::Writer& body) { p.toRole(id, command, body); };
        std::vector<int64_t> changed;
        for (auto& [index, a] : f.armies) {
            const int64_t s0 = a.status;
            if (s0 != GOING && s0 != RETURNING && s0 != RESOURCE_GOING && s0 != RESOURCE_RETURNING) continue;
            const std::pair<int64_t, int64_t> key{id, index};
            if (!live.count(key) || a.leaveTime + marchOf(p.world, id, a) > p.now) continue;
            if (s0 == GOING) {
                arrive(p, send, *me, a);
            } else if (s0 == RESOURCE_GOING) {
                MapCell* cell = s.at(a.targetX, a.targetY);
                auto due = gatherDue.find(key);
                if (due == gatherDue.end()) {
                    if (cell && cell->resource) {
                        cell->playerID = id;
                        cell->name = me->name;
                    }
                    gatherDue[key] = p.now + static_cast<uint32_t>(s.gatherSeconds);
                    p.report("army " + std::to_string(index) + " gathers at " + std::to_string(a.targetX) + "," + std::to_string(a.targetY));
                    continue;
                }
                if (due->second > p.now) continue;
                gatherDue.erase(due);
                if (cell && cell->resource) {
                    const int64_t amount = std::min(GATHER_AMOUNT, cell->remain);
                    cell->remain -= amount;
                    auto& port = s.port[id];
                    const int64_t slot = cell->resourceType == 2 ? 0 : cell->resourceType == 3 ? 1 : 2;
                    port[static_cast<size_t>(slot)] += amount;
                    cell->playerID = 0;
                    cell->name.clear();
                    send(ReplyCommand::CMD_S2C_MINERAL_RESOURCE_COLLECTABLE,
                         codec::Writer().u8(port[0] > 0).u8(port[1] > 0).u8(port[2] > 0));
                }
                turnHome(a, RESOURCE_RETURNING, p.now);
            } else {
                if (s0 == RESOURCE_RETURNING) {
                    MapCell* cell = s.at(a.targetX, a.targetY);
                    if (cell && cell->resource && cell->playerID == id) {
                        cell->playerID = 0;
                        cell->name.clear();
                    }
                }
                a.status = world::IN_ARMY;
                a.leaveTime = a.targetX = a.targetY = a.targetID = 0;
                live.erase(key);
                p.report("army " + std::to_string(index) + " is home");
            }
            changed.push_back(index);
        }
        if (!changed.empty()) answerArmies(send, f, changed);
    }
}

Registrar attackHandler(ServerKind::Game, RequestCommand::CMD_C2S_ATTACK_BIGMAP_POS, attack);
Registrar gatherHandler(ServerKind::Game, RequestCommand::CMD_C2S_ATTACK_RES_POS, gather);
Registrar recallHandler(ServerKind::Game, RequestCommand::CMD_C2S_ATTACK_BIGMAP_POS_CANCEL, recall);
Registrar hurryHandler(ServerKind::Game, RequestCommand::CMD_C2S_ACCELERATED_MARCH, hurry);
Registrar collectHandler(ServerKind::Game, RequestCommand::CMD_C2S_COLLECT_MINERAL_RESOURCE, collectPort);
TickRegistrar marchTick(tick);

}  // namespace
}  // namespace localserver::game
