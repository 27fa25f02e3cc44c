#pragma once
// Compensation gifts. Reply CMD_S2C_REPAIRE_GIFT: s8 count (a byte with the top bit set is no
// gift), then per gift u8 id and its text (RepairItemMessage). A text length with its top bit set
// ends the list there; the gifts before it stay. Request CMD_C2S_GET_REPAIRE_GIFT: u8 id.
#include <cstdint>
#include <map>

#include "protocol/EmptyMessage.h"
#include "protocol/activity/RepairItemMessage.h"

namespace protocol::activity {

class RepairMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void read(rt::ByteArray& input) override {
        repairList.clear();
        const int8_t count = input.readByte();
        for (int8_t i = 0; i < count; ++i) {
            const int32_t giftID = input.readUnsignedByte();
            RepairItemMessage item;
            if (!item.readText(input)) break;
            repairList[giftID] = std::move(item);
        }
    }
    void write(rt::ByteArray& output) const override { output.writeByte(id); }
    int size() const override { return 1; }

    int32_t id = 0;
    std::map<int32_t, RepairItemMessage> repairList;
};

}  // namespace protocol::activity
