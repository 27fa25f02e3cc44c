// Alliances. Requests and what they answer:
//   74 create (text name, text description, u8 icon, u8 join type, bool auto-buy): a unique name and
//      the cost taken → 12 (food, stone, gold), 65 (BASE_INFO | MEMBER: the founder as leader in
//      slot 0), 67, 68 = 1
//   75 join (s16 id) by the alliance's join type: everyone → 68 = 2, 65 (BASE_INFO | MEMBER) and 67
//      to the new member, 65 MEMBER to the others; approval → 94 and the applicant added (65
//      APPLY_LIST to the leader and senators); nobody → result 28
//   76 leave → 65 (BASE_INFO id 0) and 68 = 3; 65 MEMBER (slot emptied) to those who stay
//   79 list (u16 start, u8 count) → 66 (u16 all, u8 n, n records)
//   81 modify (u8 flag, [u8 icon], [text], [u8 join type]) → 65 BASE_INFO to every member, 68 = 4
//   82 kick (u32), 83 promote / demote (u32, bool), 85 accept / decline an applicant (u32, bool),
//   86 hand over the leadership (u32) → their 65 refreshes and 68 = 7, 5 / 6, 2 (to the new
//      member), 9
//   87 find (text) → 70, or 68 = 10
// At the game entry: 65 (BASE_INFO, with APPLY_LIST for the leader and senators), 67 when in an
// alliance, then 88 (week and total recharge) and 83 (reward tiers).
// Refusals are result notices: 1 (failed: a name taken, already in one), 2 (bad request), 3, 4, 5
// (gold, stone, food short), 26 (no such alliance), 27 (full), 28 (not allowed).
// Control line "apply <alliance> <player>" adds an applicant as if the player had asked.
// World file: "social" → "alliances": {"createCost": [food, stone, gold], "maxMembers": n, "list":
//   [{"id", "name", "description", "icon", "joinType", "week", "total",
//     "members": [{"id", "job"}] (slot = position), "applicants": [player id]}]}
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Registry.h"
#include "game/AllianceState.h"
#include "game/RoleReplies.h"
#include "game/SocialState.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace localserver::game {
namespace {

using protocol::ReplyCommand;
using protocol::RequestCommand;
using nlohmann::json;

// These go out through ctx.notice, which refuses a request. The codes given to result() are a
// separate series, so 2 means a bad request here but "joined" there.
constexpr int FAILED = 1, PARAMETER_ERROR = 2, NO_GOLD = 3, NO_STONE = 4, NO_FOOD = 5;
constexpr int NO_ALLIANCE = 26, ALLIANCE_FULL = 27, NOT_ALLOWED = 28;
// Flags in the first byte of a 65 body. The parts follow in rising order of their bits, so base
// data comes before a member record or the applicant list.
constexpr uint32_t BASE_INFO = 2, MEMBER = 4, APPLY_LIST = 8, APPLY_RESULT = 16;
// The numeric order is the rank: checks such as "job >= JOB_SENATOR" and the comparison in kick
// rely on it. An actor without an alliance has job 0, below all three.
constexpr int64_t JOB_MEMBER = 1, JOB_SENATOR = 2, JOB_BOSS = 3;
// create, modify and read accept the whole range from EVERYONE to NOBODY, so the values must stay
// contiguous with these two at the ends.
constexpr int64_t EVERYONE = 1, APPROVAL = 2, NOBODY = 3;
constexpr uint32_t FOOD_BIT = 1u << 1, STONE_BIT = 1u << 2, GOLD_BIT = 1u << 3;
// Compared with std::string::size(), so it limits bytes and not characters: a name written in
// three-byte characters can have six of them.
constexpr size_t MAX_NAME_BYTES = 18;

// Requests change these objects in place. The leader is whoever holds JOB_BOSS in a slot and has
// no field of its own, so a handover only rewrites two jobs.
struct Alliance {
    int64_t id = 0;
    std::string name, description;
    int64_t icon = 1, joinType = EVERYONE, week = 0, total = 0;
    // A slot keeps its number while its member stays, because the clients are told about changes
    // by slot. Removing a member therefore leaves a gap and does not shift the others.
    std::map<int, std::pair<int64_t, int64_t>> slots;  // slot -> (player id, job)
    std::vector<int64_t> applicants;
};

// What a run starts with when the world file says nothing: no alliances, the default cost in the
// order food, stone, gold, room for 30, and ids from 1.
struct State {
    std::vector<Alliance> alliances;
    int64_t cost[3] = {5000, 5000, 10000};
    size_t maxMembers = 30;
    int64_t nextID = 1;
};

// A missing key, a non-integer or a value outside lo..hi gives the fallback; nothing is clamped. A
// "maxMembers" of 200 against the range 1..127 therefore becomes 30, not 127.
int64_t num(const json& j, const char* key, int64_t fallback, int64_t lo, int64_t hi) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return fallback;
    const int64_t v = it->get<int64_t>();
    return v < lo || v > hi ? fallback : v;
}
// A missing key and a value that is not a string both read as empty, which makes read drop an
// alliance without a usable name.
std::string str(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

// Builds the starting state and tolerates bad input: a missing or mistyped section returns the
// defaults read so far, and a bad list entry is skipped without losing the others.
State read(const world::World& world) {
    State s;
    const json* social = world.section("social");
    if (!social || !social->is_object()) return s;
    auto sec = social->find("alliances");
    if (sec == social->end() || !sec->is_object()) return s;
    // A shorter array changes only the costs it has, and the rest keep their defaults. A negative
    // cost becomes 0, since subtracting it in create would give the founder resources.
    if (auto c = sec->find("createCost"); c != sec->end() && c->is_array())
        for (size_t i = 0; i < 3 && i < c->size(); ++i)
            if ((*c)[i].is_number_integer()) s.cost[i] = std::max<int64_t>(0, (*c)[i].get<int64_t>());
    // The upper bound of 127 keeps slot numbers and member counts within the single byte the
    // records give them.
    s.maxMembers = static_cast<size_t>(num(*sec, "maxMembers", 30, 1, 127));
    auto list = sec->find("list");
    if (list == sec->end() || !list->is_array()) return s;
    for (const json& a : *list) {
        if (!a.is_object()) continue;
        Alliance al;
        // Here 0 is only the fallback for a missing or out-of-range id. It cannot be a real id,
        // because on the wire id 0 means "no alliance".
        al.id = num(a, "id", 0, 1, 32767);
        al.name = str(a, "name");
        if (al.id == 0 || al.name.empty()) continue;
        al.description = str(a, "description");
        al.icon = num(a, "icon", 1, 0, 255);
        al.joinType = num(a, "joinType", EVERYONE, EVERYONE, NOBODY);
        al.week = num(a, "week", 0, 0, 0xFFFFFFFFLL);
        al.total = num(a, "total", 0, 0, 0xFFFFFFFFLL);
        if (auto m = a.find("members"); m != a.end() && m->is_array()) {
            // The slot advances only for entries that are kept, so the result has no gaps: ids 7,
            // 0, 9 put player 7 in slot 0 and player 9 in slot 1.
            int slot = 0;
            for (const json& e : *m) {
                if (!e.is_object()) continue;
                const int64_t id = num(e, "id", 0, 1, 0xFFFFFFFFLL);
                if (id != 0 && slot < 127) al.slots[slot++] = {id, num(e, "job", JOB_MEMBER, JOB_MEMBER, JOB_BOSS)};
            }
        }
        if (auto p = a.find("applicants"); p != a.end() && p->is_array())
            for (const json& e : *p)
                if (e.is_number_integer() && e.get<int64_t>() > 0) al.applicants.push_back(e.get<int64_t>());
        // Keeps new ids above every loaded one: with alliances 3 and 9 in the file, the next one
        // created gets 10.
        s.nextID = std::max(s.nextID, al.id + 1);
        s.alliances.push_back(std::move(al));
    }
    return s;
}

// The world file is read on the first call only. Later calls return the same object whatever world
// they pass, so all handlers share it and their changes last for the process.
State& state(world::World& world) {
    static State s = read(world);
    return s;
}

// The pointer leads into the vector of alliances. Adding or removing an alliance can invalidate
// it, so it must not be kept beyond the request.
Alliance* byID(world::World& world, int64_t id) {
    for (auto& a : state(world).alliances)
        if (a.id == id) return &a;
    return nullptr;
}
// Searches every slot of every alliance and stops at the first match. create, join and answer call
// it before adding anybody, which keeps a player in one alliance at a time. `slot` is written only
// when the player is found.
Alliance* allianceOf(world::World& world, int64_t player, int* slot = nullptr) {
    for (auto& a : state(world).alliances)
        for (const auto& [s, m] : a.slots)
            if (m.first == player) {
                if (slot) *slot = s;
                return &a;
            }
    return nullptr;
}

// ---- records ------------------------------------------------------------------------------------

Player playerOrBare(world::World& world, int64_t id) {
    // A player the world does not know still gets a record with its id and default values, so the
    // counts written before the records stay right.
    if (auto p = findPlayer(world, id)) return *p;
    Player bare;
    bare.id = id;
    return bare;
}

// Without an alliance the id 0 stands alone, with no texts or settings after it. This is how a
// player is told that it is in none.
void base(codec::Writer& w, const Alliance* a) {
    if (!a) {
        w.u16(0);
        return;
    }
    w.u16(static_cast<uint32_t>(a->id)).text(a->name).text(a->description);
    w.u8(static_cast<uint32_t>(a->icon)).u8(static_cast<uint32_t>(a->joinType));
}
// An id of 0 marks an emptied slot and ends the record there: for slot 4 it is the byte 4 and four
// zero bytes. Writing more would shift whatever the client reads next.
void member(codec::Writer& w, world::World& world, int slot, int64_t id, int64_t job) {
    w.u8(static_cast<uint32_t>(slot)).u32(static_cast<uint32_t>(id));
    if (id == 0) return;
    const Player p = playerOrBare(world, id);
    w.text(p.name).u8(static_cast<uint32_t>(job)).u8(p.online ? 1 : 0).u8(static_cast<uint32_t>(p.sex));
    // Coordinates are cut to their low 16 bits, so -1 goes out as 65535.
    w.u8(static_cast<uint32_t>(p.head)).u16(static_cast<uint32_t>(p.x) & 0xFFFF).u16(static_cast<uint32_t>(p.y) & 0xFFFF);
}
void applicant(codec::Writer& w, world::World& world, int64_t id) {
    const Player p = playerOrBare(world, id);
    w.u32(static_cast<uint32_t>(id)).text(p.name).u16(static_cast<uint32_t>(p.x) & 0xFFFF).u16(static_cast<uint32_t>(p.y) & 0xFFFF);
}
// Shared by the list and the search, so both answers keep the same layout. The id is written at
// both ends of the record.
void listRecord(codec::Writer& w, const Alliance& a) {
    w.u16(static_cast<uint32_t>(a.id)).text(a.name).text(a.description).u8(static_cast<uint32_t>(a.slots.size()));
    w.u8(static_cast<uint32_t>(a.icon)).u8(static_cast<uint32_t>(a.joinType)).u16(static_cast<uint32_t>(a.id));
}

codec::Writer baseRefresh(const Alliance* a) {
    codec::Writer w;
    w.u8(BASE_INFO);
    base(w, a);
    return w;
}
// Carries exactly one member. Given an alliance it puts the base data first and the flag byte is 6
// (2 + 4); without one the flag byte is 4.
codec::Writer memberRefresh(world::World& world, int slot, int64_t id, int64_t job, const Alliance* a = nullptr) {
    codec::Writer w;
    w.u8(MEMBER | (a ? BASE_INFO : 0));
    if (a) base(w, a);
    member(w, world, slot, id, job);
    return w;
}
// The list holds what the caller passes, not the alliance's full set: addApplicant sends just the
// new applicant.
codec::Writer applicantsRefresh(world::World& world, const std::vector<int64_t>& ids) {
    codec::Writer w;
    w.u8(APPLY_LIST).u8(static_cast<uint32_t>(ids.size()));
    for (int64_t id : ids) applicant(w, world, id);
    return w;
}
// Has no flag byte, unlike the refreshes, because it is the body of a command of its own. Each
// record carries its slot, so gaps in the map do no harm.
codec::Writer memberList(world::World& world, const Alliance& a) {
    codec::Writer w;
    w.u8(static_cast<uint32_t>(a.slots.size()));
    for (const auto& [slot, m] : a.slots) member(w, world, slot, m.first, m.second);
    return w;
}

// ---- sending ------------------------------------------------------------------------------------

using Send = std::function<void(int64_t role, int command, const codec::Writer& body)>;

// The default `except` of 0 leaves nobody out, since no member has the id 0.
void toMembers(const Send& send, const Alliance& a, int command, const codec::Writer& body, int64_t except = 0) {
    for (const auto& [slot, m] : a.slots)
        if (m.first != except) send(m.first, command, body);
}
// Reaches senators and the leader, the ones who may answer applications.
void toOperators(const Send& send, const Alliance& a, int command, const codec::Writer& body) {
    for (const auto& [slot, m] : a.slots)
        if (m.second >= JOB_SENATOR) send(m.first, command, body);
}
void result(Context& ctx, uint32_t value) { ctx.reply(ReplyCommand::CMD_S2C_RET_RESULT, codec::Writer().u8(value)); }

// Takes the lowest gap: with slots 0, 1 and 3 in use it returns 2. The result is never above the
// member count, so after the callers' check against maxMembers it still fits its byte.
int freeSlot(const Alliance& a) {
    int slot = 0;
    while (a.slots.count(slot)) ++slot;
    return slot;
}

// Adds `player` to `a` and tells everyone: the new member gets its alliance and the list.
void admit(const Send& send, world::World& world, Alliance& a, int64_t player) {
    const int slot = freeSlot(a);
    // Stored before anything is sent, because memberList below must already include the new
    // member. The callers have checked the room and that the player is in no alliance.
    a.slots[slot] = {player, JOB_MEMBER};
    // A player may have applied while approval was needed and then joined after the alliance
    // opened to everyone; the old application must not stay behind.
    std::erase(a.applicants, player);
    // The new member is left out because its own refresh, sent next, also needs the alliance's
    // base data.
    toMembers(send, a, ReplyCommand::CMD_S2C_REFESHATTRIB_GUILD, memberRefresh(world, slot, player, JOB_MEMBER), player);
    send(player, ReplyCommand::CMD_S2C_REFESHATTRIB_GUILD, memberRefresh(world, slot, player, JOB_MEMBER, &a));
    send(player, ReplyCommand::CMD_S2C_RET_GUILD_MEMBER_LIST, memberList(world, a));
}

// Asking again does not store the player twice, but the operators are told again.
void addApplicant(const Send& send, world::World& world, Alliance& a, int64_t player) {
    if (std::find(a.applicants.begin(), a.applicants.end(), player) == a.applicants.end()) a.applicants.push_back(player);
    toOperators(send, a, ReplyCommand::CMD_S2C_REFESHATTRIB_GUILD, applicantsRefresh(world, {player}));
}

// The acting member of the session: its alliance, slot and job; none when not in one.
struct Actor {
    // Points into the shared state, so changes made through it are lasting. `slot` and `job` are
    // copies and keep their old values after a change.
    Alliance* alliance = nullptr;
    int slot = 0;
    int64_t job = 0;
};
Actor actor(Context& ctx) {
    Actor a;
    a.alliance = allianceOf(ctx.world, ctx.session.roleID, &a.slot);
    // The slot was just found by allianceOf, so operator[] reads an existing entry and does not
    // insert one.
    if (a.alliance) a.job = a.alliance->slots[a.slot].second;
    return a;
}

// ---- handlers -----------------------------------------------------------------------------------

void create(Context& ctx, codec::Reader& in) {
    // The fields must be read in the order they are sent, the unused last one included. Validity
    // is tested once after all of them, and a short body is dropped without an answer.
    const std::string name = in.text();
    const std::string description = in.text();
    const uint32_t icon = in.u8(), joinType = in.u8();
    (void)in.u8();
    world::Role* role = sessionRole(ctx);
    if (!in.ok() || !role) return;
    State& s = state(ctx.world);
    if (name.empty() || name.size() > MAX_NAME_BYTES || joinType < EVERYONE || joinType > NOBODY)
        return ctx.notice(PARAMETER_ERROR);
    // The name and membership checks come before the payment, so a founder who is refused loses
    // nothing.
    if (allianceOf(ctx.world, role->id)) return ctx.notice(FAILED);
    for (const auto& a : s.alliances)
        if (a.name == name) return ctx.notice(FAILED);
    // All three are checked before any is taken. With the default cost, a role with 6000 food,
    // 4000 stone and 20000 gold gets NO_STONE and keeps everything.
    if (role->food < s.cost[0]) return ctx.notice(NO_FOOD);
    if (role->stone < s.cost[1]) return ctx.notice(NO_STONE);
    if (role->gold < s.cost[2]) return ctx.notice(NO_GOLD);
    role->food -= s.cost[0];
    role->stone -= s.cost[1];
    role->gold -= s.cost[2];
    sendResources(ctx, *role, FOOD_BIT | STONE_BIT | GOLD_BIT);
    Alliance a;
    a.id = s.nextID++;
    a.name = name;
    a.description = description;
    a.icon = icon;
    a.joinType = joinType;
    a.slots[0] = {role->id, JOB_BOSS};
    s.alliances.push_back(std::move(a));
    // Taken only after push_back, which may move the whole vector; `a` itself has been moved from
    // by now.
    Alliance& made = s.alliances.back();
    // The founder now has an alliance, so its open applications elsewhere are withdrawn.
    for (auto& other : s.alliances) std::erase(other.applicants, role->id);
    ctx.report("alliance create " + std::to_string(made.id) + " " + std::to_string(role->id));
    ctx.reply(ReplyCommand::CMD_S2C_REFESHATTRIB_GUILD, memberRefresh(ctx.world, 0, role->id, JOB_BOSS, &made));
    ctx.reply(ReplyCommand::CMD_S2C_RET_GUILD_MEMBER_LIST, memberList(ctx.world, made));
    result(ctx, 1);
}

void join(Context& ctx, codec::Reader& in) {
    // Read as signed: 65535 becomes -1, which matches no alliance and is answered with
    // NO_ALLIANCE.
    const int64_t id = static_cast<int16_t>(in.u16());
    if (!in.ok() || ctx.session.roleID == 0) return;
    Alliance* a = byID(ctx.world, id);
    if (!a) return ctx.notice(NO_ALLIANCE);
    if (allianceOf(ctx.world, ctx.session.roleID)) return ctx.notice(FAILED);
    if (a->joinType == NOBODY) return ctx.notice(NOT_ALLOWED);
    // Tested before the join type is acted on, so a full alliance takes no applications either.
    if (a->slots.size() >= state(ctx.world).maxMembers) return ctx.notice(ALLIANCE_FULL);
    ctx.report("alliance join " + std::to_string(a->id) + " " + std::to_string(ctx.session.roleID));
    if (a->joinType == APPROVAL) {
        ctx.reply(ReplyCommand::CMD_S2C_JOIN_GUILD_NEED_APPROVE);
        // Nothing is reserved for an applicant; answer checks the room again when it is accepted.
        return addApplicant(ctx.toRole, ctx.world, *a, ctx.session.roleID);
    }
    result(ctx, 2);
    admit(ctx.toRole, ctx.world, *a, ctx.session.roleID);
}

void leave(Context& ctx, codec::Reader&) {
    if (ctx.session.roleID == 0) return;
    Actor me = actor(ctx);
    if (!me.alliance) return ctx.notice(FAILED);
    // A leader who is the last member may leave, and the alliance is then removed below.
    if (me.job == JOB_BOSS && me.alliance->slots.size() > 1) return ctx.notice(NOT_ALLOWED);  // hand over first
    Alliance& a = *me.alliance;
    // Erased before the messages, so toMembers reaches only those who stay. `me.slot` still names
    // the slot to report as emptied.
    a.slots.erase(me.slot);
    ctx.report("alliance leave " + std::to_string(a.id) + " " + std::to_string(ctx.session.roleID));
    ctx.reply(ReplyCommand::CMD_S2C_REFESHATTRIB_GUILD, baseRefresh(nullptr));
    result(ctx, 3);
    toMembers(ctx.toRole, a, ReplyCommand::CMD_S2C_REFESHATTRIB_GUILD, memberRefresh(ctx.world, me.slot, 0, 0));
    // Must stay the last step: it destroys `a` and moves the later alliances. Comparing addresses
    // picks this very object without relying on its id.
    if (a.slots.empty()) std::erase_if(state(ctx.world).alliances, [&a](const Alliance& x) { return &x == &a; });
}

void list(Context& ctx, codec::Reader& in) {
    const size_t start = in.u16(), count = in.u8();
    if (!in.ok() || ctx.session.roleID == 0) return;
    const auto& all = state(ctx.world).alliances;
    codec::Writer w;
    w.u16(static_cast<uint32_t>(all.size()));
    // Both ends are clamped to the list. With 25 alliances, start 20 and count 10 give 20..25 and
    // five records; start 40 gives an empty page that still carries the total.
    const size_t from = std::min(start, all.size()), to = std::min(all.size(), from + count);
    w.u8(static_cast<uint32_t>(to - from));
    for (size_t i = from; i < to; ++i) listRecord(w, all[i]);
    ctx.reply(ReplyCommand::CMD_S2C_RET_GUILD_LIST, w);
}

void modify(Context& ctx, codec::Reader& in) {
    const uint32_t flag = in.u8();
    // Each field is in the body only when its bit is set, in the order icon, text, join type. Flag
    // 5 means an icon and then a join type, with no text between them.
    const uint32_t icon = flag & 1 ? in.u8() : 0;
    const std::string desc = flag & 2 ? in.text() : std::string();
    const uint32_t joinType = flag & 4 ? in.u8() : 0;
    if (!in.ok() || ctx.session.roleID == 0) return;
    Actor me = actor(ctx);
    if (!me.alliance) return ctx.notice(FAILED);
    // Senators may change the icon and the description, only the leader the join type. A senator
    // who sends all three has the whole request refused, since nothing is stored before the checks
    // end.
    if (me.job < JOB_SENATOR || (flag & 4 && me.job != JOB_BOSS)) return ctx.notice(NOT_ALLOWED);
    if (flag & 4 && (joinType < EVERYONE || joinType > NOBODY)) return ctx.notice(PARAMETER_ERROR);
    Alliance& a = *me.alliance;
    if (flag & 1) a.icon = icon;
    if (flag & 2) a.description = desc;
    if (flag & 4) a.joinType = joinType;
    // Goes to the sender as well, so its own page is refreshed by the same message.
    toMembers(ctx.toRole, a, ReplyCommand::CMD_S2C_REFESHATTRIB_GUILD, baseRefresh(&a));
    result(ctx, 4);
}

// The member `player` of the actor's alliance, when the actor is at least `job`.
bool target(Context& ctx, const Actor& me, int64_t player, int64_t job, int& slot) {
    // Each refusal sends its own notice, so a caller only has to return on false. `slot` is set
    // only when the result is true.
    if (!me.alliance) {
        ctx.notice(FAILED);
        return false;
    }
    if (me.job < job) {
        ctx.notice(NOT_ALLOWED);
        return false;
    }
    for (const auto& [s, m] : me.alliance->slots)
        if (m.first == player && player != ctx.session.roleID) {
            slot = s;
            return true;
        }
    ctx.notice(PARAMETER_ERROR);
    return false;
}

void kick(Context& ctx, codec::Reader& in) {
    const int64_t player = in.u32();
    if (!in.ok() || ctx.session.roleID == 0) return;
    Actor me = actor(ctx);
    int slot = 0;
    if (!target(ctx, me, player, JOB_SENATOR, slot)) return;
    Alliance& a = *me.alliance;
    // The target's rank must be strictly lower: a senator (2) can remove a member (1) but not
    // another senator, while the leader (3) can remove both.
    if (a.slots[slot].second >= me.job) return ctx.notice(NOT_ALLOWED);
    a.slots.erase(slot);
    ctx.report("alliance kick " + std::to_string(a.id) + " " + std::to_string(player));
    // The kicked player is no longer in the slots, so toMembers would miss it and it is told
    // directly.
    ctx.toRole(player, ReplyCommand::CMD_S2C_REFESHATTRIB_GUILD, baseRefresh(nullptr));
    toMembers(ctx.toRole, a, ReplyCommand::CMD_S2C_REFESHATTRIB_GUILD, memberRefresh(ctx.world, slot, 0, 0));
    result(ctx, 7);
}

void promote(Context& ctx, codec::Reader& in) {
    const int64_t player = in.u32();
    const bool up = in.u8() != 0;
    if (!in.ok() || ctx.session.roleID == 0) return;
    Actor me = actor(ctx);
    int slot = 0;
    if (!target(ctx, me, player, JOB_BOSS, slot)) return;
    Alliance& a = *me.alliance;
    // A reference into the map, so the assignment below changes the stored job.
    auto& job = a.slots[slot].second;
    // Only these two jobs are given here; the leadership moves through transfer.
    const int64_t next = up ? JOB_SENATOR : JOB_MEMBER;
    // Promoting a senator or demoting a plain member changes nothing and is refused without a
    // refresh.
    if (job == next) return ctx.notice(FAILED);
    job = next;
    toMembers(ctx.toRole, a, ReplyCommand::CMD_S2C_REFESHATTRIB_GUILD, memberRefresh(ctx.world, slot, player, job));
    result(ctx, up ? 5 : 6);
}

void transfer(Context& ctx, codec::Reader& in) {
    const int64_t player = in.u32();
    if (!in.ok() || ctx.session.roleID == 0) return;
    Actor me = actor(ctx);
    int slot = 0;
    if (!target(ctx, me, player, JOB_BOSS, slot)) return;
    Alliance& a = *me.alliance;
    // Both jobs are changed before anything is sent, so both refreshes show the final state. The
    // former leader stays on as a senator.
    a.slots[slot].second = JOB_BOSS;
    a.slots[me.slot].second = JOB_SENATOR;
    // Reads the slot when called, and must do so: `me.job` still holds the rank from before the
    // change.
    const auto body = [&](int s) { return memberRefresh(ctx.world, s, a.slots[s].first, a.slots[s].second); };
    toMembers(ctx.toRole, a, ReplyCommand::CMD_S2C_REFESHATTRIB_GUILD, body(slot));
    toMembers(ctx.toRole, a, ReplyCommand::CMD_S2C_REFESHATTRIB_GUILD, body(me.slot));
    result(ctx, 9);
}

void answer(Context& ctx, codec::Reader& in) {
    const int64_t player = in.u32();
    const bool agree = in.u8() != 0;
    if (!in.ok() || ctx.session.roleID == 0) return;
    Actor me = actor(ctx);
    if (!me.alliance) return ctx.notice(FAILED);
    if (me.job < JOB_SENATOR) return ctx.notice(NOT_ALLOWED);
    Alliance& a = *me.alliance;
    // Only a pending application can be answered. If two senators answer the same one, the second
    // gets PARAMETER_ERROR.
    if (std::find(a.applicants.begin(), a.applicants.end(), player) == a.applicants.end())
        return ctx.notice(PARAMETER_ERROR);
    // Things may have changed since the player applied: it may have joined elsewhere, or the last
    // place may be taken. The application is then dropped and reported as declined (0). A refusal
    // skips this test, so declining also works in a full alliance.
    if (agree && (allianceOf(ctx.world, player) || a.slots.size() >= state(ctx.world).maxMembers)) {
        std::erase(a.applicants, player);
        toOperators(ctx.toRole, a, ReplyCommand::CMD_S2C_REFESHATTRIB_GUILD,
                    codec::Writer().u8(APPLY_RESULT).u32(static_cast<uint32_t>(player)).u8(0));
        return ctx.notice(allianceOf(ctx.world, player) ? FAILED : ALLIANCE_FULL);
    }
    std::erase(a.applicants, player);
    ctx.report("alliance answer " + std::to_string(a.id) + " " + std::to_string(player) + (agree ? " yes" : " no"));
    toOperators(ctx.toRole, a, ReplyCommand::CMD_S2C_REFESHATTRIB_GUILD,
                codec::Writer().u8(APPLY_RESULT).u32(static_cast<uint32_t>(player)).u8(agree ? 1 : 0));
    if (!agree) return;
    // An accepted player gives up its applications to all other alliances, so they cannot be
    // accepted later.
    for (auto& other : state(ctx.world).alliances) std::erase(other.applicants, player);
    // The new member is told of its success with the same code 2 that join uses, before admit
    // sends the alliance data.
    ctx.toRole(player, ReplyCommand::CMD_S2C_RET_RESULT, codec::Writer().u8(2));
    admit(ctx.toRole, ctx.world, a, player);
}

void find(Context& ctx, codec::Reader& in) {
    const std::string name = in.text();
    if (!in.ok() || ctx.session.roleID == 0) return;
    for (const auto& a : state(ctx.world).alliances) {
        // The whole name must match exactly, case included. create refuses names already in use,
        // so the first match is enough.
        if (a.name != name) continue;
        codec::Writer w;
        listRecord(w, a);
        return ctx.reply(ReplyCommand::CMD_S2C_FIND_ONE_GUILD, w);
    }
    result(ctx, 10);
}

void atEntry(Context& ctx) {
    if (ctx.session.roleID == 0) return;
    Actor me = actor(ctx);
    codec::Writer w;
    // Without an alliance the job is 0, so the applicant part is never announced and the pointer
    // is not used below. The flag and the part itself must depend on the same condition.
    w.u8(BASE_INFO | (me.job >= JOB_SENATOR ? APPLY_LIST : 0));
    base(w, me.alliance);
    if (me.job >= JOB_SENATOR) {
        w.u8(static_cast<uint32_t>(me.alliance->applicants.size()));
        for (int64_t id : me.alliance->applicants) applicant(w, ctx.world, id);
    }
    ctx.reply(ReplyCommand::CMD_S2C_REFESHATTRIB_GUILD, w);
    if (me.alliance) ctx.reply(ReplyCommand::CMD_S2C_RET_GUILD_MEMBER_LIST, memberList(ctx.world, *me.alliance));
}

void rechargeAtEntry(Context& ctx) {
    if (ctx.session.roleID == 0) return;
    Actor me = actor(ctx);
    // Players without an alliance still get the message, with both amounts 0.
    const int64_t week = me.alliance ? me.alliance->week : 0, total = me.alliance ? me.alliance->total : 0;
    ctx.reply(ReplyCommand::CMD_S2C_GUILD_DIAMOND_COUNT,
              codec::Writer().u32(static_cast<uint32_t>(week)).u32(static_cast<uint32_t>(total)));
    ctx.reply(ReplyCommand::CMD_S2C_GUILD_CHARGE_REWARD, codec::Writer().u8(me.alliance ? 1 : 0).u8(0));
}

bool applyLine(Pusher& p, std::istream& args) {
    long long allianceID = 0, player = 0;
    // Returns false without changing anything on unreadable numbers, an unknown alliance or
    // player, or a player already in an alliance. The join type and the room are not looked at
    // here; answer checks the room on acceptance.
    if (!(args >> allianceID >> player)) return false;
    Alliance* a = byID(p.world, allianceID);
    if (!a || !findPlayer(p.world, player) || allianceOf(p.world, player)) return false;
    addApplicant(p.toRole, p.world, *a, player);
    return true;
}

// These objects connect each request with its handler when they are constructed at start-up. A
// handler without such a line is never reached.
Registrar createRegistrar(ServerKind::Game, RequestCommand::CMD_C2S_ASK_CREATE_GUILD, create);
Registrar joinRegistrar(ServerKind::Game, RequestCommand::CMD_C2S_ASK_JOIN_GUILD, join);
Registrar leaveRegistrar(ServerKind::Game, RequestCommand::CMD_C2S_ASK_LEAVE_GUILD, leave);
Registrar listRegistrar(ServerKind::Game, RequestCommand::CMD_C2S_ASK_GUILD_LIST, list);
Registrar modifyRegistrar(ServerKind::Game, RequestCommand::CMD_C2S_RET_CHANGE_GUILD, modify);
Registrar kickRegistrar(ServerKind::Game, RequestCommand::CMD_C2S_ASK_KICK_PLAYER, kick);
Registrar promoteRegistrar(ServerKind::Game, RequestCommand::CMD_C2S_ASK_UPGRADE_PLAYER, promote);
Registrar answerRegistrar(ServerKind::Game, RequestCommand::CMD_C2S_PROCESS_GUILD_APPLY, answer);
Registrar transferRegistrar(ServerKind::Game, RequestCommand::CMD_C2S_ASK_TRANSFER, transfer);
Registrar findRegistrar(ServerKind::Game, RequestCommand::CMD_C2S_FIND_ONE_GUILD, find);
EntryRegistrar allianceAtEntry(42, atEntry);
EntryRegistrar rechargeEntry(47, rechargeAtEntry);
ControlRegistrar applyControl("apply", applyLine);

}  // namespace

std::optional<AllianceName> allianceOfPlayer(world::World& world, int64_t player) {
    const Alliance* a = allianceOf(world, player);
    if (!a) return std::nullopt;
    // Returns copies, so the result stays valid when alliances are later added, removed or moved
    // in memory.
    return AllianceName{a->id, a->name};
}

}  // namespace localserver::game
