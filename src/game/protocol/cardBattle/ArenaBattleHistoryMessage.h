#pragma once
// A list of arena reports: u8 count, then the records.
#include <vector>

#include "protocol/EmptyMessage.h"
#include "protocol/cardBattle/ArenaBattleReportMessage.h"
#include "protocol/cardBattle/RecordList.h"

namespace protocol::cardBattle {

class ArenaBattleHistoryMessage : public EmptyMessage {
public:
    void read(rt::ByteArray& input) override {
        readRecords(input, input.readUnsignedByte(), ArenaBattleReportMessage::SIZE, reportList);
    }

    std::vector<ArenaBattleReportMessage> reportList;
};

}  // namespace protocol::cardBattle
