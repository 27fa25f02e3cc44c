#pragma once
// The report of one copy run, merged from the reports of its levels.
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

namespace protocol::cardBattle {
class PVEBattleReportMessage;
}

namespace model::cardBattle {

class PVEBattleReportVo {
public:
    using Slots = std::array<int32_t, 5>;

    int32_t result = 0;
    int32_t instanceID = 0;
    std::vector<int32_t> battleIDs;
    int32_t copyID = 0;
    int32_t battleTime = 0;  // of the first merged report whose time is not 0
    // Per army slot; absent until the first merge.
    std::optional<Slots> lostUnitCount;
    std::optional<Slots> lostUnitID;
    int32_t goldCoins = 0;
    int32_t stone = 0;
    int32_t food = 0;
    int32_t diamond = 0;
    std::optional<std::vector<int32_t>> dropItems;

    // Merges one level report. A slot keeps the first report's unit id; the same unit in a later
    // report raises the count to the larger of the two. Resources add up, drops follow each other.
    void combineReportMessage(const protocol::cardBattle::PVEBattleReportMessage* report);
};

}  // namespace model::cardBattle
