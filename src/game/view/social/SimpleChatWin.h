#pragma once
// The chat strip of the city screen: a message button and the strip it opens. From tutorial step
// 35 on the message button toggles the strip's open state by itself.
#include <memory>

#include "com/mirastel/components/button/PushButton.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace view::social {

class SimpleChatWin : public rt::Sprite {
public:
    static constexpr const char* SKIN = "SimpleChatSkin";

    SimpleChatWin();

    const std::shared_ptr<com::mirastel::components::button::PushButton>& pbMessage() const { return pbMessage_; }
    bool isOpen() const { return open_; }
    void setOpen(bool open);

private:
    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<com::mirastel::components::button::PushButton> pbMessage_;
    rt::DisplayObjectPtr strip_;
    bool open_ = false;
};

}  // namespace view::social
