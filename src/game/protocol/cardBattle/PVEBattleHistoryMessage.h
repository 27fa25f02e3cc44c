#pragma once
// A list of copy level reports: u8 count, then the records.
#include <vector>

#include "protocol/EmptyMessage.h"
#include "protocol/cardBattle/PVEBattleReportMessage.h"
#include "protocol/cardBattle/RecordList.h"

namespace protocol::cardBattle {

class PVEBattleHistoryMessage : public EmptyMessage {
public:
    void read(rt::ByteArray& input) override {
        readRecords(input, input.readUnsignedByte(), PVEBattleReportMessage::MIN_SIZE, reportList);
    }

    std::vector<PVEBattleReportMessage> reportList;
};

}  // namespace protocol::cardBattle
