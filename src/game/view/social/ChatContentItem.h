#pragma once
// One chat line of the chat window: the sender with coordinates, a whisper target label, the
// line's age and the content's first line. Its children take no taps: the row is the tap target.
#include <memory>

#include "model/social/PlayerVo.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "protocol/social/ChatMessage.h"

namespace view::social {

class ChatContentItem : public rt::Sprite {
public:
    static constexpr double WIDTH = 770;
    static constexpr double HEIGHT = 65;

    ChatContentItem();

    const std::shared_ptr<const protocol::social::ChatMessage>& message() const { return message_; }
    void setMessage(std::shared_ptr<const protocol::social::ChatMessage> message);
    const std::shared_ptr<model::social::PlayerVo>& player() const { return player_; }

    const std::shared_ptr<rt::TextField>& txName() const { return txName_; }
    const std::shared_ptr<rt::TextField>& txTarget() const { return txTarget_; }
    const std::shared_ptr<rt::TextField>& txTime() const { return txTime_; }
    const std::shared_ptr<rt::TextField>& txContent() const { return txContent_; }

private:
    void draw();
    void setTargetLabel(const std::string& name);

    std::shared_ptr<const protocol::social::ChatMessage> message_;
    std::shared_ptr<model::social::PlayerVo> player_;
    std::shared_ptr<rt::TextField> txName_, txTarget_, txTime_, txContent_;
};

}  // namespace view::social
