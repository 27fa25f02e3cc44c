/*
 * Keeps the latest activity data and tells listeners about it. The update methods and
 * setCurrentActivity store first and dispatch last, so a handler already reads the new values.
 * clearRepair and resetRoleData change data without an event.
 */
#include "model/activity/ActivityDataCache.h"

#include <utility>

#include "events/ActivityEvent.h"
#include "managers/ConfigDataCache.h"

namespace model::activity {

using events::ActivityEvent;

void ActivityDataCache::dispatch(const char* type) {
    ActivityEvent e(type);
    dispatchEvent(e);
}

void ActivityDataCache::updateLotteryResult(int32_t result) {
    lastLotteryResult_ = result;
    dispatch(ActivityEvent::LOTTERY_RESULT_UPDATE);
}

void ActivityDataCache::setCurrentActivity(int32_t status) {
    currentActivity_ = status;
    dispatch(ActivityEvent::ACTIVITY_STATUS_UPDATE);
}

void ActivityDataCache::updateNoticeContent(std::map<int32_t, std::string> list, int32_t newNum) {
    noticeContentList_ = std::move(list);
    noticeNum_ = newNum;
    hasNoticeBoard_ = true;
    dispatch(ActivityEvent::ACTIVITY_NOTICE_UPDATE);
}

void ActivityDataCache::updateRepairContent(const protocol::activity::RepairMessage& message) {
    // The exchange reads and lowers the flag in one step, so only the first reply after beginEntry
    // clears the list. With gifts 1 and 2 held, a reply with gift 3 then leaves only 3; without
    // the flag it leaves all three.
    if (std::exchange(repairEntryPending_, false)) repairList.clear();
    for (const auto& [id, item] : message.repairList) repairList[id] = item.content;
    dispatch(ActivityEvent::ACTIVITY_REPAIR_UPDATE);
}

void ActivityDataCache::clearRepair(int32_t id) {
    auto it = repairList.find(id);
    if (it != repairList.end()) it->second.reset();
}

std::map<int32_t, std::string> ActivityDataCache::unclaimedRepairs() const {
    std::map<int32_t, std::string> out;
    for (const auto& [id, text] : repairList)
        if (text && !text->empty()) out.emplace(id, *text);
    return out;
}

int32_t ActivityDataCache::maxLotteryLevel() {
    // A 0 counts as not read yet: without a configuration instance the call returns 0 and a later
    // call tries again.
    if (maxLotteryLevel_ == 0 && managers::ConfigDataCache::hasInstance())
        maxLotteryLevel_ = managers::ConfigDataCache::getInstance()->getStaticConfig("maxLotteryLevel").asInt();
    return maxLotteryLevel_;
}

// maxLotteryLevel_ and a pending beginEntry survive this reset.
void ActivityDataCache::resetRoleData() {
    repairList.clear();
    lastLotteryResult_ = 0;
    currentActivity_ = 0;
    hasNoticeBoard_ = false;
    noticeContentList_.clear();
    noticeNum_ = 0;
}

}  // namespace model::activity
