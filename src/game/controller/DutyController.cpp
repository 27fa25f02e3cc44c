/*
 * Sends the duty, chest, main-task and check-in requests and routes their replies into
 * DutyDataCache. Each request is a message handed to the socket, whose result goes back to the
 * caller; the data itself arrives later through the handlers the constructor registers. Replies
 * that update the cache call ensureRole first, so one role's tasks do not mix with another's. The
 * two reward replies show a floating tip, and the main-task one also asks for the main tasks
 * again.
 */
#include "controller/DutyController.h"

#include "controller/StatisticsController.h"
#include "enum/LogEventEnum.h"
#include "enum/RewardReasonEnum.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "model/login/LoginDataCache.h"
#include "model/task/DutyDataCache.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/duty/DailyRewardMessage.h"
#include "protocol/duty/DutyMessage.h"
#include "protocol/duty/MainTaskMessage.h"
#include "protocol/duty/MissionMessage.h"
#include "view/layers/TipLayer.h"

namespace controller {

using managers::SocketManager;
using model::task::DutyDataCache;
using protocol::ReplyCommand;
using protocol::RequestCommand;
using protocol::duty::DailyRewardMessage;
using protocol::duty::DutyMessage;
using protocol::duty::MainTaskMessage;

namespace {
constexpr uint32_t GREEN = 0x00FF00;
constexpr int DAILY_REWARD_AMOUNT = 5;
constexpr const char* GET_SUCCESS = "领取成功";
constexpr const char* CHEST_SUCCESS = "宝箱领取成功";

void floatTip(const char* text) {
    // Without a tip layer the message is dropped.
    if (auto tips = managers::StageManager::tipLayer()) tips->addFloatTip(text, GREEN);
}
}  // namespace

DutyController::DutyController() {
    auto* socket = SocketManager::getInstance();
    socket->registerMessage<DutyMessage>(ReplyCommand::CMD_S2C_RET_DAILY_TASK, [this](DutyMessage& m) {
        // Must run before the update: the other way round, a change of role would reset the data
        // just stored.
        ensureRole();
        DutyDataCache::getInstance()->onDutyUpdate(m);
    });
    // The reply has no body, so the amount reported to statistics is the constant and not a number
    // from the server.
    socket->registerMessage<protocol::EmptyMessage>(ReplyCommand::CMD_S2C_RET_GET_DAILY_TASK_REWARD,
                                                    [](protocol::EmptyMessage&) {
                                                        StatisticsController::getInstance()->getReward(
                                                            DAILY_REWARD_AMOUNT, enums::RewardReasonEnum::DAILY_REWARD);
                                                        floatTip(GET_SUCCESS);
                                                    });
    socket->registerMessage<MainTaskMessage>(ReplyCommand::CMD_S2C_RET_MAIN_TASK, [this](MainTaskMessage& m) {
        ensureRole();
        DutyDataCache::getInstance()->onMainTaskUpdate(m);
    });
    socket->registerMessage<MainTaskMessage>(ReplyCommand::CMD_S2C_RET_GET_MAIN_TASK_REWARD, [this](MainTaskMessage&) {
        floatTip(CHEST_SUCCESS);
        // The reply's own content is not read; a new request brings the main-task state up to
        // date.
        getMainTaskStatus();
    });
    socket->registerMessage<DailyRewardMessage>(ReplyCommand::CMS_S2C_MONTHLY_CHECKIN, [this](DailyRewardMessage& m) {
        ensureRole();
        DutyDataCache::getInstance()->onCheckInNotify(m);
    });
}

void DutyController::ensureRole() {
    const int32_t role = model::login::LoginDataCache::getInstance()->roleID;
    // Role 0 means no role is known yet. From a fresh start, role 7 is only remembered, 7 again
    // changes nothing, and a later 9 resets the cache before it is remembered in turn.
    if (role == 0 || role == roleID_) return;
    if (roleID_ != 0) DutyDataCache::getInstance()->resetRoleData();
    roleID_ = role;
}

bool DutyController::getDutyStatus() {
    return SocketManager::getInstance()->sendMessage(protocol::EmptyMessage(RequestCommand::CMD_C2S_REQ_DAILY_TASK));
}

bool DutyController::getDutyReward(int id) {
    DutyMessage message(RequestCommand::CMD_C2S_GET_DAILY_TASK_REWARD);
    message.id = id;
    return SocketManager::getInstance()->sendMessage(message);
}

bool DutyController::getMissionReward(int buildingID, int level) {
    protocol::duty::MissionMessage message(RequestCommand::CMS_C2S_GET_CHEST_REWARD);
    message.buildingID = buildingID;
    message.buildingLevel = level;
    return SocketManager::getInstance()->sendMessage(message);
}

bool DutyController::getMainTaskStatus() {
    return SocketManager::getInstance()->sendMessage(MainTaskMessage(RequestCommand::CMD_C2S_REQ_MAIN_TASK));
}

bool DutyController::getMainTaskReward(int id) {
    MainTaskMessage message(RequestCommand::CMD_C2S_GET_MAIN_TASK_REWARD);
    message.id = id;
    return SocketManager::getInstance()->sendMessage(message);
}

bool DutyController::checkInToday(bool type) {
    using enums::RewardReasonEnum;
    auto* statistics = StatisticsController::getInstance();
    // The day count is read before today's request goes out, so it does not include that request's
    // effect. A count of 7 reports 50, while 8 reports nothing.
    switch (DutyDataCache::getInstance()->checkDays()) {
        case 3: statistics->getReward(10, RewardReasonEnum::CHECK_REWARD_10); break;
        case 7: statistics->getReward(50, RewardReasonEnum::CHECK_REWARD_50); break;
        case 25: statistics->getReward(100, RewardReasonEnum::CHECK_REWARD_100); break;
        default: break;
    }
    if (type) statistics->logEvent(enums::LogEventEnum::RECHECK);
    DailyRewardMessage message(RequestCommand::CMS_C2S_GET_MONTHLY_REWARD);
    message.type = type;
    return SocketManager::getInstance()->sendMessage(message);
}

bool DutyController::getFifthReward(int index) {
    DailyRewardMessage message(RequestCommand::CMS_C2S_GET_EVERYFIVEDAY_REWARD);
    // The chest index travels in fiveDaysGet; checkInToday uses the same message class but fills
    // type instead.
    message.fiveDaysGet = index;
    return SocketManager::getInstance()->sendMessage(message);
}

}  // namespace controller
