/*
 * Loads the packed configuration archive, decodes it and fills the game's tables, then answers
 * lookups on them. init() requests the bytes, handleZip() opens the archive and checks its
 * entries, and onConfigProgress() then parses one entry per frame until all are done. loadedCount_
 * drives that loop, and each step is announced by an event. Any failure goes through fail(), which
 * sets failed_ and ends the sequence. Lookups signal a missing row by null, zero or an empty
 * value, so callers have to handle those.
 */
#include "managers/ConfigDataCache.h"

#include <algorithm>

#include "enum/BuildingEnum.h"
#include "events/ConfigEvent.h"
#include "managers/AssetAccess.h"
#include "managers/LanguageManager.h"
#include "model/global/GameConst.h"
#include "platform/Encoding.h"
#include "platform/Log.h"

namespace managers {

using namespace model::config;

// A position here is also the index of the entry's parse step in buildAnalyzeFuncs(), so adding,
// removing or moving a name requires the same change there.
const std::array<const char*, ConfigDataCache::ENTRY_COUNT> ConfigDataCache::CONFIG_FILES = {
    "Build/AllBuild.txt", "Build/BingYing.txt", "Build/Goldmine.txt", "Build/Kitchen.txt",
    "Build/Quarry.txt", "Build/Port.txt", "Build/Technology.txt", "Build/Tavern.txt",
    "Build/TownHall.txt", "Build/Wall.txt", "Bing.txt", "Hero.txt",
    "StaticConfig.xml", "Market.txt", "CopyScene.txt", "Monster.txt",
    "Skill.txt", "HeroLevelUp.txt", "Buff.txt", "TaoZhuang.txt",
    "EquipBase.txt", "KingPro.txt", "Achievement.txt", "GuideContent.txt",
    "GameGuide.txt", "ArenaReward.txt", "DailyReward.txt", "StarLevel.txt",
    "Lottery.txt", "GuildRechargeAward.txt", "PlayerRechargeGuildAward.txt", "GroundPrice.txt",
    "Mineral.txt", "Duty.txt", "BagExpendPrice.txt", "ItemStrengthen.txt",
    "StoneCost.txt", "VestTask.txt", "CheckIn.txt", "ShopItem.txt",
    "VIP.txt", "Gift.txt", "ServerList.txt",
};

namespace {

// Bits pushed out at the top return at the bottom: 0x81 becomes 0x0C, and rotr3 turns 0x0C back
// into 0x81. The cast drops what integer promotion keeps above bit 7.
uint8_t rotl3(uint8_t b) { return static_cast<uint8_t>((b << 3) | (b >> 5)); }
uint8_t rotr3(uint8_t b) { return static_cast<uint8_t>((b >> 3) | (b << 5)); }

// Fallback wording for when the language pack is not ready or lacks the text. fail() replaces
// {file} with the entry name.
const char* fixedErrorText(int32_t id) {
    switch (id) {
        case ConfigDataCache::ERROR_MISSING_ENTRY: return "配置文件缺少{file}，请重新安装游戏。";
        case ConfigDataCache::ERROR_DAMAGED_ENTRY: return "配置文件{file}已损坏，请重新安装游戏。";
        default: return "配置文件无法读取，请重新安装游戏。";
    }
}

}  // namespace

ConfigDataCache::ConfigDataCache() = default;

// Pending callbacks hold weak references to alive_, find them expired once this object is gone,
// and return before touching its members.
ConfigDataCache::~ConfigDataCache() { *alive_ = false; }

// Undoes encryptionConfigZip() byte by byte, leaving the length unchanged: 0xF5 rotates right to
// 0xBE, and inverting that gives 0x41.
std::vector<uint8_t> ConfigDataCache::decryptionConfigZip(std::vector<uint8_t> bytes) {
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(~rotr3(b));
    return bytes;
}

std::vector<uint8_t> ConfigDataCache::encryptionConfigZip(std::vector<uint8_t> bytes) {
    for (uint8_t& b : bytes) b = rotl3(static_cast<uint8_t>(~b));
    return bytes;
}

// Tables are stored as GB2312 and converted to UTF-8 before parsing; StaticConfig.xml bypasses
// this step.
std::string ConfigDataCache::decodeTable(const std::vector<uint8_t>& bytes) {
    return rt::encoding::toUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                model::global::GameConst::GB2312);
}

// A cell with exactly one underscore is treated as a text reference: "hero_12" asks for text 12 of
// "hero". With no underscore, several of them, or no text found, the cell comes back unchanged, so
// ordinary text passes through.
std::string ConfigDataCache::getLanguageString(const std::string& cell) {
    size_t bar = cell.find('_');
    if (bar == std::string::npos || cell.find('_', bar + 1) != std::string::npos) return cell;
    std::optional<std::string> text =
        LanguageManager::getStringFromFile(cell.substr(0, bar), CellConverter::toInt(std::string_view(cell).substr(bar + 1)));
    return text && !text->empty() ? *text : cell;
}

TableReader::TextRule ConfigDataCache::textRule() { return [](const std::string& cell) { return getLanguageString(cell); }; }

void ConfigDataCache::init() {
    if (isInit_) return;
    // Set before the load is requested, so a second call starts nothing, even while the first is
    // still waiting for its bytes.
    isInit_ = true;
    loadedCount_ = 0;
    std::weak_ptr<bool> alive = alive_;
    AssetAccess::loadBinary(CONFIG_ZIP, [this, alive](std::shared_ptr<rt::ByteArray> data) {
        if (alive.expired()) return;
        handleZip(std::move(data));
    });
}

void ConfigDataCache::handleZip(std::shared_ptr<rt::ByteArray> data) {
    if (!data) return fail(ERROR_UNREADABLE);
    rt::ZipLimits limits;
    limits.maxEntries = MAX_ENTRIES;
    limits.maxEntrySize = MAX_ENTRY_SIZE;
    std::string why;
    configZip_ = rt::ZipReader::open(decryptionConfigZip(data->bytes()), limits, &why);
    if (!configZip_) {
        rt::log::warn("configuration archive refused: " + why);
        return fail(ERROR_UNREADABLE);
    }
    // Checking every name before parsing means a missing entry is reported while the tables are
    // still untouched.
    for (const char* name : CONFIG_FILES) {
        if (!configZip_->has(name)) return fail(ERROR_MISSING_ENTRY, name);
    }
    analyzeFuncs_ = buildAnalyzeFuncs();
    // This first call counts the opened archive as step 1 and reads the first entry.
    onConfigProgress();
}

// Reports the step just finished, then prepares the next. Count 1 stands for the archive itself
// and leads to entry 0; once entry 42 is parsed the count reaches 44 and COMPLETE is sent.
void ConfigDataCache::onConfigProgress() {
    if (failed_) return;
    ++loadedCount_;
    dispatchEvent(events::ConfigEvent(events::ConfigEvent::PROGRESS, loadedCount_, TOTAL_STEPS));
    if (loadedCount_ == TOTAL_STEPS) {
        // The archive is released before listeners hear of completion, as every entry has been
        // parsed by then.
        configZip_.reset();
        dispatchEvent(events::ConfigEvent(events::ConfigEvent::COMPLETE, loadedCount_, TOTAL_STEPS));
        return;
    }
    size_t entry = static_cast<size_t>(loadedCount_ - 1);
    std::optional<std::vector<uint8_t>> bytes = configZip_->read(CONFIG_FILES[entry]);
    if (!bytes) return fail(ERROR_DAMAGED_ENTRY, CONFIG_FILES[entry]);
    std::weak_ptr<bool> alive = alive_;
    // Parsing waits for the next frame, which spreads the work out. The closure owns the bytes, so
    // they outlive this call.
    AssetAccess::callNextFrame([this, alive, entry, bytes = std::move(*bytes)] {
        if (alive.expired() || failed_) return;
        analyzeFuncs_[entry](bytes);
        // A parse step can itself call fail(), as the StaticConfig.xml one does; going on would
        // announce progress after the error.
        if (failed_) return;
        onConfigProgress();
    });
}

// Marks the load as failed before dispatching, so a step still queued does nothing. The message
// prefers the language pack and falls back to the fixed text when the pack is not ready or its
// text is empty.
void ConfigDataCache::fail(int32_t errorId, const std::string& entry) {
    failed_ = true;
    configZip_.reset();
    std::optional<std::string> text;
    if (LanguageManager::isReady()) text = LanguageManager::getStringFromFile(ERROR_FILE, errorId);
    std::string message = text && !text->empty() ? *text : fixedErrorText(errorId);
    message = LanguageManager::fill(message, {{"file", entry}});
    rt::log::warn("configuration archive unusable (error " + std::to_string(errorId) + ") " + entry);
    dispatchEvent(events::ConfigEvent(events::ConfigEvent::LOAD_ERROR, loadedCount_, TOTAL_STEPS, message));
}

std::vector<ConfigDataCache::AnalyzeFunc> ConfigDataCache::buildAnalyzeFuncs() {
    // One parse step per entry, in CONFIG_FILES order.
    return {
        keyed(allBuilding, 0),
        positional(barrackData, 1),
        positional(goldMineData, 2),
        positional(kitchenData, 3),
        positional(quarryData, 4),
        positional(portData, 5),
        positional(scienceCenterData, 6),
        positional(tavernData, 7),
        positional(townHallData, 8),
        positional(wallData, 9),
        keyed(unitData, 10),
        keyed(heroData, 11),
        [this](const std::vector<uint8_t>& bytes) {  // StaticConfig.xml, undecoded
            staticConfig = StaticConfig::createFromByte(bytes);
            rowCounts_[CONFIG_FILES[12]] = staticConfig->size();
            if (!staticConfig->isValid()) fail(ERROR_DAMAGED_ENTRY, CONFIG_FILES[12]);
        },
        positional(shopData, 13),
        keyed(copyData, 14),
        keyed(monsterData, 15),
        keyed(skillData, 16),
        [this](const std::vector<uint8_t>& bytes) {  // HeroLevelUp.txt
            heroLevelupData = readAsArray(decodeTable(bytes));
            size_t n = 0;
            // Counts only the levels that have a value, so the row count can be smaller than the
            // array.
            for (const auto& v : heroLevelupData) n += v.has_value();
            rowCounts_[CONFIG_FILES[17]] = n;
        },
        keyed(buffData, 18),
        keyed(equipSetsData, 19),
        keyed(equipData, 20),
        positional(kingData, 21),
        keyed(achievementData, 22),
        keyed(guideStepData, 23),
        keyed(guideData, 24),
        positional(arenaRewardData, 25),
        positional(dailyRewardData, 26),
        positional(starLevelData, 27),
        positional(lotteryRewardData, 28),
        positional(guildRechargeAwardData, 29),
        positional(playerRechargeGuildAwardData, 30),
        positional(groundData, 31),
        positional(mineralData, 32),
        positional(dutyData, 33),
        positional(bagPriceData, 34),
        positional(itemStrengthData, 35),
        positional(stoneCostData, 36),
        positional(vestTaskData, 37),
        positional(monthlyRewardData, 38),
        positional(shopItemData, 39),
        positional(vipExpData, 40),
        positional(giftData, 41),
        positional(serverListData, 42),
    };
}

size_t ConfigDataCache::rowCount(const std::string& entry) const {
    auto it = rowCounts_.find(entry);
    return it == rowCounts_.end() ? 0 : it->second;
}

// ---- lookups ------------------------------------------------------------------------------------

std::shared_ptr<building::BuildingBase> ConfigDataCache::getBuildInfoByIDAndLevel(int32_t buildingID, int32_t level) const {
    using enums::BuildingEnum;
    switch (buildingID) {
        case BuildingEnum::TOWN_HALL: return getTownHallByLevel(level);
        case BuildingEnum::WALL: return getWallByLevel(level);
        case BuildingEnum::PORT: return getPortByLevel(level);
        case BuildingEnum::TAVERN: return getTavernByLevel(level);
        case BuildingEnum::SCIENCE_CENTER: return getScienceCenterByLevel(level);
        case BuildingEnum::BARRACK: return getBarrackByLevel(level);
        case BuildingEnum::GOLD_MINE: return getGoldMineByLevel(level);
        case BuildingEnum::QUARRY: return getQuarryByLevel(level);
        case BuildingEnum::KITCHEN: return getKitchenByLevel(level);
        default: return nullptr;
    }
}

// Shared by the writer and the reader of prebuildingData, so both must build keys here: building 3
// at level 5 gives "3_5".
std::string ConfigDataCache::prebuildingKey(int32_t buildingID, int32_t level) {
    return std::to_string(buildingID) + "_" + std::to_string(level);
}

void ConfigDataCache::updatePrebuildingData(int32_t buildingID, int32_t level, std::shared_ptr<building::BuildingBase> row) {
    prebuildingData[prebuildingKey(buildingID, level)].push_back(std::move(row));
}

// Points into the map rather than copying the list; null means that nothing was registered for
// this building and level.
const ConfigDataCache::BuildingList* ConfigDataCache::getUnlockBuildings(int32_t buildingID, int32_t level) const {
    auto it = prebuildingData.find(prebuildingKey(buildingID, level));
    return it == prebuildingData.end() ? nullptr : &it->second;
}

std::shared_ptr<unit::UnitTypeVo> ConfigDataCache::getUnitByCategoryAndLevel(int32_t category, int32_t level) const {
    for (auto& unit : unitData.inIdOrder())
        if (unit->category == category && unit->level == level) return unit;
    return nullptr;
}

std::shared_ptr<hero::HeroTypeVo> ConfigDataCache::getHeroByCard(int32_t cardID) const {
    for (auto& hero : heroData.inIdOrder())
        if (hero->cardID == cardID) return hero;
    return nullptr;
}

// Both bounds are inclusive, and where ranges overlap the earlier row wins.
std::shared_ptr<copy::ArenaRewardVo> ConfigDataCache::getArenaRewardByScore(int32_t score) const {
    for (const auto& row : arenaRewardData.rows())
        if (row && row->minScore <= score && score <= row->maxScore) return row;
    return nullptr;
}

// The row index is the level and goldProbability serves as the experience threshold. With
// thresholds 0, 100 and 300, 150 experience gives level 1. The walk stops at the first missing row
// or unmet threshold, so thresholds must ascend.
int32_t ConfigDataCache::getVipLevelByExp(int32_t exp) const {
    int32_t level = 0;
    const auto& rows = vipExpData.rows();
    for (size_t i = 0; i < rows.size() && rows[i] && rows[i]->goldProbability <= exp; ++i) level = static_cast<int32_t>(i);
    return level;
}

std::optional<int32_t> ConfigDataCache::getUpExpByVipLevel(int32_t level) const {
    // Widened to 64 bits before adding, so the largest level cannot overflow. The result is the
    // next level's full threshold, not the amount still lacking.
    auto next = vipExpData.at(int64_t{level} + 1);
    if (!next) return std::nullopt;
    return next->goldProbability;
}

std::shared_ptr<shop::ShopVo> ConfigDataCache::getShopVoByProduct(const std::string& product) const {
    for (const auto& row : shopData.rows())
        if (row && row->product == product) return row;
    return nullptr;
}

// Ids for an unknown set are dropped, so the sets must be filled before this is called. Repeated
// ids are added once.
void ConfigDataCache::saveEquipToSets(int32_t equipID, int32_t setID) {
    auto set = equipSetsData.get(setID);
    if (!set) return;
    if (std::find(set->equipList.begin(), set->equipList.end(), equipID) == set->equipList.end())
        set->equipList.push_back(equipID);
}

std::shared_ptr<activity::GiftPackageVo> ConfigDataCache::getGiftReward(int32_t id) const {
    for (const auto& row : giftData.rows())
        if (row && row->id == id) return row;
    return nullptr;
}

// Levels start at 1 while the array starts at 0. A level outside the table or without a value
// gives 0.
int32_t ConfigDataCache::getHeroLeveupExpByLevel(int32_t level) const {
    if (level < 1 || static_cast<size_t>(level) > heroLevelupData.size()) return 0;
    return heroLevelupData[static_cast<size_t>(level - 1)].value_or(0);
}

StaticValue ConfigDataCache::getStaticConfig(const std::string& name) const {
    // Until StaticConfig.xml has been parsed there is no object to ask, so a default value is
    // returned.
    return staticConfig ? staticConfig->getConfigByName(name) : StaticValue{};
}

// Names keep their row positions instead of being packed together: if only rows 0 and 2 match the
// platform, the result has three elements and the middle one is empty.
std::vector<std::optional<std::string>> ConfigDataCache::getServerName(int32_t platform) const {
    std::vector<std::optional<std::string>> names;
    const auto& rows = serverListData.rows();
    for (size_t i = 0; i < rows.size(); ++i) {
        if (rows[i] && rows[i]->platform == platform) {
            if (names.size() <= i) names.resize(i + 1);
            names[i] = rows[i]->server;
        }
    }
    return names;
}

// Takes a row position, the same index that getServerName() results use; a missing row gives 0.
int32_t ConfigDataCache::getServerStatusById(int32_t position) const {
    auto row = serverListData.at(position);
    return row ? CellConverter::toInt(row->status) : 0;
}

}  // namespace managers
