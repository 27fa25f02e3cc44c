/*
 * Puts players and stationed heroes into the client's data caches by filling in server reply
 * messages and handing them to the caches' own update methods, so tests need no server connection.
 */
#include "support/AllianceRecords.h"

#include "model/alliance/AllianceDataCache.h"
#include "model/social/FriendDataCache.h"
#include "protocol/ReplyCommand.h"
#include "protocol/alliance/PortArmyMessage.h"
#include "protocol/social/PlayerMessage.h"

namespace testsupport {

void knowPlayer(int32_t id, const std::string& name) {
    protocol::social::PlayerMessage p(protocol::ReplyCommand::CMD_S2C_REQ_PALAY_INFO_BY_NAME);
    p.id = id;
    p.flags = 1;
    p.isValid = true;
    // The nested record must exist before its fields are written; it repeats the outer id.
    p.baseInfo.emplace(protocol::ReplyCommand::CMD_S2C_REQ_PALAY_INFO_BY_NAME);
    p.baseInfo->id = id;
    p.baseInfo->name = name;
    model::social::FriendDataCache::getInstance()->updatePlayerData(p);
}

void stationHeroes(const std::vector<int32_t>& owners) {
    protocol::alliance::PortArmyMessage message(protocol::ReplyCommand::CMD_S2C_REFESHATTRIB_PORT_J);
    // The two lists run in parallel: owners {7, 7, 9} give three like heroes with playerIDs 7, 7,
    // 9. An empty list still sends an update, with no heroes.
    for (int32_t owner : owners) {
        protocol::hero::HeroDetailMessage h;
        h.id = 1;
        h.level = 3;
        message.heroList.push_back(h);
        message.playerIDs.push_back(owner);
    }
    model::alliance::AllianceDataCache::getInstance()->updateReinforce(&message);
}

}  // namespace testsupport
