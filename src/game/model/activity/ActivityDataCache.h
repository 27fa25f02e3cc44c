#pragma once
// What the activities' windows read: the notice board (texts by notice number, replaced whole by
// each board), the compensation gifts (texts by gift id, merged by each reply; a claimed gift's
// entry is kept empty so the list stays non-empty), the activity status and the last lottery
// result. Each change raises its ActivityEvent.
//
// At an entry into the game the server lists every gift still to claim: after beginEntry the next
// gift reply replaces the gifts held, so a gift claimed or withdrawn while the line was down is gone.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/Event.h"
#include "protocol/activity/RepairMessage.h"
#include "utils/Singleton.h"

namespace model::activity {

class ActivityDataCache : public utils::Singleton<ActivityDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<ActivityDataCache>;

public:
    // Gift id → its text; an empty optional once the gift is claimed.
    std::map<int32_t, std::optional<std::string>> repairList;

    int32_t lastLotteryResult() const { return lastLotteryResult_; }
    void updateLotteryResult(int32_t result);

    int32_t currentActivity() const { return currentActivity_; }
    // Raises ACTIVITY_STATUS_UPDATE on every assignment, changed or not.
    void setCurrentActivity(int32_t status);

    // Whether a notice board has arrived yet.
    bool hasNoticeBoard() const { return hasNoticeBoard_; }
    const std::map<int32_t, std::string>& noticeContentList() const { return noticeContentList_; }
    int32_t noticeNum() const { return noticeNum_; }
    void updateNoticeContent(std::map<int32_t, std::string> list, int32_t newNum);

    // Each gift of the reply takes its place; other entries stay, but for the entry's reply.
    void updateRepairContent(const protocol::activity::RepairMessage& message);
    // A new entry into the game begins: the next gift reply is the whole list.
    void beginEntry() { repairEntryPending_ = true; }
    // The gift's entry becomes empty (its row was tapped).
    void clearRepair(int32_t id);
    // The gifts still to be claimed, ascending by id.
    std::map<int32_t, std::string> unclaimedRepairs() const;

    // The configuration's "maxLotteryLevel", read again while it is 0.
    int32_t maxLotteryLevel();

    // Another role entered the game: every field returns to its start value.
    void resetRoleData();

private:
    ActivityDataCache() = default;
    void dispatch(const char* type);

    int32_t lastLotteryResult_ = 0;
    int32_t currentActivity_ = 0;
    bool hasNoticeBoard_ = false;
    std::map<int32_t, std::string> noticeContentList_;
    int32_t noticeNum_ = 0;
    int32_t maxLotteryLevel_ = 0;
    bool repairEntryPending_ = false;
};

}  // namespace model::activity
