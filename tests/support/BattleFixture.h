#pragma once
// The hero fixture with a battle's worth of data: heroes 1, 3 and 4 (copies of hero 7's row) in
// the roster with 10, 30 and 40 soldiers, army 0 holding them in slots 0, 1 and 2, story copy 12
// ("Stage12", wave 1 monster counts 5, 6, 7, 8, 9; wave 2 15..19; wave 3 25..29) and copy 13, and
// a recorder of the battle data cache's events.
#include <string>
#include <vector>

#include "model/cardBattle/CardBattleDataCache.h"
#include "support/HeroFixture.h"

namespace testsupport {

class BattleDataTest : public HeroDataTest {
public:
    // A hero record of hero 7 (level 1) with `count` soldiers of unit 11.
    static protocol::hero::HeroDetailMessage monster(int32_t count);

protected:
    void SetUp() override;
    // "type" or "type:battleID" per event dispatched on the battle data cache.
    std::vector<std::string> take();

    model::cardBattle::CardBattleDataCache* battles = nullptr;
    std::vector<std::string> events;
};

}  // namespace testsupport
