#pragma once
// The barracks panel's training card: an inner troop card at 0.7 without its count, the troop's
// name, owned count and the gold and food one soldier costs. A whole card takes the click.
#include <memory>

#include "model/unit/UnitVo.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "view/unit/UnitBaseCard.h"

namespace view::unit {

class UnitDetailCard : public rt::Sprite {
public:
    static constexpr const char* SKIN = "UnitAllocateCardSkin";

    UnitDetailCard();

    const std::shared_ptr<const model::unit::UnitVo>& unit() const { return unit_; }
    void setUnit(std::shared_ptr<const model::unit::UnitVo> value);
    bool selected() const { return card->selected(); }
    void setSelected(bool value) { card->setSelected(value); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool value);

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<rt::TextField> txUnitName, txCount, txFood, txGold, txDescription;
    std::shared_ptr<UnitBaseCard> card;
    std::shared_ptr<rt::Bitmap> grayOverlay;

private:
    std::shared_ptr<const model::unit::UnitVo> unit_;
    bool enabled_ = true;
};

}  // namespace view::unit
