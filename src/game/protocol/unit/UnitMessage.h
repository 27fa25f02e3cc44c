#pragma once
// The troop replies, by command. CMD_S2C_REFESHATTRIB_BING (research state): u16 flag, u32
// upgradeTime when bit 1 is set, then u32 upgradeID when bit 2 is set. CMD_S2C_REFESHATTRIB_BINGDATA
// (unit list): u8 n, then n times (u8 slot, troop record).
#include <cstdint>
#include <map>

#include "protocol/EmptyMessage.h"
#include "protocol/ReplyCommand.h"
#include "protocol/unit/UnitDetailMessage.h"

namespace protocol::unit {

class UnitMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void read(rt::ByteArray& input) override {
        if (_command == ReplyCommand::CMD_S2C_REFESHATTRIB_BING) {
            flag_ = input.readUnsignedShort();
            if (hasUpdate(1)) upgradeTime = input.readInt();
            if (hasUpdate(2)) upgradeID = input.readInt();
        } else if (_command == ReplyCommand::CMD_S2C_REFESHATTRIB_BINGDATA) {
            size_t n = input.readUnsignedByte();
            // A count past the body drops the reply before anything of it is read.
            if (n * (1 + UnitDetailMessage::SIZE) > input.bytesAvailable()) throw rt::EofError();
            for (size_t i = 0; i < n; ++i) {
                int32_t slot = input.readUnsignedByte();
                UnitDetailMessage record;
                record.read(input);
                unitList[slot] = record;
            }
        }
    }

    bool hasUpdate(int32_t bit) const { return (flag_ & bit) != 0; }
    int32_t flag() const { return flag_; }

    int32_t upgradeTime = 0;
    int32_t upgradeID = 0;
    // Records by slot; slots not named are absent.
    std::map<int32_t, UnitDetailMessage> unitList;

private:
    int32_t flag_ = 0;
};

}  // namespace protocol::unit
