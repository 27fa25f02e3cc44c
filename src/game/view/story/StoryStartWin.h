#pragma once
// The opening-story window. Until the story itself is drawn it is a full-screen page with a Skip
// button: startStory shows it ready, and Skip (or the story's end) hands on to
// GuideController.startRegister and hides the layer.
#include <memory>

#include "view/utils/FullScreenWin.h"

namespace view::utils {
class BitmapButton;
}

namespace view::story {

class StoryStartWin : public view::utils::FullScreenWin {
public:
    StoryStartWin();

    void startStory();
    // The story's end: once per startStory.
    void endStory();
    bool playing() const { return playing_; }

    std::shared_ptr<view::utils::BitmapButton> pbSkip;

private:
    bool playing_ = false;
};

}  // namespace view::story
