#pragma once
// One achievement's state. As an entry of CMD_S2C_REFESH_ACHIEVEMENT_DATA it reads 8 bytes: u8
// (dropped), u8 id, u8 finished, u8 reward claimed, u32 progress (held signed). As the request
// CMD_C2S_ACHIEVEMENT_ITEM it writes the id as one byte.
#include <cstdint>

#include "protocol/EmptyMessage.h"

namespace protocol::achievement {

class AchievementDetailMessage : public EmptyMessage {
public:
    static constexpr size_t ENTRY_SIZE = 8;

    using EmptyMessage::EmptyMessage;

    void read(rt::ByteArray& input) override {
        input.readUnsignedByte();
        id = input.readUnsignedByte();
        isFinished = input.readBoolean();
        isGetReward = input.readBoolean();
        currentProgress = input.readInt();
    }
    void write(rt::ByteArray& output) const override { output.writeByte(id); }
    int size() const override { return 1; }

    int32_t id = 0;
    bool isFinished = false;
    bool isGetReward = false;
    int32_t currentProgress = 0;
};

}  // namespace protocol::achievement
