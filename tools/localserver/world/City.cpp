/*
 * Turns the world file's "cities" section into a Cities value and answers look-ups on a single
 * city. Cities::parse hands the start city and each role's entry to readCity; the helpers throw
 * Bad at the first malformed value and parse catches it, so a caller gets either the whole section
 * or a reason. In readCity the buildings come before the collectable list, because that list marks
 * buildings already stored.
 */
#include "world/City.h"

namespace localserver::world {
namespace {

using nlohmann::json;

struct Bad {
    std::string reason;
};

// An absent key gives the fallback as it is, without the range test. An unsigned value too big for
// int64_t becomes INT64_MAX, which then fails the smaller upper bounds used here instead of
// turning negative.
int64_t number(const json& obj, const char* key, int64_t fallback, int64_t lo, int64_t hi) {
    auto it = obj.find(key);
    if (it == obj.end()) return fallback;
    if (!it->is_number_integer()) throw Bad{std::string(key) + " is not a whole number"};
    const int64_t v = it->is_number_unsigned() && it->get<uint64_t>() > uint64_t{INT64_MAX} ? INT64_MAX : it->get<int64_t>();
    if (v < lo || v > hi) throw Bad{std::string(key) + " is out of range"};
    return v;
}

const json& list(const json& obj, const char* key) {
    // Static because a reference to it is returned; an absent list thus reads as one without
    // entries.
    static const json empty = json::array();
    auto it = obj.find(key);
    if (it == obj.end()) return empty;
    if (!it->is_array()) throw Bad{std::string(key) + " is not a list"};
    return *it;
}

bool validPosition(int64_t p) { return (p >= 1 && p <= MAX_PLOT) || (p >= PORT_POSITION && p <= TOWN_HALL_POSITION); }

City readCity(const json& j, uint32_t now) {
    if (!j.is_object()) throw Bad{"a city is not an object"};
    City c;
    const json& plots = list(j, "plots");
    if (plots.size() > static_cast<size_t>(MAX_PLOT)) throw Bad{"plots lists more than 32 plots"};
    for (const json& s : plots) {
        // The type test must come first: get on a string would throw the JSON library's own
        // exception, which parse does not catch.
        if (!s.is_number_integer() || s.get<int64_t>() < 0 || s.get<int64_t>() > PLOT_BOUGHT)
            throw Bad{"a plot state is not 0, 1 or 2"};
        c.plots.push_back(s.get<int64_t>());
    }
    for (const json& b : list(j, "buildings")) {
        if (!b.is_object()) throw Bad{"a building is not an object"};
        Building x;
        x.position = number(b, "position", 0, 0, 255);
        if (!validPosition(x.position)) throw Bad{"a building stands at no position of a city"};
        x.id = number(b, "id", 0, 0, 9);
        x.level = number(b, "level", 0, 0, 255);
        const int64_t left = number(b, "upgradeLeft", 0, 0, INT32_MAX);
        // With "upgradeLeft" 200 the building gets total = left = 200, counted from now; with 0 it
        // keeps the default STATUS_IDLE.
        if (left > 0) {
            x.status = STATUS_UPGRADE;
            x.total = x.left = left;
            x.lastUpdate = now;
        }
        x.idleSince = now;
        if (!c.buildings.emplace(x.position, x).second) throw Bad{"two buildings share a position"};
    }
    for (const json& p : list(j, "collectable")) {
        if (!p.is_number_integer()) throw Bad{"a collectable position is not a whole number"};
        Building* b = c.at(p.get<int64_t>());
        // Types 7 to 9 pass, since number() has already refused an id above 9.
        if (!b || b->id < 7 || b->status != STATUS_IDLE) throw Bad{"a collectable position holds no idle resource building"};
        b->collectable = true;
    }
    return c;
}

}  // namespace

Building* City::at(int64_t position) {
    auto it = buildings.find(position);
    return it == buildings.end() ? nullptr : &it->second;
}

int64_t City::plotState(int64_t plot) const {
    // Plots count from 1 and the vector from 0: with three plots listed, plot 3 reads plots[2],
    // while plots 0 and 4 both give 0.
    return plot >= 1 && plot <= static_cast<int64_t>(plots.size()) ? plots[static_cast<size_t>(plot - 1)] : 0;
}

int64_t City::topLevel(int64_t type) const {
    int64_t top = 0;
    for (const auto& [p, b] : buildings)
        if (b.id == type && b.level > top) top = b.level;
    return top;
}

int64_t City::upgrading() const {
    int64_t n = 0;
    for (const auto& [p, b] : buildings) n += b.status == STATUS_UPGRADE ? 1 : 0;
    return n;
}

std::optional<Cities> Cities::parse(const nlohmann::json* section, uint32_t now, std::string* error) {
    Cities out;
    if (!section) return out;
    try {
        if (!section->is_object()) throw Bad{"cities is not an object"};
        if (auto it = section->find("tables"); it != section->end()) {
            if (!it->is_string()) throw Bad{"tables is not a text"};
            out.tables = it->get<std::string>();
        }
        if (auto it = section->find("start"); it != section->end()) out.start = readCity(*it, now);
        for (const json& r : list(*section, "roles")) {
            if (!r.is_object()) throw Bad{"a city is not an object"};
            const int64_t role = number(r, "role", 0, 1, INT32_MAX);
            if (!out.roles.emplace(role, readCity(r, now)).second) throw Bad{"two cities share a role"};
        }
        return out;
    } catch (const Bad& bad) {
        if (error) *error = bad.reason;
        return std::nullopt;
    }
}

}  // namespace localserver::world
