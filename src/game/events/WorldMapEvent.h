#pragma once
// Events of the world map, dispatched on WorldMapDataCache. A collection carries the amounts.
#include <cstdint>

#include "platform/Event.h"

namespace events {

class WorldMapEvent : public rt::Event {
public:
    static constexpr const char* MINERAL_CAN_COLLECT = "mineral_can_collect";
    static constexpr const char* MINERAL_COLLECT_SUCCESS = "mineral_collect_success";
    static constexpr const char* ATTACK_WARNING_UPDATE = "attack_warning_update";

    explicit WorldMapEvent(std::string type) : rt::Event(std::move(type)) {}

    int32_t gold = 0;
    int32_t food = 0;
    int32_t stone = 0;
};

}  // namespace events
