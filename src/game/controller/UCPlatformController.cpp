/*
 * Drives the UC SDK through named calls and reacts to its results through listeners set up in the
 * constructor. Control runs from init to its result, which opens the way for login; a login result
 * stores the session id, announces the login and arms a one-time wait for the role's base data,
 * which then sends the extended data. sendSid passes the stored session id to the login server.
 * Without a started SDK the constructor registers nothing, and login, sendSid, buy and exitSDK
 * make no request.
 */
#include "controller/UCPlatformController.h"

#include <iomanip>
#include <sstream>

#include <nlohmann/json.hpp>

#include "controller/StatisticsController.h"
#include "enum/LogEventEnum.h"
#include "events/RoleDataEvent.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "model/config/shop/ShopVo.h"
#include "model/global/GameConst.h"
#include "model/login/LoginDataCache.h"
#include "model/role/RoleDataCache.h"
#include "platform/Application.h"
#include "protocol/RequestCommand.h"
#include "protocol/login/PlatformLoginMessage.h"
#include "view/login/LoginWin.h"

namespace controller {

using model::global::GameConst;
using rt::services::SdkArgs;

namespace {
constexpr const char* kBaseInfo = "UCPlatformController.onBaseInfo";

// The price as the SDK takes it: "6" for 6 yuan, "6.5" for 6.5.
std::string decimal(double v) {
    // The stream's default notation drops trailing zeros, where std::to_string would give
    // "6.000000". Fifteen digits also hide binary rounding: 0.1 + 0.2 comes out as "0.3".
    std::ostringstream out;
    out << std::setprecision(15) << v;
    return out.str();
}
}  // namespace

UCPlatformController::UCPlatformController() : ChannelController(GameConst::PLATFORM_UC, "uc", GameConst::ANDROID) {
    if (!sdkStarted_) return;
    // The listeners are registered before the init call below, so a result raised during that call
    // still finds its handler. A failed init leaves initSucceeded_ false, and login() then stops
    // short of the SDK.
    listen(rt::services::ChannelSdk::INIT_RESULT, [this](rt::services::ServiceEvent& e) {
        if (!e.ok()) return;
        initSucceeded_ = true;
        sdk().call("createFloatButton");
        sdk().call("showFloatButton", {{"0"}, {"0"}, {"true"}});
    });
    listen(rt::services::ChannelSdk::LOGIN_RESULT, [this](rt::services::ServiceEvent& e) {
        if (e.ok()) onLoginSucceeded(e.field("sid"));
    });
    // The flag is cleared before the login window is told, so code run by its logout already sees
    // the player as logged out.
    listen(rt::services::ChannelSdk::LOGOUT, [this](rt::services::ServiceEvent&) {
        isLogined = false;
        managers::StageManager::loginWin()->logout();
    });
    // An exit that is not confirmed leaves the SDK and the game running. A confirmed one releases
    // the SDK before the application is asked to end.
    listen(rt::services::ChannelSdk::EXIT_RESULT, [this](rt::services::ServiceEvent& e) {
        if (!e.ok()) return;
        sdk().release();
        rt::Application::instance().requestExit();
    });
    const auto ids = credentials();
    sdk().call("setOrientation", {{"landscape"}});
    sdk().call("setLoginUISwitch", {{"standard"}});
    sdk().call("init", SdkArgs{{"false"}, {"debug"}, {ids.appId, true}, {ids.cpId, true}, {"0"}, {SERVER_NAME}, {"true"}, {"false"}});
}

UCPlatformController::~UCPlatformController() {
    if (model::role::RoleDataCache::hasInstance())
        model::role::RoleDataCache::getInstance()->removeEventListener(events::RoleDataEvent::BASE_INFO_UPDATE, this, kBaseInfo);
}

// The old session is dropped before the checks, so it is gone even when the SDK cannot be asked
// for a new one.
void UCPlatformController::login() {
    isLogined = false;
    sid_.clear();
    if (!sdkStarted_ || !initSucceeded_) return;
    sdk().call("login", {{"false"}, {""}});
}

// The session id and flag are set before raiseLoginSuccess, because whoever reacts to it may read
// them or call sendSid at once.
void UCPlatformController::onLoginSucceeded(const std::string& sid) {
    sid_ = sid;
    isLogined = true;
    raiseLoginSuccess();
    // A second login before the base data arrives finds the wait still armed and adds no second
    // listener, so the data is submitted once.
    if (waitingBaseInfo_) return;
    waitingBaseInfo_ = true;
    model::role::RoleDataCache::getInstance()->addEventListener(events::RoleDataEvent::BASE_INFO_UPDATE, this, kBaseInfo,
                                                                [this](rt::Event&) { submitExtendData(); });
}

// Removing the listener first makes this one submission per wait: later base data updates send
// nothing until another login arms it again. Role id, name and level are read now, not at login,
// so they reflect the data that has just arrived.
void UCPlatformController::submitExtendData() {
    model::role::RoleDataCache::getInstance()->removeEventListener(events::RoleDataEvent::BASE_INFO_UPDATE, this, kBaseInfo);
    waitingBaseInfo_ = false;
    const auto* login = model::login::LoginDataCache::getInstance();
    sdk().call("submitExtendData",
               {{LOGIN_TYPE}, {extendData(login->roleID, login->roleName(), model::role::RoleDataCache::getInstance()->level())}});
}

// ordered_json keeps keys as inserted, while plain json would sort them by name. For role 7,
// "Ann", level 3 the text begins {"roleId":7,"roleName":"Ann","roleLevel":3,"zoneId":"0".
std::string UCPlatformController::extendData(int roleID, const std::string& roleName, int roleLevel) {
    nlohmann::ordered_json j;
    j["roleId"] = roleID;
    j["roleName"] = roleName;
    j["roleLevel"] = roleLevel;
    j["zoneId"] = "0";
    j["zoneName"] = ZONE_NAME;
    // A name that is no valid UTF-8 is written with replacement characters rather than refused.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

void UCPlatformController::sendSid() {
    if (!sdkStarted_) return;
    protocol::login::PlatformLoginMessage message(protocol::RequestCommand::CMD_C2L_REQ_UC_PLATFORM_LOGIN);
    message.setTokenKey(sid_);
    managers::SocketManager::getInstance()->sendMessage(message);
}

// The SDK takes these arguments by position, so their order must stay. The shop event is logged
// when the pay view is requested, whatever the player does there.
void UCPlatformController::buy(const model::config::shop::ShopVo& row, const std::string& billID) {
    if (!sdkStarted_) return;
    StatisticsController::getInstance()->logEvent(enums::LogEventEnum::SHOP_BUY_RESOURCE);
    const auto* login = model::login::LoginDataCache::getInstance();
    const auto ids = credentials();
    sdk().call("pay", {{"true"},
                       {decimal(row.price)},
                       {"0"},
                       {std::to_string(login->roleID)},
                       {login->roleName()},
                       {std::to_string(model::role::RoleDataCache::getInstance()->level())},
                       {billID},
                       {ids.payNotifyUrl, true},
                       {ids.cpId, true}});
}

// Returns without ending anything; the EXIT_RESULT listener finishes the job.
void UCPlatformController::exitSDK() {
    if (sdkStarted_) sdk().call("exit");
}

}  // namespace controller
