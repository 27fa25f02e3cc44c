/*
 * Draws an item's icon from four stacked bitmaps and, on demand, a twinkling star above them.
 * Setting an item refills the bitmaps at once, while the star runs separately on a frame call that
 * grows, shrinks, turns and moves it. That frame call is registered under a key of the icon and
 * must be removed with it. The random spots of all stars come from one shared generator.
 */
#include "view/item/EquipIcon.h"

#include <random>
#include <string>

#include "com/mirastel/utils/BitmapNumeric.h"
#include "enum/EquipPositionEnum.h"
#include "enum/EquipQualityEnum.h"
#include "managers/HeartbeatManager.h"
#include "platform/RandomSeed.h"
#include "utils/GameResource.h"

namespace view::item {

namespace {
constexpr double NUMBER_SCALE = 0.8;
constexpr double NUMBER_DROP = 5;
constexpr double STAR_MIN = 0.3;
constexpr double STAR_MAX = 1;
constexpr double STAR_STEP = 0.1;
constexpr double STAR_TURN = 2;

// Created and seeded on first use, then shared by all icons, so reseeding it affects the stars of
// every one of them.
std::mt19937& engine() {
    static std::mt19937 spots{rt::randomSeed()};
    return spots;
}
double randomSpot() { return std::uniform_real_distribution<double>(0.0, EquipIcon::STAR_AREA)(engine()); }
}  // namespace

void EquipIcon::seedStarSpots(uint32_t seed) { engine().seed(seed); }

EquipIcon::EquipIcon()
    : background_(std::make_shared<rt::Bitmap>()),
      picture_(std::make_shared<rt::Bitmap>()),
      border_(std::make_shared<rt::Bitmap>()),
      number_(std::make_shared<rt::Bitmap>()) {
    number_->setScaleX(NUMBER_SCALE);
    number_->setScaleY(NUMBER_SCALE);
    // The order of adding is the order of drawing, with the background lowest and the level on
    // top.
    for (const auto& layer : {background_, picture_, border_, number_}) addChild(layer);
}

EquipIcon::~EquipIcon() {
    // The frame call refers to this icon and must not outlive it; it is registered only while the
    // icon blinks.
    if (blink_) managers::HeartbeatManager::removeFrameCall(rt::CallbackKey{this, "EquipIcon.onFrame"});
}

void EquipIcon::setEquip(std::shared_ptr<model::config::item::EquipTypeVo> value) {
    equip_ = std::move(value);
    redraw();
}

void EquipIcon::redraw() {
    using ::utils::GameResource;
    // Empties the four bitmaps but leaves a running star alone.
    if (!equip_ || equip_->id <= 0) {
        for (const auto& layer : {background_, picture_, border_, number_}) layer->setBitmapData(nullptr);
        return;
    }
    picture_->setBitmapData(GameResource::getResourceByName(GameResource::EQUIP_ICON_CLASS, equip_->icon));
    background_->setBitmapData(GameResource::getBitmapResource(enums::EquipQualityEnum::getIconBackground(equip_->quality)));
    border_->setBitmapData(GameResource::getBitmapResource(std::string(BORDER_CLASS)));
    if (equip_->type < enums::EquipPositionEnum::STONE) {
        auto digits = com::mirastel::utils::BitmapNumeric::generate("Lv" + std::to_string(equip_->level));
        number_->setBitmapData(digits);
        const auto* picture = picture_->bitmapData().get();
        const double bottom = (picture ? picture->height() : 0) + NUMBER_DROP;
        number_->setX(0);
        // The scaled digits end 5 px below the picture. With a picture 60 high and digits 20 high
        // the bottom is 65 and y is 65 - 16 = 49.
        number_->setY(bottom - (digits ? digits->height() : 0) * NUMBER_SCALE);
    } else {
        number_->setBitmapData(nullptr);
    }
}

void EquipIcon::setBlink(bool on) {
    const rt::CallbackKey key{this, "EquipIcon.onFrame"};
    if (!on) {
        blink_ = false;
        if (star_) removeChild(star_);
        star_.reset();
        managers::HeartbeatManager::removeFrameCall(key);
        return;
    }
    // Switching on twice replaces the old star and starts the twinkle afresh, so there is at most
    // one star.
    if (star_) removeChild(star_);
    blink_ = true;
    star_ = std::make_shared<rt::Bitmap>(::utils::GameResource::getBitmapResource(std::string(STAR_CLASS)));
    star_->setName("star");
    starScale_ = STAR_MIN;
    starGrowing_ = true;
    starX_ = randomSpot();
    starY_ = randomSpot();
    moveStar();
    addChild(star_);
    managers::HeartbeatManager::addFrameCall(rt::Callback::of(this, "EquipIcon.onFrame", [this] { onFrame(); }));
}

void EquipIcon::onFrame() {
    if (!star_) return;
    // The direction turns only once the scale has passed a limit, so it runs slightly beyond both.
    // A new spot is picked at the smallest size, where the jump is least noticeable.
    if (starScale_ > STAR_MAX) {
        starGrowing_ = false;
    } else if (starScale_ < STAR_MIN) {
        starGrowing_ = true;
        starX_ = randomSpot();
        starY_ = randomSpot();
    }
    starScale_ += starGrowing_ ? STAR_STEP : -STAR_STEP;
    star_->setRotation(star_->rotation() + STAR_TURN);
    moveStar();
}

// Needs an existing star; both callers make sure of it.
void EquipIcon::moveStar() {
    star_->setScaleX(starScale_);
    star_->setScaleY(starScale_);
    star_->setX(starX_);
    star_->setY(starY_);
}

}  // namespace view::item
