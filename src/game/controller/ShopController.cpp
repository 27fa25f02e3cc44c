#include "controller/ShopController.h"

#include <algorithm>
#include <cmath>

#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "model/role/RoleDataCache.h"
#include "protocol/EmptyMessage.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/shop/QuaryShopTimesMessage.h"
#include "view/layers/TipLayer.h"

namespace controller {

ShopController::ShopController() {
    managers::SocketManager::getInstance()->registerMessage<protocol::shop::QuaryShopTimesMessage>(
        protocol::ReplyCommand::CMD_S2C_RET_BUY_PHSCL_POWER_TIMES,
        [](protocol::shop::QuaryShopTimesMessage& m) { buyPowerTimes = m.times; });
}

namespace {
int32_t atLeastOne(double price) {
    double rounded = std::round(price);
    if (!(rounded >= 1)) return 1;
    return rounded >= 2147483647.0 ? 2147483647 : static_cast<int32_t>(rounded);
}
}  // namespace

int32_t ShopController::getResourcePrice(int32_t amount) {
    double a = static_cast<double>(std::max(amount, 0));
    return atLeastOne(std::cbrt(a * a) / 18.0);
}

int32_t ShopController::getTimePrice(int32_t seconds) {
    double minutes = std::ceil(static_cast<double>(seconds) / 60.0);
    return atLeastOne(std::pow(std::max(minutes, 0.0), 0.8));
}

void ShopController::buyStar() {
    using enums::InternalLanguageEnum;
    const auto* role = model::role::RoleDataCache::getInstance();
    const int32_t missing = role->maxStar() - role->star();
    auto tips = managers::StageManager::tipLayer();
    if (!tips) return;
    auto text = [](int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); };
    if (missing <= 0) {
        tips->addFloatTip(text(InternalLanguageEnum::STAR_IS_FULL));
        return;
    }
    tips->showConfirmWin(managers::LanguageManager::fill(text(InternalLanguageEnum::BUY_STAR_CONFIRM),
                                                         {{"diamond", std::to_string(missing * DIAMONDS_PER_STAR)}}),
                         rt::Callback::of(this, "ShopController.buyStar", [] {
                             managers::SocketManager::getInstance()->sendMessage(
                                 protocol::EmptyMessage(protocol::RequestCommand::CMD_C2S_REQ_BUY_STARLEVEL));
                         }));
}

}  // namespace controller
