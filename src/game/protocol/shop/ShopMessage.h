#pragma once
// A diamond purchase (54) or a channel's exchange request (104, 112, 119): u8 type, u32 id. Type 0
// names a Market row, type 1 a goods id. Always 5 bytes; it reads nothing.
#include <cstdint>

#include "protocol/EmptyMessage.h"

namespace protocol::shop {

class ShopMessage : public EmptyMessage {
public:
    static constexpr int32_t TYPE_MARKET = 0;
    static constexpr int32_t TYPE_GOODS = 1;

    ShopMessage() = default;
    ShopMessage(int command, int32_t type, int32_t id) : EmptyMessage(command), type(type), id(id) {}

    int32_t type = 0;
    int32_t id = 0;

    void write(rt::ByteArray& output) const override {
        output.writeByte(type);
        output.writeUnsignedInt(static_cast<uint32_t>(id));
    }
    int size() const override { return 5; }
};

}  // namespace protocol::shop
