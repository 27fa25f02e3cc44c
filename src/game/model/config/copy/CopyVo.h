#pragma once
// One story stage ("CopyScene.txt", keyed by id; stages count from 1). A stage has MAX_LEVEL waves of
// five monster slots; battle levels 0, 1 and 2 fight waves 1, 2 and 3. Each slot has the columns
// monsterUnit<w>_<s>, monsterCount<w>_<s> and monsterHero<w>_<s>, kept here in the three arrays by
// [w - 1][s - 1].
#include <array>
#include <cstdint>
#include <string>

#include "model/config/RowOf.h"

namespace model::config::copy {

class CopyVo : public RowOf<CopyVo> {
public:
    static constexpr int32_t MAX_LEVEL = 3;
    static constexpr int32_t SLOT_COUNT = 5;
    using Wave = std::array<int32_t, SLOT_COUNT>;
    using Waves = std::array<Wave, MAX_LEVEL>;

    int32_t id = 0;
    std::string name;
    std::string description;
    int32_t challengeTimes = 0;
    int32_t bonusExp = 0;
    int32_t bonusGoldcoins = 0;
    int32_t bonusStone = 0;
    int32_t bonusFood = 0;
    int32_t terrain = 0;
    int32_t preCopy = 0;  // stage to finish first; 0 for none
    int32_t cooldownTime = 0;
    int32_t costPhysicalPower = 0;
    // Run-time state of the stage's main task, set by the task list.
    bool isDone = false;
    bool isGetReward = false;
    Waves monsterUnit{};   // soldier type of the slot's monster
    Waves monsterCount{};  // soldier count (leadership) given to it
    Waves monsterHero{};   // monster type id ("Monster.txt"); 0 for an empty slot
    int32_t isBoss = 0;    // monster type id of the stage's boss

    // Monsters in the waves from `firstWave` up to the last one; 0 for a first wave past the last.
    int32_t getMonsterCount(int32_t firstWave) const;

    static const FieldTable& fields();
};

}  // namespace model::config::copy
