/*
 * Keeps the role's units in two maps over the same shared objects, by unit id and by category with
 * one unit for each category, together with the research under way. Updates and look-ups call
 * ensureRole first, so another role's records are dropped at the first use after the change. Unit
 * lists from the server settle both maps and then raise events; research news also renews the
 * local notification.
 */
#include "model/unit/UnitDataCache.h"

#include <vector>

#include "controller/PushNotificationController.h"
#include "enum/InternalLanguageEnum.h"
#include "enum/UnitUpdateFlagEnum.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "model/global/ServerTimeData.h"
#include "model/login/LoginDataCache.h"
#include "model/unit/UnitDataEvent.h"
#include "platform/Application.h"
#include "protocol/unit/UnitMessage.h"

namespace model::unit {

using enums::UnitUpdateFlagEnum;

void UnitDataCache::ensureRole() {
    int32_t role = model::login::LoginDataCache::getInstance()->roleID;
    // Between a logout and the next login there is no role: the records wait for it.
    if (role == 0 || role == roleID_) return;
    // With no role noted yet, records gathered before the first login are kept and pass to the
    // role that logs in.
    if (roleID_ != 0) {
        _unitList.clear();
        _categoryList.clear();
        upgradeID_ = 0;
        upgradeTime_ = 0;
    }
    roleID_ = role;
}

void UnitDataCache::updateUnitInfo(const protocol::unit::UnitMessage& message) {
    ensureRole();
    // A field without its flag keeps its old value, so the start time and the unit id may arrive
    // in separate messages. Both are stored before the event and the scheduling read them.
    if (message.hasUpdate(UnitUpdateFlagEnum::REFESHATTRIB_LevelUpTime)) upgradeTime_ = message.upgradeTime;
    if (message.hasUpdate(UnitUpdateFlagEnum::REFESHATTRIB_LevelUpBingType)) upgradeID_ = message.upgradeID;
    dispatchEvent(UnitDataEvent(UnitDataEvent::UNIT_UPGRADE_INFO));
    scheduleNotification();
}

void UnitDataCache::scheduleNotification() {
    auto* push = controller::PushNotificationController::getInstance();
    if (upgradeID_ == 0) {
        push->cancelLocalNotification(RESEARCH_NOTIFICATION);
        return;
    }
    // The row with the next id is the research's target and supplies its duration, name and level.
    // The sum is made in 64 bits so that the largest id cannot overflow.
    auto target = managers::ConfigDataCache::getInstance()->getUnitByID(int64_t{upgradeID_} + 1);
    if (!target) return;
    // The time left of the research: the whole research while its start is not known yet.
    int64_t left = target->upgradeCostTime;
    // With a cost of 600 seconds, a start at 1000 and server time 1200, 600 - 200 = 400 seconds
    // are left.
    if (upgradeTime_ != 0)
        left -= int64_t{model::global::ServerTimeData::currentSeverSeconds()} - int64_t{upgradeTime_};
    if (left <= 0) return;
    std::string text = managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::RESEARCH_COMPLETE_NOTIFICATION)
                           .value_or("");
    text = managers::LanguageManager::fill(std::move(text),
                                           {{"unitName", target->name}, {"level", std::to_string(target->level)}});
    // The time left was measured on server time, but the firing time is set on the application's
    // clock, so a difference between the two does not shift the wait.
    int64_t now = rt::Application::instance().clock().epochMs() / 1000;
    push->sendLocalNotification(RESEARCH_NOTIFICATION, text, now + left);
}

void UnitDataCache::updateUnitList(const std::map<int32_t, protocol::unit::UnitDetailMessage>& unitList) {
    ensureRole();
    // Events are held back until the loop ends, so a listener that queries the cache finds both
    // maps settled. One unit can be in two lists, for example when a later record of the same
    // reply displaces a unit just added.
    std::vector<UnitPtr> added, removed, updated;
    for (const auto& [slot, record] : unitList) {
        UnitPtr unit;
        auto known = _unitList.find(record.id);
        if (known != _unitList.end()) {
            unit = known->second;
            unit->changeFromUnitDetailMessage(&record);
            updated.push_back(unit);
        } else {
            unit = std::make_shared<UnitVo>();
            unit->changeFromUnitDetailMessage(&record);
            // A new record with id 0 is not stored and raises no event.
            if (unit->id == 0) continue;
            _unitList[unit->id] = unit;
            added.push_back(unit);
        }
        auto& holder = _categoryList[unit->category];
        if (holder == unit) continue;
        // A category has one holder: if unit 301 holds it and 302 arrives for it, 301 is reported
        // as removed and leaves the id map.
        if (holder && holder->id != unit->id) {
            removed.push_back(holder);
            auto it = _unitList.find(holder->id);
            // Erased only if the id still leads to this very object. Placeholders without a
            // configuration row share id 0, so that entry may belong to another category's unit.
            if (it != _unitList.end() && it->second == holder) _unitList.erase(it);
        }
        holder = unit;
    }
    for (auto& unit : added) dispatchEvent(UnitDataEvent(UnitDataEvent::UNIT_ADDED, unit));
    for (auto& unit : removed) dispatchEvent(UnitDataEvent(UnitDataEvent::UNIT_REMOVED, unit));
    for (auto& unit : updated) dispatchEvent(UnitDataEvent(UnitDataEvent::UNIT_UPDATE, unit));
}

UnitDataCache::UnitPtr UnitDataCache::getUnitDetailByID(int32_t id) {
    ensureRole();
    auto it = _unitList.find(id);
    return it == _unitList.end() ? nullptr : it->second;
}

// Does not return null: a category without a unit gets a level 0 placeholder from the
// configuration, or a default record when there is no such row. It goes into both maps without an
// event, so a later server record with its id updates the same object, and one with another id
// displaces it.
UnitDataCache::UnitPtr UnitDataCache::getUnitDetailByCategory(int32_t category) {
    ensureRole();
    auto it = _categoryList.find(category);
    if (it != _categoryList.end() && it->second) return it->second;
    auto unit = std::make_shared<UnitVo>();
    if (auto row = managers::ConfigDataCache::getInstance()->getUnitByCategoryAndLevel(category, 0))
        unit->changeFromUnitTypeVo(*row);
    _categoryList[category] = unit;
    _unitList[unit->id] = unit;
    return unit;
}

}  // namespace model::unit
