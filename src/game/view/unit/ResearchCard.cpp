/*
 * Compares an owned troop level with the next one and greys the card when asked. setUnit() fills
 * the figures and looks up the next level, and setScienceLevel() then tests the requirement of the
 * unit held at that moment, so it has to be called again after a change of unit. setScienceLevel()
 * and setEnabled() both go through setOverlay(), where the latest call decides whether the card is
 * grey.
 */
#include "view/unit/ResearchCard.h"

#include "com/mirastel/utils/Common.h"
#include "com/mirastel/utils/FilterGenerator.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "platform/skin/SkinLibrary.h"

namespace view::unit {

ResearchCard::ResearchCard() {
    setName("ResearchCard");
    setMouseChildren(false);
    skin = rt::SkinLibrary::build(SKIN);
    addChild(skin);
    auto text = [this](const char* name) { return rt::SkinLibrary::child<rt::TextField>(*skin, name); };
    txHP = text("txHP");
    txAttack = text("txAttack");
    txDefense = text("txDefense");
    txResistant = text("txResistant");
    txHPIncrement = text("txHPIncrement");
    txAttackIncrement = text("txAttackIncrement");
    txDefenseIncrement = text("txDefenseIncrement");
    txResistantIncrement = text("txResistantIncrement");
    card = std::make_shared<UnitBaseCard>();
    card->setScaleX(0.7);
    card->setScaleY(0.7);
    // The count is hidden because the inner card shows a level to compare, not a number of
    // soldiers.
    card->setShowCount(false);
    card->setX(10);
    card->setY(10);
    addChild(card);
    txRequire = rt::TextField::create();
    txRequire->setDefaultTextFormat(rt::TextFormat("黑体", 40, 0xFFFFFF));
    txRequire->setSelectable(false);
    txRequire->setMouseEnabled(false);
    txRequire->setWidth(skin->width());
    txRequire->setHeight(50);
    // Centres the 50 px high line on the skin: a height of 300 puts it at y = 125.
    txRequire->setY((skin->height() - 50) / 2);
    addChild(txRequire);
}

void ResearchCard::setUnit(std::shared_ptr<const model::unit::UnitVo> value) {
    unit_ = std::move(value);
    const std::initializer_list<rt::TextField*> gains{txHPIncrement.get(), txAttackIncrement.get(),
                                                      txDefenseIncrement.get(), txResistantIncrement.get()};
    if (!unit_) {
        next_.reset();
        card->setUnit(nullptr);
        for (auto* t : gains) t->setText("");
        txRequire->setText("");
        return;
    }
    const auto& u = *unit_;
    txHP->setText(std::to_string(u.life));
    txAttack->setText(std::to_string(u.attack));
    txDefense->setText(std::to_string(u.defense));
    txResistant->setText(std::to_string(u.resistance));
    // Relies on the configuration numbering successive levels with successive ids: for unit 101 it
    // asks for 102. Finding none means the top level, where the inner card shows the owned unit
    // and the gains stay blank.
    next_ = managers::ConfigDataCache::getInstance()->getUnitByID(u.id + 1);
    if (next_) {
        card->setUnit(next_);
        // The gains are plain differences: life 120 now and 150 next reads "+30", and an unchanged
        // value reads "+0".
        txHPIncrement->setText("+" + std::to_string(next_->life - u.life));
        txAttackIncrement->setText("+" + std::to_string(next_->attack - u.attack));
        txDefenseIncrement->setText("+" + std::to_string(next_->defense - u.defense));
        txResistantIncrement->setText("+" + std::to_string(next_->resistance - u.resistance));
    } else {
        card->setUnit(unit_);
        for (auto* t : gains) t->setText("");
    }
}

void ResearchCard::setScienceLevel(int32_t value) {
    scienceLevel_ = value;
    // Reaching the level is enough. With 5 required, level 4 shows the text with 5 filled in,
    // while level 5 clears it; without a unit there is no requirement.
    if (unit_ && value < unit_->scienceLevel) {
        const auto text = managers::LanguageManager::getInternalString(enums::InternalLanguageEnum::RESEARCH_REQUIRE_SCIENCE_LEVEL);
        txRequire->setText(managers::LanguageManager::fill(text.value_or(""), {{"level", std::to_string(unit_->scienceLevel)}}));
        setOverlay(true);
    } else {
        txRequire->setText("");
        setOverlay(false);
    }
}

// Mouse input is switched here alone; an unmet science level greys the card but leaves it
// clickable.
void ResearchCard::setEnabled(bool value) {
    enabled_ = value;
    setOverlay(!value);
    setMouseEnabled(value);
}

// Takes the old overlay off before making a new one, so the grey copy is drawn from the card
// itself and at most one overlay is attached.
void ResearchCard::setOverlay(bool grey) {
    if (grayOverlay && grayOverlay->parent() == this) removeChild(grayOverlay.get());
    grayOverlay.reset();
    if (!grey) return;
    grayOverlay = std::make_shared<rt::Bitmap>();
    com::mirastel::utils::FilterGenerator::generate(this, grayOverlay.get(),
                                                    rt::FilterList{com::mirastel::utils::Common::GRAY_FILTER});
    addChild(grayOverlay);
}

}  // namespace view::unit
