// Story copies, fought from the world file's scripts:
//   39 start (u8 copy, u8 army, bool buy power): refused short of stamina (13) or with fewer than
//      five free bag slots (11); takes the copy's stamina (101), the army and its
//      heroes go into the copy (24, 19 with buff lists), then the level start 25 and the level's
//      monsters from the copy's design-table row (27)
//   32 cards (u8 army, 5 x s8): the level's next scripted round (23), for a script with casualties
//      then the level's monsters (27) and the army's heroes (19) as it left them; after a level's last round
//      the level end 32, after the last level's the copy end (below)
//   43 next level (u8 army): 33 and the level's monsters (27)
//   41 cancel (u8 army): the copy end with FAIL and nothing won; a world-map battle's retreat ends
//      it lost (64); refused in the arena
//   42 manage (u8 army): the remaining rounds of the level at once, then the end (an arena or
//      world-map fight left to the server ends the same way)
//   36 drops (u8 run, u32 battle, u8 n, n x u8 position): the kept drops go into the bag (17) → 31;
//      keeping none is answered with 31 also after an end without drops
// The copy end: 29; on a win the resources (12), the copy's progress (37) and its main task done; the
// run's new reports (34);
// the army home (24, 19) with the experience and losses of the end. Each level fought is kept as a
// replay for the report requests.
#include <algorithm>
#include <set>

#include "Registry.h"
#include "codec/BattleRecords.h"
#include "codec/ForceRecords.h"
#include "game/BattleState.h"
#include "game/ItemRules.h"
#include "game/RoleReplies.h"
#include "game/TaskState.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace localserver::game {
namespace {

using protocol::ReplyCommand;
using protocol::RequestCommand;
using world::ForceWorld;

constexpr int64_t FAIL = 0;
constexpr int64_t BAG_ROOM = 5;
// Replays kept of the copies fought in this run, three levels for each report kept.
constexpr size_t MAX_REPLAYS = 3 * MAX_REPORTS;

// The monsters of a copy level (0-2) from the copy row, in slot order.
std::vector<world::Hero> monsters(int64_t copyID, int64_t level) {
    std::vector<world::Hero> out;
    const auto* row = ForceWorld::copyScenes().row(copyID);
    if (!row) return out;
    for (int slot = 1; slot <= 5; ++slot) {
        const std::string key = std::to_string(level + 1) + "_" + std::to_string(slot);
        world::Hero m;
        m.id = world::ConfigTable::get(*row, "monsterHero" + key);
        if (m.id == 0) continue;
        m.level = 1;
        m.status = IN_COPYSCENE;
        m.unitID = world::ConfigTable::get(*row, "monsterUnit" + key);
        m.unitCount = world::ConfigTable::get(*row, "monsterCount" + key);
        out.push_back(m);
    }
    return out;
}

void startLevel(Context& ctx, RunningBattle& b, int command) {
    const world::CopyScript* script = world::Battles::scripts(ctx.world).forCopy(b.copyID);
    const int64_t time = script ? script->levels[static_cast<size_t>(b.level)].time : 0;
    b.enemy = monsters(b.copyID, b.level);
    ctx.reply(command, codec::levelStart({b.instanceID, b.armyIndex, b.level, b.copyID, b.battleID, time, true}));
    ctx.reply(ReplyCommand::CMD_S2C_SEND_ENEMY_HERO_DATA, codec::enemyCards(b.instanceID, b.armyIndex, b.battleID, b.level, b.enemy));
}

// The running battle of the army; none: refused.
RunningBattle* runningOf(Context& ctx, int64_t index, world::Forces** forces) {
    *forces = sessionForces(ctx);
    if (!*forces) return nullptr;
    auto& running = BattleState::of(ctx.world, ctx.session.roleID).running;
    auto it = running.find(index);
    if (it == running.end()) {
        ctx.notice(PARAMETER_ERROR);
        return nullptr;
    }
    return &it->second;
}

void finishCopy(Context& ctx, world::Forces& f, RunningBattle b, bool cancelled) {
    world::Role* role = sessionRole(ctx);
    const world::CopyScript* script = world::Battles::scripts(ctx.world).forCopy(b.copyID);
    world::BattleEnd end = script && !cancelled ? script->end : world::BattleEnd{};
    if (cancelled) end.result = FAIL;
    const bool won = end.result != FAIL;
    auto armyIt = f.armies.find(b.armyIndex);
    const world::Five slots = armyIt == f.armies.end() ? world::Five{0xFF, 0xFF, 0xFF, 0xFF, 0xFF} : heroSlots(armyIt->second);
    ctx.reply(ReplyCommand::CMD_S2C_END_COPYSCENE, codec::copyEnd({b.copyID, b.instanceID, b.battleID, slots, end}));
    ctx.report("copy " + std::to_string(b.copyID) + " ended " + std::to_string(end.result));
    RoleBattles& state = BattleState::of(ctx.world, ctx.session.roleID);
    if (won) {
        role->gold += end.gold;
        role->stone += end.stone;
        role->food += end.food;
        role->diamond += end.diamond;
        sendResources(ctx, *role);
        auto progress = std::find_if(f.copies.begin(), f.copies.end(), [&](const auto& c) { return c.id == b.copyID; });
        if (progress == f.copies.end()) progress = f.copies.insert(f.copies.end(), world::CopyProgress{b.copyID, 0, false});
        progress->finished = true;
        progress->lastFinishTime = ctx.now;
        ctx.reply(ReplyCommand::CMD_S2C_REFESH_COPYSCENEFINISH, codec::copyProgress({*progress}));
        // The main task of a copy (task copy - 1) is done once the copy is won.
        if (b.copyID >= 1 && b.copyID <= 128) {
            const auto q = static_cast<uint32_t>(b.copyID - 1);
            taskState(ctx.world, ctx.session.roleID).mainDone[q / 32] |= 1u << (q % 32);
        }
        if (!end.drops.empty()) state.drops.push_back({b.instanceID, b.battleID, end.drops});
    }
    auto armyHeroes = [&f](const world::Army* army) {
        std::vector<world::Hero> heroes;
        if (army)
            for (int64_t id : army->heroes)
                if (const world::Hero* h = f.heroByID(id)) heroes.push_back(*h);
        return heroes;
    };
    const std::vector<world::Hero> attackers = armyHeroes(armyIt == f.armies.end() ? nullptr : &armyIt->second);
    // A run id that comes round again names the new run only.
    std::erase_if(state.replays, [&b](const world::Replay& r) { return r.instanceID == b.instanceID; });
    for (size_t level = 0; level < b.levelBattles.size(); ++level) {
        const auto rounds = b.played.find(static_cast<int64_t>(level));
        state.replays.push_back(recordReplay(ctx.session.roleID, b, b.levelBattles[level], attackers,
                                             monsters(b.copyID, static_cast<int64_t>(level)),
                                             rounds == b.played.end() ? std::vector<world::Round>{} : rounds->second));
    }
    if (state.replays.size() > MAX_REPLAYS) state.replays.erase(state.replays.begin(), state.replays.end() - MAX_REPLAYS);
    std::vector<world::CopyReport> added;
    for (size_t level = 0; level < b.levelBattles.size(); ++level) {
        const bool last = level + 1 == b.levelBattles.size();
        world::CopyReport r;
        r.instanceID = b.instanceID;
        r.copyID = b.copyID;
        r.battleTime = ctx.now;
        r.battleID = b.levelBattles[level];
        r.level = static_cast<int64_t>(level);
        r.result = last ? end.result : 1;
        if (last) {
            r.gold = end.gold;
            r.stone = end.stone;
            r.food = end.food;
            r.diamond = end.diamond;
            r.drops = end.drops;
            r.lostCount = end.lostCount;
            r.lostID = end.lostID;
        }
        addReport(state.reports.copies, r);
        added.push_back(r);
    }
    // Only the run's reports: the client merges a run's levels again for every record it gets.
    ctx.reply(ReplyCommand::CMD_S2C_BATTLEREPORTLIST_PVE, codec::copyReports(added));
    state.running.erase(b.armyIndex);
    if (armyIt == f.armies.end()) return;
    world::Army& army = armyIt->second;
    for (size_t slot = 0; slot < army.heroes.size() && slot < 5; ++slot)
        if (world::Hero* h = f.heroByID(army.heroes[slot])) {
            h->exp += end.exp[slot];
            h->unitCount = std::max<int64_t>(0, h->unitCount - end.lostCount[slot]);
        }
    setArmyStatus(replyTo(ctx), f, army, world::IN_ARMY);
}

// After a round: the level end, or the copy end after the last level.
void afterRound(Context& ctx, world::Forces& f, RunningBattle& b) {
    const auto* rounds = scriptRounds(ctx.world, b);
    if (rounds && b.nextRound < static_cast<int64_t>(rounds->size())) return;
    if (b.worldMap) return endWorldMapFight(ctx.world, replyTo(ctx), ctx.session.roleID, b, ctx.now);
    if (b.arena) return endArenaFight(ctx.world, replyTo(ctx), ctx.session.roleID, b, ctx.now);
    const world::CopyScript* script = world::Battles::scripts(ctx.world).forCopy(b.copyID);
    if (script && b.level + 1 < static_cast<int64_t>(script->levels.size())) {
        b.levelDone = true;
        ctx.reply(ReplyCommand::CMD_S2C_END_GUANQIA, codec::levelEnd(b.armyIndex, b.battleID));
        return;
    }
    finishCopy(ctx, f, b, false);
}

void startCopy(Context& ctx, codec::Reader& in) {
    const int64_t copyID = in.u8(), index = in.u8();
    in.u8();  // the player agreed to buy stamina: the server sells it on its own request only
    world::Role* role = sessionRole(ctx);
    world::Forces* f = sessionForces(ctx);
    if (!in.ok() || !role || !f) return;
    const auto* row = ForceWorld::copyScenes().row(copyID);
    if (!row || !world::Battles::scripts(ctx.world).forCopy(copyID)) return ctx.notice(PARAMETER_ERROR);
    auto armyIt = f->armies.find(index);
    if (armyIt == f->armies.end()) return ctx.notice(PARAMETER_ERROR);
    if (armyIt->second.status != world::IN_ARMY) return ctx.notice(HERO_NOT_IDLE);
    if (const int64_t pre = world::ConfigTable::get(*row, "preCopy"); pre != 0) {
        const bool open = std::any_of(f->copies.begin(), f->copies.end(), [pre](const auto& c) { return c.id == pre && c.finished; });
        if (!open) return ctx.notice(COPY_CLOSED);
    }
    const int64_t cost = world::ConfigTable::get(*row, "costPhysicalPower");
    if (role->physicalPower < cost) return ctx.notice(NO_POWER);
    // The copy's drops need room: five bag slots free.
    if (static_cast<int64_t>(f->bag.size()) + BAG_ROOM > role->bag) return ctx.notice(BAG_FULL);
    role->physicalPower -= cost;
    sendBigmapOtherData(ctx, *role);
    setArmyStatus(replyTo(ctx), *f, armyIt->second, IN_COPYSCENE);
    RunningBattle b;
    b.armyIndex = index;
    b.copyID = copyID;
    b.instanceID = BattleState::nextInstanceID();
    b.battleID = BattleState::nextBattleID();
    b.levelBattles.push_back(b.battleID);
    b.casualties = world::Battles::scripts(ctx.world).forCopy(copyID)->casualties;
    if (b.casualties)
        for (int64_t id : armyIt->second.heroes)
            if (const world::Hero* h = f->heroByID(id)) b.own.push_back(*h);
    ctx.report("copy " + std::to_string(copyID) + " started army " + std::to_string(index));
    startLevel(ctx, b, ReplyCommand::CMD_S2C_START_COPYSCENE);
    BattleState::of(ctx.world, ctx.session.roleID).running[index] = b;
}

void selectCard(Context& ctx, codec::Reader& in) {
    const int64_t index = in.u8();
    world::Five played{};
    for (int64_t& v : played) {
        const uint32_t byte = in.u8();
        v = byte > 127 ? static_cast<int64_t>(byte) - 256 : byte;
    }
    world::Forces* f = nullptr;
    RunningBattle* b = in.ok() ? runningOf(ctx, index, &f) : nullptr;
    if (!b) return;
    const bool valid = std::all_of(played.begin(), played.end(), [](int64_t v) { return v >= -1 && v <= 4; });
    if (!valid || b->levelDone) return ctx.notice(PARAMETER_ERROR);
    sendNextRound(ctx.world, replyTo(ctx), *b, &played);
    afterRound(ctx, *f, *b);
}

void nextLevel(Context& ctx, codec::Reader& in) {
    const int64_t index = in.u8();
    world::Forces* f = nullptr;
    RunningBattle* b = in.ok() ? runningOf(ctx, index, &f) : nullptr;
    if (!b) return;
    if (b->arena || b->worldMap || !b->levelDone) return ctx.notice(PARAMETER_ERROR);
    b->levelDone = false;
    ++b->level;
    b->nextRound = 0;
    b->battleID = BattleState::nextBattleID();
    b->levelBattles.push_back(b->battleID);
    startLevel(ctx, *b, ReplyCommand::CMD_S2C_START_NEW_GUANQIA);
}

void cancel(Context& ctx, codec::Reader& in) {
    const int64_t index = in.u8();
    world::Forces* f = nullptr;
    RunningBattle* b = in.ok() ? runningOf(ctx, index, &f) : nullptr;
    if (!b) return;
    if (b->arena) return ctx.notice(PARAMETER_ERROR);
    if (b->worldMap) return endWorldMapFight(ctx.world, replyTo(ctx), ctx.session.roleID, *b, ctx.now);
    finishCopy(ctx, *f, *b, true);
}

void manage(Context& ctx, codec::Reader& in) {
    const int64_t index = in.u8();
    world::Forces* f = nullptr;
    RunningBattle* b = in.ok() ? runningOf(ctx, index, &f) : nullptr;
    if (!b) return;
    const auto* rounds = scriptRounds(ctx.world, *b);
    while (!b->levelDone && rounds && b->nextRound < static_cast<int64_t>(rounds->size()))
        sendNextRound(ctx.world, replyTo(ctx), *b, nullptr);
    if (b->worldMap) return endWorldMapFight(ctx.world, replyTo(ctx), ctx.session.roleID, *b, ctx.now);
    if (b->arena) return endArenaFight(ctx.world, replyTo(ctx), ctx.session.roleID, *b, ctx.now);
    finishCopy(ctx, *f, *b, false);
}

void takeDrops(Context& ctx, codec::Reader& in) {
    const int64_t instanceID = in.u8(), battleID = in.u32();
    const uint32_t n = in.u8();
    world::Role* role = sessionRole(ctx);
    world::Forces* f = sessionForces(ctx);
    if (!in.ok() || in.left() < n || !role || !f) return;
    std::vector<size_t> positions;
    for (uint32_t i = 0; i < n; ++i) positions.push_back(in.u8());
    auto& pending = BattleState::of(ctx.world, ctx.session.roleID).drops;
    auto it = std::find_if(pending.begin(), pending.end(),
                           [&](const PendingDrops& p) { return p.instanceID == instanceID && p.battleID == battleID; });
    // Keeping nothing is always answered, also after an end that offered no drops.
    if (it == pending.end() && positions.empty()) return ctx.reply(ReplyCommand::CMD_S2C_GET_DROPITEM_OK);
    if (it == pending.end()) return ctx.notice(PARAMETER_ERROR);
    const bool valid = std::set<size_t>(positions.begin(), positions.end()).size() == positions.size() &&
                       std::all_of(positions.begin(), positions.end(), [&](size_t p) { return p < it->drops.size(); });
    if (!valid) return ctx.notice(PARAMETER_ERROR);
    if (f->bag.size() + positions.size() > static_cast<size_t>(std::max<int64_t>(role->bag, 0))) return ctx.notice(BAG_FULL);
    std::vector<int64_t> kept;
    for (size_t p : positions) kept.push_back(it->drops[p]);
    const std::vector<int64_t> slots = giveItems(*f, kept);
    pending.erase(it);
    if (!slots.empty()) ctx.reply(ReplyCommand::CMD_S2C_REFESHATTRIB_BAG, codec::bagSlots(*f, slots));
    ctx.reply(ReplyCommand::CMD_S2C_GET_DROPITEM_OK);
}

Registrar startHandler(ServerKind::Game, RequestCommand::CMD_C2S_START_COPYSCENE, startCopy);
Registrar cardHandler(ServerKind::Game, RequestCommand::CMD_C2S_BATTLE_SELECT_CARD, selectCard);
Registrar levelHandler(ServerKind::Game, RequestCommand::CMD_C2S_START_NEW_GUANQIA, nextLevel);
Registrar cancelHandler(ServerKind::Game, RequestCommand::CMD_C2S_CANCEL_COPYSCENE, cancel);
Registrar manageHandler(ServerKind::Game, RequestCommand::CMD_C2S_MANAGE_COPYSCENE, manage);
Registrar dropHandler(ServerKind::Game, RequestCommand::CMD_C2S_GET_DROPITEM, takeDrops);

}  // namespace
}  // namespace localserver::game
