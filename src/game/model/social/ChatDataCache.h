#pragma once
// The chat history: one list per channel (world, alliance, whisper: the latest MAX_CHAT_CONTENT
// lines; loudspeaker: the latest line), oldest line first, and one whisper history per partner that
// is never shortened. Lines of the system channel, or of a channel without a list, are dropped
// without an event. The history belongs to the role that entered the game: another role's entry
// empties it (resetRoleData).
//
// A new entry into the game keeps the history: the server sends its recent lines again at every
// entry, and a line it sends again (the same sender, channel, target, time and text as a line held
// when the entry began) is taken without being stored or announced a second time. Lines the entry
// does not bring again stay as they are.
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <tuple>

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

    // A new entry into the game begins (the enter-game request went out): each line held now is
    // taken once more, when the entry brings it again, without a second copy.
    void beginEntry();

    void resetRoleData();

private:
    ChatDataCache();
    using LineKey = std::tuple<int32_t, int32_t, int32_t, int32_t, std::string>;
    static LineKey keyOf(const protocol::social::ChatMessage& line);
    void hold(const History& history);

    std::map<int32_t, History> channels_;
    std::map<int32_t, History> whispers_;
    // The lines held when the current entry began, each once for every copy held.
    std::multiset<LineKey> heldAtEntry_;
};

}  // namespace model::social
