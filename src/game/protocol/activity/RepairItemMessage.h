#pragma once
// One compensation gift's text: s8 byte length n, then n bytes of UTF-8 (`content`). A length
// with its top bit set is no text: read() reports it and reads nothing more.
#include <string>

#include "protocol/EmptyMessage.h"

namespace protocol::activity {

class RepairItemMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    // False when the length byte has its top bit set (nothing after it is read).
    bool readText(rt::ByteArray& input) {
        const int8_t n = input.readByte();
        if (n < 0) return false;
        content = input.readUTFBytes(static_cast<size_t>(n));
        return true;
    }
    void read(rt::ByteArray& input) override { readText(input); }

    std::string content;
};

}  // namespace protocol::activity
