#pragma once
// The building-mission chest claim (133): u8 building type (1 to 9), u32 target level. Never read.
#include <cstdint>

#include "protocol/EmptyMessage.h"

namespace protocol::duty {

class MissionMessage : public EmptyMessage {
public:
    MissionMessage() = default;
    explicit MissionMessage(int command) : EmptyMessage(command) {}

    int32_t buildingID = 0;
    int32_t buildingLevel = 0;

    void write(rt::ByteArray& output) const override {
        output.writeByte(buildingID);
        output.writeInt(buildingLevel);
    }
    int size() const override { return 5; }
};

}  // namespace protocol::duty
