#pragma once
// The body of a building request, by its command: build (u8 plot, u8 type, bool auto-buy),
// upgrade (u8 plot, bool auto-buy), speed-up, cancel, demolish and collect (u8 plot); any other
// command has no body.
#include <cstdint>

#include "protocol/EmptyMessage.h"
#include "protocol/RequestCommand.h"

namespace protocol::city {

class BuildRequestMessage : public EmptyMessage {
public:
    BuildRequestMessage() = default;
    BuildRequestMessage(int command, int32_t position, int32_t buildingID = 0, bool autoBuy = false)
        : EmptyMessage(command), position(position), buildingID(buildingID), autoBuy(autoBuy) {}

    void write(rt::ByteArray& output) const override {
        switch (command()) {
            case RequestCommand::CMD_C2S_BUILD_BUILDING:
                output.writeByte(position);
                output.writeByte(buildingID);
                output.writeBoolean(autoBuy);
                break;
            case RequestCommand::CMD_C2S_BUILD_LEVELUP:
                output.writeByte(position);
                output.writeBoolean(autoBuy);
                break;
            case RequestCommand::CMD_C2S_BUILD_ADDSPEED:
            case RequestCommand::CMD_C2S_BUILD_CANCEL:
            case RequestCommand::CMD_C2S_BUILD_REMOVE:
            case RequestCommand::CMD_C2S_RECV_RES: output.writeByte(position); break;
            default: break;
        }
    }
    int size() const override {
        switch (command()) {
            case RequestCommand::CMD_C2S_BUILD_BUILDING: return 3;
            case RequestCommand::CMD_C2S_BUILD_LEVELUP: return 2;
            case RequestCommand::CMD_C2S_BUILD_ADDSPEED:
            case RequestCommand::CMD_C2S_BUILD_CANCEL:
            case RequestCommand::CMD_C2S_BUILD_REMOVE:
            case RequestCommand::CMD_C2S_RECV_RES: return 1;
            default: return 0;
        }
    }

    int32_t position = 0;
    int32_t buildingID = 0;
    bool autoBuy = false;
};

}  // namespace protocol::city
