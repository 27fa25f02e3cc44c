/*
 * Fills a fixed set of text fields and attribute items from one piece of equipment. The
 * constructor creates them all, and setEquip() rewrites them, leaving the set bonuses to
 * showSets(). Nothing is created or removed afterwards: an unused item is set to attribute 0 and
 * value 0.
 */
#include "view/cardBattle/PrizeEquipInfo.h"

#include "managers/ConfigDataCache.h"
#include "platform/skin/SkinLibrary.h"

namespace view::cardBattle {

namespace {
constexpr double ATTRIBUTE_Y = 40;
constexpr double SET_X = 0;
constexpr double SET_Y = 104;
constexpr double SET_SPACE = 28;
}  // namespace

PrizeEquipInfo::PrizeEquipInfo() {
    setName("PrizeEquipInfo");
    setMouseEnabled(false);
    setMouseChildren(false);
    skin_ = rt::SkinLibrary::build(SKIN);
    addChild(skin_);
    txEquipName_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txEquipName");
    txSets_ = rt::SkinLibrary::child<rt::TextField>(*skin_, "txSets");
    for (size_t i = 0; i < attributes_.size(); ++i) {
        attributes_[i] = std::make_shared<view::hero::AttributeItem>();
        // The items stand side by side at x = 0, 140 and 280.
        attributes_[i]->setX(ATTRIBUTE_SPACE * static_cast<double>(i));
        attributes_[i]->setY(ATTRIBUTE_Y);
        addChild(attributes_[i]);
    }
    for (size_t i = 0; i < setBonuses_.size(); ++i) {
        setBonuses_[i] = std::make_shared<view::hero::AttributeItem>();
        setBonuses_[i]->setX(SET_X);
        setBonuses_[i]->setY(SET_Y + SET_SPACE * static_cast<double>(i));
        addChild(setBonuses_[i]);
    }
    // Puts the new panel into its empty state; it must come last because it writes to all the
    // items created above.
    setEquip(nullptr);
}

void PrizeEquipInfo::setEquip(EquipPtr value) {
    equip_ = std::move(value);
    // Cleared before filling, so equipment with fewer attributes does not keep values from the one
    // shown before.
    for (const auto& item : attributes_) {
        item->setAttribute(0);
        item->setValue(0);
    }
    if (!equip_) {
        txEquipName_->setText("");
        txSets_->setVisible(false);
        showSets(0);
        return;
    }
    txEquipName_->setText(equip_->name);
    model::config::IntList attrs, values;
    equip_->getEquipValidAttrs(attrs, values);
    // Stops at the shortest of the three lists: with two attributes the third item stays cleared,
    // and a fourth attribute would be ignored.
    for (size_t i = 0; i < attributes_.size() && i < attrs.size() && i < values.size(); ++i) {
        attributes_[i]->setAttribute(attrs[i]);
        attributes_[i]->setValue(values[i]);
    }
    showSets(equip_->sets());
}

void PrizeEquipInfo::showSets(int32_t setsID) {
    // An id of 0 and an id without a config row end the same way, with the caption hidden and both
    // bonuses cleared.
    auto row = setsID != 0 ? managers::ConfigDataCache::getInstance()->getEquipsetsByID(setsID) : nullptr;
    if (!row) {
        txSets_->setVisible(false);
        for (const auto& item : setBonuses_) {
            item->setAttribute(0);
            item->setValue(0);
        }
        return;
    }
    txSets_->setVisible(true);
    setBonuses_[0]->setAttribute(row->attrType1);
    setBonuses_[0]->setValue(row->attrValue1);
    setBonuses_[1]->setAttribute(row->attrType2);
    setBonuses_[1]->setValue(row->attrValue2);
}

}  // namespace view::cardBattle
