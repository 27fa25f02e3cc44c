#pragma once
// CMD_S2C_TOPLIS_INFO, the summary of the rank lists: u8 n, then n entries of u8 type, u16 total
// count, s16 own rank.
#include <vector>

#include "protocol/EmptyMessage.h"
#include "protocol/ReplyCommand.h"
#include "protocol/rank/RankListDetailMessage.h"

namespace protocol::rank {

class RankListMessage : public EmptyMessage {
public:
    using EmptyMessage::EmptyMessage;

    void read(rt::ByteArray& input) override {
        const size_t n = input.readUnsignedByte();
        if (n * RankListDetailMessage::SUMMARY_SIZE > input.bytesAvailable()) throw rt::EofError();
        rankList.clear();
        rankList.reserve(n);
        for (size_t i = 0; i < n; ++i) {
            RankListDetailMessage entry(ReplyCommand::CMD_S2C_TOPLIS_INFO);
            entry.read(input);
            rankList.push_back(std::move(entry));
        }
    }

    std::vector<RankListDetailMessage> rankList;
};

}  // namespace protocol::rank
