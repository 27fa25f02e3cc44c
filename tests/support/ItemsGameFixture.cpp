/*
 * Opens the hero book through the menus as a player would, and looks up heroes and equipment in
 * the client's shared caches.
 */
#include "support/ItemsGameFixture.h"

#include "managers/StageManager.h"
#include "model/item/ItemDataCache.h"
#include "view/hero/HeroBook.h"
#include "view/layers/UILayer.h"

namespace testsupport {

using managers::StageManager;
using model::item::ItemDataCache;

std::shared_ptr<view::hero::HeroBook> ItemsGameTest::openBookOnEquipment() {
    openFromMainMenu("pbHero");
    auto book = StageManager::uiLayer()->heroBook();
    // A book without a stage was not opened, so null is returned before its tab is clicked.
    if (!book->stage()) return nullptr;
    click(book->tabEquip);
    settledFrames(10);
    return book;
}

model::hero::HeroDataCache::HeroPtr ItemsGameTest::hero(int32_t id) {
    return model::hero::HeroDataCache::getInstance()->getHeroByID(id);
}

// The first equip with this index is returned, or null when none has it.
std::shared_ptr<model::item::EquipVo> ItemsGameTest::slot(int32_t index) {
    for (const auto& e : ItemDataCache::getInstance()->allEquips())
        if (e->index == index) return e;
    return nullptr;
}

}  // namespace testsupport
