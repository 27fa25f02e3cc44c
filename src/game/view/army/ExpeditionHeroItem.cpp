/*
 * Draws one hero as a tile whose parts are built once and then attached or detached as the hero's
 * state asks. setHero fills the head, digit bitmaps and unit name, then calls showStatus, which
 * covers a busy hero with the mask and a centred text. The parts above the skin go on and off
 * through put, so the order of those calls decides what lies on top.
 */
#include "view/army/ExpeditionHeroItem.h"

#include "com/mirastel/utils/BitmapNumeric.h"
#include "enum/HeroStatusEnum.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/LanguageManager.h"
#include "model/cardBattle/CardBattleDataCache.h"
#include "platform/skin/SkinLibrary.h"
#include "utils/GameResource.h"
#include "view/utils/BitmapLabel.h"

namespace view::army {
namespace {
using enums::HeroStatusEnum;
using enums::InternalLanguageEnum;
using managers::LanguageManager;

constexpr double LEVEL_X = 86, LEVEL_Y = 8, COUNT_X = 168, COUNT_Y = 46, TICK_X = 186, TICK_Y = 2;

std::string text(int32_t id) { return LanguageManager::getInternalString(id).value_or(""); }

// The bitmaps every tile shares.
rt::BitmapDataPtr shared(const char* name) { return ::utils::GameResource::getBitmapResource(std::string(name)); }

// A march's busy text; a hero record holds neither the target's name nor its position.
std::string marching(int32_t id) { return LanguageManager::fill(text(id), {{"name", ""}, {"position", ""}}); }
}  // namespace

// Only the skin is attached here; the other parts have no parent until put adds them, so a new
// tile shows neither tick nor mask.
ExpeditionHeroItem::ExpeditionHeroItem() {
    setName("ExpeditionHeroItem");
    setMouseChildren(false);
    skin_ = rt::SkinLibrary::build(SKIN);
    addChild(skin_);
    txUnitName_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txUnitName");
    txUnitName_->setText("");
    headImg_ = std::make_shared<rt::Bitmap>();
    txLevel_ = std::make_shared<rt::Bitmap>();
    txLevel_->setX(LEVEL_X);
    txLevel_->setY(LEVEL_Y);
    txUnitCount_ = std::make_shared<rt::Bitmap>();
    txUnitCount_->setX(COUNT_X);
    txUnitCount_->setY(COUNT_Y);
    selectedTick_ = std::make_shared<rt::Bitmap>(shared(TICK));
    selectedTick_->setX(TICK_X);
    selectedTick_->setY(TICK_Y);
    expeditionMask_ = std::make_shared<rt::Bitmap>(shared(MASK));
    txStatus_ = std::make_shared<utils::BitmapLabel>(STATUS_SIZE, STATUS_COLOR);
    rt::GlowFilter glow;
    glow.color = 0x000000;
    glow.alpha = 1;
    glow.blurX = glow.blurY = 8;
    glow.strength = 3;
    txStatus_->setFilters(rt::FilterList{glow});
}

ExpeditionHeroItem::~ExpeditionHeroItem() = default;

// Can be repeated with the same value: turning on a part already shown brings it to the front, and
// turning off one that is not a child of this tile does nothing.
void ExpeditionHeroItem::put(const rt::DisplayObjectPtr& child, bool on) {
    if (on)
        addChild(child);  // on top
    else if (child->parent() == this)
        removeChild(child);
}

// A tile can take one hero after another, so whatever the new hero lacks is removed again: the
// count without a unit, the mask without a busy status. The null branch leaves the tick to
// setSelected.
void ExpeditionHeroItem::setHero(std::shared_ptr<model::hero::HeroVo> value) {
    _hero = std::move(value);
    if (!_hero) {
        txUnitName_->setText("");
        for (const auto& b : {headImg_, txLevel_, txUnitCount_}) put(b, false);
        put(expeditionMask_, false);
        put(txStatus_, false);
        return;
    }
    const auto& h = *_hero;
    headImg_->setBitmapData(::utils::GameResource::getResourceByName(::utils::GameResource::HERO_HEADIMG_CLASS, h.headResource));
    put(headImg_, true);
    txLevel_->setBitmapData(com::mirastel::utils::BitmapNumeric::generate(std::to_string(h.level())));
    put(txLevel_, true);
    if (h.unit()) {
        txUnitName_->setText(h.unit()->name);
        txUnitCount_->setBitmapData(com::mirastel::utils::BitmapNumeric::generate(std::to_string(h.unitCount())));
        put(txUnitCount_, true);
    } else {
        txUnitName_->setText(text(InternalLanguageEnum::HERO_HAS_NO_UNIT));
        put(txUnitCount_, false);
    }
    showStatus();
    // showStatus may just have put the mask on top; adding the tick again brings it back to the
    // front.
    if (_selected) put(selectedTick_, true);
}

// Needs a hero: the status is read without a null test, and setHero calls this only after its own.
void ExpeditionHeroItem::showStatus() {
    std::string busy;
    switch (_hero->status) {
        case HeroStatusEnum::IN_COPYSCENE: busy = text(InternalLanguageEnum::HERO_IN_COPYSCENE); break;
        case HeroStatusEnum::IN_ARENA:
            // Chosen at drawing time; a later change of arena time shows only after the next
            // setHero.
            busy = text(model::cardBattle::CardBattleDataCache::getInstance()->isArenaTime() ? InternalLanguageEnum::HERO_IN_ARENA_FIGHTING
                                                                                             : InternalLanguageEnum::HERO_IN_ARENA_WAITING);
            break;
        case HeroStatusEnum::WORLD_EXPEDITION_GOING: busy = marching(InternalLanguageEnum::HERO_EXPEDITION_GOING); break;
        case HeroStatusEnum::WORLD_EXPEDITION_RETURNING: busy = marching(InternalLanguageEnum::HERO_EXPEDITION_RETURNING); break;
        default:
            put(expeditionMask_, false);
            put(txStatus_, false);
            return;
    }
    put(expeditionMask_, true);
    txStatus_->setText(busy);
    put(txStatus_, true);
    // The text has to be set before it is measured. A difference of 69.5 is cut to 69, then halved
    // to 34, so x is a whole number.
    txStatus_->setX(static_cast<int>(expeditionMask_->width() - txStatus_->textWidth()) >> 1);
    txStatus_->setY((expeditionMask_->height() - txStatus_->textHeight()) / 2);
}

void ExpeditionHeroItem::setSelected(bool value) {
    _selected = value;
    put(selectedTick_, value);
}

}  // namespace view::army
