#pragma once
// The duty claim (138: u8 id) and the duty state reply (113: u32 finished set, u32 claimed set,
// s8 strengthenings today, s8 gems smelted today). Any other command writes nothing.
#include <cstdint>

#include "protocol/EmptyMessage.h"
#include "protocol/RequestCommand.h"

namespace protocol::duty {

class DutyMessage : public EmptyMessage {
public:
    DutyMessage() = default;
    explicit DutyMessage(int command) : EmptyMessage(command) {}

    int32_t id = 0;
    uint32_t isFinish = 0;
    uint32_t isGet = 0;
    int32_t strengthTimes = 0;
    int32_t makeTimes = 0;

    void read(rt::ByteArray& input) override {
        isFinish = input.readUnsignedInt();
        isGet = input.readUnsignedInt();
        strengthTimes = input.readByte();
        makeTimes = input.readByte();
    }
    void write(rt::ByteArray& output) const override {
        if (_command == RequestCommand::CMD_C2S_GET_DAILY_TASK_REWARD) output.writeByte(id);
    }
    int size() const override { return _command == RequestCommand::CMD_C2S_GET_DAILY_TASK_REWARD ? 1 : 0; }
};

}  // namespace protocol::duty
