#pragma once
// Chat channels (ChatMessage.channel).
#include <cstdint>

namespace enums {

class ChatChannelEnum {
public:
    static constexpr int32_t WORLD = 0;
    static constexpr int32_t ALLIANCE = 1;
    static constexpr int32_t WHISPER = 2;
    static constexpr int32_t SYSTEM = 3;  // never stored
    static constexpr int32_t LOUDERSPEAKER = 4;
};

}  // namespace enums
