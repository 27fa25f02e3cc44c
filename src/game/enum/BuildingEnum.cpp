/*
 * Serves the per-building lookups of the city: touch sound, map picture kind, window panels and
 * collect icon. Panels are not built here: the window registers factories first, and the getters
 * then call them, so a request made before registration yields null. Info panels are cached under
 * the id-and-flag key, while upgrade panels are keyed by id alone and built anew. The collect icon
 * lookup also reads the player's current stock and cap from RoleDataCache at each call.
 */
#include "enum/BuildingEnum.h"

#include "enum/ResourceEnum.h"
#include "interfaces/IBuildingDetailInfo.h"
#include "interfaces/IUpgradeDetailInfo.h"
#include "model/role/RoleDataCache.h"
#include "platform/assets/AssetLibrary.h"

namespace enums {

using view::city::MapClip;

std::optional<std::string> BuildingEnum::getSound(int32_t id) {
    switch (id) {
        case TOWN_HALL: return "townhall";
        case WALL: return "wall";
        case PORT: return "port";
        case TAVERN: return "tavern";
        case SCIENCE_CENTER: return "science";
        case BARRACK: return "barrack";
        case GOLD_MINE: return "gold";
        case QUARRY: return "stone";
        case KITCHEN: return "food";
        default: return std::nullopt;
    }
}

std::optional<MapClip::Kind> BuildingEnum::getViewClassByID(int32_t id, const std::string& flag) {
    // Built once on the first call. The wall has entries only with a flag: key(2,
    // "part_wall_view") is "2part_wall_view", while a plain "2" finds nothing. The other types
    // match only without a flag.
    static const std::map<std::string, MapClip::Kind> table = {
        {key(TOWN_HALL), MapClip::TOWN_HALL_VIEW},
        {key(WALL, FULL_WALL_TOP), MapClip::WALL_TOP_VIEW},
        {key(WALL, FULL_WALL_BOTTOM), MapClip::WALL_BOTTOM_VIEW},
        {key(WALL, PART_WALL_VIEW), MapClip::WALL_PART_VIEW},
        {key(PORT), MapClip::PORT_VIEW},
        {key(TAVERN), MapClip::TAVERN_VIEW},
        {key(SCIENCE_CENTER), MapClip::SCIENCE_VIEW},
        {key(BARRACK), MapClip::BARRACK_VIEW},
        {key(GOLD_MINE), MapClip::GOLD_MINE_VIEW},
        {key(QUARRY), MapClip::QUARRY_VIEW},
        {key(KITCHEN), MapClip::KITCHEN_VIEW},
    };
    auto it = table.find(key(id, flag));
    if (it == table.end()) return std::nullopt;
    return it->second;
}

void BuildingEnum::registerBuildingDetail(int32_t id, const std::string& flag, DetailFactory factory) {
    // Registering a key again replaces its factory, but a panel already made for that key stays in
    // details_ and is still the one returned.
    detailFactories_[key(id, flag)] = std::move(factory);
}

void BuildingEnum::registerUpgradeDetail(int32_t id, UpgradeFactory factory) { upgradeFactories_[id] = std::move(factory); }

std::shared_ptr<interfaces::IBuildingDetailInfo> BuildingEnum::getBuildingDetailByID(int32_t id, const std::string& flag) {
    const std::string k = key(id, flag);
    // A cached panel wins before the factories are consulted, so callers with the same key share
    // one object and its state.
    if (auto it = details_.find(k); it != details_.end()) return it->second;
    auto f = detailFactories_.find(k);
    if (f == detailFactories_.end() || !f->second) return nullptr;
    auto panel = f->second();
    // A null result is not stored, so the next request runs the factory again.
    if (panel) details_[k] = panel;
    return panel;
}

std::shared_ptr<interfaces::IUpgradeDetailInfo> BuildingEnum::getUpgradeDetailByID(int32_t id) {
    auto f = upgradeFactories_.find(id);
    return f == upgradeFactories_.end() || !f->second ? nullptr : f->second();
}

std::optional<std::string> BuildingEnum::getCollectIconClass(int32_t id) {
    switch (id) {
        case GOLD_MINE: return std::string(COLLECT_ICON_PACKAGE) + "GoldCollectableIcon";
        case QUARRY: return std::string(COLLECT_ICON_PACKAGE) + "StoneCollectableIcon";
        case KITCHEN: return std::string(COLLECT_ICON_PACKAGE) + "FoodCollectableIcon";
        default: return std::nullopt;
    }
}

rt::BitmapDataPtr BuildingEnum::getCollectableIconByID(int32_t id) {
    // Two entries per resource building, "full" and "collectable", made once and shared; both
    // hold the same picture.
    struct Icons {
        rt::BitmapDataPtr full, collectable;
    };
    static std::map<int32_t, Icons> table;
    auto name = getCollectIconClass(id);
    if (!name) return nullptr;
    // Reached only for the three resource buildings, since the name check above returns first;
    // other ids therefore never add an empty entry to the table.
    auto& icons = table[id];
    // If the library gives no picture the entry stays null and the load is tried again on the next
    // call.
    if (!icons.collectable) icons.full = icons.collectable = rt::AssetLibrary::getBitmap(*name);
    const auto* role = model::role::RoleDataCache::getInstance();
    bool full = false;
    switch (id) {
        // Full means exactly equal to the cap: 5000 of 5000 is full, 4999 is not, and neither is a
        // stock above the cap.
        case GOLD_MINE: full = role->goldCoins() == role->maxGoldCoins(); break;
        case QUARRY: full = role->stone() == role->maxStone(); break;
        // Only KITCHEN can arrive here, because ids without a collect icon have already returned.
        default: full = role->food() == role->maxFood(); break;
    }
    return full ? icons.full : icons.collectable;
}

rt::BitmapDataPtr BuildingEnum::getCollectableIconByResourceType(int32_t kind) {
    switch (kind) {
        case ResourceEnum::STONE: return getCollectableIconByID(QUARRY);
        case ResourceEnum::FOOD: return getCollectableIconByID(KITCHEN);
        case ResourceEnum::GOLDCOIN: return getCollectableIconByID(GOLD_MINE);
        default: return nullptr;
    }
}

void BuildingEnum::resetForTests() {
    // The collect icons are kept in a static inside their getter and are not cleared by this.
    detailFactories_.clear();
    details_.clear();
    upgradeFactories_.clear();
}

}  // namespace enums
