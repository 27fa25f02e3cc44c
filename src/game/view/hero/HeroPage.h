#pragma once
// The hero book's hero page: the recruited heroes in a touch-scrolled list and the selected one in
// full (picture, level, fighting value, army, attributes, experience, soldiers against leadership,
// the four worn items and the first skill), with next and previous hero and the equipment
// instructions. It takes the book's hero when shown and writes every hero it shows back.
#include <array>
#include <memory>
#include <vector>

#include "com/mirastel/components/button/PushButton.h"
#include "com/mirastel/components/progressBar/ProgressBar.h"
#include "effect/EffectPlayer.h"
#include "model/hero/HeroVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "view/hero/HeroItem.h"
#include "view/hero/HeroStatsBlock.h"
#include "view/item/HeroEquipItem.h"
#include "view/utils/VSwipePane.h"

namespace view::hero {

class HeroBook;

class HeroPage : public rt::Sprite, public HeroStatsBlock {
public:
    static constexpr const char* SKIN = "HeroPageSkin";
    static constexpr const char* PICTURE_FILE = "app:/effect/HeroFull.eff";
    static constexpr double ITEM_SPACE = 70;

    explicit HeroPage(HeroBook* book);
    ~HeroPage() override;

    // The book's hero, only recorded; what the page shows is decided when it is shown.
    void setSelectedHero(std::shared_ptr<model::hero::HeroVo> hero) { selectedHero_ = std::move(hero); }
    const std::shared_ptr<model::hero::HeroVo>& selectedHero() const { return selectedHero_; }
    const std::vector<std::shared_ptr<HeroItem>>& items() const { return items_; }

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<com::mirastel::components::progressBar::ProgressBar> expProgress;
    std::shared_ptr<view::utils::VSwipePane> heroList;
    std::shared_ptr<effect::EffectPlayer> picture;
    std::shared_ptr<rt::Bitmap> skillIcon;
    std::array<std::shared_ptr<view::item::HeroEquipItem>, model::hero::HeroVo::EQUIP_COUNT> equipSlots;

private:
    void onAdded();
    void onRemoved();
    void fillList();
    void select(const std::shared_ptr<HeroItem>& item);
    void showHero(const std::shared_ptr<model::hero::HeroVo>& hero);
    void clearHero();
    void step(int by);
    void onEquipClick(size_t slot);

    HeroBook* book_;
    std::shared_ptr<model::hero::HeroVo> selectedHero_;
    std::shared_ptr<HeroItem> selectedItem_;
    std::vector<std::shared_ptr<HeroItem>> items_;
};

}  // namespace view::hero
