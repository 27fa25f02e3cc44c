#pragma once
// The chat history: one list per channel (world, alliance, whisper: the latest MAX_CHAT_CONTENT
// lines; loudspeaker: the latest line), oldest line first, and one whisper history per partner that
// is never shortened. Lines of the system channel, or of a channel without a list, are dropped
// without an event. The history belongs to the role that entered the game: another role's entry
// empties it (resetRoleData).
#include <cstdint>
#include <deque>
#include <map>
#include <memory>

#include "platform/Event.h"
#include "protocol/social/ChatMessage.h"
#include "utils/Singleton.h"

namespace model::social {

class ChatDataCache : public utils::Singleton<ChatDataCache>, public rt::EventDispatcher {
    friend class utils::Singleton<ChatDataCache>;

public:
    using MessagePtr = std::shared_ptr<const protocol::social::ChatMessage>;
    using History = std::deque<MessagePtr>;
    static constexpr size_t MAX_CHAT_CONTENT = 50;

    // Stores the line (a whisper also in its partner's history) and dispatches CHAT_MESSAGE_RECEIVED.
    void receiveChatMessage(MessagePtr message);
    // The channel's live list, or null for a channel without one.
    const History* getMessagesByChannel(int32_t channel) const;
    // The live whisper history with `partnerID`, or null when there is none.
    const History* getFriendMessage(int32_t partnerID) const;

    void resetRoleData();

private:
    ChatDataCache();

    std::map<int32_t, History> channels_;
    std::map<int32_t, History> whispers_;
};

}  // namespace model::social
