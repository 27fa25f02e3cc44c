/*
 * Loads the "social" section into one static SocialState and answers player lookups from two
 * sources, the world's roles and the section's players. Lookups return copies: a role is converted
 * afresh on each call and so shows its current values, and changing a returned Player alters
 * neither source.
 */
#include "game/SocialState.h"

#include <nlohmann/json.hpp>

namespace localserver::game {
namespace {

using nlohmann::json;

// An out-of-range value is replaced, not clamped: level 300 with range 0-255 and fallback 1 reads
// as 1. The fallback itself is not range-checked, so callers can pass one outside the range to
// mark a missing value.
int64_t num(const json& j, const char* key, int64_t fallback, int64_t lo, int64_t hi) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return fallback;
    const int64_t v = it->get<int64_t>();
    return v < lo || v > hi ? fallback : v;
}

std::optional<int64_t> roleKey(const std::string& key) {
    try {
        size_t used = 0;
        const long long v = std::stoll(key, &used);
        // stoll stops at the first character that is not a digit, so "1001x" yields 1001 with used
        // 4 of 5 and is refused here.
        if (used != key.size() || v <= 0 || v > 0xFFFFFFFFLL) return std::nullopt;
        return v;
    } catch (...) {
        // stoll throws when there are no digits or the number overflows; either way only this
        // entry is skipped.
        return std::nullopt;
    }
}

// The values follow the member order of Player. The final true marks every role as online,
// connected or not.
Player fromRole(const world::Role& r) {
    return Player{r.id, r.sex, r.portrait, r.kingLevel, r.rank, r.mapX, r.mapY, r.name, true};
}

SocialState read(const world::World& world) {
    SocialState s;
    const json* section = world.section("social");
    if (!section || !section->is_object()) return s;
    if (auto it = section->find("players"); it != section->end() && it->is_array()) {
        for (const json& p : *it) {
            if (!p.is_object()) continue;
            Player player;
            player.id = num(p, "id", 0, 1, 0xFFFFFFFFLL);
            // 0 is the fallback for a missing or bad id; without an id the entry has no map key.
            if (player.id == 0) continue;
            player.sex = num(p, "sex", 0, 0, 1);
            player.head = num(p, "head", 1, 0, 255);
            player.level = num(p, "level", 1, 0, 255);
            player.rank = num(p, "rank", 0, 0, 65535);
            player.x = num(p, "x", 0, -32768, 32767);
            player.y = num(p, "y", 0, -32768, 32767);
            if (auto n = p.find("name"); n != p.end() && n->is_string()) player.name = n->get<std::string>();
            if (auto o = p.find("online"); o != p.end() && o->is_boolean()) player.online = o->get<bool>();
            // A repeated id replaces the earlier entry.
            s.players[player.id] = player;
        }
    }
    if (auto it = section->find("friends"); it != section->end() && it->is_object()) {
        for (const auto& [key, list] : it->items()) {
            auto role = roleKey(key);
            if (!role || !list.is_array()) continue;
            for (const json& f : list) {
                if (!f.is_object()) continue;
                // Both fallbacks lie outside the accepted ranges, so an entry lacking either value
                // is dropped by the next check.
                const int64_t slot = num(f, "slot", -1, 0, 255), id = num(f, "id", 0, 1, 0xFFFFFFFELL);
                if (slot >= 0 && id > 0) s.friends[*role][static_cast<int>(slot)] = id;
            }
        }
    }
    if (auto it = section->find("invitationCodes"); it != section->end() && it->is_object()) {
        for (const auto& [key, code] : it->items()) {
            auto role = roleKey(key);
            if (role && code.is_string() && code.get<std::string>().size() == 12) s.codes[*role] = code.get<std::string>();
        }
    }
    s.inviteReward = num(*section, "inviteReward", s.inviteReward, 0, 0x7FFFFFFF);
    return s;
}

}  // namespace

SocialState& socialState(world::World& world) {
    // Only the first call reads a world; later calls return the same object, so changes made
    // through the reference last for the run.
    static SocialState state = read(world);
    return state;
}

std::optional<Player> findPlayer(world::World& world, int64_t id) {
    // A role hides a section player with the same id.
    if (const world::Role* role = world.role(id)) return fromRole(*role);
    auto& players = socialState(world).players;
    auto it = players.find(id);
    if (it == players.end()) return std::nullopt;
    return it->second;
}

std::optional<Player> findPlayerByName(world::World& world, const std::string& name) {
    for (const auto& [id, role] : world.roles)
        if (role.name == name) return fromRole(role);
    // The map is ordered by id, so among equal names the lowest id wins.
    for (const auto& [id, player] : socialState(world).players)
        if (player.name == name) return player;
    return std::nullopt;
}

void writeFriend(codec::Writer& out, const Player& player, int64_t guildID, const std::string& guildName) {
    out.u32(static_cast<uint32_t>(player.id)).u8(static_cast<uint32_t>(player.head)).u8(static_cast<uint32_t>(player.sex));
    out.u8(static_cast<uint32_t>(player.level)).u8(player.online ? 1 : 0).u16(static_cast<uint32_t>(player.rank));
    out.text(player.name).u16(static_cast<uint32_t>(guildID) & 0xFFFF);
    // A reader must decide from the guild id just written whether a name follows: 0 and -1 (sent
    // as 0xFFFF) have none.
    if (guildID != 0 && guildID != -1) out.text(guildName);
}

}  // namespace localserver::game
