#pragma once
// The hero book's army page: five army slots on one side, the recruited heroes on the other. A tap
// selects a slot; a tap on a hero in no army then hands the hero to the selected slot, which adds
// it to its army or asks for a new army. Also a tutorial window (its first slot and a hero).
#include <array>
#include <memory>
#include <vector>

#include "interfaces/IGuideWindow.h"
#include "model/hero/HeroVo.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "view/army/ExpeditionArmyItem.h"
#include "view/hero/HeroItem.h"
#include "view/utils/VSwipePane.h"

namespace view::hero {
class HeroBook;
}

namespace view::army {

class ArmyWin : public rt::Sprite, public interfaces::IGuideWindow {
public:
    static constexpr const char* SKIN = "ArmySkin";
    static constexpr int SLOT_COUNT = 5;
    static constexpr double SLOT_SPACE = 186;
    static constexpr double HERO_SPACE = 70;

    explicit ArmyWin(view::hero::HeroBook* book = nullptr);
    ~ArmyWin() override;

    // Kept for the page; changes nothing it shows.
    void setSelectedHero(std::shared_ptr<model::hero::HeroVo> hero) { selectedHero_ = std::move(hero); }

    rt::DisplayObjectPtr getControlsByID(int32_t id) override;
    void scrollToControls(const rt::DisplayObjectPtr&) override {}
    void setScrollEnabled(bool enabled) override { armyList->setScrollEnabled(enabled); }

    const std::array<std::shared_ptr<ExpeditionArmyItem>, SLOT_COUNT>& slots() const { return slots_; }
    const std::vector<std::shared_ptr<view::hero::HeroItem>>& heroItems() const { return heroItems_; }
    // The selected slot's place, or -1.
    int selectedSlot() const { return selected_; }

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<view::utils::VSwipePane> armyList;
    std::shared_ptr<view::utils::VSwipePane> heroList;

private:
    void onAdded();
    void onRemoved();
    void fillSlots();
    void fillHeroes();
    void selectSlot(int place);
    void onHeroTap(const std::shared_ptr<model::hero::HeroVo>& hero, bool inArmy);

    std::shared_ptr<model::hero::HeroVo> selectedHero_;
    std::array<std::shared_ptr<ExpeditionArmyItem>, SLOT_COUNT> slots_{};
    std::vector<std::shared_ptr<view::hero::HeroItem>> heroItems_;
    // The selected place stands even when its slot was replaced by an empty one.
    int selected_ = -1;
    bool slotTaps_ = false;
    bool heroTaps_ = false;
};

}  // namespace view::army
