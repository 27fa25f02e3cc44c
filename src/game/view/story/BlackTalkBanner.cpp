/*
 * Draws the band once, then swaps picture and text; setText looks at the picture to choose the
 * text's left edge.
 */
#include "view/story/BlackTalkBanner.h"

#include "utils/GameResource.h"

namespace view::story {

BlackTalkBanner::BlackTalkBanner() {
    setName("BlackTalkBanner");
    setMouseEnabled(false);
    setMouseChildren(false);
    graphics().beginFill(0x000000, 0.5);
    graphics().drawRect(BAND_X, 0, BAND_WIDTH, BAND_HEIGHT);
    graphics().endFill();
    txLabel = std::make_shared<utils::BitmapLabel>(18, 0xFFE1A0);
    txLabel->setName("txLabel");
    txLabel->setMultiline(true);
    addChild(txLabel);
    imageView = std::make_shared<rt::Bitmap>();
    imageView->setName("imageView");
    imageView->setX(IMAGE_X);
    addChild(imageView);
}

void BlackTalkBanner::setImage(int id) {
    imageView->setBitmapData(id == 0 ? nullptr : ::utils::GameResource::getResourceByID(::utils::GameResource::NPC_IMG_CLASS, id));
    // A picture 180 high gets y 50, since 230 - 180 = 50.
    imageView->setY(IMAGE_BOTTOM - imageView->height());
}

void BlackTalkBanner::setText(const std::string& text) {
    const int x = imageView->bitmapData() ? TEXT_X_WITH_IMAGE : TEXT_X;
    txLabel->setX(x);
    txLabel->setWidth(TEXT_RIGHT - x);
    txLabel->setText(text);
    // The height is read after width and text are set, because wrapping depends on both. Text 50
    // high gets y 80: (210 - 50) >> 1.
    txLabel->setY((TEXT_BOX - txLabel->textHeight()) >> 1);
}

}  // namespace view::story
