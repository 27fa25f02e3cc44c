#pragma once
// Other players, chat lines, friends and invitation codes.
// Look-ups by id and by name are answered from FriendDataCache when it knows enough, else one
// request per distinct question whose reply calls every waiting caller in order. Chat lines go out
// through the word filter with a 3-second gap and come back stored once their sender is known.
// What belongs to the role in the game (friend list, invitation code and reward total, chat
// history and send gap) is dropped when another role enters; the player cache stays.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/Callback.h"
#include "utils/Singleton.h"

namespace protocol::social {
class ChatMessage;
class FriendMessage;
class InviteCodeRewardMessage;
class InviteFriendMessage;
class PlayerMessage;
}  // namespace protocol::social

namespace controller {

class SocialController : public utils::Singleton<SocialController> {
    friend class utils::Singleton<SocialController>;

public:
    static constexpr int64_t CHAT_GAP_MS = 3000;
    static constexpr uint32_t REWARD_COLOR = 0x00FF00;

    // Calls `callback` with `params` once the player's sections of `flags` are known (at once when
    // cached), also when the server does not know the player. A null callback does nothing.
    void getPlayerDataByID(int32_t id, int32_t flags, const rt::Callback& callback,
                           std::optional<rt::Args> params = std::nullopt);
    // The same by name. A name the wire cannot carry whole (over 255 bytes) is not asked for: the
    // callback runs at once and finds no record.
    void getPlayerByName(const std::string& name, int32_t flags, const rt::Callback& callback,
                         std::optional<rt::Args> params = std::nullopt);
    // Sends the open look-ups again (their requests may have been lost with the connection).
    void resendPlayerRequests();

    // One chat line; false when empty, too soon after the last accepted attempt, longer than 255
    // bytes after filtering, or not sent.
    bool sendMessage(int32_t channel, const std::string& text, int32_t targetID = 0);

    void addFriend(int32_t playerID);
    // `value` is a friend slot number; the request carries its low byte.
    void delFriend(int32_t value);
    void applyInvitationCode();
    // False, sending nothing, unless the code takes exactly 12 GB2312 bytes.
    bool activateInvitationCode(const std::string& code);

    void onPlayerInfoByIDNotify(protocol::social::PlayerMessage& message);
    void onPlayInfoByNameNotify(protocol::social::PlayerMessage& message);
    void onChatNotify(protocol::social::ChatMessage& message);
    void onFriendNotify(protocol::social::FriendMessage& message);
    void onInvitationCodeNotify(protocol::social::InviteFriendMessage& message);
    void onInvitationCodeRewardNotify(protocol::social::InviteCodeRewardMessage& message);

    int32_t inviterRewardTotal() const { return inviterRewardTotal_; }
    int64_t lastSendChatTime() const { return lastSendChatTime_; }

    // Drops the previous role's data when another role is in the game; every social entry point
    // and the held-reply helper call it first. The generation grows with each such change.
    void ensureRole();
    uint64_t roleGeneration() const { return roleGeneration_; }

private:
    SocialController();
    static std::string key(const std::string& who, int32_t flags) { return who + "_" + std::to_string(flags); }
    void lookUp(const std::string& key, const std::shared_ptr<protocol::social::PlayerMessage>& request,
                const rt::Callback& callback, rt::Args args);
    void callWaiting(const std::string& key);
    void onBattleEnd();

    using Waiter = std::pair<rt::Callback, rt::Args>;
    std::map<std::string, std::vector<Waiter>> playerRequestCallbackList;
    // The request of each open list, for resending.
    std::map<std::string, std::shared_ptr<protocol::social::PlayerMessage>> openRequests_;
    int64_t lastSendChatTime_ = 0;
    bool sentChat_ = false;
    int32_t inviterRewardTotal_ = 0;
    bool listeningBattleEnd_ = false;
    int32_t roleID_ = 0;
    uint64_t roleGeneration_ = 0;
};

}  // namespace controller
