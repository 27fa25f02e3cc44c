#pragma once
// One chat line, shared by the history and the views. So far made only in the client (the arena
// reminder); the chat replies and requests come with the chat window.
#include <cstdint>
#include <string>

#include "protocol/EmptyMessage.h"

namespace protocol::social {

class ChatMessage : public EmptyMessage {
public:
    int32_t senderID = 0;  // 0 for a line of the system
    int32_t time = 0;      // server time in seconds
    int32_t channel = 0;
    int32_t senderX = 0;
    int32_t senderY = 0;
    std::string content;
    int32_t targetID = 0;
};

}  // namespace protocol::social
