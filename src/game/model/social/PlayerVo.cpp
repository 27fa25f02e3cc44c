#include "model/social/PlayerVo.h"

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

}  // namespace model::social
