#pragma once
// One row of a rank page: u32 player id, u8 byte count and the UTF-8 name, u32 key value (the
// value ranked by), s8 up/down (above 0 a rise, below 0 a fall). `rank` (from 1) is not on the
// wire: the page sets it from the row's place.
#include <cstdint>
#include <string>

#include "protocol/EmptyMessage.h"
#include "utils/DataUtils.h"

namespace protocol::rank {

class RankMessage : public EmptyMessage {
public:
    // The shortest row: an empty name.
    static constexpr int MIN_SIZE = 10;

    void read(rt::ByteArray& input) override {
        playerID = input.readInt();
        playerName = utils::DataUtils::readText(input);
        keyValue = input.readInt();
        updownValue = input.readByte();
    }

    int32_t rank = 0;
    int32_t playerID = 0;
    std::string playerName;
    int32_t keyValue = 0;
    int32_t updownValue = 0;
};

}  // namespace protocol::rank
