/*
 * Folds level reports one by one into a running record of the copy run. The result and ids follow
 * the latest report, while losses, resources and drops build up in the members, so the order of
 * the calls shows in the outcome.
 */
#include "model/cardBattle/PVEBattleReportVo.h"

#include <cstdint>

#include "protocol/cardBattle/PVEBattleReportMessage.h"

namespace model::cardBattle {

namespace {
// Sums of outside values stay in range instead of overflowing.
int32_t addClamped(int32_t a, int32_t b) {
    // Widening one operand makes the addition 64-bit: 2147483647 + 1 gives 2147483648 here and
    // returns 2147483647.
    int64_t sum = int64_t{a} + b;
    if (sum > INT32_MAX) return INT32_MAX;
    if (sum < INT32_MIN) return INT32_MIN;
    return static_cast<int32_t>(sum);
}
}  // namespace

void PVEBattleReportVo::combineReportMessage(const protocol::cardBattle::PVEBattleReportMessage* report) {
    if (!report) return;
    result = report->result;
    instanceID = report->instanceID;
    copyID = report->copyID;
    battleIDs.push_back(report->battleID);
    if (battleTime == 0) battleTime = report->battleTime;
    if (!lostUnitCount || !lostUnitID) {
        lostUnitCount = report->lostUnitCount;
        lostUnitID = report->lostUnitID;
    } else {
        // Counts are not summed: 3 lost, then 5 of the same unit, leaves 5.
        for (size_t i = 0; i < lostUnitID->size(); ++i)
            if ((*lostUnitID)[i] == report->lostUnitID[i] && (*lostUnitCount)[i] < report->lostUnitCount[i])
                (*lostUnitCount)[i] = report->lostUnitCount[i];
    }
    goldCoins = addClamped(goldCoins, report->goldCoins);
    stone = addClamped(stone, report->stone);
    food = addClamped(food, report->food);
    diamond = addClamped(diamond, report->diamond);
    if (!dropItems) dropItems = report->dropItems;
    else dropItems->insert(dropItems->end(), report->dropItems.begin(), report->dropItems.end());
}

}  // namespace model::cardBattle
