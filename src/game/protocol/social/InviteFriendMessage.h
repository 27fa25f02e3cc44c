#pragma once
// Invitation codes as 12 GB2312 bytes without a length byte: the reply CMD_S2C_SEND_INVITATION_CODE
// (the code ends at its first zero byte) and the request CMD_C2S_CHECK_INVITATION_CODE.
#include <cstdint>
#include <string>

#include "protocol/EmptyMessage.h"
#include "utils/DataUtils.h"

namespace protocol::social {

class InviteFriendMessage : public EmptyMessage {
public:
    static constexpr int CODE_BYTES = 12;
    using EmptyMessage::EmptyMessage;

    // Whether `code` takes exactly CODE_BYTES in GB2312, the only form the request can carry.
    static bool fits(const std::string& code) {
        return utils::DataUtils::getStringSize(code, "gb2312") == CODE_BYTES;
    }

    void read(rt::ByteArray& input) override {
        auto bytes = input.readBytes(CODE_BYTES);
        size_t n = 0;
        while (n < bytes.size() && bytes[n] != 0) ++n;
        rt::ByteArray text;
        text.writeBytes(bytes.data(), n);
        text.setPosition(0);
        code = text.readMultiByte(n, "gb2312");
    }
    void write(rt::ByteArray& output) const override { output.writeMultiByte(code, "gb2312"); }
    int size() const override { return CODE_BYTES; }

    std::string code;
};

}  // namespace protocol::social
