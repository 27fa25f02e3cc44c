/*
 * Builds the bubble from a picture and two labels and fits the picture to the spoken text. Only
 * the picture's height follows the text; the continue line keeps its fixed y, and its x changes
 * with the side. The area reported to the outside is measured from the pieces as they stand, so it
 * holds only until the text or a visibility changes.
 */
#include "view/story/SpeakBubble.h"

#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "platform/assets/AssetLibrary.h"

namespace view::story {

SpeakBubble::SpeakBubble(bool isLeftSide) {
    setName("SpeakBubble");
    setMouseEnabled(false);
    setMouseChildren(false);
    bubble = std::make_shared<rt::Bitmap>(rt::AssetLibrary::findBitmap(BUBBLE_CLASS));
    bubble->setName("bubble");
    bubble->setX(PICTURE_X);
    bubble->setY(PICTURE_Y);
    addChild(bubble);
    txContent = std::make_shared<utils::BitmapLabel>(24, 0xFFFFFF);
    txContent->setName("txContent");
    txContent->setMultiline(true);
    txContent->setWidth(CONTENT_WIDTH);
    txContent->setX(CONTENT_X);
    txContent->setY(CONTENT_Y);
    addChild(txContent);
    txContinue = std::make_shared<utils::BitmapLabel>(22, 0xFF0000);
    txContinue->setName("txContinue");
    txContinue->setText(
        managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::TAP_ANYWHERE_TO_CONTINUE).value_or(""));
    txContinue->setY(CONTINUE_Y);
    addChild(txContinue);
    setIsLeftSide(isLeftSide);
}

void SpeakBubble::setContent(const std::string& text) {
    txContent->setText(text);
    const auto& art = bubble->bitmapData();
    if (!art || art->height() <= 0) return;
    // The wanted height runs from the picture's top to a margin below the text: for text 80 high,
    // 20 + 80 + 12 = 112, so art 56 high is scaled by 2.
    const double wanted = (CONTENT_Y - PICTURE_Y) + txContent->textHeight() + PICTURE_MARGIN;
    bubble->setScaleY(wanted / art->height());
}

void SpeakBubble::setIsLeftSide(bool left) {
    _isLeftSide = left;
    txContinue->setX(left ? CONTINUE_LEFT_X : CONTINUE_RIGHT_X);
    txContinue->setY(CONTINUE_Y);
}

rt::Rect SpeakBubble::talkArea() const {
    rt::Rect area;
    // A hidden continue line is left out, which makes the area shorter.
    for (const rt::DisplayObjectPtr& piece : {rt::DisplayObjectPtr(bubble), rt::DisplayObjectPtr(txContent), rt::DisplayObjectPtr(txContinue)})
        if (piece->visible()) area = area.united(piece->getBounds(this));
    return area;
}

}  // namespace view::story
