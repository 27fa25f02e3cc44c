// The monthly check-in. 135 (bool type): false checks today in, once a server day (UTC); true
// buys a re-check-in of a day missed this month for 50, 100 and then 150 diamonds by the
// re-check-ins bought → 12 (diamonds) first. Either adds a check-in day → 111 (u8 re-check-ins,
// u8 check-in days, u8 claimed-chest bits). 136 (u8 chest k, 0-4) claims the chest of 5 (k + 1)
// days → 12 (20 diamonds more), 111. Refusals are result codes: 31 for a second check-in the
// same day, 1 for no day missed or a chest not due, 6 for too few diamonds, 30 for a chest
// claimed, 2 for an index out of range. A new month starts the counts again. 111 goes out at the
// game entry too.
#include <ctime>
#include <cstdint>

#include "Registry.h"
#include "game/RoleReplies.h"
#include "game/TaskState.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace localserver::game {
namespace {

using protocol::ReplyCommand;
using protocol::RequestCommand;

constexpr int BAD_PARAMETER = 2;
constexpr int NOT_DUE = 1;
constexpr int SHORT_OF_DIAMONDS = 6;
constexpr int ALREADY_TAKEN = 30;
constexpr int DONE_TODAY = 31;
constexpr uint32_t DIAMOND_BIT = 1;
constexpr int64_t RECHECK_PRICE[3] = {50, 100, 150};
constexpr int64_t CHEST_DIAMONDS = 20;
constexpr int CHESTS = 5;
constexpr int ENTRY_ORDER = 61;
constexpr int64_t SECONDS_PER_DAY = 86400;

struct Today {
    int64_t day = 0;         // server days since the epoch
    int64_t month = 0;       // year x 12 + month
    int64_t dayOfMonth = 1;  // 1-31
};

Today today(uint32_t now) {
    const std::time_t t = static_cast<std::time_t>(now);
    std::tm utc{};
    gmtime_r(&t, &utc);
    return {static_cast<int64_t>(now) / SECONDS_PER_DAY, int64_t{utc.tm_year} * 12 + utc.tm_mon, utc.tm_mday};
}

// The role's state, its counts started again when the month has turned.
TaskState& current(Context& ctx, const world::Role& role, const Today& t) {
    TaskState& s = taskState(ctx.world, role.id);
    if (s.month != t.month) {
        if (s.month >= 0) {
            s.checkInDays = s.rechecks = 0;
            s.chests = 0;
        }
        s.month = t.month;
    }
    return s;
}

void sendCheckIn(Context& ctx, const TaskState& s) {
    ctx.reply(ReplyCommand::CMS_S2C_MONTHLY_CHECKIN, codec::Writer()
                                                         .u8(static_cast<uint32_t>(s.rechecks) & 0xFF)
                                                         .u8(static_cast<uint32_t>(s.checkInDays) & 0xFF)
                                                         .u8(s.chests));
}

void checkIn(Context& ctx, codec::Reader& in) {
    const bool paid = in.u8() != 0;
    world::Role* role = sessionRole(ctx);
    if (!in.ok() || !role) return;
    const Today t = today(ctx.now);
    TaskState& s = current(ctx, *role, t);
    const bool checkedToday = s.checkedDay == t.day;
    if (!paid) {
        if (checkedToday) return ctx.notice(DONE_TODAY);
        s.checkedDay = t.day;
    } else {
        // The days of this month before today that are not checked in.
        const int64_t missed = (t.dayOfMonth - 1) - (s.checkInDays - (checkedToday ? 1 : 0));
        if (missed <= 0) return ctx.notice(NOT_DUE);
        const int64_t price = RECHECK_PRICE[s.rechecks < 2 ? s.rechecks : 2];
        if (role->diamond < price) return ctx.notice(SHORT_OF_DIAMONDS);
        role->diamond -= price;
        ++s.rechecks;
        sendResources(ctx, *role, DIAMOND_BIT);
    }
    ++s.checkInDays;
    sendCheckIn(ctx, s);
}

void claimChest(Context& ctx, codec::Reader& in) {
    const uint32_t k = in.u8();
    world::Role* role = sessionRole(ctx);
    if (!in.ok() || !role) return;
    TaskState& s = current(ctx, *role, today(ctx.now));
    if (k >= CHESTS) return ctx.notice(BAD_PARAMETER);
    if (s.checkInDays < 5 * (int64_t{k} + 1)) return ctx.notice(NOT_DUE);
    if (s.chests & (1u << k)) return ctx.notice(ALREADY_TAKEN);
    s.chests |= 1u << k;
    role->diamond += CHEST_DIAMONDS;
    sendResources(ctx, *role, DIAMOND_BIT);
    sendCheckIn(ctx, s);
}

void atEntry(Context& ctx) {
    if (world::Role* role = sessionRole(ctx)) sendCheckIn(ctx, current(ctx, *role, today(ctx.now)));
}

Registrar checkInRequest(ServerKind::Game, RequestCommand::CMS_C2S_GET_MONTHLY_REWARD, checkIn);
Registrar chestRequest(ServerKind::Game, RequestCommand::CMS_C2S_GET_EVERYFIVEDAY_REWARD, claimChest);
EntryRegistrar entry(ENTRY_ORDER, atEntry);

}  // namespace
}  // namespace localserver::game
