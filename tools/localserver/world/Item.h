#pragma once
// One owned item as the game server holds it: in a bag slot or a hero's worn slot.
#include <array>
#include <cstdint>

namespace localserver::world {

// Equipment ids lie below this; gems 501-530 and goods above.
constexpr int64_t FIRST_GOODS_ID = 500;
// Hole states: 0 closed, 1 open, else the gem id set into it.
constexpr int64_t HOLE_CLOSED = 0, HOLE_OPEN = 1;

struct Item {
    int64_t id = 0, level = 0, serial = 0;
    std::array<int64_t, 3> holes{};

    // A new copy of `id`: equipment comes with its first hole open.
    static Item made(int64_t id, int64_t serial) {
        Item item;
        item.id = id;
        item.serial = id ? serial : 0;
        if (id > 0 && id < FIRST_GOODS_ID) item.holes = {HOLE_OPEN, HOLE_CLOSED, HOLE_CLOSED};
        return item;
    }
    static bool isGem(int64_t value) { return value > 500 && value < 531; }
};

}  // namespace localserver::world
