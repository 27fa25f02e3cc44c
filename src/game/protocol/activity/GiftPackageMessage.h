#pragma once
// The gift package and the gift code. Reply CMD_S2C_RET_ITEMREWARD: u8 id. Request
// CMD_C2S_REQ_GET_ITEMREWARD: u8 id. Request CMD_C2S_GIFT_CODE: u32 platform (the store channel),
// u32 guid (the role id), u8 n, then the code's n UTF-8 bytes; a code past 255 bytes is cut at the
// last whole character within them. Any other command: no body.
#include <cstdint>
#include <string>

#include "protocol/EmptyMessage.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

namespace protocol::activity {

class GiftPackageMessage : public EmptyMessage {
public:
    static constexpr size_t MAX_CODE_BYTES = 255;

    using EmptyMessage::EmptyMessage;

    void read(rt::ByteArray& input) override {
        if (_command == ReplyCommand::CMD_S2C_RET_ITEMREWARD) id = input.readUnsignedByte();
    }
    void write(rt::ByteArray& output) const override {
        if (_command == RequestCommand::CMD_C2S_REQ_GET_ITEMREWARD) {
            output.writeByte(id);
        } else if (_command == RequestCommand::CMD_C2S_GIFT_CODE) {
            const std::string code = boundedCode();
            output.writeUnsignedInt(static_cast<uint32_t>(platform));
            output.writeUnsignedInt(static_cast<uint32_t>(guid));
            output.writeByte(static_cast<int>(code.size()));
            output.writeUTFBytes(code);
        }
    }
    int size() const override {
        if (_command == RequestCommand::CMD_C2S_REQ_GET_ITEMREWARD) return 1;
        if (_command == RequestCommand::CMD_C2S_GIFT_CODE) return 9 + static_cast<int>(boundedCode().size());
        return 0;
    }

    // The code as sent: whole UTF-8 characters within MAX_CODE_BYTES.
    std::string boundedCode() const {
        if (giftCode.size() <= MAX_CODE_BYTES) return giftCode;
        size_t end = MAX_CODE_BYTES;
        while (end > 0 && (static_cast<unsigned char>(giftCode[end]) & 0xC0) == 0x80) --end;
        return giftCode.substr(0, end);
    }

    int32_t id = 0;
    int32_t platform = 0;
    std::string giftCode;
    int32_t guid = 0;
};

}  // namespace protocol::activity
