/*
 * Builds the card from stacked bitmaps in two states. Normally portrait, race border and side icon
 * are live layers that the setters redraw; with a snapshot those three are dropped and the setters
 * for hero, mirror and side mostly just store their value. Turning the snapshot off rebuilds the
 * layers from the stored values. Child indexes keep the stack in order: selection border at the
 * bottom, then the layers, grey overlay and badge, with the bar on top.
 */
#include "view/hero/HeroCard.h"

#include <cmath>

#include "com/mirastel/components/core/ViewFactory.h"
#include "com/mirastel/components/progressBar/MaskHProgressBar.h"
#include "com/mirastel/effect/ProgressEffect.h"
#include "com/mirastel/utils/Common.h"
#include "com/mirastel/utils/FilterGenerator.h"
#include "enum/InternalLanguageEnum.h"
#include "utils/GameResource.h"

namespace view::hero {
namespace {

using ::utils::GameResource;

// Top-left corner that centres a w x h layer in the card.
double centredX(double w) { return std::floor((HeroCard::CARD_WIDTH - w) / 2); }
// A picture larger than the card gets a negative corner and sticks out evenly: 140 high gives -5.
double centredY(double h) { return std::floor((HeroCard::CARD_HEIGHT - h) / 2); }

void centre(rt::Bitmap& layer) {
    const auto& data = layer.bitmapData();
    layer.setX(data ? centredX(data->width()) : 0);
    layer.setY(data ? centredY(data->height()) : 0);
}

}  // namespace

rt::BitmapDataPtr HeroCard::blueSideIcon() {
    static rt::BitmapDataPtr icon;
    // Loaded once for all cards; if the load gives null, it is tried again at the next call.
    if (!icon) icon = GameResource::getBitmapResource(BLUE_SIDE_ICON);
    return icon;
}

rt::BitmapDataPtr HeroCard::redSideIcon() {
    static rt::BitmapDataPtr icon;
    if (!icon) icon = GameResource::getBitmapResource(RED_SIDE_ICON);
    return icon;
}

HeroCard::HeroCard() {
    setName("HeroCard");
    buildLayers();
    badge_ = std::make_shared<rt::Bitmap>();
    badge_->setX(24);
    badge_->setY(3);
    badge_->setVisible(false);
    addChild(badge_);
}

void HeroCard::buildLayers() {
    portrait_ = std::make_shared<rt::Bitmap>(nullptr, true);
    race_ = std::make_shared<rt::Bitmap>();
    side_ = std::make_shared<rt::Bitmap>();
    // Above the selection border, below the overlay, badge and bar.
    const int at = border_ && border_->parent() == this ? 1 : 0;
    addChildAt(portrait_, at);
    addChildAt(race_, at + 1);
    addChildAt(side_, at + 2);
}

void HeroCard::dropLayers() {
    for (auto* layer : {&portrait_, &race_, &side_}) {
        if (*layer && (*layer)->parent() == this) removeChild(layer->get());
        layer->reset();
    }
}

void HeroCard::setHero(HeroPtr value) {
    hero_ = std::move(value);
    draw();
}

void HeroCard::draw() {
    if (snapshot_) {
        // A snapshot shows no new hero; no hero empties it.
        if (!hero_) snapshot_->setBitmapData(nullptr);
        return;
    }
    if (!hero_) {
        portrait_->setBitmapData(nullptr);
        race_->setBitmapData(nullptr);
        return;
    }
    race_->setBitmapData(GameResource::getResourceByID(GameResource::RACE_BORDER_CLASS, hero_->race));
    centre(*race_);
    portrait_->setBitmapData(GameResource::getResourceByName(GameResource::HERO_IMG_CLASS, hero_->headResource));
    placePortrait();
}

void HeroCard::placePortrait() {
    if (!portrait_) return;
    const auto& data = portrait_->bitmapData();
    const double w = data ? data->width() : 0;
    portrait_->setY(data ? centredY(data->height()) : 0);
    portrait_->setScaleX(isMirror_ ? -1 : 1);
    // Scale -1 flips the portrait to the left of its x, so x moves right by the width: 80 wide
    // stands at 12, mirrored at 92, and covers 12 to 92 both ways.
    portrait_->setX(centredX(w) + (isMirror_ ? w : 0));
}

void HeroCard::setIsMirror(bool value) {
    isMirror_ = value;
    if (!snapshot_) placePortrait();
}

void HeroCard::setIsMyHero(bool value) {
    isMyHero_ = value;
    if (!snapshot_) showSide();
}

void HeroCard::showSide() {
    if (!side_) return;
    // Until setIsMyHero is called the value is unset and no icon shows, though isMyHero() reads
    // false.
    side_->setBitmapData(!isMyHero_ ? nullptr : *isMyHero_ ? blueSideIcon() : redSideIcon());
    const auto& data = side_->bitmapData();
    side_->setX(data ? HALF_WIDTH - data->width() / 2.0 : 0);
    side_->setY(SIDE_ICON_Y);
}

void HeroCard::setSelected(bool value) {
    selected_ = value;
    // A selected card stops taking taps itself until it is deselected.
    setMouseEnabled(!value);
    if (value) {
        if (!border_) {
            border_ = std::make_shared<effect::EffectPlayer>();
            border_->setEffectFile(BORDER_EFFECT);
            border_->setFrameRate(5);
            border_->setX(12);
            border_->setY(8);
        }
        // At index 0 the border lies behind the portrait, which buildLayers counts on when it
        // starts at 1.
        addChildAt(border_, 0);
        border_->play();
    } else if (border_) {
        border_->stop();
        if (border_->parent() == this) removeChild(border_.get());
    }
}

int HeroCard::badgeIndex() const { return getChildIndex(badge_.get()); }

void HeroCard::setEnabled(bool value) {
    enabled_ = value;
    // The old overlay goes first, so the grey picture is not made from a card already covered.
    // Calling again with false makes a new one.
    if (gray_ && gray_->parent() == this) removeChild(gray_.get());
    gray_.reset();
    if (value) return;
    gray_ = std::make_shared<rt::Bitmap>();
    com::mirastel::utils::FilterGenerator::generate(this, gray_.get(),
                                                    rt::FilterList{com::mirastel::utils::Common::GRAY_FILTER});
    // Directly under the badge, so the badge keeps its colours.
    addChildAt(gray_, badgeIndex());
}

void HeroCard::setTavernStatus(int32_t status) {
    const char* name = status == enums::InternalLanguageEnum::HAS_RECRUIT ? HAS_RECRUIT
                       : status == enums::InternalLanguageEnum::UNRECRUIT ? UNRECRUIT
                       : status == enums::InternalLanguageEnum::LOCKING   ? LOCKING
                                                                          : nullptr;
    badge_->setBitmapData(name ? GameResource::getBitmapResource(name) : nullptr);
    badge_->setVisible(true);
}

void HeroCard::setProgressBar(int32_t percentage) {
    if (barDone_) return;
    using com::mirastel::components::progressBar::MaskHProgressBar;
    if (!bar_) {
        bar_ = com::mirastel::components::core::create<MaskHProgressBar>(PROGRESS_BAR_SKIN);
        bar_->setShowCurrent(true);
        bar_->setTextAlign("left");
        bar_->setPadding(20);
        bar_->setTextScale(1);
        bar_->setMax(100);
        bar_->setCurrent(0);
        bar_->setY(BAR_Y);
        addChild(bar_);
    }
    bar_->setMax(100);
    // barDone_ makes this final: after 40 and then 100, a later 60 is ignored and no bar is built
    // again.
    if (percentage == 100) {
        removeChild(bar_.get());
        bar_.reset();
        barDone_ = true;
        return;
    }
    com::mirastel::effect::ProgressEffect::to(bar_, percentage, 1);
}

void HeroCard::setCacheAsBitmap(bool value) {
    // Without this a second true would reach for layers already dropped.
    if (value == cacheAsBitmap()) return;
    if (value) {
        // The picture and the index are taken while the layers still exist; the snapshot then gets
        // the portrait's place, 1 with a selection border and 0 without.
        auto data = rt::BitmapData::create(CARD_WIDTH, CARD_HEIGHT, true, 0);
        data->draw(*this, rt::Matrix{}, {}, rt::Rect{0, 0, CARD_WIDTH, CARD_HEIGHT});
        const int at = getChildIndex(portrait_.get());
        dropLayers();
        snapshot_ = std::make_shared<rt::Bitmap>(data);
        addChildAt(snapshot_, at);
        return;
    }
    removeChild(snapshot_.get());
    // Must be null before draw, which otherwise returns early. showSide is called on its own
    // because draw leaves the side icon alone.
    snapshot_.reset();
    buildLayers();
    draw();
    showSide();
}

}  // namespace view::hero
