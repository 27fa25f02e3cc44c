/*
 * Builds a card's buff from two sources: the config row gives the fixed values, the message the
 * stacks and the starting round.
 */
#include "model/cardBattle/BuffVo.h"

#include "managers/ConfigDataCache.h"
#include "protocol/cardBattle/BuffMessage.h"

namespace model::cardBattle {

void BuffVo::fromBuffMessage(const protocol::cardBattle::BuffMessage* message) {
    if (!message || message->buffID == 0) {
        clear();
        return;
    }
    // The row is looked up before a field is written, so an unknown id ends as a cleared buff and
    // not as a mix of old and new values.
    auto row = managers::ConfigDataCache::getInstance()->getBuffByID(message->buffID);
    if (!row) {
        clear();
        return;
    }
    id = message->buffID;
    dropAttributes();
    name = row->name;
    desc = row->desc;
    duration = row->duration;
    maxStack = row->maxStack;
    effectID = row->effectID;
    overlap = message->overlap;
    startRound = message->startRound;
}

void BuffVo::clear() {
    id = 0;
    name.clear();
    desc.clear();
    duration = 0;
    maxStack = 0;
    overlap = 0;
    startRound = 0;
    effectID = 0;
    dropAttributes();
}

void BuffVo::dropAttributes() {
    condition1 = attrType1 = attrValue1 = 0;
    condition2 = attrType2 = attrValue2 = 0;
}

}  // namespace model::cardBattle
