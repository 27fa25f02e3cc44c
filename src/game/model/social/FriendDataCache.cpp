/*
 * Keeps one shared player object per id and lets the friend slots and the name index point to it.
 * Player and friend messages both update that object in place, so a change from either shows
 * everywhere it is referenced. Friend messages also fill or empty slots, either for the full list
 * at an entry or for single slots later.
 */
#include "model/social/FriendDataCache.h"

#include <algorithm>
#include <utility>

#include "managers/ConfigDataCache.h"
#include "model/social/FriendEvent.h"
#include "protocol/social/FriendMessage.h"
#include "protocol/social/PlayerMessage.h"

namespace model::social {

FriendDataCache::PlayerPtr FriendDataCache::getPlayerByID(int32_t id) const {
    auto it = playerCache.find(id);
    return it == playerCache.end() ? nullptr : it->second;
}

FriendDataCache::PlayerPtr FriendDataCache::getPlayerByName(const std::string& name) const {
    auto it = playerNameCache.find(name);
    return it == playerNameCache.end() ? nullptr : it->second;
}

void FriendDataCache::updatePlayerData(const protocol::social::PlayerMessage& message) {
    // A reference into the map, so a player made below is stored at once.
    auto& player = playerCache[message.id];
    if (!player) player = std::make_shared<PlayerVo>();
    // Only a message with base info carries a name to index; others update the player by id alone.
    if (message.baseInfo) playerNameCache[message.baseInfo->name] = player;
    player->changeFromPlayerMessage(&message);
}

void FriendDataCache::updateFriendData(const protocol::social::FriendMessage& message) {
    // A later entry for the same slot wins; slot numbers are one byte, so every one fits.
    std::array<const protocol::social::FriendDetailMessage*, SLOT_COUNT> entries{};
    for (const auto& [slot, record] : message.friends)
        if (slot >= 0 && static_cast<size_t>(slot) < SLOT_COUNT) entries[static_cast<size_t>(slot)] = &record;
    // The entry's list names every friend: the slots it leaves out are emptied.
    const bool entry = std::exchange(entryPending_, false);
    for (size_t slot = 0; slot < SLOT_COUNT; ++slot) {
        const auto* record = entries[slot];
        // If a message names slots 0 and 2 only, slot 1 is left alone here in a later update, but
        // falls through and is emptied at an entry.
        if (!record && !entry) continue;
        // An empty record frees the slot in both cases. The player object stays in playerCache.
        if (!record || record->isEmpty()) {
            friends_[slot].reset();
            continue;
        }
        auto& player = playerCache[record->id];
        if (!player) player = std::make_shared<PlayerVo>();
        player->changeFromFriendMessage(record);
        friends_[slot] = player;
    }
    FriendEvent event(FriendEvent::FRIEND_LIST_CHANGE);
    dispatchEvent(event);
}

bool FriendDataCache::isFriend(const PlayerPtr& player) const {
    // Compares pointers, which works because playerCache holds one object per id. The null test
    // comes first, since a null player would match any empty slot.
    return player && std::find(friends_.begin(), friends_.end(), player) != friends_.end();
}

std::vector<FriendDataCache::PlayerPtr> FriendDataCache::friendList() const {
    // Only empty slots at the end are cut off; gaps stay as null so that the index remains the
    // slot number. With slots 0 and 3 filled the result has 4 entries, null at 1 and 2, so callers
    // must check each.
    size_t end = SLOT_COUNT;
    while (end > 0 && !friends_[end - 1]) --end;
    return {friends_.begin(), friends_.begin() + static_cast<std::ptrdiff_t>(end)};
}

void FriendDataCache::updateInvitationCode(const std::string& code) {
    invitationCode_ = code;
    FriendEvent event(FriendEvent::INVITATION_CODE_UPDATE);
    dispatchEvent(event);
}

int32_t FriendDataCache::inviterReward() {
    // 0 means not read yet: the config is asked on first use and the number kept. A configured 0
    // is simply read again at each call.
    if (inviterReward_ == 0)
        inviterReward_ = managers::ConfigDataCache::getInstance()->getStaticConfig("inviteRewardsNumber").asInt();
    return inviterReward_;
}

int32_t FriendDataCache::inviteeReward() {
    if (inviteeReward_ == 0)
        inviteeReward_ = managers::ConfigDataCache::getInstance()->getStaticConfig("receiveRewardsNumber").asInt();
    return inviteeReward_;
}

// Clears what belongs to the role, without an event. Known players and the reward numbers are
// kept.
void FriendDataCache::resetRoleData() {
    friends_.fill(nullptr);
    invitationCode_.clear();
}

}  // namespace model::social
