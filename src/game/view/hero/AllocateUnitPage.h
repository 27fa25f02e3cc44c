#pragma once
// The hero book's unit tab: the shown hero's values and soldiers on one side; on the other one card
// per troop category (enabled where the best barracks trains it), a slider from 0 to the hero's
// leadership for the selected card's troop type with -1 and +1, Allocate and Cancel allocation.
// Moving the slider previews power and soldiers on a copy of the hero; Allocate sends the total the
// hero is to hold and buys a shortfall for gold and food after a confirmation. Also a tutorial
// window: before the tutorial ends its buttons work only where the tutorial wires them.
#include <memory>
#include <vector>

#include "com/mirastel/components/slider/Slider.h"
#include "interfaces/IGuideWindow.h"
#include "view/hero/HeroPage.h"
#include "view/hero/HeroStatsBlock.h"
#include "view/unit/UnitBaseCard.h"
#include "view/utils/BitmapButton.h"

namespace view::hero {

class HeroBook;

class AllocateUnitPage : public rt::Sprite, public HeroStatsBlock, public interfaces::IGuideWindow {
public:
    static constexpr const char* SKIN = "AllocateUnitSkin";
    static constexpr int TOP_BARRACK_LEVEL = 60;
    static constexpr double CARD_SCALE = 0.6;

    explicit AllocateUnitPage(HeroBook* book);
    ~AllocateUnitPage() override;

    void setSelectedHero(std::shared_ptr<model::hero::HeroVo> hero) { selectedHero_ = std::move(hero); }
    const std::shared_ptr<model::hero::HeroVo>& selectedHero() const { return selectedHero_; }
    const std::shared_ptr<view::unit::UnitBaseCard>& selectedCard() const { return selectedCard_; }
    void setSelectedCard(std::shared_ptr<view::unit::UnitBaseCard> card) { selectedCard_ = std::move(card); }
    const std::shared_ptr<model::hero::HeroVo>& virtualHero() const { return virtualHero_; }
    const std::vector<std::shared_ptr<view::unit::UnitBaseCard>>& unitList() const { return unitList_; }

    rt::DisplayObjectPtr getControlsByID(int32_t id) override;
    void scrollToControls(const rt::DisplayObjectPtr&) override {}
    void setScrollEnabled(bool enabled) override;

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<rt::TextField> txSliderCount;
    std::shared_ptr<com::mirastel::components::progressBar::ProgressBar> expProgress;
    std::shared_ptr<com::mirastel::components::slider::Slider> mcSlider;
    std::shared_ptr<com::mirastel::components::button::PushButton> leftBar, rightBar;
    std::shared_ptr<view::utils::BitmapButton> pbAllocate, pbCancelAllocate;
    std::shared_ptr<effect::EffectPlayer> picture;
    std::shared_ptr<rt::Bitmap> skillIcon;
    std::shared_ptr<rt::Sprite> cards;
    std::array<std::shared_ptr<view::item::HeroEquipItem>, model::hero::HeroVo::EQUIP_COUNT> equipSlots;

private:
    void onAdded();
    void onRemoved();
    void showHero(std::shared_ptr<model::hero::HeroVo> hero);
    void buildCards();
    void selectCard(const std::shared_ptr<view::unit::UnitBaseCard>& card);
    void takeCard();
    void setSlider();
    void onSliderChange();
    void onButton(rt::DisplayObject* target);
    void allocate();
    void cancelAllocate();
    void step(int by);
    void onEquipClick(size_t slot);
    void wireButtons(bool on);

    HeroBook* book_;
    std::shared_ptr<model::hero::HeroVo> selectedHero_;
    std::shared_ptr<model::hero::HeroVo> virtualHero_;
    std::shared_ptr<view::unit::UnitBaseCard> selectedCard_;
    std::vector<std::shared_ptr<view::unit::UnitBaseCard>> unitList_;
    bool buttonsWired_ = false;
    bool allocateWired_ = false;
};

}  // namespace view::hero
