/*
 * Maps a building status code to its fixed Chinese display name, with no value for a code outside
 * 0 to 5.
 */
#include "enum/BuildingStatusEnum.h"

namespace enums {

std::optional<std::string> BuildingStatusEnum::getName(int32_t status) {
    switch (status) {
        case NULL_STATUS: return "空地";
        case IDLE: return "空闲";
        case UPGRADE: return "升级中";
        case BUILDING: return "建造中";
        case REMOVEING: return "拆除中";
        case PRODUCE: return "生产中";
        default: return std::nullopt;
    }
}

}  // namespace enums
