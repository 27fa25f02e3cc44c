// The rank lists, from the world file's "ranking" section:
//   "ranking": [{"type": 3, "count": 105, "topScore": 2600, "step": 20, "filler": "Gladiator",
//                "players": [{"id": 1001, "rank": 100, "name": "Ann_1001", "updown": 1}, ...]}]
// Places not named by a player hold a made-up player 5000 + rank named "<filler>_<id>"; the score
// of rank r is topScore - step x (r - 1), never below 0; the change cycles fall, keep, rise.
//   at the game entry, and after each arena battle: the summary → 45
//   57 page (u8 type, u8 rows, s16 first row): the rows asked for, cut at the list's end → 44
//      (u8 type, u8 n, u16 first, u16 total, n x (u32 id, u8 + name, u32 score, s8 change));
//      a type without a list, no rows or more than 100, or a first row below 0 is refused with 2
#include "game/Ranking.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Registry.h"
#include "game/RoleReplies.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace localserver::game {
namespace {

using nlohmann::json;
using protocol::ReplyCommand;
using protocol::RequestCommand;

constexpr int64_t MAX_COUNT = 65535;
constexpr uint32_t MAX_ROWS = 100;
constexpr int64_t FILLER_ID = 5000;

struct Row {
    int64_t id = 0;
    std::string name;
    int64_t score = 0, updown = 0;
};
struct RankList {
    int64_t type = 0, count = 0, topScore = 0, step = 0;
    std::string filler = "Player";
    std::map<int64_t, Row> named;  // by rank

    Row row(int64_t rank) const {
        if (auto it = named.find(rank); it != named.end()) return it->second;
        Row r;
        r.id = FILLER_ID + rank;
        r.name = filler + "_" + std::to_string(r.id);
        r.score = std::max<int64_t>(0, topScore - step * (rank - 1));
        r.updown = rank % 3 - 1;
        return r;
    }
    int64_t rankOf(int64_t roleID) const {
        for (const auto& [rank, r] : named)
            if (r.id == roleID) return rank;
        return -1;
    }
};

int64_t num(const json& j, const char* key, int64_t fallback, int64_t lo, int64_t hi) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return fallback;
    const int64_t v = it->get<int64_t>();
    return v < lo || v > hi ? fallback : v;
}

std::vector<RankList> read(const world::World& world) {
    std::vector<RankList> lists;
    const json* section = world.section("ranking");
    if (!section || !section->is_array()) return lists;
    for (const json& e : *section) {
        if (lists.size() == 255) break;  // the summary counts them in one byte
        if (!e.is_object()) continue;
        RankList l;
        l.type = num(e, "type", 0, 1, 255);
        if (l.type == 0) continue;
        l.count = num(e, "count", 0, 0, MAX_COUNT);
        l.topScore = num(e, "topScore", 0, 0, 0xFFFFFFFFLL);
        l.step = num(e, "step", 0, 0, 0xFFFFFFFFLL);
        if (auto f = e.find("filler"); f != e.end() && f->is_string()) l.filler = f->get<std::string>();
        if (auto p = e.find("players"); p != e.end() && p->is_array())
            for (const json& pl : *p) {
                if (!pl.is_object()) continue;
                const int64_t rank = num(pl, "rank", 0, 1, l.count);
                if (rank == 0) continue;
                Row r = l.row(rank);
                r.id = num(pl, "id", r.id, 1, 0xFFFFFFFFLL);
                if (auto n = pl.find("name"); n != pl.end() && n->is_string()) r.name = n->get<std::string>();
                r.updown = num(pl, "updown", r.updown, -128, 127);
                l.named[rank] = r;
            }
        lists.push_back(l);
    }
    return lists;
}

const std::vector<RankList>& lists(const world::World& world) {
    static const std::vector<RankList> all = read(world);
    return all;
}

void page(Context& ctx, codec::Reader& in) {
    const uint32_t type = in.u8(), rows = in.u8();
    const int32_t first = static_cast<int16_t>(in.u16());
    if (!in.ok() || !sessionRole(ctx)) return;
    const RankList* list = nullptr;
    for (const RankList& l : lists(ctx.world))
        if (l.type == type) list = &l;
    if (!list || rows == 0 || rows > MAX_ROWS || first < 0) return ctx.notice(PARAMETER_ERROR);
    const int64_t end = std::min<int64_t>(first + static_cast<int64_t>(rows), list->count);
    const int64_t n = std::max<int64_t>(0, end - first);
    codec::Writer w;
    w.u8(type).u8(static_cast<uint32_t>(n)).u16(static_cast<uint32_t>(first)).u16(static_cast<uint32_t>(list->count));
    for (int64_t place = first; place < end; ++place) {
        const Row r = list->row(place + 1);
        w.u32(static_cast<uint32_t>(r.id)).text(r.name).u32(static_cast<uint32_t>(r.score)).u8(static_cast<uint8_t>(r.updown));
    }
    ctx.report("rank page " + std::to_string(type) + " " + std::to_string(first) + " " + std::to_string(n));
    ctx.reply(ReplyCommand::CMD_S2C_TOPLIS, w);
}

void summaryAtEntry(Context& ctx) {
    if (!sessionRole(ctx)) return;
    sendRankSummary(ctx.world, replyTo(ctx), ctx.session.roleID);
}

Registrar pageHandler(ServerKind::Game, RequestCommand::CMD_C2S_GETTOPLIS, page);
EntryRegistrar summaryEntry(55, summaryAtEntry);

}  // namespace

void sendRankSummary(world::World& world, const Send& send, int64_t roleID) {
    const auto& all = lists(world);
    if (all.empty()) return;
    codec::Writer w;
    w.u8(static_cast<uint32_t>(all.size()));
    for (const RankList& l : all)
        w.u8(static_cast<uint32_t>(l.type)).u16(static_cast<uint32_t>(l.count)).u16(static_cast<uint16_t>(l.rankOf(roleID)));
    send(ReplyCommand::CMD_S2C_TOPLIS_INFO, w);
}

}  // namespace localserver::game
