#pragma once
// The science centre's research card: the owned level's life, attack, defence and resistance with
// the gains of the next level, an inner troop card (the next level, or the owned one at the top),
// and the science-centre requirement. Disabling and the requirement share one grey overlay.
#include <memory>

#include "model/config/unit/UnitTypeVo.h"
#include "model/unit/UnitVo.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "view/unit/UnitBaseCard.h"

namespace view::unit {

class ResearchCard : public rt::Sprite {
public:
    static constexpr const char* SKIN = "UnitDetailCardSkin";

    ResearchCard();

    const std::shared_ptr<const model::unit::UnitVo>& unit() const { return unit_; }
    void setUnit(std::shared_ptr<const model::unit::UnitVo> value);
    // The configuration row of the next level, or none.
    const std::shared_ptr<const model::config::unit::UnitTypeVo>& nextLevelUnit() const { return next_; }
    int32_t scienceLevel() const { return scienceLevel_; }
    void setScienceLevel(int32_t value);
    bool selected() const { return card->selected(); }
    void setSelected(bool value) { card->setSelected(value); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool value);

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<rt::TextField> txHP, txAttack, txDefense, txResistant, txHPIncrement, txAttackIncrement,
        txDefenseIncrement, txResistantIncrement, txRequire;
    std::shared_ptr<UnitBaseCard> card;
    std::shared_ptr<rt::Bitmap> grayOverlay;

private:
    void setOverlay(bool grey);

    std::shared_ptr<const model::unit::UnitVo> unit_;
    std::shared_ptr<const model::config::unit::UnitTypeVo> next_;
    int32_t scienceLevel_ = 0;
    bool enabled_ = true;
};

}  // namespace view::unit
