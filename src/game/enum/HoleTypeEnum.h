#pragma once
// States of an item's holes: closed, open, or a stone id between the two exclusive bounds.
#include <cstdint>

namespace enums {

class HoleTypeEnum {
public:
    static constexpr int32_t HOLE_CLOSED = 0;
    static constexpr int32_t HOLE_OPEN = 1;
    static constexpr int32_t HOLE_FILLED = 500;
    static constexpr int32_t HOLE_FINISH = 531;

    static constexpr bool holdsStone(int32_t hole) { return hole > HOLE_FILLED && hole < HOLE_FINISH; }
};

}  // namespace enums
