#pragma once
// One alliance emblem on its shared background. Its children take no mouse events, so a tap
// targets the emblem itself.
#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace view::alliance {

class AllianceIcon : public rt::Sprite {
public:
    static constexpr const char* BACKGROUND = "com.mirastel.ui.alliance.ArmyBackground";

    AllianceIcon();
    int id() const { return _id; }
    // Redraws the emblem; a number without a bitmap shows the background alone.
    void setId(int id);
    const std::shared_ptr<rt::Bitmap>& emblem() const { return emblem_; }

private:
    int _id = 0;
    std::shared_ptr<rt::Bitmap> background_, emblem_;
};

}  // namespace view::alliance
