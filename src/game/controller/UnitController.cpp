/*
 * Checks unit training and research against the player's resources, asks for confirmation where
 * diamonds would be spent, and sends the requests. Incoming unit messages go straight into
 * UnitDataCache, which quickFinishResearch later reads for the running upgrade. Config rows give
 * the costs, RoleDataCache the stock and ShopController the diamond price. A shortage ends in a
 * confirm window whose callback either opens the shop or sends the request, so the methods return
 * before the player has answered.
 */
#include "controller/UnitController.h"

#include <string>

#include "controller/ShopController.h"
#include "controller/StatisticsController.h"
#include "enum/BuildingEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "enum/LogEventEnum.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "model/global/ServerTimeData.h"
#include "model/role/RoleDataCache.h"
#include "model/unit/UnitDataCache.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/unit/RecruitUnitMessage.h"
#include "protocol/unit/ResearchMessage.h"
#include "protocol/unit/UnitMessage.h"
#include "view/layers/UILayer.h"
#include "view/shop/ShopWin.h"

namespace controller {

using enums::InternalLanguageEnum;
using managers::LanguageManager;
using protocol::ReplyCommand;
using protocol::RequestCommand;

namespace {
// A missing language entry gives an empty text, so a window or tip still opens.
std::string text(int32_t id) { return LanguageManager::getInternalString(id).value_or(""); }
// The shortage of `cost` x `count` against `stock`, 0 when there is none.
int64_t shortage(int64_t cost, int64_t count, int64_t stock) {
    // Worked in 64 bits because the product can pass the 32-bit range: 50000 x 100000 is
    // 5000000000. With cost 50, count 10 and stock 420 the result is 80; with stock 600 the
    // difference is -100 and the result 0.
    int64_t missing = cost * count - stock;
    return missing > 0 ? missing : 0;
}
// Caps at the largest int32_t instead of wrapping to a negative amount. There is no lower bound,
// so callers pass positive values, as both uses below do.
int32_t clampInt(int64_t v) { return v > 2147483647 ? 2147483647 : static_cast<int32_t>(v); }
}  // namespace

// The unit cache is fetched before the handlers that write to it are registered.
UnitController::UnitController() {
    model::unit::UnitDataCache::getInstance();
    auto* socket = managers::SocketManager::getInstance();
    socket->registerMessage<protocol::unit::UnitMessage>(ReplyCommand::CMD_S2C_REFESHATTRIB_BING,
                                                         [this](protocol::unit::UnitMessage& m) { onUnitNotify(m); });
    socket->registerMessage<protocol::unit::UnitMessage>(
        ReplyCommand::CMD_S2C_REFESHATTRIB_BINGDATA, [this](protocol::unit::UnitMessage& m) { onUnitDetailNotify(m); });
}

void UnitController::onUnitNotify(protocol::unit::UnitMessage& message) {
    model::unit::UnitDataCache::getInstance()->updateUnitInfo(message);
}

void UnitController::onUnitDetailNotify(protocol::unit::UnitMessage& message) {
    model::unit::UnitDataCache::getInstance()->updateUnitList(message.unitList);
}

void UnitController::openShop() {
    auto layer = managers::StageManager::uiLayer();
    layer->open(layer->shopWin());
}

// Training offers no automatic purchase: a shortage leads to the shop. Gold is tested first, so a
// player short of both sees the gold text alone. The early check on count matters because a
// negative count would make the total cost negative and pass as no shortage.
void UnitController::trainUnit(int32_t position, int32_t unitID, int32_t count) {
    if (unitID == 0 || count <= 0) return;
    auto row = managers::ConfigDataCache::getInstance()->getUnitByID(unitID);
    if (!row) return;
    auto* role = model::role::RoleDataCache::getInstance();
    int64_t missingFood = shortage(row->trainCostFood, count, role->food());
    int64_t missingGold = shortage(row->trainCostCoin, count, role->goldCoins());
    auto shop = rt::Callback::of(this, "UnitController.openShop", [] { openShop(); });
    if (missingGold > 0) {
        managers::StageManager::tipLayer()->showConfirmWin(text(InternalLanguageEnum::NOT_ENOUGH_MONEY), shop);
        return;
    }
    if (missingFood > 0) {
        managers::StageManager::tipLayer()->showConfirmWin(text(InternalLanguageEnum::NOT_ENOUGH_FOOD), shop);
        return;
    }
    sendTrain(position, unitID, count);
}

// Expects the checks of trainUnit to have passed. autoBuy stays false, as the resources were found
// sufficient.
void UnitController::sendTrain(int32_t position, int32_t unitID, int32_t count) {
    StatisticsController::getInstance()->logEvent(enums::LogEventEnum::TRAIN_UNIT);
    protocol::unit::RecruitUnitMessage message(RequestCommand::CMD_C2S_ZHAOMU_BING);
    message.position = position;
    message.id = unitID;
    message.count = count;
    message.autoBuy = false;
    managers::SocketManager::getInstance()->sendMessage(message);
}

// True means the request was sent or a window was opened, false that the unit has no next level or
// the science center is too low. done runs when the research request goes out: at once, after the
// player confirms, or not at all if the window leads to the shop.
bool UnitController::requestResearch(int32_t unitID, std::function<void()> done) {
    // The next level of a unit is the row with the following id, so unit 101 is researched towards
    // row 102, whose costs and required level apply. Widening before the addition keeps the
    // largest int32_t from overflowing.
    auto target = managers::ConfigDataCache::getInstance()->getUnitByID(int64_t{unitID} + 1);
    if (!target) return false;
    // With no science center at all the player gets the same tip as with one of too low a level.
    auto science = model::city::CityDataCache::getInstance()->getTopLevelBuildingByID(enums::BuildingEnum::SCIENCE_CENTER);
    if (!science || target->scienceLevel > science->level) {
        managers::StageManager::tipLayer()->addFloatTip(LanguageManager::fill(
            text(InternalLanguageEnum::REQUIRE_SCIENCE_CENTER_LEVEL), {{"level", std::to_string(target->scienceLevel)}}));
        return false;
    }
    auto* role = model::role::RoleDataCache::getInstance();
    int64_t missingFood = shortage(target->upgradeCostFood, 1, role->food());
    int64_t missingGold = shortage(target->upgradeCostCoin, 1, role->goldCoins());
    if (missingFood == 0 && missingGold == 0) {
        sendResearch(unitID, false, done);
        return true;
    }
    // Names just what is missing, gold first. Short by 300 gold and 200 food, the text is 300 and
    // the gold word, the joining word, then 200 and the food word.
    std::string resource;
    if (missingGold > 0) {
        resource = std::to_string(missingGold) + text(InternalLanguageEnum::GOLDCOIN);
        if (missingFood > 0)
            resource += text(InternalLanguageEnum::AND) + std::to_string(missingFood) + text(InternalLanguageEnum::FOOD);
    } else {
        resource = std::to_string(missingFood) + text(InternalLanguageEnum::FOOD);
    }
    // Gold and food are priced together as one amount, so 300 and 200 missing are priced as 500.
    // At least one is above zero here.
    int32_t price = ShopController::getResourcePrice(clampInt(missingFood + missingGold));
    auto tipLayer = managers::StageManager::tipLayer();
    // Holding exactly the price is enough: at a price of 10, a player with 10 diamonds gets the
    // confirm window and one with 9 is sent to the shop.
    if (price > role->diamond()) {
        tipLayer->showConfirmWin(LanguageManager::fill(text(InternalLanguageEnum::AUTOBUY_RESOURCE_BUY_DIAMOND),
                                                       {{"resource", resource}, {"diamond", std::to_string(price)}}),
                                 rt::Callback::of(this, "UnitController.openShop", [] { openShop(); }));
    } else {
        // unitID and done are captured by value, since the window's answer comes after this call
        // has returned. autoBuy is true on this path because the stock alone does not cover the
        // cost.
        tipLayer->showConfirmWin(LanguageManager::fill(text(InternalLanguageEnum::AUTOBUY_RESOURCE_CONFIRM),
                                                       {{"resource", resource}, {"diamond", std::to_string(price)}}),
                                 rt::Callback::of(this, "UnitController.onResearchConfirm",
                                                  [this, unitID, done] { sendResearch(unitID, true, done); }));
    }
    return true;
}

// done follows directly on the send and does not wait for the server's reply, so it must not
// assume that the research has begun.
void UnitController::sendResearch(int32_t unitID, bool autoBuy, const std::function<void()>& done) {
    protocol::unit::ResearchMessage message(RequestCommand::CMD_C2S_BING_LEVELUP);
    message.unitID = unitID;
    message.autoBuy = autoBuy;
    managers::SocketManager::getInstance()->sendMessage(message);
    if (done) done();
}

// Sends no unit id; the command alone says what to cancel.
bool UnitController::cancelResearch() {
    protocol::unit::ResearchMessage message(RequestCommand::CMD_C2S_CANCEL_BING_LEVELUP);
    return managers::SocketManager::getInstance()->sendMessage(message);
}

// False when no upgrade is running, its target row is unknown or its time is already up; true once
// a window is open, which does not yet mean that anything was sent.
bool UnitController::quickFinishResearch() {
    auto* cache = model::unit::UnitDataCache::getInstance();
    if (cache->upgradeID() == 0) return false;
    auto target = managers::ConfigDataCache::getInstance()->getUnitByID(int64_t{cache->upgradeID()} + 1);
    if (!target) return false;
    // Remaining time is the full duration less the time since the start. For a 600 second upgrade
    // begun at 1000, a server time of 1450 leaves 600 - 450 = 150 seconds to pay for.
    int64_t left = int64_t{target->upgradeCostTime} -
                   (int64_t{model::global::ServerTimeData::currentSeverSeconds()} - int64_t{cache->upgradeTime()});
    if (left <= 0) return false;
    int32_t price = ShopController::getTimePrice(clampInt(left));
    auto tipLayer = managers::StageManager::tipLayer();
    if (model::role::RoleDataCache::getInstance()->diamond() < price) {
        tipLayer->showConfirmWin(
            LanguageManager::fill(text(InternalLanguageEnum::QUICK_FINISH_BUY_DIAMOND), {{"diamond", std::to_string(price)}}),
            rt::Callback::of(this, "UnitController.openShop", [] { openShop(); }));
    } else {
        tipLayer->showConfirmWin(
            LanguageManager::fill(text(InternalLanguageEnum::QUICK_FINISH_CONFIRM), {{"diamond", std::to_string(price)}}),
            rt::Callback::of(this, "UnitController.onQuickFinishConfirm", [] {
                // Logged and sent after the player agrees, so a dismissed window leaves no trace.
                // The request carries no price.
                StatisticsController::getInstance()->logEvent(enums::LogEventEnum::QUICK_FINISH_RESEARCH);
                protocol::EmptyMessage message(RequestCommand::CMD_C2S_ADD_SPEED_BING_LEVELUP);
                managers::SocketManager::getInstance()->sendMessage(message);
            }));
    }
    return true;
}

// The position alone identifies the training to cancel; unit id and count are not filled in. The
// result is that of the send, not the server's answer.
bool UnitController::cancelTrain(int32_t position) {
    protocol::unit::RecruitUnitMessage message(RequestCommand::CMD_C2S_CANCEL_BING);
    message.position = position;
    return managers::SocketManager::getInstance()->sendMessage(message);
}

}  // namespace controller
