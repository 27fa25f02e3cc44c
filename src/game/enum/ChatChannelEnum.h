#pragma once
// Chat channels (ChatMessage.channel). So far the world channel and the loudspeaker.
#include <cstdint>

namespace enums {

class ChatChannelEnum {
public:
    static constexpr int32_t WORLD = 0;
    static constexpr int32_t LOUDERSPEAKER = 4;
};

}  // namespace enums
