/*
 * Keeps one city state per process, tied to the address of the world it was read from, and encodes
 * the city replies from it. cityState reads it on first use; cityOf builds on that and gives a
 * role its city, while loadedCityState only looks, so timed work never triggers the reading. The
 * send functions take a Send, so the same records can go out from a request through sendOf or from
 * pushed work through the context that pushContext makes.
 */
#include "game/CityState.h"

#include <cstdio>
#include <filesystem>

#include "protocol/ReplyCommand.h"

namespace localserver::game {
namespace {

constexpr int64_t BARRACK = 6;

struct Loaded {
    const world::World* world = nullptr;
    CityState state;
};

Loaded& loadedState() {
    static Loaded loaded;
    return loaded;
}

// The training under way in the barrack `b` of `roleID`'s city, or none. Only roles whose forces
// were made can have one.
const world::Training* trainingAt(int64_t roleID, const world::Building& b) {
    if (b.id != BARRACK) return nullptr;
    const auto& all = world::ForceWorld::all();
    const auto f = all.find(roleID);
    if (f == all.end()) return nullptr;
    // Matched by position, since the building id is the same for every barrack.
    for (const auto& t : f->second.training)
        if (t.position == b.position) return &t;
    return nullptr;
}

}  // namespace

CityState& cityState(world::World& w, uint32_t now) {
    Loaded& loaded = loadedState();
    // A failed read also returns here on later calls: the world is noted before reading, so the
    // error is printed once and the file is not tried again. Another world's address replaces the
    // state.
    if (loaded.world == &w) return loaded.state;
    loaded.world = &w;
    loaded.state = CityState{};
    std::string error;
    auto cities = world::Cities::parse(w.section("cities"), now, &error);
    if (!cities) {
        std::fprintf(stderr, "city: the cities section is refused: %s\n", error.c_str());
        return loaded.state;
    }
    namespace fs = std::filesystem;
    // The tables path is taken relative to the world file's folder, or to the working directory
    // when the world has no path.
    const fs::path base = w.path.empty() ? fs::current_path() : fs::path(w.path).parent_path();
    auto tables = world::BuildTable::load((base / cities->tables).string(), &error);
    if (!tables) {
        std::fprintf(stderr, "city: no building tables: %s\n", error.c_str());
        return loaded.state;
    }
    loaded.state.cities = std::move(*cities);
    loaded.state.tables = std::move(*tables);
    // Set only after both parts are in place; the early returns above leave it false, which makes
    // loadedCityState and cityOf return null.
    loaded.state.ready = true;
    // Each upgrade in the file keeps one worker busy.
    for (auto& [id, city] : loaded.state.cities.roles)
        if (world::Role* role = w.role(id)) role->busyWorkers = city.upgrading();
    return loaded.state;
}

CityState* loadedCityState(world::World& w) {
    Loaded& loaded = loadedState();
    return loaded.world == &w && loaded.state.ready ? &loaded.state : nullptr;
}

world::City* cityOf(world::World& w, int64_t roleID, uint32_t now) {
    CityState& s = cityState(w, now);
    if (!s.ready || !w.role(roleID)) return nullptr;
    auto it = s.cities.roles.find(roleID);
    if (it == s.cities.roles.end()) {
        world::City city = s.cities.start;
        // The idle time starts when the city is made, not at the time held by the starting city,
        // so its producers have to wait their full time.
        for (auto& [p, b] : city.buildings) b.idleSince = now;
        it = s.cities.roles.emplace(roleID, std::move(city)).first;
    }
    return &it->second;
}

int64_t remaining(const world::Building& b, uint32_t now, int64_t speed) {
    // Widened before subtracting: unsigned arithmetic would wrap if now were before lastUpdate.
    const int64_t passed = static_cast<int64_t>(now) - static_cast<int64_t>(b.lastUpdate);
    // With 600 left, 30 seconds passed and speed 150, the work done is 45 and 555 remain. The
    // result goes to zero or below once the work is finished.
    return b.left - passed * speed / 100;
}

codec::Writer buildingBody(const world::City& city, const world::Building& b, const world::Training* training) {
    codec::Writer w;
    // Positions above MAX_PLOT have no plot state of their own and are reported as bought.
    const int64_t land = b.position <= world::MAX_PLOT ? city.plotState(b.position) : world::PLOT_BOUGHT;
    w.u8(static_cast<uint32_t>(b.position))
        .u8(static_cast<uint32_t>(b.id))
        .u8(static_cast<uint32_t>(b.status))
        .u8(static_cast<uint32_t>(b.level))
        .u8(static_cast<uint32_t>(land));
    // These three fields are present only during an upgrade, so the record's length depends on the
    // status. The time left is the stored value as of lastUpdate, not recomputed for the moment of
    // sending.
    if (b.status == world::STATUS_UPGRADE)
        w.u32(static_cast<uint32_t>(b.total)).u32(static_cast<uint32_t>(b.left)).u32(b.lastUpdate);
    // A barrack's training state: the soldier type, how many and since when; zeros when idle.
    if (b.id == BARRACK) {
        w.u8(static_cast<uint32_t>(b.position));
        if (training)
            w.u32(static_cast<uint32_t>(training->unitID)).u32(static_cast<uint32_t>(training->count)).u32(training->start);
        else
            w.u32(0).u32(0).u32(0);
    }
    return w;
}

codec::Writer plotsBody(const world::City& city) {
    codec::Writer w;
    w.u8(static_cast<uint32_t>(city.plots.size()));
    for (int64_t s : city.plots) w.u8(static_cast<uint32_t>(s));
    return w;
}

void sendBuilding(const Send& send, int64_t roleID, const world::City& city, const world::Building& b) {
    send(protocol::ReplyCommand::CMD_S2C_RET_BUILDDATA, buildingBody(city, b, trainingAt(roleID, b)));
}

void sendBarrack(const Send& send, world::World& world, int64_t roleID, int64_t position) {
    CityState* s = loadedCityState(world);
    if (!s) return;
    const auto city = s->cities.roles.find(roleID);
    if (city == s->cities.roles.end()) return;
    const auto b = city->second.buildings.find(position);
    if (b == city->second.buildings.end() || b->second.id != BARRACK) return;
    sendBuilding(send, roleID, city->second, b->second);
}

void sendPlots(const Send& send, const world::City& city) {
    send(protocol::ReplyCommand::CMD_S2C_LAND_CNT, plotsBody(city));
}

Send sendOf(Context& ctx) {
    // Holds the context by reference, so the Send must not outlive it.
    return [&ctx](int command, const codec::Writer& body) { ctx.reply(command, body); };
}

Context pushContext(Pusher& p, Session& session) {
    const int64_t roleID = session.roleID;
    return Context{p.world,
                   session,
                   0,
                   p.now,
                   // A game packet: 4-byte head, then the body.
                   [&p, roleID](const std::vector<uint8_t>& packet) {
                       // A packet shorter than its head is dropped. Otherwise byte 0 is the
                       // command and the bytes from index 4 on are copied as the body, so a 6-byte
                       // packet gives a 2-byte body. The pusher is captured by reference and must
                       // outlive the context; the role id is a copy.
                       if (packet.size() < 4) return;
                       codec::Writer body;
                       for (size_t i = 4; i < packet.size(); ++i) body.u8(packet[i]);
                       p.toRole(roleID, packet[0], body);
                   },
                   false,
                   false,
                   p.report,
                   p.toRole,
                   p.toAll};
}

}  // namespace localserver::game
