/*
 * Fills a troop from a configuration row or a server record. A record supplies only the id and the
 * count; the other columns come from the row with that id.
 */
#include "model/unit/UnitVo.h"

#include "managers/ConfigDataCache.h"
#include "protocol/unit/UnitDetailMessage.h"

namespace model::unit {

void UnitVo::changeFromUnitTypeVo(const model::config::unit::UnitTypeVo& row) {
    int32_t kept = count;
    static_cast<model::config::unit::UnitTypeVo&>(*this) = row;
    count = kept;
}

void UnitVo::changeFromUnitDetailMessage(const protocol::unit::UnitDetailMessage* record) {
    auto row = record ? managers::ConfigDataCache::getInstance()->getUnitByID(record->id) : nullptr;
    if (!row) {
        clear();
        return;
    }
    // Set before the row is copied, because that copy keeps it.
    count = record->count;
    changeFromUnitTypeVo(*row);
}

void UnitVo::clear() {
    static_cast<model::config::unit::UnitTypeVo&>(*this) = model::config::unit::UnitTypeVo();
    count = 0;
}

}  // namespace model::unit
