/*
 * Unpacks the server's duty, main-task and check-in replies into flags and counters, most of them
 * on rows shared with the configuration. Replies name tasks by bit position, so the order of the
 * rows is part of the protocol and must not change after construction. Each handler writes its
 * whole reply before it raises its one event, so a listener sees a consistent state.
 */
#include "model/task/DutyDataCache.h"

#include "events/DutyEvent.h"
#include "managers/ConfigDataCache.h"
#include "model/config/building/BuildingVo.h"
#include "protocol/duty/DailyRewardMessage.h"
#include "protocol/duty/DutyMessage.h"
#include "protocol/duty/MainTaskMessage.h"

namespace model::task {

namespace {
// Main tasks held by the four words of a reply.
constexpr size_t MAIN_TASK_BITS = 128;
}  // namespace

DutyDataCache::DutyDataCache() {
    auto* config = managers::ConfigDataCache::getInstance();
    _myDutyArray = config->getAllDuties().rows();
    // Saved before a reply can overwrite the shared rows, for resetRoleData. An empty slot adds a
    // 0 so that both vectors keep the same indexes.
    for (const auto& duty : _myDutyArray) _startProgress.push_back(duty ? duty->progress : 0);
    const auto buildings = config->getAllBuildings();
    for (size_t m = 0; m < MISSIONS && m < buildings.size(); ++m)
        if (buildings[m]) _myMission[m] = buildings[m]->mission;
    _myMainTaskArray = config->getAllCopy();
}

std::shared_ptr<config::task::DutyVo> DutyDataCache::getMyDutyByID(int id) const {
    if (id < 1 || static_cast<size_t>(id) > _myDutyArray.size()) return nullptr;
    return _myDutyArray[static_cast<size_t>(id) - 1];
}

void DutyDataCache::onDutyUpdate(const protocol::duty::DutyMessage& msg) {
    // The duty with id d owns bit d; bit 0 carries none, and only ids 1 to 31 fit the set.
    for (size_t i = 0; i < _myDutyArray.size(); ++i) {
        const auto& duty = _myDutyArray[i];
        if (!duty) continue;
        // Index 0 (id 1) gives bit 1 and index 30 (id 31) gives bit 31. Later rows get an empty
        // mask, which clears both flags.
        const uint32_t bit = i < 31 ? (2u << i) : 0u;
        duty->isFinished = (msg.isFinish & bit) != 0;
        duty->hasGetReward = (msg.isGet & bit) != 0;
        // The row's target selects its counter: 2 takes makeTimes, 3 takes strengthTimes, and with
        // another target the progress stays as it was.
        if (duty->maxProgress == 2) duty->progress = msg.makeTimes;
        else if (duty->maxProgress == 3) duty->progress = msg.strengthTimes;
    }
    events::DutyEvent event(events::DutyEvent::DUTY_UPDATE);
    dispatchEvent(event);
}

void DutyDataCache::onMainTaskUpdate(const protocol::duty::MainTaskMessage& msg) {
    // The cap keeps the word index within 0 to 3; copies past the 128th keep their flags.
    for (size_t q = 0; q < _myMainTaskArray.size() && q < MAIN_TASK_BITS; ++q) {
        const auto& copy = _myMainTaskArray[q];
        if (!copy) continue;
        // Main tasks count from bit 0, unlike the duties: index 37 is bit 5 of word 1.
        const int w = static_cast<int>(q / 32);
        const uint32_t bit = 1u << (q % 32);
        copy->isDone = (msg.doneWord(w) & bit) != 0;
        copy->isGetReward = (msg.getRewardWord(w) & bit) != 0;
    }
    events::DutyEvent event(events::DutyEvent::MAIN_TASK);
    dispatchEvent(event);
}

void DutyDataCache::onCheckInNotify(const protocol::duty::DailyRewardMessage& msg) {
    // Kept as sent; the cap is applied when monthlyRecheck() reads it.
    _monthlyRecheck = msg.monthlyRecheck;
    _checkDays = msg.checkDays;
    _fiveDaysGet = msg.fiveDaysGet;
    events::DutyEvent event(events::DutyEvent::CHECK_IN_UPDATE);
    dispatchEvent(event);
}

bool DutyDataCache::getFiveDaysReward(int index) const {
    if (index < 0 || index >= CHESTS) return false;
    // Bit k stands for chest k: a value of 5 means that chests 0 and 2 are claimed. The range
    // check above also keeps the shift valid.
    return (static_cast<uint32_t>(_fiveDaysGet) & (1u << index)) != 0;
}

// Changes the shared rows in place and raises no event.
void DutyDataCache::resetRoleData() {
    _checkDays = _fiveDaysGet = 0;
    _monthlyRecheck = 0;
    for (size_t i = 0; i < _myDutyArray.size(); ++i) {
        if (const auto& duty = _myDutyArray[i]) {
            duty->isFinished = false;
            duty->hasGetReward = false;
            duty->progress = _startProgress[i];
        }
    }
    for (const auto& copy : _myMainTaskArray) {
        if (!copy) continue;
        copy->isDone = false;
        copy->isGetReward = false;
    }
}

}  // namespace model::task
