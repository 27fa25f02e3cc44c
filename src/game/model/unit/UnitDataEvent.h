#pragma once
// Events of UnitDataCache; `unit` is the troop concerned, none for the research-state event.
#include <memory>
#include <string>

#include "platform/Event.h"

namespace model::unit {

class UnitVo;

class UnitDataEvent : public rt::Event {
public:
    static constexpr const char* UNIT_ADDED = "unit_added";
    static constexpr const char* UNIT_REMOVED = "unit_removed";
    static constexpr const char* UNIT_UPDATE = "unit_update";
    static constexpr const char* UNIT_UPGRADE_INFO = "unit_upgrade_info";

    explicit UnitDataEvent(std::string type, std::shared_ptr<UnitVo> unit = nullptr)
        : rt::Event(std::move(type)), unit(std::move(unit)) {}

    UnitDataEvent clone() const { return UnitDataEvent(type(), unit); }

    std::shared_ptr<UnitVo> unit;
};

}  // namespace model::unit
