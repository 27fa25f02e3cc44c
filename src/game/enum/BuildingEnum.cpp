#include "enum/BuildingEnum.h"

namespace enums {

std::optional<std::string> BuildingEnum::getSound(int32_t id) {
    switch (id) {
        case TOWN_HALL: return "townhall";
        case WALL: return "wall";
        case PORT: return "port";
        case TAVERN: return "tavern";
        case SCIENCE_CENTER: return "science";
        case BARRACK: return "barrack";
        case GOLD_MINE: return "gold";
        case QUARRY: return "stone";
        case KITCHEN: return "food";
        default: return std::nullopt;
    }
}

}  // namespace enums
