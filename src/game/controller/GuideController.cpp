#include "controller/GuideController.h"

#include "controller/LoginController.h"
#include "controller/StatisticsController.h"
#include "enum/RewardReasonEnum.h"
#include "model/global/GameConst.h"
#include "model/login/LoginDataCache.h"
#include "managers/StageManager.h"
#include "view/city/CityMap.h"
#include "view/layers/UILayer.h"

namespace controller {

using model::global::GameConst;

void GuideController::startRegister() {
    auto* login = LoginController::getInstance();
    if (GameConst::operationPlatform == GameConst::APP_STORE) {
        auto* cache = model::login::LoginDataCache::getInstance();
        login->requestLogin(cache->password, cache->userName, cache->userID);
    } else {
        login->changeSocket();
    }
    StatisticsController::getInstance()->getReward(GUIDE_REWARD_AMOUNT, enums::RewardReasonEnum::GUIDE_REWARD);
}

void GuideController::startCityGuide(int) {}

void GuideController::finishCityGuide() {
    if (auto layer = managers::StageManager::uiLayer(); layer && layer->cityMap()) layer->cityMap()->onGuideFinish();
}

}  // namespace controller
