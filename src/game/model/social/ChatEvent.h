#pragma once
// Dispatched by ChatDataCache for every stored line; `msg` is that line.
#include <memory>
#include <string>

#include "platform/Event.h"
#include "protocol/social/ChatMessage.h"

namespace model::social {

class ChatEvent : public rt::Event {
public:
    static constexpr const char* CHAT_MESSAGE_RECEIVED = "chat_message_received";

    ChatEvent(std::string type, std::shared_ptr<const protocol::social::ChatMessage> msg)
        : rt::Event(std::move(type)), msg(std::move(msg)) {}

    std::shared_ptr<const protocol::social::ChatMessage> msg;
};

}  // namespace model::social
