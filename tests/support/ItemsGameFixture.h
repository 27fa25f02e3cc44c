#pragma once
// A game session as "ann" with helpers for the item pages: open the hero book on its equipment tab
// from the city, look up heroes and bag slots.
#include <memory>

#include "model/hero/HeroDataCache.h"
#include "model/item/EquipVo.h"
#include "support/GameSession.h"

namespace view::hero {
class HeroBook;
}

namespace testsupport {

class ItemsGameTest : public GameSessionTest {
protected:
    // The city's drawer, the main menu's hero button, the book's equipment tab.
    std::shared_ptr<view::hero::HeroBook> openBookOnEquipment();

    static model::hero::HeroDataCache::HeroPtr hero(int32_t id);
    static std::shared_ptr<model::item::EquipVo> slot(int32_t index);
};

}  // namespace testsupport
