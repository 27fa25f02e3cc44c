#pragma once
// The marker over an open copy that is not finished yet: an arrow bitmap that bobs between 1 and
// 20 pixels below the marker's origin, 2 pixels a frame, while it is on the stage.
#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace view::army {

class NewCopySceneTip : public rt::Sprite {
public:
    static constexpr const char* ASSET = "com.mirastel.ui.army.NewCopyScene";
    static constexpr double ARROW_X = -39;

    NewCopySceneTip();
    ~NewCopySceneTip() override;

    const std::shared_ptr<rt::Bitmap>& arrow() const { return arrow_; }

private:
    void onFrame();
    void stop();

    std::shared_ptr<rt::Bitmap> arrow_;
};

}  // namespace view::army
