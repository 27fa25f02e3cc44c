/*
 * Carries a change in ArmyDataCache to its listeners as a type string and a shared pointer to an
 * army.
 */
#pragma once
// Events of ArmyDataCache; `army` is the army concerned, or none.
#include <memory>
#include <string>

#include "platform/Event.h"

namespace model::army {

class ArmyVo;

class ArmyEvent : public rt::Event {
public:
    static constexpr const char* ARMY_ADDED = "army_added";
    static constexpr const char* ARMY_REMOVED = "army_removed";
    static constexpr const char* ARMY_UPDATE = "army_update";
    // This type and the two below are sent without an army.
    static constexpr const char* ARMY_LIST_CHANGE = "army_list_change";
    static constexpr const char* GARRISON_UPDATE = "garrison_update";
    static constexpr const char* COPY_PROGRESS_UPDATE = "copy_progress_update";

    explicit ArmyEvent(std::string type, std::shared_ptr<ArmyVo> army = nullptr)
        : rt::Event(std::move(type)), army(std::move(army)) {}

    // The copy shares the army with the original event; the army itself is not duplicated.
    ArmyEvent clone() const { return ArmyEvent(type(), army); }

    std::shared_ptr<ArmyVo> army;
};

}  // namespace model::army
