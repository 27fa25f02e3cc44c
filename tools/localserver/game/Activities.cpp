// Achievements and the activities.
//   58 (u8 id) claims a finished achievement: its diamonds (Achievement.txt) → 12, 21 with the one
//      entry; refused with a result code when it is not finished or already claimed.
//   72 claims today's login-streak reward → 59 (once a server day).
//   148 (u8 id) claims a compensation gift → 126 (once).
//   147 (u32 channel, u32 role, u8 n, code) → 124 for a code of the world file not yet used by the
//      role, else result code 29.
//   93, 94, 95 (ask, buy, take the lottery) → 82 (s8 the lottery level: ask gives it, buy raises
//      it up to maxLotteryLevel, take gives it and starts again at 1).
// At entry: 21 (the role's achievements), 108 (the notice board), 125 (the gifts still to claim),
// 98 (the activity status), and 58 (the streak day) at the role's first entry of a server day.
// World file: "activities" → "achievements": {role: [{"id", "finished", "claimed", "progress"}]},
// "streakDay": {role: day}, "notices": {key: text} (keys as the client reads them),
// "repairGifts": {role: [{"id", "text"}]}, "giftCodes": [code], "status": n. Anything of another
// shape is skipped.
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Registry.h"
#include "game/ForceReplies.h"
#include "game/RoleReplies.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "world/ConfigTables.h"

namespace localserver::game {
namespace {

using nlohmann::json;
using protocol::ReplyCommand;
using protocol::RequestCommand;

// Entry hooks run in ascending order, so hooks registered with a lower number send their replies
// before this one.
constexpr int ENTRY_ORDER = 60;
constexpr int CODE_REFUSED = 29, ALREADY_TAKEN = 30;
// Dividing the clock by this gives a day number: 172799 is day 1 and 172800 is day 2, so "today"
// changes at a fixed instant for all roles.
constexpr uint32_t SECONDS_PER_DAY = 86400;
constexpr int64_t MAX_LOTTERY_LEVEL = 5;
// The largest length a signed byte can carry.
constexpr size_t MAX_TEXT = 127;

struct Achievement {
    bool finished = false, claimed = false;
    int64_t progress = 0;
};
// One role's progress, held in memory only: nothing here writes it back to the world file. The
// days start at -1 so that no real day number matches them, which makes the first entry count as
// new.
struct RoleActivities {
    bool loaded = false;
    std::map<int64_t, Achievement> achievements;
    std::map<int64_t, std::string> gifts;  // unclaimed, by id
    std::set<std::string> usedCodes;
    int64_t lastEntryDay = -1, claimedDay = -1, lotteryLevel = 1;
};

// References into a std::map stay valid when other roles are inserted, so handlers can hold the
// one that of() returns.
std::map<int64_t, RoleActivities>& state() {
    static std::map<int64_t, RoleActivities> s;
    return s;
}

const world::ConfigTable& achievementTable() {
    static const world::ConfigTable t = world::ConfigTable::load(VELMARCH_SOURCE_DIR "/assets-src/config", "Achievement.txt");
    return t;
}

// Gives null for a missing or misshapen parent, so a caller needs one null check and then a check
// of the value's own type.
const json* section(const world::World& w, const char* name) {
    const json* s = w.section("activities");
    if (!s || !s->is_object()) return nullptr;
    auto it = s->find(name);
    return it == s->end() ? nullptr : &*it;
}
// JSON object keys are strings, so the role id is looked up in its decimal form.
const json* ofRole(const world::World& w, const char* name, int64_t roleID) {
    const json* s = section(w, name);
    if (!s || !s->is_object()) return nullptr;
    auto it = s->find(std::to_string(roleID));
    return it == s->end() ? nullptr : &*it;
}
// A missing or non-integer value gives lo, and one out of range is clamped: with 0 to 255, 300
// becomes 255 and -4 becomes 0.
int64_t intOf(const json& o, const char* key, int64_t lo, int64_t hi) {
    auto it = o.find(key);
    if (it == o.end() || !it->is_number_integer()) return lo;
    return std::clamp(it->get<int64_t>(), lo, hi);
}
bool boolOf(const json& o, const char* key) {
    auto it = o.find(key);
    return it != o.end() && it->is_boolean() && it->get<bool>();
}

// Seeds a role's state from the world file on its first use; achievements and gifts then live in
// memory and are not read again. The streak day, notices, codes and status are instead looked up
// in the world at each use.
RoleActivities& of(const world::World& w, int64_t roleID) {
    RoleActivities& r = state()[roleID];
    if (r.loaded) return r;
    // Set before reading, so a role with no or malformed entries is not parsed again, and claimed
    // gifts don't come back.
    r.loaded = true;
    if (const json* list = ofRole(w, "achievements", roleID); list && list->is_array())
        for (const auto& a : *list) {
            if (!a.is_object()) continue;
            const int64_t id = intOf(a, "id", 0, 255);
            // 0 is also what a missing or negative id turns into, so it is skipped along with ids
            // that have no row in the table. When an id repeats, the last entry wins.
            if (id == 0 || !achievementTable().row(id)) continue;
            r.achievements[id] = {boolOf(a, "finished"), boolOf(a, "claimed"), intOf(a, "progress", 0, INT32_MAX)};
        }
    if (const json* list = ofRole(w, "repairGifts", roleID); list && list->is_array())
        for (const auto& g : *list) {
            if (!g.is_object()) continue;
            auto text = g.find("text");
            if (text == g.end() || !text->is_string()) continue;
            // Unlike achievements, a gift without a usable id is kept under id 0, and a repeated
            // id replaces the earlier text.
            r.gifts[intOf(g, "id", 0, 255)] = text->get<std::string>();
        }
    return r;
}

// The same 8-byte entry serves the full list at entry and the single update after a claim, so both
// change together.
void writeAchievement(codec::Writer& out, int64_t id, const Achievement& a) {
    out.u8(0).u8(static_cast<uint32_t>(id)).u8(a.finished).u8(a.claimed).u32(static_cast<uint32_t>(a.progress));
}

// A s8 length and at most 127 bytes of whole characters.
void writeShortText(codec::Writer& out, const std::string& text) {
    const std::string_view cut = codec::cutUtf8(text, MAX_TEXT);
    out.u8(static_cast<uint32_t>(cut.size()));
    for (char c : cut) out.u8(static_cast<unsigned char>(c));
}

void sendAchievements(Context& ctx, const RoleActivities& r) {
    codec::Writer out;
    // The count and the loop share this limit, so the announced number always matches the entries
    // written.
    const size_t n = std::min<size_t>(r.achievements.size(), 255);
    out.u8(static_cast<uint32_t>(n));
    size_t k = 0;
    for (const auto& [id, a] : r.achievements)
        if (k++ < n) writeAchievement(out, id, a);
    ctx.reply(ReplyCommand::CMD_S2C_REFESH_ACHIEVEMENT_DATA, out);
}

void sendNotices(Context& ctx) {
    const json* notices = section(ctx.world, "notices");
    if (!notices || !notices->is_object()) return;
    // Rebuilt with the string values only. Without a notices object no reply goes out, but an
    // object holding no strings still sends "{}".
    json board = json::object();
    for (const auto& [key, value] : notices->items())
        if (value.is_string()) board[key] = value;
    const std::string text = board.dump();
    codec::Writer out;
    // The length leaves out the zero byte that ends the text.
    out.u32(static_cast<uint32_t>(text.size()));
    for (char c : text) out.u8(static_cast<unsigned char>(c));
    out.u8(0);
    ctx.reply(ReplyCommand::CMD_S2C_NOTICE_CONTENT, out);
}

void sendGifts(Context& ctx, const RoleActivities& r) {
    codec::Writer out;
    // The map is sorted by id, so the lowest 127 ids go out. The others stay in the state and can
    // appear at a later entry, once earlier gifts are claimed.
    const size_t n = std::min<size_t>(r.gifts.size(), 127);
    out.u8(static_cast<uint32_t>(n));
    size_t k = 0;
    for (const auto& [id, text] : r.gifts) {
        if (k++ >= n) break;
        out.u8(static_cast<uint32_t>(id));
        writeShortText(out, text);
    }
    ctx.reply(ReplyCommand::CMD_S2C_REPAIRE_GIFT, out);
}

// 0 stands for no streak, whether the day is absent, misshapen or not positive; both callers test
// for more than 0.
int64_t streakDay(const world::World& w, int64_t roleID) {
    const json* day = ofRole(w, "streakDay", roleID);
    return day && day->is_number_integer() ? std::clamp<int64_t>(day->get<int64_t>(), 0, 255) : 0;
}

void atEntry(Context& ctx) {
    world::Role* role = sessionRole(ctx);
    if (!role) return;
    RoleActivities& r = of(ctx.world, role->id);
    sendAchievements(ctx, r);
    sendNotices(ctx);
    sendGifts(ctx, r);
    const json* status = section(ctx.world, "status");
    // The status reply goes out even when the file gives none, with 0 in that case.
    const int64_t s = status && status->is_number_integer() ? std::clamp<int64_t>(status->get<int64_t>(), 0, 255) : 0;
    ctx.reply(ReplyCommand::CMD_S2C_ACTIVITY_STATUS, codec::Writer().u8(static_cast<uint32_t>(s)));
    const int64_t today = ctx.now / SECONDS_PER_DAY;
    // The day is recorded before the streak is looked at, so the first entry uses up the day's
    // offer even if there is no reward to show. A reward already claimed today is not offered
    // again.
    if (r.lastEntryDay != today) {
        r.lastEntryDay = today;
        if (const int64_t day = streakDay(ctx.world, role->id); day > 0 && r.claimedDay != today)
            ctx.reply(ReplyCommand::CMD_S2C_DAILYREWARD, codec::Writer().u8(static_cast<uint32_t>(day)));
    }
}

void claimAchievement(Context& ctx, codec::Reader& in) {
    const int64_t id = in.u8();
    world::Role* role = sessionRole(ctx);
    // A body too short reads as id 0 and clears ok(); such a request, or one without a role, is
    // dropped with no reply.
    if (!in.ok() || !role) return;
    RoleActivities& r = of(ctx.world, role->id);
    auto it = r.achievements.find(id);
    // An id the role does not have and an unfinished achievement get the same result code.
    if (it == r.achievements.end() || !it->second.finished) return ctx.notice(PARAMETER_ERROR);
    if (it->second.claimed) return ctx.notice(ALREADY_TAKEN);
    // Marked before the reward is added, so a repeated request stops at the check above and the
    // diamonds are paid once. The balance must change before sendResources, which reports it.
    it->second.claimed = true;
    if (const auto* row = achievementTable().row(id)) role->diamond += world::ConfigTable::get(*row, "rewardDiamond");
    ctx.report("achievement " + std::to_string(id) + " claimed");
    sendResources(ctx, *role, DIAMOND_BIT);
    codec::Writer out;
    out.u8(1);
    writeAchievement(out, id, it->second);
    ctx.reply(ReplyCommand::CMD_S2C_REFESH_ACHIEVEMENT_DATA, out);
}

void claimStreak(Context& ctx, codec::Reader&) {
    world::Role* role = sessionRole(ctx);
    if (!role) return;
    RoleActivities& r = of(ctx.world, role->id);
    const int64_t today = ctx.now / SECONDS_PER_DAY;
    // Tested before the claimed day, so a role without a streak gets PARAMETER_ERROR on every try.
    if (streakDay(ctx.world, role->id) <= 0) return ctx.notice(PARAMETER_ERROR);
    if (r.claimedDay == today) return ctx.notice(ALREADY_TAKEN);
    r.claimedDay = today;
    ctx.reply(ReplyCommand::CMD_S2C_GET_DAILYREWARD_OK);
}

void claimGift(Context& ctx, codec::Reader& in) {
    const int64_t id = in.u8();
    world::Role* role = sessionRole(ctx);
    if (!in.ok() || !role) return;
    RoleActivities& r = of(ctx.world, role->id);
    // The erase both tests and claims: it removes the gift and gives 0 when none was there, so an
    // unknown id and a claimed one are refused alike.
    if (r.gifts.erase(id) == 0) return ctx.notice(ALREADY_TAKEN);
    ctx.report("compensation gift " + std::to_string(id) + " claimed");
    ctx.reply(ReplyCommand::CMD_S2C_GET_REPAIRE_GIFT_SUCCESS);
}

void redeemCode(Context& ctx, codec::Reader& in) {
    (void)in.u32();
    (void)in.u32();
    // The two numbers before the code are read only to move past them; the role comes from the
    // session, not from the body.
    const std::string code = in.text();
    world::Role* role = sessionRole(ctx);
    if (!in.ok() || !role) return;
    RoleActivities& r = of(ctx.world, role->id);
    bool known = false;
    if (const json* codes = section(ctx.world, "giftCodes"); codes && codes->is_array())
        for (const auto& c : *codes) known = known || (c.is_string() && c.get<std::string>() == code);
    // The order matters: the code is inserted only if it is known, so refused codes don't fill the
    // set. A second use by the same role fails the insert, while another role has its own set.
    if (!known || !r.usedCodes.insert(code).second) return ctx.notice(CODE_REFUSED);
    ctx.report("gift code redeemed");
    ctx.reply(ReplyCommand::CMD_S2C_ACITIVE_CODE_SUCCESS);
}

void lottery(Context& ctx, int request) {
    world::Role* role = sessionRole(ctx);
    if (!role) return;
    RoleActivities& r = of(ctx.world, role->id);
    // Read before any reset, so taking at level 4 replies 4 and leaves 1. Buying at 1 replies 2,
    // and buying at 5 stays at 5.
    int64_t result = r.lotteryLevel;
    if (request == RequestCommand::CMD_C2S_BUY_LOTTERY) result = r.lotteryLevel = std::min(r.lotteryLevel + 1, MAX_LOTTERY_LEVEL);
    else if (request == RequestCommand::CMD_C2S_GET_LOTTERY) r.lotteryLevel = 1;
    ctx.reply(ReplyCommand::CMD_S2C_LOTTERY_RESULT, codec::Writer().u8(static_cast<uint32_t>(result)));
}

// These objects exist for their constructors, which register the handlers during static
// initialisation.
Registrar achievement(ServerKind::Game, RequestCommand::CMD_C2S_ACHIEVEMENT_ITEM, claimAchievement);
Registrar streak(ServerKind::Game, RequestCommand::CMD_C2S_GET_DAILYREWARD, claimStreak);
Registrar gift(ServerKind::Game, RequestCommand::CMD_C2S_GET_REPAIRE_GIFT, claimGift);
Registrar code(ServerKind::Game, RequestCommand::CMD_C2S_GIFT_CODE, redeemCode);
// A Handler isn't told which command called it, so each lottery command gets a lambda that passes
// its own.
Registrar ask(ServerKind::Game, RequestCommand::CMD_C2S_ASK_LOTTERY,
              [](Context& ctx, codec::Reader&) { lottery(ctx, RequestCommand::CMD_C2S_ASK_LOTTERY); });
Registrar buy(ServerKind::Game, RequestCommand::CMD_C2S_BUY_LOTTERY,
              [](Context& ctx, codec::Reader&) { lottery(ctx, RequestCommand::CMD_C2S_BUY_LOTTERY); });
Registrar take(ServerKind::Game, RequestCommand::CMD_C2S_GET_LOTTERY,
               [](Context& ctx, codec::Reader&) { lottery(ctx, RequestCommand::CMD_C2S_GET_LOTTERY); });
EntryRegistrar entry(ENTRY_ORDER, atEntry);

}  // namespace
}  // namespace localserver::game
