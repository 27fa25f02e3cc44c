#pragma once
// The device's push token for the game server (CMD_C2S_SEND_SSID): the text's GB2312 bytes, with
// neither a length nor a terminator; only the packet's size tells where it ends. Written only.
#include <string>

#include "model/global/GameConst.h"
#include "protocol/EmptyMessage.h"
#include "protocol/RequestCommand.h"

namespace protocol::push {

class PushNotificationTokenMessage : public EmptyMessage {
public:
    explicit PushNotificationTokenMessage(std::string token)
        : EmptyMessage(RequestCommand::CMD_C2S_SEND_SSID), tokenID(std::move(token)) {}

    void write(rt::ByteArray& output) const override { output.writeMultiByte(tokenID, model::global::GameConst::GB2312); }
    int size() const override {
        rt::ByteArray bytes;
        return static_cast<int>(bytes.writeMultiByte(tokenID, model::global::GameConst::GB2312));
    }

    std::string tokenID;
};

}  // namespace protocol::push
