#pragma once
// The city feature's state for the run: the world file's cities (world/City.h) and the building
// tables (world/BuildTable.h), read at first use, and the city replies encoded from the layout
// tables: 11 (a building record, a barrack's with its training from world/Forces.h), 87 (the plot
// states), 39 and 40 (collect notices).
#include <cstdint>
#include <functional>

#include "Context.h"
#include "codec/Bytes.h"
#include "world/BuildTable.h"
#include "world/City.h"
#include "world/Forces.h"

namespace localserver::game {

// Sends one reply on the role's connection.
using Send = std::function<void(int command, const codec::Writer& body)>;

struct CityState {
    world::Cities cities;
    world::BuildTable tables;
    // False when the section or the tables could not be read: city requests are then refused.
    bool ready = false;
};

// The state of `world`'s cities, read on the first call (the upgrades of the file start at `now`).
CityState& cityState(world::World& world, uint32_t now);
// The state when it was read already, else none (timed work waits for the first entry, so that a
// test's clock is in place before the upgrades of the file start).
CityState* loadedCityState(world::World& world);
// The role's city (a new role's made from the starting city), or none when the state is not ready.
world::City* cityOf(world::World& world, int64_t roleID, uint32_t now);

// Seconds of work left on an upgrading building at `now`, at `speed` percent.
int64_t remaining(const world::Building& b, uint32_t now, int64_t speed);

// A building's record; a barrack's ends with `training`, the one under way in it (none: nothing
// in training).
codec::Writer buildingBody(const world::City& city, const world::Building& b, const world::Training* training);
codec::Writer plotsBody(const world::City& city);
// The record of a building of `roleID`'s city, a barrack's with the training under way in it.
void sendBuilding(const Send& send, int64_t roleID, const world::City& city, const world::Building& b);
// The record of the barrack at `position` of `roleID`'s city again, as its training starts, ends or
// is cancelled (nothing when the city was not read yet or no barrack stands there).
void sendBarrack(const Send& send, world::World& world, int64_t roleID, int64_t position);
void sendPlots(const Send& send, const world::City& city);

Send sendOf(Context& ctx);
// A context whose replies go to `roleID`'s connection (for replies pushed outside a request).
Context pushContext(Pusher& p, Session& session);

}  // namespace localserver::game
