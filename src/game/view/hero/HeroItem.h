#pragma once
// One entry of a hero list: a button labelled with the hero's name, the skill icon, the level in
// digit bitmaps and the "军团中" mark while the hero is in an army. The entry itself takes no taps;
// its button does.
#include <memory>

#include "com/mirastel/components/button/PushButton.h"
#include "model/hero/HeroVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"

namespace view::hero {

class HeroItem : public rt::Sprite {
public:
    static constexpr const char* BUTTON_SKIN = "ItemButton";
    static constexpr const char* IN_ARMY_TEXT = "军团中";
    static constexpr uint32_t IN_ARMY_COLOR = 0x55FFFF;
    static constexpr uint32_t HIGHLIGHT_COLOR = 0xFFE1A0;

    HeroItem();

    const std::shared_ptr<model::hero::HeroVo>& hero() const { return hero_; }
    void setHero(std::shared_ptr<model::hero::HeroVo> value);
    bool inArmy() const { return inArmy_; }
    void setInArmy(bool value);
    bool selected() const { return button->selected(); }
    void setSelected(bool value) { button->setSelected(value); }
    // Redraws from the hero (label, icon, level, mark as last set).
    void draw();

    std::shared_ptr<com::mirastel::components::button::PushButton> button;
    std::shared_ptr<rt::Bitmap> icon;
    std::shared_ptr<rt::Bitmap> level;
    std::shared_ptr<rt::Bitmap> mark;

private:
    std::shared_ptr<model::hero::HeroVo> hero_;
    bool inArmy_ = false;
};

}  // namespace view::hero
