#pragma once
// Announces a change of one of the sound settings; listeners read the new state from SoundManager.
#include <memory>
#include <string>

#include "platform/Event.h"

namespace events {

class GlobalEvent : public rt::Event {
public:
    static constexpr const char* MUSIC_MUTE_CHANGE = "music_mute_change";
    static constexpr const char* SOUND_MUTE_CHANGE = "sound_mute_change";

    explicit GlobalEvent(std::string type, bool bubbles = false, bool cancelable = false)
        : rt::Event(std::move(type), bubbles, cancelable) {}

    std::unique_ptr<GlobalEvent> clone() const;
    std::string toString() const;
};

}  // namespace events
