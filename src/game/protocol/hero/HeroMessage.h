#pragma once
// The hero-list reply CMD_S2C_REFESHATTRIB_HERO: u8 count, then count times (u8 slot, hero
// record). Kept sparse by slot; a slot named twice keeps its later record.
#include <cstdint>
#include <map>

#include "protocol/EmptyMessage.h"
#include "protocol/hero/HeroDetailMessage.h"

namespace protocol::hero {

class HeroMessage : public EmptyMessage {
public:
    // A count whose records cannot fit in the body throws rt::EofError before any record is read.
    void read(rt::ByteArray& input) override {
        size_t n = input.readUnsignedByte();
        if (n * (1 + HeroDetailMessage::FIXED_SIZE) > input.bytesAvailable()) throw rt::EofError();
        for (size_t i = 0; i < n; ++i) {
            int32_t slot = input.readUnsignedByte();
            HeroDetailMessage record;
            record.read(input);
            heroList[slot] = std::move(record);
        }
    }

    std::map<int32_t, HeroDetailMessage> heroList;
};

}  // namespace protocol::hero
