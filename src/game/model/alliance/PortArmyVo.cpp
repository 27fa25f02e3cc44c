/*
 * Fills the hero list by joining hero records with owner ids by position, then looks up each
 * owner's name in the friend cache.
 */
#include "model/alliance/PortArmyVo.h"

#include "model/social/FriendDataCache.h"
#include "protocol/alliance/PortArmyMessage.h"

namespace model::alliance {

void PortArmyVo::changeFromMessage(const protocol::alliance::PortArmyMessage* message) {
    if (!message) {
        heroList.clear();
        return;
    }
    status = message->status;
    // The shorter list sets the count: 5 heroes with 4 owner ids give 4 entries.
    const size_t count = std::min(message->heroList.size(), message->playerIDs.size());
    heroList.resize(count);
    for (size_t i = 0; i < count; ++i) {
        auto& hero = heroList[i];
        // Slots added by resize hold null pointers until filled here.
        if (!hero) hero = std::make_shared<model::hero::ReinforceHeroVo>();
        hero->changeFromHeroDetailMessage(&message->heroList[i]);
        hero->playerID = message->playerIDs[i];
        auto owner = model::social::FriendDataCache::getInstance()->getPlayerByID(hero->playerID);
        hero->playerName = owner ? owner->name : std::string();
    }
}

}  // namespace model::alliance
