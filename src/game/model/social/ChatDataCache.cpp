#include "model/social/ChatDataCache.h"

#include "enum/ChatChannelEnum.h"
#include "model/social/ChatEvent.h"

namespace model::social {

ChatDataCache::ChatDataCache() {
    channels_[enums::ChatChannelEnum::WORLD];
    channels_[enums::ChatChannelEnum::LOUDERSPEAKER];
}

void ChatDataCache::receiveChatMessage(MessagePtr message) {
    if (!message) return;
    auto it = channels_.find(message->channel);
    if (it == channels_.end()) return;
    auto& history = it->second;
    // The loudspeaker keeps only its latest line.
    const size_t keep = message->channel == enums::ChatChannelEnum::LOUDERSPEAKER ? 1 : MAX_CHAT_CONTENT;
    while (history.size() >= keep) history.pop_front();
    history.push_back(message);
    ChatEvent event(ChatEvent::CHAT_MESSAGE_RECEIVED, std::move(message));
    dispatchEvent(event);
}

const ChatDataCache::History* ChatDataCache::getMessagesByChannel(int32_t channel) const {
    auto it = channels_.find(channel);
    return it == channels_.end() ? nullptr : &it->second;
}

}  // namespace model::social
