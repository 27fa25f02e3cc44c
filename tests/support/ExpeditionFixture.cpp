/*
 * Extends the hero view fixture with a chain of copies, a king row, role values and five recruited
 * heroes for the expedition window. The helpers write progress, armies and items straight into the
 * data caches, while tapCopy goes through a click on the map.
 */
#include "support/ExpeditionFixture.h"

#include <map>

#include "managers/StageManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/item/ItemDataCache.h"
#include "protocol/army/ArmyDetailMessage.h"
#include "protocol/army/CopyProgressMessage.h"
#include "protocol/item/EquipMessage.h"
#include "support/RoleState.h"
#include "view/layers/UILayer.h"

namespace testsupport {

void ExpeditionTest::SetUp() {
    HeroViewTest::SetUp();
    for (int32_t id = 1; id <= 80; ++id) {
        auto row = std::make_shared<model::config::copy::CopyVo>();
        row->id = id;
        row->name = "Copy" + std::to_string(id);
        // Each copy names the one before it, and copy 1 names 0, for which no row is added here.
        row->preCopy = id - 1;
        row->costPhysicalPower = 5;
        row->isBoss = 7;
        row->bonusGoldcoins = 500;
        config->copyData.put(std::to_string(id), row);
    }
    auto king = std::make_shared<model::config::king::KingVo>();
    king->maxPhysicalPower = 60;
    config->kingData.put(0, king);
    role::setLevel(1);
    role::setGuideStep(35);
    role::setBagCount(30);
    role::setPhysicalPower(50);
    heroes = recruitHeroes(5);
}

view::army::ExpeditionWinBase& ExpeditionTest::window() const {
    // The cast is to a reference, so a window of another type throws std::bad_cast instead of
    // giving null.
    return dynamic_cast<view::army::ExpeditionWinBase&>(*managers::StageManager::uiLayer()->expeditionWin());
}

void ExpeditionTest::openWindow() {
    auto layer = managers::StageManager::uiLayer();
    layer->open(layer->expeditionWin(), false);
}

void ExpeditionTest::finish(std::initializer_list<int32_t> copies) {
    std::vector<protocol::army::CopyProgressMessage> list;
    for (int32_t id : copies) {
        protocol::army::CopyProgressMessage m;
        m.id = id;
        m.hasFinished = true;
        list.push_back(m);
    }
    model::army::ArmyDataCache::getInstance()->updateCopyProgress(list);
}

// Puts the first n recruited heroes into slots 0 to n - 1, so n may be at most 5. The unit count
// is set on the shared hero objects: a second army built here uses the same heroes and overwrites
// their counts.
void ExpeditionTest::army(int32_t index, int n, int32_t status, int32_t units) {
    protocol::army::ArmyDetailMessage m;
    m.status = status;
    for (int i = 0; i < n; ++i) {
        m.heroIDs[static_cast<size_t>(i)] = heroes[static_cast<size_t>(i)]->id;
        heroes[static_cast<size_t>(i)]->setUnitCount(units);
    }
    model::army::ArmyDataCache::getInstance()->updateArmyList({{index, m}});
}

void ExpeditionTest::fillBag(int n) {
    std::map<int32_t, protocol::item::EquipMessage> list;
    for (int32_t i = 0; i < n; ++i) {
        protocol::item::EquipMessage m;
        // All items have id 1; the map key, 0 to n - 1, is what keeps them apart.
        m.id = 1;
        list[i] = m;
    }
    model::item::ItemDataCache::getInstance()->updateItemList(list);
}

void ExpeditionTest::tapCopy(int id) { click(page().copyMap()->mark(id)); }

}  // namespace testsupport
