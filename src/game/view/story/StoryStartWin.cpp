/*
 * Shows a text crawling upwards through a mask and then hands over to registration. The
 * constructor lays everything out, but nothing moves until startStory is called. The crawl's
 * completion and the Skip button both end in nextScene, which stops music, crawl and blinking
 * before it leaves. The tween is held in one member and killed on restart, on leaving, on removal
 * from the stage and on destruction.
 */
#include "view/story/StoryStartWin.h"

#include "com/mirastel/components/core/ViewFactory.h"
#include "controller/GuideController.h"
#include "effect/BlinkEffect.h"
#include "enum/InternalLanguageEnum.h"
#include "enum/MusicEnum.h"
#include "managers/LanguageManager.h"
#include "managers/SoundManager.h"
#include "managers/StageManager.h"
#include "managers/WinPosManager.h"
#include "model/global/GameConst.h"
#include "platform/assets/AssetLibrary.h"
#include "platform/display/MouseEvent.h"
#include "platform/tween/Tweener.h"
#include "view/loading/LoadingLayer.h"
#include "view/utils/BitmapButton.h"

namespace view::story {

using model::global::GameConst;

namespace {

std::string storyText() {
    std::string text = managers::LanguageManager::getStringFromFile(StoryStartWin::STORY_FILE, 1).value_or("");
    const std::string mark = "{newline}";
    // The search goes on 2 characters further, just past the line break put in. A missing text
    // yields an empty string.
    for (size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + 2)) text.replace(at, mark.size(), "\r\n");
    return text;
}

}  // namespace

StoryStartWin::StoryStartWin() {
    setName("StoryStartWin");
    // Dark beneath the picture, and it takes the presses a full-screen layer takes.
    graphics().beginFill(0x000000, 1);
    graphics().drawRect(0, 0, 1136, 640);
    graphics().endFill();

    const bool wide = GameConst::isIphone5Series();
    background = std::make_shared<rt::Bitmap>(rt::AssetLibrary::findBitmap(wide ? BACKGROUND_1136 : BACKGROUND_960));
    background->setName("background");
    // Only the narrower picture is shifted, by 88 px within the 1136 wide layer.
    if (!wide) background->setX(BACKGROUND4_X);
    addChild(background);

    txStory = std::make_shared<rt::TextField>();
    txStory->setName("txStory");
    txStory->setSelectable(false);
    txStory->setMouseEnabled(false);
    txStory->setMultiline(true);
    txStory->setWordWrap(true);
    rt::TextFormat f;
    f.font = GameConst::DEFAULT_FONT;
    f.size = TEXT_SIZE;
    f.color = 0xFFFFFF;
    txStory->setDefaultTextFormat(f);
    txStory->setWidth(TEXT_WIDTH);
    // The field grows with its text, and startStory relies on that height to find where the crawl
    // ends.
    txStory->setAutoSize(rt::TextFieldAutoSize::LEFT);
    txStory->setText(storyText());
    txStory->setX(TEXT_X);
    txStory->setY(TEXT_Y);
    addChild(txStory);

    textMask = std::make_shared<rt::Shape>();
    textMask->setName("textMask");
    textMask->graphics().beginFill(0xFFFFFF, 1);
    textMask->graphics().drawRect(0, 0, MASK_WIDTH, MASK_HEIGHT);
    textMask->graphics().endFill();
    textMask->setX(TEXT_X);
    textMask->setY(MASK_Y);
    addChild(textMask);
    // The mask starts at y = 37, so lines disappear there as they rise and do not run to the
    // screen's top edge.
    txStory->setMask(textMask);

    pbSkip = com::mirastel::components::core::create<view::utils::BitmapButton>(GameConst::COMMON_GREEN_BUTTON);
    pbSkip->setName("pbSkip");
    pbSkip->setOverStatus(GameConst::COMMON_GREEN_BUTTON);
    pbSkip->setDownStatus(GameConst::COMMON_GREEN_BUTTON_DOWN);
    pbSkip->setTextSize(16);
    pbSkip->setTextFilters(rt::FilterList{GameConst::TEXT_STROKE});
    pbSkip->setLabel(managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::SKIP));
    addChild(pbSkip);
    effect::BlinkEffect::startBlink(pbSkip);
    managers::WinPosManager::registerWin(pbSkip, managers::WinPosManager::H_RIGHT | managers::WinPosManager::V_BOTTOM,
                                         -SKIP_MARGIN, -SKIP_MARGIN);
    pbSkip->addEventListener(rt::MouseEvent::CLICK, this, "onSkip", [this](rt::Event&) { nextScene(false); });

    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "onRemoved", [this](rt::Event& e) {
        // Reacts only to the removal of the layer itself, not to an event that has another object
        // as its target.
        if (e.target() == this) killCrawl();
    });
}

StoryStartWin::~StoryStartWin() {
    killCrawl();
}

// Can be called repeatedly, and before any crawl has started.
void StoryStartWin::killCrawl() {
    if (crawl_) crawl_->kill();
    crawl_.reset();
}

// Each call starts the text again from y = 640. A text 2000 high ends at 68 - 2000 = -1932, having
// moved 2572 px in 110 s, about 23 px a second; a longer text therefore crawls faster.
void StoryStartWin::startStory() {
    if (!musicPlayed_) {
        musicPlayed_ = true;
        managers::SoundManager::playMusic(enums::MusicEnum::READ_STORY);
    }
    killCrawl();
    txStory->setY(TEXT_Y);
    crawl_ = rt::Tweener::to(txStory, CRAWL_TIME,
                             rt::TweenOptions()
                                 .set("y", CRAWL_END - txStory->height())
                                 .ease(rt::ease::linear)
                                 .onComplete(rt::Callback::of(this, "nextScene", [this] { nextScene(true); })));
}

void StoryStartWin::nextScene(bool completed) {
    managers::SoundManager::stopMusic();
    // Without this, a crawl cut short by Skip could still reach its end and call nextScene a
    // second time.
    killCrawl();
    effect::BlinkEffect::stopBlink(pbSkip);
    // Bound to the controller and not to this layer, since after Skip it runs later, when the
    // layer has already been hidden.
    auto startRegister = rt::Callback::of(controller::GuideController::getInstance(), "startRegister",
                                          [] { controller::GuideController::getInstance()->startRegister(); });
    if (completed) startRegister();
    else managers::StageManager::loadingLayer()->showSwitch(startRegister);
    // shared_from_this needs the layer to be owned by a shared_ptr.
    managers::StageManager::hideLayer(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
}

}  // namespace view::story
