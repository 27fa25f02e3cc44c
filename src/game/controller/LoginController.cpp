/*
 * Leads an account from the login server into the game over SocketManager's single connection,
 * whose isLogin flag tells which server it is meant for. Requests return once sent, and the reply
 * handlers carry on: a registration leads to a login, a login with a role switches servers, one
 * without a role waits for role creation. LoginDataCache carries account, address and session
 * between these steps, so each value must be stored before the step that reads it. Refused
 * accounts and sessions arrive as result codes and lead back to a login or the account window.
 */
#include "controller/LoginController.h"

#include <utility>

#include "controller/CardBattleController.h"
#include "controller/SocialController.h"

#include "controller/AZPlatformController.h"
#include "controller/EntryLists.h"
#include "controller/GuideController.h"
#include "controller/ResultController.h"
#include "controller/StatisticsController.h"
#include "controller/UCPlatformController.h"
#include "Main.h"
#include "enum/InternalLanguageEnum.h"
#include "events/RoleDataEvent.h"
#include "managers/HeartbeatManager.h"
#include "managers/LanguageManager.h"
#include "managers/LocalSaveManager.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "model/global/GameConst.h"
#include "model/army/ArmyDataCache.h"
#include "model/city/CityDataCache.h"
#include "model/hero/HeroDataCache.h"
#include "model/login/LoginDataCache.h"
#include "model/role/RoleDataCache.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "protocol/EmptyMessage.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/login/LoginMessage.h"
#include "view/layers/TipLayer.h"
#include "view/layers/UILayer.h"
#include "view/loading/LoadingLayer.h"
#include "view/login/LoginWin.h"
#include "view/login/RegisterWin.h"
#include "view/story/StoryStartWin.h"

namespace controller {
namespace {
// Each name, together with the controller as owner, identifies a registration. The destructor
// removes by that pair and passes empty functions, so adding and removing must use the same
// constant.
const char* const kTimerName = "LoginController.sendHeartbeatPack";
const char* const kAccountError = "LoginController.onAccountError";
const char* const kSessionRefused = "LoginController.onSessionRefused";
const char* const kReloginEntered = "LoginController.reloginEntered";

using managers::SocketManager;
using model::global::GameConst;
using model::login::LoginDataCache;
using protocol::ReplyCommand;
using protocol::RequestCommand;
using protocol::login::LoginMessage;

bool send(const LoginMessage& message) { return SocketManager::getInstance()->sendMessage(message); }
}  // namespace

LoginController::LoginController() {
    auto* socket = SocketManager::getInstance();
    socket->registerMessage<LoginMessage>(ReplyCommand::CMD_L2C_RET_AUTO_REGIST,
                                          [this](LoginMessage& m) { onGuestRegisterHandler(m); });
    socket->registerMessage<LoginMessage>(ReplyCommand::CMD_L2C_RET_REGIST, [this](LoginMessage& m) { onRegisterHandler(m); });
    socket->registerMessage<LoginMessage>(ReplyCommand::CMD_L2C_RET_LOGIN, [this](LoginMessage& m) { onLoginHandler(m); });
    socket->registerMessage<LoginMessage>(ReplyCommand::CMD_L2C_RET_CREATECHAR, [this](LoginMessage& m) { onCreateHandler(m); });
    // Both confirmations share one handler, which does not learn which of the two changes was
    // confirmed.
    for (int command : {ReplyCommand::CMD_S2C_RET_CHANGE_PSW, ReplyCommand::CMD_S2C_RET_CHANGE_ACCOUNT})
        socket->registerMessage<protocol::EmptyMessage>(command, [this](protocol::EmptyMessage&) { onModifySuccess(); });
    ResultController::addResultNotify(ACCOUNT_ERROR_CODE, rt::Callback::of(this, kAccountError, [this] { onAccountError(); }));
    ResultController::addResultNotify(SESSION_REFUSED_CODE,
                                      rt::Callback::of(this, kSessionRefused, [this] { onSessionRefused(); }));
    startHeartbeat();
}

// The timer, the result notices and the role listener hold callbacks that capture this, so they
// must go before the object does. The role cache is asked for with hasInstance() so that this does
// not create one during shutdown.
LoginController::~LoginController() {
    managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, kTimerName});
    ResultController::removeResultNotify(ACCOUNT_ERROR_CODE, rt::Callback::of(this, kAccountError, [] {}));
    ResultController::removeResultNotify(SESSION_REFUSED_CODE, rt::Callback::of(this, kSessionRefused, [] {}));
    if (model::role::RoleDataCache::hasInstance())
        model::role::RoleDataCache::getInstance()->removeEventListener(events::RoleDataEvent::OTHER_INFO_UPDATE, this,
                                                                       kReloginEntered);
}

void LoginController::startHeartbeat() {
    managers::HeartbeatManager::addTimeCall(HEARTBEAT_INTERVAL,
                                            rt::Callback::of(this, kTimerName, [this] { sendHeartbeatPack(); }));
}

bool LoginController::requestLogin(const std::string& password, const std::string& userName, int32_t userID) {
    auto* cache = LoginDataCache::getInstance();
    // Kept before sending, because loginAgain() repeats the login from these three values after a
    // refused session.
    cache->password = password;
    cache->userName = userName;
    cache->userID = userID;
    LoginMessage message(RequestCommand::CMD_C2L_REQ_LOGIN);
    message.userID = static_cast<uint32_t>(userID);
    message.setUserName(userName);
    message.setPassword(password);
    return send(message);
}

// Leaves LoginDataCache alone; the login that follows the reply takes its name and password from
// there, after registerSuccess().
bool LoginController::requestRegister(const std::string& userName, const std::string& password) {
    LoginMessage message(RequestCommand::CMD_C2L_REQ_REGIST);
    message.setUserName(userName);
    message.setPassword(password);
    return send(message);
}

bool LoginController::requestGuestRegister() { return send(LoginMessage(RequestCommand::CMD_C2L_REQ_AUTO_REGIST)); }

bool LoginController::createRole(const std::string& roleName, int headID) {
    LoginMessage message(RequestCommand::CMD_C2L_REQ_CREATECHAR);
    message.userID = static_cast<uint32_t>(LoginDataCache::getInstance()->userID);
    message.headID = headID;
    message.setRoleName(roleName);
    return send(message);
}

bool LoginController::requestEnterGame(int32_t roleID) {
    LoginMessage message(RequestCommand::CMD_C2S_PLAYER_LOGIN);
    message.roleID = static_cast<uint32_t>(roleID);
    message.sessionID = LoginDataCache::getInstance()->sessionID;
    // The entry lists and the repeated look-ups belong to an entry under way, so a request that
    // was not sent starts none of them.
    if (!send(message)) return false;
    beginEntryLists();
    // Look-ups still waiting were perhaps lost with an earlier connection: ask again.
    if (SocialController::hasInstance()) SocialController::getInstance()->resendPlayerRequests();
    if (CardBattleController::hasInstance()) CardBattleController::getInstance()->onGameConnection();
    return true;
}

bool LoginController::changeUserInfo(int32_t userID, const std::string& userName, const std::string& password) {
    LoginDataCache::getInstance()->saveNewUserNameAndPassword(userName, password);
    LoginMessage message(RequestCommand::CMD_C2S_REQ_CHANGE_ACCOUNT);
    message.userID = static_cast<uint32_t>(userID);
    message.setUserName(userName);
    message.setPassword(password);
    return send(message);
}

bool LoginController::changePassword(int32_t userID, const std::string& oldPassword, const std::string& newPassword) {
    auto* cache = LoginDataCache::getInstance();
    // The name stays the current one, so this change can be confirmed by the same step as
    // changeUserInfo(): onModifySuccess() makes the noted pair current.
    cache->saveNewUserNameAndPassword(cache->userName, newPassword);
    LoginMessage message(RequestCommand::CMD_C2S_REQ_CHANGE_PASSWORD);
    message.userID = static_cast<uint32_t>(userID);
    message.setOldPassword(oldPassword);
    message.setPassword(newPassword);
    return send(message);
}

// True means only that the login request went out; whether the account is accepted shows in
// onLoginHandler() or onAccountError(). The version is compared for equality, so a record of a
// newer client is dropped as well as one of an older client.
bool LoginController::autoLogin() {
    auto account = managers::LocalSaveManager::getAccount();
    if (!account || account->password.empty()) return false;
    if (account->version != GameConst::GAME_VERSION) {
        managers::LocalSaveManager::deleteAccount();
        return false;
    }
    return requestLogin(account->password, account->userName, static_cast<int32_t>(account->userID));
}

void LoginController::changeSocket() {
    auto* socket = SocketManager::getInstance();
    auto* cache = LoginDataCache::getInstance();
    socket->disconnect();
    // Cleared before connecting, because the connect callback set by onSessionRefused() reads this
    // flag to tell the game server from the login server. The address comes from the cache, where
    // onLoginHandler() has just put it.
    socket->isLogin = false;
    socket->connect(cache->serverIP, cache->port);
}

void LoginController::sendHeartbeatPack() {
    auto* socket = SocketManager::getInstance();
    // This test comes before the mode test, so a broken line keeps the timer and the keep-alive
    // goes on after a reconnect in login mode. Only a live connection in game mode ends it, and
    // from then on startHeartbeat() must arm it again.
    if (!socket->connected()) return;
    if (!socket->isLogin) {
        managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, kTimerName});
        return;
    }
    socket->sendMessage(protocol::EmptyMessage(RequestCommand::CMD_C2L_TICKCOUNT));
}

// The server chooses the guest's name and password. They go into the cache first, and the login is
// then made with what the cache holds.
void LoginController::onGuestRegisterHandler(const LoginMessage& msg) {
    auto* cache = LoginDataCache::getInstance();
    cache->updateUserData(static_cast<int32_t>(msg.userID), msg.userName, msg.password);
    requestLogin(cache->password, cache->userName, cache->userID);
}

// Registering does not log in by itself, so a login with the new id follows at once.
void LoginController::onRegisterHandler(const LoginMessage& msg) {
    auto* cache = LoginDataCache::getInstance();
    const auto userID = static_cast<int32_t>(msg.userID);
    cache->registerSuccess(userID);
    cache->userID = userID;
    requestLogin(cache->password, cache->userName, userID);
}

// A role id of 0 means that the account has no role yet: the connection stays on the login server,
// where createRole() sends its request. With a role, the session is stored and the connection
// moves to the game server.
void LoginController::onLoginHandler(const LoginMessage& msg) {
    auto* cache = LoginDataCache::getInstance();
    cache->loginSuccess(static_cast<int32_t>(msg.userID), msg.serverIP, msg.port, static_cast<int32_t>(msg.roleID));
    if (msg.roleID == 0) {
        // The register window is needed only while the role name or the head is missing. With both
        // in the cache, nothing is shown here.
        if (cache->realRoleName().empty() || cache->headID == 0) {
            StatisticsController::getInstance()->init();
            managers::StageManager::showLayer(managers::StageManager::registerWin());
        }
        return;
    }
    // Must be stored before the switch, since requestEnterGame() sends the cache's session once
    // the game server is connected.
    cache->sessionID = msg.sessionID;
    changeSocket();
}

// Stores the new role and its session for the later requestEnterGame() and starts the opening
// story; the connection is not switched here.
void LoginController::onCreateHandler(const LoginMessage& msg) {
    auto* cache = LoginDataCache::getInstance();
    cache->updateRoleID(static_cast<int32_t>(msg.roleID));
    cache->sessionID = msg.sessionID;
    auto story = managers::StageManager::storyStartWin();
    managers::StageManager::showLayer(story);
    story->startStory();
}

void LoginController::onModifySuccess() {
    LoginDataCache::getInstance()->changeToNewUserNameAndPassword();
    auto text = managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::MODIFY_SUCCESS);
    managers::StageManager::tipLayer()->addFloatTip(text.value_or(""), MODIFY_TIP_COLOR);
}

// Deleting the record keeps autoLogin() from trying the refused account again, and the id of 0
// makes a login from the cache go by name. Then the platform decides: UC and Anzhi go through
// their own controllers, 360 gets nothing here, and the others get the account window.
void LoginController::onAccountError() {
    managers::LocalSaveManager::deleteAccount();
    LoginDataCache::getInstance()->userID = 0;
    switch (GameConst::operationPlatform) {
        case GameConst::PLATFORM_UC: UCPlatformController::getInstance()->login(); break;
        case GameConst::PLATFORM_ANZHI: AZPlatformController::getInstance()->login(); break;
        case GameConst::PLATFORM_360: break;
        default: showAccountWindow(false); break;
    }
}

// Reads and clears the flag in one step, so a second entry without a new request for a whole one
// gets false.
bool LoginController::takeWholeEntry() { return std::exchange(wholeEntry_, false); }

// Clears away what could cover or block the window, empties the account's caches and only then
// shows the window. onAccountError() passes false, as it has just deleted the saved record;
// loginAgain() passes true.
void LoginController::showAccountWindow(bool withSavedName) {
    using managers::StageManager;
    // Nothing armed for the refused account may act, and its talk would lie over the window.
    if (GuideController::hasInstance()) GuideController::getInstance()->onLogout();
    // A talk step may have left the stage's input off.
    StageManager::setStageInput(true);
    if (const auto& ui = StageManager::builtUILayer()) ui->closeAll();
    // The page that the story's Skip put up waits for an entry that does not come now.
    if (auto loading = StageManager::loadingLayer(); loading->stage()) loading->hideSwitch();
    StageManager::tipLayer()->removeDisconnectWin();
    // Its role too: the login that follows may be another account's or a new one without a role,
    // so the per-account caches are emptied as at a logout.
    LoginDataCache::getInstance()->CleanUp();
    model::role::RoleDataCache::getInstance()->CleanUp();
    model::army::ArmyDataCache::getInstance()->CleanUp();
    model::city::CityDataCache::getInstance()->CleanUp();
    model::hero::HeroDataCache::getInstance()->CleanUp();
    wholeEntry_ = true;
    auto win = StageManager::loginWin();
    win->setType(view::login::LoginWin::TYPE_LOGIN);
    if (withSavedName) win->showSavedName();
    StageManager::showLayer(win, false);
}

void LoginController::onSessionRefused() {
    auto* socket = SocketManager::getInstance();
    // Only the game server refuses sessions.
    if (socket->isLogin || !socket->connected()) return;
    const int32_t now = rt::Application::instance().getTimer();
    // The first refusal passes, as no time is stored yet. With a login at 100000, a refusal at
    // 120000 is 20000 later and stops here, while one at 130000 is no longer below the pause of
    // 30000 and logs in again.
    if (lastRelogin_ && now - *lastRelogin_ < RELOGIN_PAUSE) {
        rt::log::warn("login: the game server refused the session of a fresh login too; not logging in again yet");
        return;  // its close opens the disconnect window
    }
    // Set before connecting, so an attempt that never reaches the login server counts as well.
    lastRelogin_ = now;
    // The pause is for a fresh session refused too. Once the game server took it (the entry's role
    // data came), a later refusal logs in again at once.
    model::role::RoleDataCache::getInstance()->addEventListener(
        events::RoleDataEvent::OTHER_INFO_UPDATE, this, kReloginEntered, [this](rt::Event&) {
            // The removal comes last because it may destroy this function; nothing captured is
            // used after it.
            lastRelogin_.reset();
            model::role::RoleDataCache::getInstance()->removeEventListener(events::RoleDataEvent::OTHER_INFO_UPDATE, this,
                                                                           kReloginEntered);
        });
    rt::log::info("login: the game server no longer knows the session; logging in again");
    // On the login server: the login. Once its reply has switched to the game server, the connect
    // callback that enters the game is in charge again and sends the enter-game request.
    auto enterGame = socket->onConnected;
    socket->disconnect();
    // Set after the old line is closed and before the new one opens: the keep-alive and the
    // callback below both go by it. The timer is armed again because it removes itself in game
    // mode.
    socket->isLogin = true;
    startHeartbeat();
    // Runs once for each connection. On the login server isLogin is true and the login is sent;
    // its reply calls changeSocket(), which clears the flag, so the next connection takes the
    // second path, restores the earlier callback and runs it.
    socket->onConnected = [this, enterGame] {
        auto* s = SocketManager::getInstance();
        if (s->isLogin) {
            loginAgain();
            return;
        }
        auto entry = enterGame;  // a copy: the assignment below ends this callback
        s->onConnected = entry;
        if (entry) entry();
    };
    const auto [host, port] = Main::loginServer();
    socket->connect(host, port);
}

// Tries the account in use first, since it may differ from the saved one. The saved record is
// tried when the cache has no password and also when the first request could not be sent.
void LoginController::loginAgain() {
    auto* cache = LoginDataCache::getInstance();
    if (!cache->password.empty() && requestLogin(cache->password, cache->userName, cache->userID)) return;
    if (autoLogin()) return;
    // Nothing to log in with: the player types it.
    showAccountWindow(true);
}

}  // namespace controller
