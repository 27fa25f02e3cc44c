/*
 * Tells listeners which part of the city changed, with an optional building and a number whose use
 * depends on the event type. Both payload fields are public and mutable.
 */
#pragma once
// Changes of the city, dispatched on CityDataCache.
#include <cstdint>
#include <memory>

#include "platform/Event.h"
#include "protocol/city/BuildingMessage.h"

namespace events {

class CityEvent : public rt::Event {
public:
    static constexpr const char* BUILDING_UPDATE = "building_update";
    static constexpr const char* BARRACK_UPDATE = "barrack_update";
    static constexpr const char* RESOURCE_STATUS_UPDATE = "resource_status_update";
    static constexpr const char* GROUND_COUNT_UPDATE = "ground_count_update";
    static constexpr const char* GROUND_STATUS_UPDATE = "ground_status_update";

    explicit CityEvent(std::string type, protocol::city::BuildingPtr building = nullptr, int32_t number = 0,
                       bool bubbles = false)
        : rt::Event(std::move(type), bubbles), building(std::move(building)), number(number) {}

    // Copies the pointer, not the building, so a change to the building shows through both events.
    std::unique_ptr<CityEvent> clone() const { return std::make_unique<CityEvent>(type(), building, number, bubbles()); }

    // Null when the sender passed no building; check before use.
    protocol::city::BuildingPtr building;
    int32_t number = 0;
};

}  // namespace events
