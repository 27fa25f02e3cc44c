/*
 * Turns the world's roles and its "worldMap" section into a grid of map cells, and encodes cells
 * as records for replies. The first call of worldMapState reads everything into one static object;
 * later calls return that same object, so a change made through the reference is seen by the next
 * caller. marchSeconds takes its speed and distance scale from that state. writeCell derives both
 * the flags in the leading word and the fields after it from the same cell, and the two must stay
 * in step.
 */
#include "game/WorldMapState.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "game/SocialState.h"

namespace localserver::game {
namespace {

using nlohmann::json;

// The fallback is returned without a range check, so a caller can pass one outside lo to hi as a
// marker, as the resource coordinates do with -1. A missing key, a fraction, a string and an
// out-of-range number all give the fallback. The default upper limit keeps values within 32 bits.
int64_t num(const json& j, const char* key, int64_t fallback, int64_t lo = 0, int64_t hi = 0xFFFFFFFFLL) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_number_integer()) return fallback;
    const int64_t v = it->get<int64_t>();
    return v < lo || v > hi ? fallback : v;
}
std::string str(const json& j, const char* key) {
    auto it = j.find(key);
    return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}
constexpr int64_t MAX_COORD = 511;

// The order of the passes decides who holds a cell: roles go in first, a city replaces what is at
// its position, and a resource takes only a free cell.
WorldMapState read(world::World& world) {
    WorldMapState s;
    for (const auto& [id, role] : world.roles) {
        MapCell c;
        c.x = role.mapX;
        c.y = role.mapY;
        c.playerID = id;
        c.name = role.name;
        c.head = role.portrait;
        c.level = role.kingLevel;
        c.protectTime = role.protectTime;
        c.food = role.food;
        c.stone = role.stone;
        c.gold = role.gold;
        s.cells[{c.x, c.y}] = c;
    }
    const json* section = world.section("worldMap");
    if (!section || !section->is_object()) return s;
    s.marchSpeed = num(*section, "marchSpeed", 60, 1, 10000);
    s.distancePerGrid = num(*section, "distancePerGrid", 10, 1, 10000);
    s.relocateCost = num(*section, "relocateCost", 100);
    s.relocateCooldown = num(*section, "relocateCooldown", 3600);
    s.fastArriveCost = num(*section, "fastArriveCost", 10);
    s.gatherSeconds = num(*section, "gatherSeconds", 60, 1, 86400);
    if (auto it = section->find("cities"); it != section->end() && it->is_array()) {
        for (const json& e : *it) {
            if (!e.is_object()) continue;
            auto player = findPlayer(world, num(e, "player", 0));
            // A player who is one of the roles already has a city from the loop above, which
            // carries the role's own values.
            if (!player || world.role(player->id)) continue;
            MapCell c;
            c.x = player->x;
            c.y = player->y;
            c.playerID = player->id;
            c.name = player->name;
            c.head = player->head;
            c.level = num(e, "level", 1, 0, 255);
            c.protectTime = num(e, "protectTime", 0);
            c.food = num(e, "food", 0);
            c.stone = num(e, "stone", 0);
            c.gold = num(e, "gold", 0);
            c.defenders = num(e, "defenders", 0);
            if (auto a = e.find("alliance"); a != e.end() && a->is_object()) {
                c.allianceID = num(*a, "id", 0, 0, 32767);
                c.allianceIcon = num(*a, "icon", 0, 0, 63);
                c.allianceName = str(*a, "name");
            }
            // word keeps nine bits of each coordinate, so an x of 512 would be sent as 0.
            if (c.x > MAX_COORD || c.y > MAX_COORD) continue;
            s.cells[{c.x, c.y}] = c;
        }
    }
    if (auto it = section->find("resources"); it != section->end() && it->is_array()) {
        for (const json& e : *it) {
            if (!e.is_object()) continue;
            MapCell c;
            c.x = num(e, "x", -1, 0, MAX_COORD);
            c.y = num(e, "y", -1, 0, MAX_COORD);
            // -1 stands for a missing or out-of-range coordinate. Of two resources at one position
            // the first stays.
            if (c.x < 0 || c.y < 0 || s.cells.count({c.x, c.y})) continue;
            c.resource = true;
            c.resourceType = num(e, "type", 1, 1, 6);
            c.remain = num(e, "remain", 0);
            c.defenders = num(e, "defenders", 0);
            s.cells[{c.x, c.y}] = c;
        }
    }
    if (auto it = section->find("warnings"); it != section->end() && it->is_object()) {
        for (const auto& [key, list] : it->items()) {
            int64_t role = 0;
            try {
                // stoll throws for a key that does not start with a number or does not fit; that
                // entry is skipped and the rest are still read.
                role = std::stoll(key);
            } catch (...) {
                continue;
            }
            if (!list.is_array()) continue;
            for (const json& e : list)
                if (e.is_object())
                    s.warnings[role].push_back(Warning{num(e, "attacker", 0), num(e, "leaveTime", 0), num(e, "arriveIn", 0),
                                                       num(e, "x", 0), num(e, "y", 0)});
        }
    }
    return s;
}

// Bits 0 to 8 hold x, 9 to 17 hold y, 18 to 20 and 25 are flags, and 26 to 31 hold the alliance
// icon. A city of player 100 at (5, 3) gives 5 + 1536 + 262144 = 263685.
uint32_t word(const MapCell& c, bool occupied) {
    uint32_t w = static_cast<uint32_t>(c.x & 0x1FF) | static_cast<uint32_t>((c.y & 0x1FF) << 9);
    if (occupied) w |= 1u << 18;
    if (c.resource) w |= 1u << 19;
    // The same test as in writeID, so this bit tells whether the id follows in 32 or in 16 bits.
    // Change both together.
    if (c.playerID > 0xFFFF) w |= 1u << 20;
    if (c.allianceID != 0) w |= (1u << 25) | (static_cast<uint32_t>(c.allianceIcon & 63) << 26);
    return w;
}

void writeID(codec::Writer& out, const MapCell& c) {
    if (c.playerID > 0xFFFF)
        out.u32(static_cast<uint32_t>(c.playerID));
    else
        out.u16(static_cast<uint32_t>(c.playerID));
}

}  // namespace

// A null result means the cell holds nothing. The pointer stays valid while other cells are added,
// since map entries do not move.
const MapCell* WorldMapState::at(int64_t x, int64_t y) const {
    auto it = cells.find({x, y});
    return it == cells.end() ? nullptr : &it->second;
}
MapCell* WorldMapState::at(int64_t x, int64_t y) {
    auto it = cells.find({x, y});
    return it == cells.end() ? nullptr : &it->second;
}

WorldMapState& worldMapState(world::World& world) {
    static WorldMapState state = read(world);
    return state;
}

// The distance is cut to a whole number before the division and the seconds are rounded up. One
// diagonal step at 10 per grid is 14.14, cut to 14; at speed 100 that is 8.4, so 9 seconds.
int64_t marchSeconds(const WorldMapState& s, int64_t x0, int64_t y0, int64_t x1, int64_t y1) {
    const double dx = static_cast<double>(x0 - x1), dy = static_cast<double>(y0 - y1);
    const auto distance = static_cast<int64_t>(std::sqrt(dx * dx + dy * dy) * static_cast<double>(s.distancePerGrid));
    return static_cast<int64_t>(std::ceil(static_cast<double>(distance) / static_cast<double>(s.marchSpeed) * 60.0));
}

void writeCell(codec::Writer& out, const MapCell& c, CellForm form) {
    const bool occupied = c.playerID != 0;
    out.u32(word(c, occupied));
    out.u8(static_cast<uint32_t>(c.resource ? 0 : c.level));
    if (c.resource) {
        // read leaves playerID at 0 on resource cells, so the id and name go out only once a
        // player has been set on the cell.
        if (occupied) {
            writeID(out, c);
            out.text(c.name);
        }
        out.u8(static_cast<uint32_t>(c.resourceType));
        if (form == CellForm::ResourceDetail)
            out.u32(static_cast<uint32_t>(c.defenders)).u32(static_cast<uint32_t>(c.remain));
    } else if (occupied) {
        writeID(out, c);
        out.text(c.name);
        // Must match the test for bit 25 in word, which announces these two fields.
        if (c.allianceID != 0) out.u16(static_cast<uint32_t>(c.allianceID)).text(c.allianceName);
        out.u32(static_cast<uint32_t>(c.protectTime));
        if (form == CellForm::CityDetail)
            out.u8(static_cast<uint32_t>(c.head))
                .u32(static_cast<uint32_t>(c.food))
                .u32(static_cast<uint32_t>(c.stone))
                .u32(static_cast<uint32_t>(c.gold))
                .u32(static_cast<uint32_t>(c.defenders));
    }
}

// A default cell has no player and no resource, so the record is just the word with the
// coordinates and a level of 0.
void writeEmpty(codec::Writer& out, int64_t x, int64_t y) {
    MapCell c;
    c.x = x;
    c.y = y;
    writeCell(out, c, CellForm::List);
}

}  // namespace localserver::game
