#pragma once
// A list of world-map reports: u8 count, then the records.
#include <vector>

#include "protocol/EmptyMessage.h"
#include "protocol/cardBattle/WorldMapBattleReportMessage.h"
#include "protocol/cardBattle/RecordList.h"

namespace protocol::cardBattle {

class WorldMapBattleHistoryMessage : public EmptyMessage {
public:
    void read(rt::ByteArray& input) override {
        readRecords(input, input.readUnsignedByte(), WorldMapBattleReportMessage::SIZE, reportList);
    }

    std::vector<WorldMapBattleReportMessage> reportList;
};

}  // namespace protocol::cardBattle
