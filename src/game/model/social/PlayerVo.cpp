#include "model/social/PlayerVo.h"

#include "protocol/social/FriendDetailMessage.h"
#include "protocol/social/PlayerMessage.h"

namespace model::social {

void PlayerVo::changeFromPlayerMessage(const protocol::social::PlayerMessage* message) {
    if (!message) return;
    id = message->id;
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

}  // namespace model::social
