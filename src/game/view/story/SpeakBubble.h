#pragma once
// The speech bubble of the tutorial's talk: the bubble picture, the spoken text (simple HTML,
// wrapped at 400 px) and the red "tap to continue" line, whose place depends on the side. Takes no
// touches.
#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "view/utils/BitmapLabel.h"

namespace view::story {

class SpeakBubble : public rt::Sprite {
public:
    static constexpr const char* BUBBLE_CLASS = "TalkBubble";
    static constexpr int CONTENT_X = 388, CONTENT_Y = 50, CONTENT_WIDTH = 400;
    static constexpr int CONTINUE_LEFT_X = 488, CONTINUE_RIGHT_X = 508, CONTINUE_Y = 205;
    // The bubble picture frames the spoken text only, down to its last line, so that as little of
    // the screen as possible lies under the talk; the continue line stands below it.
    static constexpr int PICTURE_X = CONTENT_X - 2, PICTURE_Y = CONTENT_Y - 20, PICTURE_MARGIN = 12;

    explicit SpeakBubble(bool isLeftSide);

    const std::string& content() const { return txContent->text(); }
    // Sets the spoken text; the bubble picture is drawn to the text's height.
    void setContent(const std::string& text);
    bool isLeftSide() const { return _isLeftSide; }
    void setIsLeftSide(bool left);
    // What the bubble shows, in its own coordinates: the picture, the spoken text and the continue
    // line when it is visible.
    rt::Rect talkArea() const;

    std::shared_ptr<rt::Bitmap> bubble;
    std::shared_ptr<utils::BitmapLabel> txContent;
    std::shared_ptr<utils::BitmapLabel> txContinue;

private:
    bool _isLeftSide = false;
};

}  // namespace view::story
