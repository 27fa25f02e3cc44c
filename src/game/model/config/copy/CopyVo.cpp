/*
 * Describes the columns of a stage row and counts its monsters. The plain columns are listed by
 * hand, while the wave and slot columns are generated in loops, because their members live in
 * nested arrays. Both the columns and the count rely on the same shift from 1-based wave numbers
 * to 0-based indexes.
 */
#include "model/config/copy/CopyVo.h"

#include <algorithm>
#include <vector>

namespace model::config::copy {
namespace {

// Wave and slot are 0-based here but 1-based in the column name: wave 1, slot 4 of "monsterUnit"
// gives "monsterUnit2_5". The lambdas capture by value because they outlive this call.
FieldDef slotColumn(const std::string& prefix, CopyVo::Waves CopyVo::*waves, size_t wave, size_t slot) {
    return FieldDef{prefix + std::to_string(wave + 1) + "_" + std::to_string(slot + 1), FieldType::Int,
                    [=](ConfigRow& r, const FieldValue& v) { (static_cast<CopyVo&>(r).*waves)[wave][slot] = std::get<int32_t>(v); },
                    [=](const ConfigRow& r) { return FieldValue((static_cast<const CopyVo&>(r).*waves)[wave][slot]); }};
}

std::vector<FieldDef> copyColumns() {
    std::vector<FieldDef> f{
        ROW_COLUMN(CopyVo, id),
        ROW_COLUMN(CopyVo, name),
        ROW_COLUMN(CopyVo, description),
        ROW_COLUMN(CopyVo, challengeTimes),
        ROW_COLUMN(CopyVo, bonusExp),
        ROW_COLUMN(CopyVo, bonusGoldcoins),
        ROW_COLUMN(CopyVo, bonusStone),
        ROW_COLUMN(CopyVo, bonusFood),
        ROW_COLUMN(CopyVo, terrain),
        ROW_COLUMN(CopyVo, preCopy),
        ROW_COLUMN(CopyVo, cooldownTime),
        ROW_COLUMN(CopyVo, costPhysicalPower),
        ROW_COLUMN(CopyVo, isDone),
        ROW_COLUMN(CopyVo, isGetReward),
    };
    // Wave order, then slot order; each slot as unit, count, hero.
    for (size_t w = 0; w < CopyVo::MAX_LEVEL; ++w) {
        for (size_t s = 0; s < CopyVo::SLOT_COUNT; ++s) {
            f.push_back(slotColumn("monsterUnit", &CopyVo::monsterUnit, w, s));
            f.push_back(slotColumn("monsterCount", &CopyVo::monsterCount, w, s));
            f.push_back(slotColumn("monsterHero", &CopyVo::monsterHero, w, s));
        }
    }
    // This comes to 60 columns: 14 plain ones, 3 x 5 x 3 = 45 for the slots, and this one.
    f.push_back(ROW_COLUMN(CopyVo, isBoss));
    return f;
}

}  // namespace

const FieldTable& CopyVo::fields() {
    static const FieldTable table{copyColumns()};
    return table;
}

int32_t CopyVo::getMonsterCount(int32_t firstWave) const {
    int32_t count = 0;
    // Clamping to 1 keeps the index below from going negative. A first wave of 2 reads indexes 1
    // and 2; a first wave of 4 skips the loop and gives 0.
    for (int32_t w = std::max(firstWave, 1); w <= MAX_LEVEL; ++w) {
        const Wave& heroes = monsterHero[static_cast<size_t>(w - 1)];
        count += static_cast<int32_t>(std::count_if(heroes.begin(), heroes.end(), [](int32_t id) { return id != 0; }));
    }
    return count;
}

}  // namespace model::config::copy
