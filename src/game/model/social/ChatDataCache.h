#pragma once
// The chat history per channel, oldest line first, the latest MAX_CHAT_CONTENT lines of each.
// So far the world channel and the loudspeaker (its latest line only) have a list; lines of other
// channels are dropped without an event.
// Nothing clears the history: it lives for the whole run.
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

    // Stores the line in its channel's history and dispatches CHAT_MESSAGE_RECEIVED with it.
    void receiveChatMessage(MessagePtr message);
    // The channel's live list, or null for a channel without one.
    const History* getMessagesByChannel(int32_t channel) const;

private:
    ChatDataCache();

    std::map<int32_t, History> channels_;
};

}  // namespace model::social
