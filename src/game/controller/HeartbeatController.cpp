/*
 * Keeps the connection alive from a timer and sets the server clock from the replies. Construction
 * registers the reply handler and starts the timer; from then on sending and receiving run
 * independently, with no check that a request was answered.
 */
#include "controller/HeartbeatController.h"

#include "managers/HeartbeatManager.h"
#include "managers/SocketManager.h"
#include "model/global/ServerTimeData.h"
#include "protocol/EmptyMessage.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace controller {
namespace {
const char* const kTimerName = "HeartbeatController.sendHeartbeatPack";
}

HeartbeatController::HeartbeatController() {
    managers::SocketManager::getInstance()->registerMessage<protocol::HeartBeatMessage>(
        protocol::ReplyCommand::CMD_S2C_TICKCOUNT, [this](protocol::HeartBeatMessage& m) { onHeartBeatNotify(m); });
    managers::HeartbeatManager::addTimeCall(HEARTBEAT_INTERVAL,
                                            rt::Callback::of(this, kTimerName, [this] { sendHeartbeatPack(); }));
}

// The timer is found by owner and name, so this key must match the pair given to addTimeCall.
HeartbeatController::~HeartbeatController() { managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, kTimerName}); }

void HeartbeatController::sendHeartbeatPack() {
    auto* socket = managers::SocketManager::getInstance();
    // A skipped tick is simply lost; the next one tests the flag again.
    if (socket->isLogin) return;
    protocol::EmptyMessage message(protocol::RequestCommand::CMD_C2S_TICKCOUNT);
    socket->sendMessage(message);
}

void HeartbeatController::onHeartBeatNotify(protocol::HeartBeatMessage& message) {
    model::global::ServerTimeData::updateServerTime(message.time);
}

}  // namespace controller
