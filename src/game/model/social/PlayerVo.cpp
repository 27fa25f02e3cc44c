/*
 * Copies three kinds of server message into one player record. Each kind covers its own subset of
 * the fields, so a record fed from several kinds holds, field by field, the value of the last
 * message that carried it.
 */
#include "model/social/PlayerVo.h"

#include "protocol/alliance/AllianceMemberMessage.h"
#include "protocol/social/FriendDetailMessage.h"
#include "protocol/social/PlayerMessage.h"

namespace model::social {

void PlayerVo::changeFromPlayerMessage(const protocol::social::PlayerMessage* message) {
    if (!message) return;
    id = message->id;
    // A reply without the base section still sets the id, while sex, head and name keep their
    // former values.
    if (message->baseInfo) {
        sex = message->baseInfo->sex;
        head = message->baseInfo->head;
        name = message->baseInfo->name;
    }
}

void PlayerVo::changeFromFriendMessage(const protocol::social::FriendDetailMessage* message) {
    if (!message) return;
    id = message->id;
    name = message->name;
    head = message->headID;
    sex = message->sex;
    level = message->level;
    rank = message->rank;
    isOnline = message->isOnline;
    allianceID = message->guildID;
    // A record without an alliance carries no name: the old one goes.
    allianceName = message->guildName;
}

// level, rank and allianceName stay as the last friend record left them.
void PlayerVo::changeFromAllianceMemberMessage(const protocol::alliance::AllianceMemberMessage* message) {
    if (!message) return;
    id = message->id;
    sex = message->sex;
    name = message->name;
    isOnline = message->isOnline;
    allianceID = message->allianceID;
    job = message->job;
    head = message->headID;
}

}  // namespace model::social
