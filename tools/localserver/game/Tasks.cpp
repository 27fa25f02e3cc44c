// Daily duties, building missions and main tasks. 137 → 113 (u32 finished set, u32 claimed set,
// s8 strengthenings, s8 smeltings); 138 (u8 duty id) claims a finished duty → 12 (10 diamonds
// more), 114, then 113; 139 → 115 (four s32 done words, four s32 claimed words); 140 (u8 copy id)
// claims a done main task → 116 (no body); 133 (u8 building type, u32 level) claims the mission
// chest of the next level of that type once a building of the type stands at that level → 12
// with the mission bit of the type. Refusals are result codes: 2 for an id or type out of range,
// 1 for a task not done, 30 for one already claimed. 113 and 115 go out at the game entry too.
#include <cstdint>

#include "Registry.h"
#include "game/CityState.h"
#include "game/RoleReplies.h"
#include "game/TaskState.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace localserver::game {
namespace {

using protocol::ReplyCommand;
using protocol::RequestCommand;

constexpr int BAD_PARAMETER = 2;
constexpr int NOT_DONE = 1;
constexpr int ALREADY_TAKEN = 30;
constexpr uint32_t DIAMOND_BIT = 1;
constexpr int64_t DUTY_DIAMONDS = 10;
constexpr int MISSIONS = 9;
constexpr uint32_t FIRST_MISSION_BIT = 15;
// After the role, city and item replies of the entry.
constexpr int ENTRY_ORDER = 60;

void sendDuties(Context& ctx, const TaskState& s) {
    ctx.reply(ReplyCommand::CMD_S2C_RET_DAILY_TASK, codec::Writer()
                                                        .u32(s.finishedDuties)
                                                        .u32(s.claimedDuties)
                                                        .u8(static_cast<uint32_t>(s.strengthTimes) & 0xFF)
                                                        .u8(static_cast<uint32_t>(s.makeTimes) & 0xFF));
}

void sendMainTasks(Context& ctx, const TaskState& s) {
    codec::Writer w;
    for (uint32_t v : s.mainDone) w.u32(v);
    for (uint32_t v : s.mainClaimed) w.u32(v);
    ctx.reply(ReplyCommand::CMD_S2C_RET_MAIN_TASK, w);
}

void dutyStatus(Context& ctx, codec::Reader&) {
    if (world::Role* role = sessionRole(ctx)) sendDuties(ctx, taskState(ctx.world, role->id));
}

void claimDuty(Context& ctx, codec::Reader& in) {
    const uint32_t id = in.u8();
    world::Role* role = sessionRole(ctx);
    if (!in.ok() || !role) return;
    TaskState& s = taskState(ctx.world, role->id);
    if (id < 1 || id > 31) return ctx.notice(BAD_PARAMETER);
    const uint32_t bit = 1u << id;
    if (!(s.finishedDuties & bit)) return ctx.notice(NOT_DONE);
    if (s.claimedDuties & bit) return ctx.notice(ALREADY_TAKEN);
    s.claimedDuties |= bit;
    role->diamond += DUTY_DIAMONDS;
    sendResources(ctx, *role, DIAMOND_BIT);
    ctx.reply(ReplyCommand::CMD_S2C_RET_GET_DAILY_TASK_REWARD);
    sendDuties(ctx, s);
}

void mainTaskStatus(Context& ctx, codec::Reader&) {
    if (world::Role* role = sessionRole(ctx)) sendMainTasks(ctx, taskState(ctx.world, role->id));
}

void claimMainTask(Context& ctx, codec::Reader& in) {
    const uint32_t copyID = in.u8();
    world::Role* role = sessionRole(ctx);
    if (!in.ok() || !role) return;
    TaskState& s = taskState(ctx.world, role->id);
    if (copyID < 1 || copyID > 128) return ctx.notice(BAD_PARAMETER);
    const uint32_t q = copyID - 1;
    const uint32_t bit = 1u << (q % 32);
    if (!(s.mainDone[q / 32] & bit)) return ctx.notice(NOT_DONE);
    if (s.mainClaimed[q / 32] & bit) return ctx.notice(ALREADY_TAKEN);
    s.mainClaimed[q / 32] |= bit;
    ctx.reply(ReplyCommand::CMD_S2C_RET_GET_MAIN_TASK_REWARD);
}

void claimMission(Context& ctx, codec::Reader& in) {
    const uint32_t type = in.u8();
    const uint32_t level = in.u32();
    world::Role* role = sessionRole(ctx);
    if (!in.ok() || !role) return;
    if (type < 1 || type > MISSIONS) return ctx.notice(BAD_PARAMETER);
    int64_t& mission = role->missions[type - 1];
    if (level <= mission) return ctx.notice(ALREADY_TAKEN);
    world::City* city = cityOf(ctx.world, role->id, ctx.now);
    if (level != mission + 1 || !city || city->topLevel(type) < level) return ctx.notice(NOT_DONE);
    mission = level;
    sendResources(ctx, *role, 1u << (FIRST_MISSION_BIT + type - 1));
}

void atEntry(Context& ctx) {
    world::Role* role = sessionRole(ctx);
    if (!role) return;
    const TaskState& s = taskState(ctx.world, role->id);
    sendDuties(ctx, s);
    sendMainTasks(ctx, s);
}

Registrar duties(ServerKind::Game, RequestCommand::CMD_C2S_REQ_DAILY_TASK, dutyStatus);
Registrar duty(ServerKind::Game, RequestCommand::CMD_C2S_GET_DAILY_TASK_REWARD, claimDuty);
Registrar mainTasks(ServerKind::Game, RequestCommand::CMD_C2S_REQ_MAIN_TASK, mainTaskStatus);
Registrar mainTask(ServerKind::Game, RequestCommand::CMD_C2S_GET_MAIN_TASK_REWARD, claimMainTask);
Registrar missionChest(ServerKind::Game, RequestCommand::CMS_C2S_GET_CHEST_REWARD, claimMission);
EntryRegistrar entry(ENTRY_ORDER, atEntry);

}  // namespace
}  // namespace localserver::game
