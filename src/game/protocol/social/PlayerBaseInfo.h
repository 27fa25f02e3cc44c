#pragma once
// The base section of a player-info reply: u8 sex, u8 head, u8 n, n bytes UTF-8 name.
#include <cstdint>
#include <string>

#include "protocol/EmptyMessage.h"

namespace protocol::social {

class PlayerBaseInfo : public EmptyMessage {
public:
    void read(rt::ByteArray& input) override {
        sex = input.readUnsignedByte();
        head = input.readUnsignedByte();
        size_t n = input.readUnsignedByte();
        name = input.readUTFBytes(n);
    }

    int32_t id = 0;
    int32_t sex = 0;
    int32_t head = 0;
    std::string name;
};

}  // namespace protocol::social
