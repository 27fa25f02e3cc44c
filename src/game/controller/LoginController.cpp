#include "controller/LoginController.h"

#include "enum/InternalLanguageEnum.h"
#include "managers/HeartbeatManager.h"
#include "managers/LanguageManager.h"
#include "managers/LocalSaveManager.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "model/global/GameConst.h"
#include "model/login/LoginDataCache.h"
#include "protocol/EmptyMessage.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "view/layers/TipLayer.h"
#include "protocol/login/EnterGameMessage.h"
#include "protocol/login/LoginMessage.h"
#include "protocol/login/LoginRequestMessage.h"
#include "utils/DataUtils.h"

namespace controller {
namespace {
const char* const kTimerName = "LoginController.sendHeartbeatPack";

// A request whose body is written by the caller.
class BodyMessage : public protocol::EmptyMessage {
public:
    explicit BodyMessage(int command) : EmptyMessage(command) {}
    void write(rt::ByteArray& output) const override { output.writeBytes(body); }
    int size() const override { return static_cast<int>(body.length()); }
    void text(const std::string& t) { utils::DataUtils::writeText(body, t); }
    rt::ByteArray body;
};

bool send(const protocol::IMessage& message) { return managers::SocketManager::getInstance()->sendMessage(message); }
}  // namespace

LoginController::LoginController() {
    armHeartbeat();
    auto* socket = managers::SocketManager::getInstance();
    for (int command : {protocol::ReplyCommand::CMD_S2C_RET_CHANGE_ACCOUNT, protocol::ReplyCommand::CMD_S2C_RET_CHANGE_PSW})
        socket->registerMessage<protocol::EmptyMessage>(static_cast<uint32_t>(command), [this](protocol::EmptyMessage&) { onModifySuccess(); });
}

void LoginController::onModifySuccess() {
    managers::StageManager::tipLayer()->addFloatTip(
        managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::MODIFY_SUCCESS).value_or(""), 0x00FF00);
}

void LoginController::armHeartbeat() {
    managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, kTimerName});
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

bool LoginController::requestLogin(const std::string& password, const std::string& userName, int userID) {
    auto* cache = model::login::LoginDataCache::getInstance();
    cache->password = password;
    cache->userName = userName;
    cache->userID = static_cast<uint32_t>(userID);
    return send(protocol::login::LoginRequestMessage(static_cast<uint32_t>(userID), userName, password));
}

bool LoginController::requestRegister(const std::string& userName, const std::string& password) {
    BodyMessage message(protocol::RequestCommand::CMD_C2L_REQ_REGIST);
    message.text(userName);
    message.text(password);
    return send(message);
}

bool LoginController::createRole(const std::string& roleName, int headID) {
    BodyMessage message(protocol::RequestCommand::CMD_C2L_REQ_CREATECHAR);
    message.body.writeUnsignedInt(model::login::LoginDataCache::getInstance()->userID);
    message.body.writeByte(headID);
    message.text(roleName);
    return send(message);
}

bool LoginController::changeUserInfo(int userID, const std::string& userName, const std::string& password) {
    BodyMessage message(protocol::RequestCommand::CMD_C2S_REQ_CHANGE_ACCOUNT);
    message.body.writeUnsignedInt(static_cast<uint32_t>(userID));
    message.text(userName);
    message.text(password);
    return send(message);
}

bool LoginController::changePassword(int userID, const std::string& oldPassword, const std::string& newPassword) {
    BodyMessage message(protocol::RequestCommand::CMD_C2S_REQ_CHANGE_PASSWORD);
    message.body.writeUnsignedInt(static_cast<uint32_t>(userID));
    message.text(oldPassword);
    message.text(newPassword);
    return send(message);
}

}  // namespace controller
