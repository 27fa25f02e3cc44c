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
class DutyMessage;
class MainTaskMessage;
}  // namespace protocol::duty

namespace model::task {

class DutyDataCache : public utils::Singleton<DutyDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<DutyDataCache>;

public:
    static constexpr int MISSIONS = 9;

    void onDutyUpdate(const protocol::duty::DutyMessage& msg);
    void onMainTaskUpdate(const protocol::duty::MainTaskMessage& msg);

    // The duty rows in table order (empty slots of the table are null).
    const std::vector<std::shared_ptr<config::task::DutyVo>>& getmyDutyArray() const { return _myDutyArray; }
    // The duty at position id - 1; null outside the table.
    std::shared_ptr<config::task::DutyVo> getMyDutyByID(int id) const;
    // Index m: the mission text of building type m + 1.
    const std::array<std::string, MISSIONS>& myMission() const { return _myMission; }
    // Index q: the copy with id q + 1, main task q.
    const std::vector<std::shared_ptr<config::copy::CopyVo>>& myMainTaskArray() const { return _myMainTaskArray; }

    // Another role entered: duty flags and progress, and the main-task flags, return to their start values.
    void resetRoleData();

private:
    DutyDataCache();

    std::vector<std::shared_ptr<config::task::DutyVo>> _myDutyArray;
    std::vector<int32_t> _startProgress;
    std::array<std::string, MISSIONS> _myMission;
    std::vector<std::shared_ptr<config::copy::CopyVo>> _myMainTaskArray;
};

}  // namespace model::task
