/*
 * Draws a troop row or record into a card and lays the selected and disabled looks around it.
 * setUnit() stores the row and redraws the contents; setSelected() and setEnabled() leave those
 * alone and add or remove a border or a grey overlay. The overlay is built at the moment of
 * disabling and setUnit() does not renew it, so the unit should be set first.
 */
#include "view/unit/UnitBaseCard.h"

#include <cmath>

#include "com/mirastel/utils/BitmapNumeric.h"
#include "com/mirastel/utils/Common.h"
#include "com/mirastel/utils/FilterGenerator.h"
#include "enum/UnitTypeEnum.h"
#include "model/global/GameConst.h"

namespace view::unit {

UnitBaseCard::UnitBaseCard() {
    setName("UnitBaseCard");
    setMouseChildren(false);
    setButtonMode(true);
    background = std::make_shared<rt::Bitmap>();
    addChild(background);
    icon = std::make_shared<UnitIcon>();
    icon->setX(36);
    icon->setY(40);
    addChild(icon);
    count = std::make_shared<rt::Bitmap>();
    count->setScaleX(1.2);
    count->setScaleY(1.2);
    count->setY(150);
    addChild(count);
    txName = std::make_shared<view::utils::BitmapLabel>(25, 0xFFFFFF);
    txName->setFilters(rt::FilterList{model::global::GameConst::TEXT_STROKE});
    txName->setX(12);
    txName->setY(8);
    addChild(txName);
}

void UnitBaseCard::setUnit(RowPtr value) {
    unit_ = std::move(value);
    draw();
}

void UnitBaseCard::draw() {
    if (unit_) {
        // Only a troop record has a count; a plain row leaves the count shown before.
        if (auto record = std::dynamic_pointer_cast<const model::unit::UnitVo>(unit_))
            count->setBitmapData(com::mirastel::utils::BitmapNumeric::generate(std::to_string(record->count)));
        background->setBitmapData(enums::UnitTypeEnum::getBackground(unit_->type));
        txName->setText(unit_->name);
        icon->setIcon(unit_->animation);
        icon->setLevel(unit_->level);
    } else {
        background->setBitmapData(nullptr);
        count->setBitmapData(nullptr);
        txName->setText("");
        icon->setIcon(0);
        icon->setLevel(0);
    }
    // Runs after both branches, because a new count changes the width. The bitmap's own width is
    // unscaled, so the scale is applied here: 51 px becomes 61.2, and 82 - 30.6 = 51.4 is floored
    // to a whole pixel, 51.
    const double w = count->bitmapData() ? count->bitmapData()->width() * count->scaleX() : 0;
    count->setX(std::floor(COUNT_CENTRE_X - w / 2));
}

void UnitBaseCard::setSelected(bool value) {
    selected_ = value;
    if (value) {
        // The border is created on the first selection and kept for later ones; deselecting only
        // stops and detaches it.
        if (!border) {
            border = std::make_shared<effect::EffectPlayer>();
            border->setEffectFile(BORDER_EFFECT);
            border->setFrameRate(12);
        }
        // Index 0 puts the border beneath the background and everything else on the card.
        addChildAt(border, 0);
        border->play();
    } else if (border) {
        border->stop();
        if (border->parent() == this) removeChild(border.get());
    }
    setMouseEnabled(!value);
}

void UnitBaseCard::setEnabled(bool value) {
    enabled_ = value;
    // Dropping the previous overlay first keeps it out of the new copy, and disabling twice still
    // leaves a single overlay.
    if (grayOverlay && grayOverlay->parent() == this) removeChild(grayOverlay.get());
    grayOverlay.reset();
    if (!value) {
        grayOverlay = std::make_shared<rt::Bitmap>();
        com::mirastel::utils::FilterGenerator::generate(this, grayOverlay.get(),
                                                        rt::FilterList{com::mirastel::utils::Common::GRAY_FILTER});
        addChild(grayOverlay);
    }
    setMouseEnabled(value);
}

}  // namespace view::unit
