/*
 * Turns the player's city actions into socket requests and feeds the city replies into
 * CityDataCache. A build or level-up passes a chain of checks (workers, config row, prerequisite,
 * cost), and the first failure ends it. Speeding up, buying a worker and buying a priced plot open
 * a question and send from its confirm callback, so the request leaves later than the call that
 * asked. The open speed-up question is the state kept here: watch ties it to a plot, and unwatch
 * lets go when the window closes, the upgrade ends or the controller dies.
 */
#include "controller/CityController.h"

#include "controller/ShopController.h"
#include "controller/StatisticsController.h"
#include "enum/BuildingStatusEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "enum/ResourceEnum.h"
#include "events/CityEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "model/city/CityDataCache.h"
#include "model/role/RoleDataCache.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/city/BuildRequestMessage.h"
#include "protocol/city/BuildingMessage.h"
#include "protocol/city/CollectResourceMessage.h"
#include "protocol/city/GroundMessage.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/shop/ShopWin.h"

namespace controller {

namespace {
using enums::InternalLanguageEnum;
using managers::LanguageManager;
using protocol::RequestCommand;
using protocol::city::BuildRequestMessage;

constexpr int32_t WORKERS_BUSY_RESULT = 64;

model::city::CityDataCache& city() { return *model::city::CityDataCache::getInstance(); }
model::role::RoleDataCache& role() { return *model::role::RoleDataCache::getInstance(); }
managers::ConfigDataCache& config() { return *managers::ConfigDataCache::getInstance(); }
view::layers::TipLayer& tips() { return *managers::StageManager::tipLayer(); }
std::string text(int32_t id) { return LanguageManager::getInternalString(id).value_or(""); }
std::string withDiamond(int32_t id, int32_t price) { return LanguageManager::fill(text(id), {{"diamond", std::to_string(price)}}); }
std::string typeName(int32_t id) {
    auto row = config().getBuildingByID(id);
    return row ? row->name : std::string();
}
bool send(const protocol::IMessage& m) { return managers::SocketManager::getInstance()->sendMessage(m); }
void logEvent(const std::string& name) { StatisticsController::getInstance()->logEvent(name); }
}  // namespace

CityController::CityController() {
    auto* socket = managers::SocketManager::getInstance();
    socket->registerMessage<protocol::city::BuildingMessage>(
        protocol::ReplyCommand::CMD_S2C_RET_BUILDDATA, [](protocol::city::BuildingMessage& m) {
            // The message object belongs to the connection; the cache keeps a copy of its own.
            city().updateBuildingInfo(std::make_shared<protocol::city::BuildingMessage>(m));
        });
    socket->registerMessage<protocol::city::CollectResourceMessage>(
        protocol::ReplyCommand::CMD_S2C_CAN_RECV_RES,
        [](protocol::city::CollectResourceMessage& m) { city().updateResourceCollect(m.position, true); });
    socket->registerMessage<protocol::city::CollectResourceMessage>(
        protocol::ReplyCommand::CMD_S2C_RECV_RES_OK,
        [](protocol::city::CollectResourceMessage& m) { city().updateResourceCollect(m.position, false, m.collectNum); });
    socket->registerMessage<protocol::city::GroundMessage>(
        protocol::ReplyCommand::CMD_S2C_LAND_CNT,
        [](protocol::city::GroundMessage& m) { city().updateGroundStatus(m.statusList); });
}

// The cache and the confirm window may hold handlers that capture this, so they are dropped before
// the object goes.
CityController::~CityController() { unwatch(); }

bool CityController::workersBusy() const {
    // With 1 of 2 workers busy the request goes on; with 2 of 2 the tip is shown and the caller
    // stops.
    if (role().numBusyWorkers() < role().numWorkers()) return false;
    tips().showTipWin(LanguageManager::getResultCodeTip(WORKERS_BUSY_RESULT).value_or(""));
    return true;
}

bool CityController::prerequisiteMet(int32_t prebuilding, int32_t prebuildingLevel) {
    // An id of 0 means the row asks for no prerequisite. Otherwise a missing building fails just
    // as one below the asked level does.
    if (prebuilding == 0) return true;
    auto top = city().getTopLevelBuildingByID(prebuilding);
    return top && top->level >= prebuildingLevel;
}

void CityController::openShop() const {
    auto layer = managers::StageManager::uiLayer();
    layer->open(layer->shopWin());
}

void CityController::askShop(const std::string& question) const {
    tips().showConfirmWin(question, rt::Callback::of(this, "openShop", [this] { openShop(); }));
}

// Having exactly the cost is enough: 500 coins cover a cost of 500. If either falls short, the
// shop question has been asked by the time false comes back, so callers add no message of their
// own.
bool CityController::checkResources(int32_t costCoin, int32_t costStone) const {
    if (costCoin <= role().goldCoins() && costStone <= role().stone()) return true;
    askShop(text(InternalLanguageEnum::NOT_ENOUGH_RES));
    return false;
}

// True does not prove that a request left: a shortage also returns true, after asking the shop
// question, and the result of send is not passed on. False covers busy workers, a missing level 1
// row and an unmet prerequisite.
bool CityController::requestBuild(int32_t position, int32_t buildingID) {
    if (workersBusy()) return false;
    auto row = config().getBuildInfoByIDAndLevel(buildingID, 1);
    if (!row) return false;
    if (!prerequisiteMet(row->upgradePrebuilding(), row->upgradePrebuildingLevel())) return false;
    if (!checkResources(row->upgradeCostCoin, row->upgradeCostStone)) return true;
    logEvent("build" + typeName(buildingID));
    send(BuildRequestMessage(RequestCommand::CMD_C2S_BUILD_BUILDING, position, buildingID, false));
    return true;
}

// Costs come from the level above the present one, so a level 3 building is judged by row 4, and
// one with no further row returns false. The callback runs after the request is handed to the
// socket, whatever send returned, and is skipped when the shop question is asked instead.
bool CityController::requestLevelup(int32_t position, const std::function<void()>& callback) {
    if (workersBusy()) return false;
    auto building = city().getBuildingByPosition(position);
    if (!building) return false;
    auto row = config().getBuildInfoByIDAndLevel(building->id, building->level + 1);
    if (!row) return false;
    if (!prerequisiteMet(row->upgradePrebuilding(), row->upgradePrebuildingLevel())) return false;
    if (!checkResources(row->upgradeCostCoin, row->upgradeCostStone)) return true;
    logEvent("upgrade_building" + typeName(row->buildingID()));
    send(BuildRequestMessage(RequestCommand::CMD_C2S_BUILD_LEVELUP, position, 0, false));
    if (callback) callback();
    return true;
}

// Prices the time left at the moment of asking; the confirm callback sends the position alone,
// without that price. At a price of 30, 29 diamonds lead to the shop question and 30 to the
// confirm question.
bool CityController::requestSpeedup(int32_t position) {
    auto building = city().getBuildingByPosition(position);
    if (!building || building->status != enums::BuildingStatusEnum::UPGRADE) return false;
    int32_t remaining = building->remainTime();
    if (remaining <= 0) return false;
    int32_t price = ShopController::getTimePrice(remaining);
    if (price > role().diamond()) {
        askShop(withDiamond(InternalLanguageEnum::QUICK_FINISH_BUY_DIAMOND, price));
        return true;
    }
    tips().showConfirmWin(withDiamond(InternalLanguageEnum::QUICK_FINISH_CONFIRM, price),
                          rt::Callback::of(this, "quickFinish", [position] {
                              logEvent("quick_finish_building");
                              send(BuildRequestMessage(RequestCommand::CMD_C2S_BUILD_ADDSPEED, position));
                          }));
    watch(position);
    return true;
}

void CityController::watch(int32_t position) {
    // One plot is watched at a time, so an earlier watch is dropped first. The position must not
    // be 0, which stands for no watch and would make unwatch return early.
    unwatch();
    watchedPosition_ = position;
    city().addEventListener(events::CityEvent::BUILDING_UPDATE, this, "onWatchedUpdate",
                            [this](rt::Event& e) { onWatchedUpdate(e); });
    watchedWin_ = tips().confirmWin();
    tips().confirmWin()->addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "onWatchedClosed",
                                          [this](rt::Event&) { unwatch(); });
}

// A second call does nothing, as the position is already 0. The cache is asked for only if it
// exists, so tearing down does not build it again, and the weak pointer covers a window that is
// already gone.
void CityController::unwatch() {
    if (watchedPosition_ == 0) return;
    watchedPosition_ = 0;
    if (model::city::CityDataCache::hasInstance())
        city().removeEventListener(events::CityEvent::BUILDING_UPDATE, this, "onWatchedUpdate");
    if (auto win = watchedWin_.lock()) win->removeEventListener(rt::Event::REMOVED_FROM_STAGE, this, "onWatchedClosed");
    watchedWin_.reset();
}

void CityController::onWatchedUpdate(rt::Event& e) {
    auto& event = static_cast<events::CityEvent&>(e);
    // Updates of other plots pass by, and so do updates that leave this plot still upgrading.
    if (!event.building || event.building->position != watchedPosition_) return;
    if (event.building->status == enums::BuildingStatusEnum::UPGRADE) return;
    // Unwatching first takes the close handler off the window before it is removed, so closing it
    // does not come back into unwatch.
    unwatch();
    tips().removeConfirmWin();
}

bool CityController::requestRemove(int32_t position) {
    // This request and the two after it carry the position and make no check on the client; the
    // result is what the socket reports.
    return send(BuildRequestMessage(RequestCommand::CMD_C2S_BUILD_REMOVE, position));
}

bool CityController::cancelUpgrade(int32_t position) {
    return send(BuildRequestMessage(RequestCommand::CMD_C2S_BUILD_CANCEL, position));
}

bool CityController::requestCollectResource(int32_t position) {
    return send(BuildRequestMessage(RequestCommand::CMD_C2S_RECV_RES, position));
}

void CityController::buyWorker() {
    auto price = role().nextWorkerPrice();
    if (!price) return;
    if (role().diamond() < *price) {
        askShop(withDiamond(InternalLanguageEnum::BUY_WORKER_BUY_DIAMOND, *price));
        return;
    }
    tips().showConfirmWin(withDiamond(InternalLanguageEnum::BUY_WORKER_CONFIRM, *price),
                          rt::Callback::of(this, "buyWorker", [] {
                              logEvent("buy_build_slot");
                              send(protocol::EmptyMessage(RequestCommand::CMD_C2S_BUY_BUILD_LIST));
                          }));
}

// The question states the price without comparing it with what the player owns. sendBuyGround does
// that after the answer, so a shortage shows up only then.
void CityController::buyGround(int32_t plot) {
    auto row = config().getGroundByID(plot);
    if (!row) return;
    std::string cost = enums::ResourceEnum::getResourceDesc(row->costFood, row->costStone, row->costGold, row->costDiamond);
    if (cost.empty()) {
        // A plot that costs nothing is bought without a question.
        sendBuyGround(plot);
        return;
    }
    tips().showConfirmWin(LanguageManager::fill(text(InternalLanguageEnum::BUY_GROUND_CONFIRM), {{"resource", cost}}),
                          rt::Callback::of(this, "buyGround", [this, plot] { sendBuyGround(plot); }));
}

// Plots count from 1 up to groundCount(): with 5 plots, 0 and 6 are dropped silently. The balances
// are read here, after any question, so they are those at the moment of sending.
void CityController::sendBuyGround(int32_t plot) {
    if (plot <= 0 || plot > city().groundCount()) return;
    auto row = config().getGroundByID(plot);
    if (!row) return;
    auto& r = role();
    if (r.food() >= row->costFood && r.stone() >= row->costStone && r.goldCoins() >= row->costGold &&
        r.diamond() >= row->costDiamond) {
        send(protocol::city::GroundMessage(plot, false));
        return;
    }
    askShop(text(InternalLanguageEnum::NOT_ENOUGH_RES));
}

}  // namespace controller
