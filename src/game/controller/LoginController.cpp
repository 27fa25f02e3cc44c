#include "controller/LoginController.h"

#include "managers/HeartbeatManager.h"
#include "managers/LocalSaveManager.h"
#include "managers/SocketManager.h"
#include "model/global/GameConst.h"
#include "model/login/LoginDataCache.h"
#include "protocol/EmptyMessage.h"
#include "protocol/RequestCommand.h"
#include "protocol/login/EnterGameMessage.h"
#include "protocol/login/LoginMessage.h"
#include "protocol/login/LoginRequestMessage.h"

namespace controller {
namespace {
const char* const kTimerName = "LoginController.sendHeartbeatPack";
}

LoginController::LoginController() {
    managers::HeartbeatManager::addTimeCall(HEARTBEAT_INTERVAL,
                                            rt::Callback::of(this, kTimerName, [this] { sendHeartbeatPack(); }));
}

LoginController::~LoginController() { managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, kTimerName}); }

bool LoginController::requestEnterGame(int roleID) {
    protocol::login::EnterGameMessage message(static_cast<uint32_t>(roleID),
                                              model::login::LoginDataCache::getInstance()->sessionID);
    return managers::SocketManager::getInstance()->sendMessage(message);
}

bool LoginController::autoLogin() {
    auto account = managers::LocalSaveManager::getAccount();
    if (!account || account->password.empty()) return false;
    if (account->version != model::global::GameConst::GAME_VERSION) {
        managers::LocalSaveManager::deleteAccount();
        return false;
    }
    protocol::login::LoginRequestMessage message(account->userID, account->userName, account->password);
    return managers::SocketManager::getInstance()->sendMessage(message);
}

void LoginController::sendHeartbeatPack() {
    auto* socket = managers::SocketManager::getInstance();
    if (!socket->connected()) return;
    if (!socket->isLogin) {
        managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, kTimerName});
        return;
    }
    socket->sendMessage(protocol::EmptyMessage(protocol::RequestCommand::CMD_C2L_TICKCOUNT));
}

}  // namespace controller
