#pragma once
// The player's tasks: the daily duty rows of the duty table (their run-time fields written into the
// shared rows), the nine building-mission texts and the story copies standing for the main tasks.
// A duty reply raises DutyEvent.DUTY_UPDATE, a main-task reply DutyEvent.MAIN_TASK. The state
// belongs to the role that entered the game: resetRoleData puts it back to its start values.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "model/config/copy/CopyVo.h"
#include "model/config/task/DutyVo.h"
#include "platform/Event.h"
#include "utils/Singleton.h"

namespace protocol::duty {
class DailyRewardMessage;
class DutyMessage;
class MainTaskMessage;
}  // namespace protocol::duty

namespace model::task {

class DutyDataCache : public utils::Singleton<DutyDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<DutyDataCache>;

public:
    static constexpr int MISSIONS = 9;
    static constexpr uint32_t MAX_MONTYLY_RECHECK = 2;
    // Chest k (0 to 4) is due at 5 (k + 1) check-in days.
    static constexpr int CHESTS = 5;

    void onDutyUpdate(const protocol::duty::DutyMessage& msg);
    void onMainTaskUpdate(const protocol::duty::MainTaskMessage& msg);
    // The check-in state as the server sends it; raises DutyEvent.CHECK_IN_UPDATE.
    void onCheckInNotify(const protocol::duty::DailyRewardMessage& msg);

    int32_t checkDays() const { return _checkDays; }
    int32_t fiveDaysGet() const { return _fiveDaysGet; }
    // Re-check-ins bought this month, at most MAX_MONTYLY_RECHECK.
    uint32_t monthlyRecheck() const { return _monthlyRecheck < MAX_MONTYLY_RECHECK ? _monthlyRecheck : MAX_MONTYLY_RECHECK; }
    // Whether chest `index` is claimed (false outside 0 to 4).
    bool getFiveDaysReward(int index) const;

    // The duty rows in table order (empty slots of the table are null).
    const std::vector<std::shared_ptr<config::task::DutyVo>>& getmyDutyArray() const { return _myDutyArray; }
    // The duty at position id - 1; null outside the table.
    std::shared_ptr<config::task::DutyVo> getMyDutyByID(int id) const;
    // Index m: the mission text of building type m + 1.
    const std::array<std::string, MISSIONS>& myMission() const { return _myMission; }
    // Index q: the copy with id q + 1, main task q.
    const std::vector<std::shared_ptr<config::copy::CopyVo>>& myMainTaskArray() const { return _myMainTaskArray; }

    // Another role entered: duty flags and progress, the main-task flags and the check-in state
    // return to their start values.
    void resetRoleData();

private:
    DutyDataCache();

    std::vector<std::shared_ptr<config::task::DutyVo>> _myDutyArray;
    std::vector<int32_t> _startProgress;
    std::array<std::string, MISSIONS> _myMission;
    std::vector<std::shared_ptr<config::copy::CopyVo>> _myMainTaskArray;
    int32_t _checkDays = 0;
    int32_t _fiveDaysGet = 0;
    uint32_t _monthlyRecheck = 0;
};

}  // namespace model::task
