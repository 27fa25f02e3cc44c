/*
 * Sorts incoming chat lines into channel lists and whisper histories and announces the stored
 * ones. beginEntry notes the lines already held, and receiveChatMessage uses up those notes to
 * swallow repeats. It must therefore run before the entry's lines arrive.
 */
#include "model/social/ChatDataCache.h"

#include "enum/ChatChannelEnum.h"
#include "model/login/LoginDataCache.h"
#include "model/social/ChatEvent.h"

namespace model::social {

using enums::ChatChannelEnum;

ChatDataCache::ChatDataCache() { resetRoleData(); }

void ChatDataCache::resetRoleData() {
    channels_.clear();
    whispers_.clear();
    heldAtEntry_.clear();
    // Indexing creates the empty list. Only these channels get one, and receiveChatMessage drops
    // lines whose channel has none.
    for (int32_t channel : {ChatChannelEnum::WORLD, ChatChannelEnum::ALLIANCE, ChatChannelEnum::WHISPER,
                            ChatChannelEnum::LOUDERSPEAKER})
        channels_[channel];
}

ChatDataCache::LineKey ChatDataCache::keyOf(const protocol::social::ChatMessage& line) {
    // The sender's coordinates are where the sender is now, not part of what was said.
    return {line.senderID, line.channel, line.targetID, line.time, line.content};
}

void ChatDataCache::hold(const History& history) {
    for (const auto& line : history)
        if (line) heldAtEntry_.insert(keyOf(*line));
}

void ChatDataCache::beginEntry() {
    // Notes left from the previous entry must not swallow new lines.
    heldAtEntry_.clear();
    // Whisper lines once, from their partners' histories (the whisper list holds the latest of them).
    for (const auto& [channel, history] : channels_)
        if (channel != ChatChannelEnum::WHISPER) hold(history);
    for (const auto& [partner, history] : whispers_) hold(history);
}

void ChatDataCache::receiveChatMessage(MessagePtr message) {
    if (!message) return;
    if (!heldAtEntry_.empty()) {
        if (auto held = heldAtEntry_.find(keyOf(*message)); held != heldAtEntry_.end()) {
            // Erasing by iterator removes a single note. If the same line was held twice, two
            // repeats are swallowed and a third is stored; erasing by key would drop both notes at
            // once.
            heldAtEntry_.erase(held);
            return;
        }
    }
    if (message->channel == ChatChannelEnum::WHISPER) {
        const int32_t self = login::LoginDataCache::getInstance()->roleID;
        // The partner is the other side: for role 7, a line from 7 to 9 and one from 9 to 7 both
        // go to history 9. The role id must be set by then.
        const int32_t partner = message->senderID == self ? message->targetID : message->senderID;
        whispers_[partner].push_back(message);
    }
    auto it = channels_.find(message->channel);
    if (it == channels_.end()) return;
    auto& history = it->second;
    // Room is made before the push, so the 51st line pushes out the oldest and a loudspeaker line
    // replaces the last one.
    const size_t cap = message->channel == ChatChannelEnum::LOUDERSPEAKER ? 1 : MAX_CHAT_CONTENT;
    while (history.size() >= cap) history.pop_front();
    history.push_back(message);
    // The pointer is moved only here, after both lists have taken their copies.
    ChatEvent event(ChatEvent::CHAT_MESSAGE_RECEIVED, std::move(message));
    dispatchEvent(event);
}

const ChatDataCache::History* ChatDataCache::getMessagesByChannel(int32_t channel) const {
    auto it = channels_.find(channel);
    return it == channels_.end() ? nullptr : &it->second;
}

const ChatDataCache::History* ChatDataCache::getFriendMessage(int32_t partnerID) const {
    auto it = whispers_.find(partnerID);
    return it == whispers_.end() ? nullptr : &it->second;
}

}  // namespace model::social
