#pragma once
// One troop record of the unit list: u32 unit id, u32 soldier count; 8 bytes.
#include <cstdint>

#include "protocol/EmptyMessage.h"

namespace protocol::unit {

class UnitDetailMessage : public EmptyMessage {
public:
    static constexpr int SIZE = 8;

    void read(rt::ByteArray& input) override {
        id = input.readInt();
        count = input.readInt();
    }
    int size() const override { return SIZE; }

    int32_t id = 0;
    int32_t count = 0;
};

}  // namespace protocol::unit
