#pragma once
// A rank list record, read in the layout of the command it arrived with:
// - CMD_S2C_TOPLIS (a page): u8 type, u8 n, u16 first row (from 0), u16 total, n rows;
// - CMD_S2C_TOPLIS_INFO (one entry of the summary): u8 type, u16 total, s16 own rank (-1: none).
// As the request CMD_C2S_GETTOPLIS it writes u8 type, u8 rows wanted, s16 first row (4 bytes).
#include <cstdint>
#include <vector>

#include "protocol/EmptyMessage.h"
#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "protocol/rank/RankMessage.h"

namespace protocol::rank {

class RankListDetailMessage : public EmptyMessage {
public:
    static constexpr int SUMMARY_SIZE = 5;

    RankListDetailMessage() = default;
    explicit RankListDetailMessage(int command) : EmptyMessage(command) {}

    void read(rt::ByteArray& input) override {
        rankType = input.readUnsignedByte();
        if (_command == ReplyCommand::CMD_S2C_TOPLIS_INFO) {
            totalCount = input.readUnsignedShort();
            myRank = input.readShort();
            return;
        }
        const size_t n = input.readUnsignedByte();
        startIndex = input.readUnsignedShort();
        totalCount = input.readUnsignedShort();
        if (n * RankMessage::MIN_SIZE > input.bytesAvailable()) throw rt::EofError();
        rankList.clear();
        rankList.resize(n);
        for (size_t i = 0; i < n; ++i) {
            rankList[i].read(input);
            rankList[i].rank = startIndex + static_cast<int32_t>(i) + 1;
        }
    }
    void write(rt::ByteArray& output) const override {
        if (_command != RequestCommand::CMD_C2S_GETTOPLIS) return;
        output.writeByte(rankType);
        output.writeByte(count);
        output.writeShort(startIndex);
    }
    int size() const override { return _command == RequestCommand::CMD_C2S_GETTOPLIS ? 4 : 0; }

    int32_t rankType = 0;
    int32_t count = 0;       // request: rows wanted
    int32_t startIndex = 0;  // first row, from 0
    int32_t totalCount = 0;
    int32_t myRank = -1;     // summary only
    std::vector<RankMessage> rankList;
};

}  // namespace protocol::rank
