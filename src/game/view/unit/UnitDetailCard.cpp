/*
 * Shows a troop's name, owned count and training cost beside a small inner card. setUnit() feeds
 * the inner card and the text fields from one record. Selection is passed on to the inner card,
 * whereas disabling is handled here, so that the grey overlay covers the skin and texts as well.
 */
#include "view/unit/UnitDetailCard.h"

#include "com/mirastel/utils/Common.h"
#include "com/mirastel/utils/FilterGenerator.h"
#include "platform/skin/SkinLibrary.h"

namespace view::unit {

UnitDetailCard::UnitDetailCard() {
    setName("UnitDetailCard");
    setMouseChildren(false);
    skin = rt::SkinLibrary::build(SKIN);
    addChild(skin);
    txUnitName = rt::SkinLibrary::child<rt::TextField>(*skin, "txUnitName");
    txCount = rt::SkinLibrary::child<rt::TextField>(*skin, "txCount");
    txFood = rt::SkinLibrary::child<rt::TextField>(*skin, "txFood");
    txGold = rt::SkinLibrary::child<rt::TextField>(*skin, "txGold");
    txDescription = rt::SkinLibrary::child<rt::TextField>(*skin, "txDescription");
    card = std::make_shared<UnitBaseCard>();
    card->setScaleX(0.7);
    card->setScaleY(0.7);
    // The number is shown by txCount instead.
    card->setShowCount(false);
    card->setX(10);
    card->setY(10);
    addChild(card);
}

void UnitDetailCard::setUnit(std::shared_ptr<const model::unit::UnitVo> value) {
    unit_ = std::move(value);
    // Passed on before the null check, so a null unit clears the inner card too.
    card->setUnit(unit_);
    if (!unit_) {
        for (const auto& t : {txUnitName, txCount, txFood, txGold, txDescription}) t->setText("");
        return;
    }
    txUnitName->setText(unit_->name);
    txCount->setText(std::to_string(unit_->count));
    txGold->setText(std::to_string(unit_->trainCostCoin));
    txFood->setText(std::to_string(unit_->trainCostFood));
}

void UnitDetailCard::setEnabled(bool value) {
    enabled_ = value;
    // Any earlier overlay goes first, so it is not part of the new copy and repeated calls do not
    // stack overlays.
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
