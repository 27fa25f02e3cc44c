/*
 * Sends reward claims and the Facebook step to the server and passes refreshed achievements to the
 * cache. The refresh handler is registered in the constructor, so refreshes are received only once
 * the singleton exists. The controller itself remembers just the role whose rows the cache holds.
 */
#include "controller/AchievementController.h"

#include "controller/StatisticsController.h"
#include "enum/LogEventEnum.h"
#include "managers/SocketManager.h"
#include "model/login/LoginDataCache.h"
#include "model/task/AchievementDataCache.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/achievement/AchievementMessage.h"

namespace controller {

using protocol::achievement::AchievementDetailMessage;
using protocol::achievement::AchievementMessage;

AchievementController::AchievementController() {
    model::task::AchievementDataCache::getInstance();
    managers::SocketManager::getInstance()->registerMessage<AchievementMessage>(
        protocol::ReplyCommand::CMD_S2C_REFESH_ACHIEVEMENT_DATA, [this](AchievementMessage& m) { onRefresh(m); });
}

bool AchievementController::getReward(int32_t id) {
    StatisticsController::getInstance()->logEvent(enums::LogEventEnum::GET_ACHIEVEMENT_REWARD);
    AchievementDetailMessage message(protocol::RequestCommand::CMD_C2S_ACHIEVEMENT_ITEM);
    message.id = id;
    return managers::SocketManager::getInstance()->sendMessage(message);
}

void AchievementController::sendFacebookAchievement(int32_t value) {
    AchievementMessage message(protocol::RequestCommand::CMD_C2S_SET_FACEBOOK);
    message.clientAchievement = value;
    managers::SocketManager::getInstance()->sendMessage(message);
}

void AchievementController::onRefresh(AchievementMessage& message) {
    auto* cache = model::task::AchievementDataCache::getInstance();
    const int32_t role = model::login::LoginDataCache::getInstance()->roleID;
    // Role 0 neither resets nor is remembered. Going from 0 to 5 only stores 5; going from 5 to 8
    // resets the rows and stores 8. The reset has to come before updateAchievements, or it would
    // wipe the rows just received.
    if (role != 0 && role != roleID_) {
        if (roleID_ != 0) cache->resetRoleData();
        roleID_ = role;
    }
    cache->updateAchievements(message.achievementList);
}

}  // namespace controller
