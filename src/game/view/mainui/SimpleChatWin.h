#pragma once
// The chat ticker of the city screen: the two latest world lines on a background that opens the
// chat window, a message button that shows or hides them (from tutorial step 35 on), and a digit
// badge counting whisper and alliance lines that arrived while the chat window was closed. Built
// once by the city scene; it listens to the chat history for the whole run.
#include <cstdint>
#include <memory>
#include <string>

#include "com/mirastel/components/button/PushButton.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "protocol/social/ChatMessage.h"

namespace view::mainui {

class SimpleChatWin : public rt::Sprite {
public:
    static constexpr const char* SKIN = "SimpleChatSkin";
    static constexpr int TEXT_SIZE = 30;
    static constexpr double TEXT_WIDTH = 515;
    static constexpr double TEXT_WIDTH_1136 = 671;
    static constexpr double WIDER_1136 = 176;
    static constexpr size_t CUT_UNITS = 5;

    SimpleChatWin();
    ~SimpleChatWin() override;

    const std::shared_ptr<com::mirastel::components::button::PushButton>& pbMessage() const { return pbMessage_; }
    const rt::DisplayObjectPtr& chatBg() const { return chatBg_; }
    const std::shared_ptr<rt::TextField>& txContent1() const { return txContent1_; }
    const std::shared_ptr<rt::TextField>& txContent2() const { return txContent2_; }
    const std::shared_ptr<rt::Sprite>& badge() const { return badge_; }
    bool isOpen() const { return chatBg_->visible(); }
    int32_t unread() const { return unread_; }

    // Shows or hides the background and both text lines together.
    void setOpen(bool open);
    // The line as the ticker writes it: name, ":", content, " ", hh:mm, cut to the width limit.
    static std::string format(const protocol::social::ChatMessage& m);
    static double widthLimit();

private:
    void onMessage(const std::shared_ptr<const protocol::social::ChatMessage>& m);
    void onBackgroundClick();
    void swapPlaces();
    void setUnread(int32_t count);

    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<com::mirastel::components::button::PushButton> pbMessage_;
    rt::DisplayObjectPtr chatBg_;
    std::shared_ptr<rt::TextField> txContent1_, txContent2_;
    std::shared_ptr<rt::Sprite> badge_;
    int lastWritten_ = 0;  // 0 nothing yet, 1 txContent1, 2 txContent2
    int32_t unread_ = 0;
};

}  // namespace view::mainui
