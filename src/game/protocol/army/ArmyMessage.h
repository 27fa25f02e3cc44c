#pragma once
// The army notice CMD_S2C_REFESHATTRIB_JUNTUAN: u8 count, then count times (u8 army index, army
// record). Records by index; an index named twice keeps its later record.
#include <cstdint>
#include <map>

#include "protocol/EmptyMessage.h"
#include "protocol/army/ArmyDetailMessage.h"

namespace protocol::army {

class ArmyMessage : public EmptyMessage {
public:
    // A count past the body drops the notice before any record is read.
    void read(rt::ByteArray& input) override {
        size_t n = input.readUnsignedByte();
        if (n * (1 + ArmyDetailMessage::BASE_SIZE) > input.bytesAvailable()) throw rt::EofError();
        for (size_t i = 0; i < n; ++i) {
            int32_t index = input.readUnsignedByte();
            ArmyDetailMessage record;
            record.read(input);
            armyList[index] = record;
        }
    }

    std::map<int32_t, ArmyDetailMessage> armyList;
};

}  // namespace protocol::army
