/*
 * Decodes a recorded battle as a six-byte head and five counted lists, each refused by readRecords
 * when its count cannot fit.
 */
#include "protocol/cardBattle/BattleReplayMessage.h"

#include "protocol/cardBattle/RecordList.h"

namespace protocol::cardBattle {

void BattleReplayMessage::read(rt::ByteArray& input) {
    using protocol::hero::HeroDetailMessage;
    // One entry holds five card states of at least 5 bytes, so 25 bytes; a count of 10 needs 250
    // left.
    constexpr size_t statesSize = STATES_PER_ROUND * CardChangeMessage::MIN_SIZE;
    battleID = input.readInt();
    instanceID = input.readUnsignedByte();
    isAttacker = input.readBoolean();
    readRecords(input, input.readUnsignedByte(), HeroDetailMessage::FIXED_SIZE, attackerHeroList);
    readRecords(input, input.readUnsignedByte(), HeroDetailMessage::FIXED_SIZE, defenserHeroList);
    readRecords(input, input.readUnsignedByte(), RoundMessage::MIN_SIZE, roundList);
    readRecords(input, input.readUnsignedByte(), statesSize, attackerCardChangeList);
    readRecords(input, input.readUnsignedByte(), statesSize, defenserCardChangeList);
}

}  // namespace protocol::cardBattle
