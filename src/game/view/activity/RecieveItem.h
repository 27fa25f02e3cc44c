#pragma once
// A compensation gift's row: the background by gift id (even dark, odd light), the gift's text and
// a GET button with a 500 ms cool-down that claims the gift and clears its entry in the cache at
// once. Only the button takes input.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace view::utils {
class BitmapButton;
}

namespace view::activity {

class RecieveItem : public rt::Sprite {
public:
    static constexpr uint32_t COOLDOWN = 500;

    RecieveItem();

    int32_t id() const { return id_; }
    void setId(int32_t id);
    void setText(const std::string& text);
    // The library name of the background shown.
    const std::string& backgroundName() const { return backgroundName_; }

    std::shared_ptr<rt::Bitmap> background, textBitmap;
    std::shared_ptr<view::utils::BitmapButton> pbGet;

private:
    int32_t id_ = 0;
    std::string backgroundName_;
};

}  // namespace view::activity
