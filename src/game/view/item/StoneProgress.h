#pragma once
// The smelting value's bar: a fill whose width is the percentage (135 px at 100 %), tweened over a
// second, and the percentage as text.
#include <memory>

#include "platform/display/DisplayObject.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace view::item {

class StoneProgress : public rt::Sprite {
public:
    static constexpr const char* SKIN = "StoneProgressSkin";
    static constexpr double FULL_WIDTH = 135;
    static constexpr double TWEEN_SECONDS = 1;

    StoneProgress();
    ~StoneProgress() override;

    void setProgress(int32_t percent);
    // The last percentage given.
    int32_t progress() const { return progress_; }

    std::shared_ptr<rt::MovieClip> skin;
    rt::DisplayObjectPtr ProgressBar;
    std::shared_ptr<rt::TextField> txPercent;

private:
    int32_t progress_ = 0;
};

}  // namespace view::item
