/*
 * Maps a status number to a fixed Chinese label; a number without its own case, even a negative
 * one, reads as out on an expedition.
 */
#include "enum/HeroStatusEnum.h"

namespace enums {

std::string HeroStatusEnum::getStatus(int32_t status) {
    switch (status) {
        case IDLE: return "非军团";
        case IN_ARMY: return "空闲";
        case STAY_IN_WALL: return "城防";
        case IN_ARENA: return "竞技场中";
        default: return "出征中";
    }
}

}  // namespace enums
