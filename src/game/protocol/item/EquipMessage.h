#pragma once
// One item record, 26 bytes: serial, item id (0 = empty), strengthening level and the three
// holes. Read only; hero records carry four of them, one per worn slot.
#include <cstdint>

#include "protocol/EmptyMessage.h"
#include "protocol/item/SerialMessage.h"

namespace protocol::item {

class EquipMessage : public EmptyMessage {
public:
    static constexpr int SIZE = 26;

    void read(rt::ByteArray& input) override {
        serial.read(input);
        id = input.readInt();
        level = input.readInt();
        hole0 = input.readInt();
        hole1 = input.readInt();
        hole2 = input.readInt();
    }
    int size() const override { return SIZE; }

    SerialMessage serial;
    int32_t id = 0;
    int32_t level = 0;
    int32_t hole0 = 0;
    int32_t hole1 = 0;
    int32_t hole2 = 0;
};

}  // namespace protocol::item
