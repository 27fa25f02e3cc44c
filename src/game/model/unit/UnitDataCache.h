#pragma once
// The player's troops: one record per category (its one level) and every record by unit id, and
// the research that runs (at most one: the troop `upgradeID` is raised to row upgradeID + 1).
// Unit-list replies are applied whole, then announced: added, removed, updated. The records
// belong to the role that entered the game: when another role's data arrives, or is read, they
// and the research state are dropped first.
#include <cstdint>
#include <map>
#include <memory>

#include "model/unit/UnitVo.h"
#include "platform/Event.h"
#include "protocol/unit/UnitDetailMessage.h"
#include "utils/Singleton.h"

namespace protocol::unit {
class UnitMessage;
}

namespace model::unit {

class UnitDataCache : public utils::Singleton<UnitDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<UnitDataCache>;

public:
    using UnitPtr = std::shared_ptr<UnitVo>;
    static constexpr const char* RESEARCH_NOTIFICATION = "research_push_notification";

    // Applies a research-state reply and schedules (or cancels) the research-complete notice.
    void updateUnitInfo(const protocol::unit::UnitMessage& message);
    // Applies a unit-list reply (records by slot).
    void updateUnitList(const std::map<int32_t, protocol::unit::UnitDetailMessage>& unitList);

    UnitPtr getUnitDetailByID(int32_t id);
    // Never null: a category not yet known gets its level-0 record with count 0 (a blank record
    // with id 0 when there is no such row), without an event.
    UnitPtr getUnitDetailByCategory(int32_t category);

    int32_t upgradeID() { return ensureRole(), upgradeID_; }
    int32_t upgradeTime() { return ensureRole(), upgradeTime_; }

private:
    UnitDataCache() = default;
    // Drops the records and the research state when they belong to another role than the one in
    // the login data.
    void ensureRole();
    void scheduleNotification();

    std::map<int32_t, UnitPtr> _unitList;
    std::map<int32_t, UnitPtr> _categoryList;
    int32_t upgradeID_ = 0;
    int32_t upgradeTime_ = 0;
    int32_t roleID_ = 0;
};

}  // namespace model::unit
