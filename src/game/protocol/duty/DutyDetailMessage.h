#pragma once
// One duty's record of the protocol vocabulary: u8 id, bool finished, bool claimed, u32 progress;
// written as u8 id. No command carries it.
#include <cstdint>

#include "protocol/EmptyMessage.h"

namespace protocol::duty {

class DutyDetailMessage : public EmptyMessage {
public:
    DutyDetailMessage() = default;
    explicit DutyDetailMessage(int command) : EmptyMessage(command) {}

    int32_t id = 0;
    bool isFinished = false;
    bool isGetReward = false;
    uint32_t currentProgress = 0;

    void read(rt::ByteArray& input) override {
        id = input.readUnsignedByte();
        isFinished = input.readBoolean();
        isGetReward = input.readBoolean();
        currentProgress = input.readUnsignedInt();
    }
    void write(rt::ByteArray& output) const override { output.writeByte(id); }
    int size() const override { return 1; }
};

}  // namespace protocol::duty
