#pragma once
// What a building or plot is doing, with its display name.
#include <cstdint>
#include <optional>
#include <string>

namespace enums {

class BuildingStatusEnum {
public:
    static constexpr int32_t NULL_STATUS = 0;  // the table's NULL
    static constexpr int32_t IDLE = 1;
    static constexpr int32_t UPGRADE = 2;
    static constexpr int32_t BUILDING = 3;
    static constexpr int32_t REMOVEING = 4;
    static constexpr int32_t PRODUCE = 5;

    static std::optional<std::string> getName(int32_t status);
};

}  // namespace enums
