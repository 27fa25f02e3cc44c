#pragma once
// Chat channels (ChatMessage.channel). Only the world channel is used so far.
#include <cstdint>

namespace enums {

class ChatChannelEnum {
public:
    static constexpr int32_t WORLD = 0;
};

}  // namespace enums
