#pragma once
// The server serial of one item copy: world, server and serial number, 6 bytes. Read only.
#include <cstdint>

#include "protocol/EmptyMessage.h"

namespace protocol::item {

class SerialMessage : public EmptyMessage {
public:
    static constexpr int SIZE = 6;

    void read(rt::ByteArray& input) override {
        world = input.readUnsignedByte();
        server = input.readUnsignedByte();
        serial = input.readInt();
    }
    int size() const override { return SIZE; }

    int32_t world = 0;
    int32_t server = 0;
    int32_t serial = 0;
};

}  // namespace protocol::item
