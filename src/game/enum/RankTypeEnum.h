#pragma once
// The server's rank lists. Only the arena list is shown; the others exist on the wire and in the
// cache but are never asked for.
#include <cstdint>

namespace enums {

class RankTypeEnum {
public:
    static constexpr int32_t LEVEL = 1;
    static constexpr int32_t MONEY = 2;
    static constexpr int32_t ARENA = 3;
    static constexpr int32_t ARENA_BK = 4;
};

}  // namespace enums
