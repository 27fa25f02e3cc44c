#pragma once
// A half-transparent black band (660 x 200 from x 150) with a centred text and an optional NPC
// picture whose bottom stands at y 230. Set the image before the text. Takes no touches.
#include <memory>
#include <string>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "view/utils/BitmapLabel.h"

namespace view::story {

class BlackTalkBanner : public rt::Sprite {
public:
    static constexpr int BAND_X = 150, BAND_WIDTH = 660, BAND_HEIGHT = 200;
    static constexpr int IMAGE_X = 130, IMAGE_BOTTOM = 230;
    static constexpr int TEXT_X_WITH_IMAGE = 430, TEXT_X = 140, TEXT_RIGHT = 780, TEXT_BOX = 210;

    BlackTalkBanner();

    const std::string& text() const { return txLabel->text(); }
    void setText(const std::string& text);
    // 0 takes the picture away; else NPC picture `id`.
    void setImage(int id);

    std::shared_ptr<utils::BitmapLabel> txLabel;
    std::shared_ptr<rt::Bitmap> imageView;
};

}  // namespace view::story
