#pragma once
// Other players by id and by name, as their look-ups answered (records are never removed, and the
// cache is kept across roles: it is public data), and the own role's friend list by slot and
// invitation code. The friend list and the code belong to the role that entered the game: when
// another role enters, they are dropped (resetRoleData).
//
// At an entry into the game the server lists every filled friend slot: after beginEntry the next
// friend-list refresh replaces the list, and a slot it does not name is emptied. Later refreshes
// change slot by slot.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "model/social/PlayerVo.h"
#include "platform/Event.h"
#include "utils/Singleton.h"

namespace protocol::social {
class PlayerMessage;
class FriendMessage;
}  // namespace protocol::social

namespace model::social {

class FriendDataCache : public utils::Singleton<FriendDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<FriendDataCache>;

public:
    using PlayerPtr = std::shared_ptr<PlayerVo>;
    static constexpr size_t SLOT_COUNT = 256;

    PlayerPtr getPlayerByID(int32_t id) const;
    PlayerPtr getPlayerByName(const std::string& name) const;
    // Stores a valid player-info reply.
    void updatePlayerData(const protocol::social::PlayerMessage& message);

    // Applies a friend-list refresh (slots it does not name stay, but for the entry's) and
    // dispatches FRIEND_LIST_CHANGE.
    void updateFriendData(const protocol::social::FriendMessage& message);
    // A new entry into the game begins: the next friend-list refresh is the whole list.
    void beginEntry() { entryPending_ = true; }
    // Whether this very record object fills a friend slot.
    bool isFriend(const PlayerPtr& player) const;
    // A copy of the slots up to the highest filled one, holes as null.
    std::vector<PlayerPtr> friendList() const;

    void updateInvitationCode(const std::string& code);
    const std::string& invitationCode() const { return invitationCode_; }
    // The static configuration's reward amounts, read while they are 0.
    int32_t inviterReward();
    int32_t inviteeReward();

    // Forgets the friend list and the invitation code (another role entered the game).
    void resetRoleData();

private:
    FriendDataCache() = default;

    std::map<int32_t, PlayerPtr> playerCache;
    std::map<std::string, PlayerPtr> playerNameCache;
    std::array<PlayerPtr, SLOT_COUNT> friends_{};
    std::string invitationCode_;
    int32_t inviterReward_ = 0;
    int32_t inviteeReward_ = 0;
    bool entryPending_ = false;
};

}  // namespace model::social
