#pragma once
// The game-mode keep-alive: an empty CMD_C2S_TICKCOUNT every 5 s; each answer sets the server
// clock.
#include <cstdint>

#include "protocol/HeartBeatMessage.h"
#include "utils/Singleton.h"

namespace controller {

class HeartbeatController : public utils::Singleton<HeartbeatController> {
    friend class utils::Singleton<HeartbeatController>;

public:
    static constexpr int32_t HEARTBEAT_INTERVAL = 5000;

    ~HeartbeatController() override;
    // Sends the keep-alive unless the connection is in login mode (nothing while disconnected).
    void sendHeartbeatPack();
    void onHeartBeatNotify(protocol::HeartBeatMessage& message);

private:
    HeartbeatController();
};

}  // namespace controller
