#pragma once
// A fake connection with a small configuration of heroes, monsters, skills, buffs, troops,
// equipment and sets put straight into ConfigDataCache, and the packaged language pack.
//
// Rows: hero 7 and hero 200 (the same values), monster 7 (leadership growths 2, a boss); troop
// categories 1 (infantry, ids 11-13), 2 (cavalry, 21-22) and 3 (archers, 31); equipment 1-4
// (weapon to boots, physical attack 5 each) in set 1 (physical attack x2), 5-8 in set 2 (+2),
// 9-12 in set 3 (types 9 and 10 only); buff 9 (max 2 stacks) and 10; skill 1.
#include <cstdint>
#include <memory>

#include "managers/ConfigDataCache.h"
#include "protocol/hero/HeroDetailMessage.h"
#include "support/FakeWire.h"

namespace testsupport {

class HeroDataTest : public FakeWireTest {
protected:
    void SetUp() override;

    // A hero record built in the client (no wire), with four empty equipment slots.
    static protocol::hero::HeroDetailMessage record(int32_t id, int32_t level = 0, bool recruit = true,
                                                    int32_t status = 1);
    // A record whose slots hold the given equipment ids (0 = empty).
    static protocol::hero::HeroDetailMessage equipped(int32_t level, std::array<int32_t, 4> equipIDs);

    managers::ConfigDataCache* config = nullptr;
};

}  // namespace testsupport
