#pragma once
// A compact one-army row: the army's name, its status (green at home, red otherwise), the sum of
// its heroes' fighting values and up to five head images; a dimming mask shows while disabled.
#include <array>
#include <memory>

#include "model/army/ArmyVo.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace view::army {

class ArmyHeroItem : public rt::Sprite {
public:
    static constexpr const char* SKIN = "ArmyHeroItemSkin";
    static constexpr const char* DISABLED_MASK = "com.mirastel.ui.army.ArmyHeroItemDisabled";

    ArmyHeroItem();

    const std::shared_ptr<model::army::ArmyVo>& army() const { return army_; }
    void setArmy(std::shared_ptr<model::army::ArmyVo> value);
    bool enabled() const { return !mask->visible(); }
    void setEnabled(bool value) { mask->setVisible(!value); }

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<rt::TextField> txIndex, txStatus, txFight;
    std::array<std::shared_ptr<rt::Bitmap>, model::army::ArmyVo::HERO_SLOTS> heads;
    std::shared_ptr<rt::Bitmap> mask;

private:
    std::shared_ptr<model::army::ArmyVo> army_;
};

}  // namespace view::army
