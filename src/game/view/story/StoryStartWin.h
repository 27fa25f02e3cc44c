#pragma once
// The opening story: a long text crawling up over a background picture for 110 s, with its music
// on the first showing of a run, and a blinking Skip button at the bottom right. The crawl's end
// leaves for the game server at once (GuideController.startRegister); Skip first fades the loading
// layer's switch page in and leaves when it is up. Either way the layer goes at once.
#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/Shape.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "platform/tween/Tween.h"

namespace view::utils {
class BitmapButton;
}

namespace view::story {

class StoryStartWin : public rt::Sprite {
public:
    static constexpr double CRAWL_TIME = 110;
    static constexpr int TEXT_X = 312, TEXT_Y = 640, TEXT_WIDTH = 460, TEXT_SIZE = 25;
    static constexpr int MASK_Y = 37, MASK_WIDTH = 900, MASK_HEIGHT = 1400;
    // The crawl ends with the text's bottom at this y.
    static constexpr int CRAWL_END = 68;
    static constexpr int BACKGROUND4_X = 88;
    static constexpr int SKIP_MARGIN = 20;
    static constexpr const char* BACKGROUND_1136 = "Storybackground5";
    static constexpr const char* BACKGROUND_960 = "Storybackground4";
    static constexpr const char* STORY_FILE = "Story";

    StoryStartWin();
    ~StoryStartWin() override;

    // Starts the crawl from the bottom; the music only on the first call of a run.
    void startStory();
    // The end of the story: by the crawl running out (`completed`) or by Skip.
    void nextScene(bool completed);
    // Whether the crawl runs.
    bool playing() const { return crawl_ && crawl_->isActive(); }

    std::shared_ptr<rt::Bitmap> background;
    std::shared_ptr<rt::TextField> txStory;
    std::shared_ptr<rt::Shape> textMask;
    std::shared_ptr<view::utils::BitmapButton> pbSkip;

private:
    void killCrawl();

    rt::TweenPtr crawl_;
    bool musicPlayed_ = false;
};

}  // namespace view::story
