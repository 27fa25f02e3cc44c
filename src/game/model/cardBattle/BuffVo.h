#pragma once
// A buff in a card's buff list: the buff row's name, duration, stack limit and effect, with the
// stacks lying on the card and the round it was laid in. The row's condition and attribute columns
// are not taken over: they stay 0 on every buff.
#include <cstdint>

#include "model/config/hero/BuffTypeVo.h"

namespace protocol::cardBattle {
class BuffMessage;
}

namespace model::cardBattle {

class BuffVo : public model::config::hero::BuffTypeVo {
public:
    int32_t overlap = 0;
    int32_t startRound = 0;

    // Fills the buff from a record; no record, id 0 or an id without a row clears it.
    void fromBuffMessage(const protocol::cardBattle::BuffMessage* message);
    void clear();

private:
    // A refilled object may have carried attribute pairs (a simulated buff): a card buff has none.
    void dropAttributes();
};

}  // namespace model::cardBattle
