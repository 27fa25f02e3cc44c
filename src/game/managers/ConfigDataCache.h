#pragma once
// The configuration archive "config/config.cfg": a zip of 41 tab-separated tables, the level list
// "HeroLevelUp.txt" and "StaticConfig.xml", stored scrambled byte by byte. It is loaded once, one
// entry parsed per frame in CONFIG_FILES order, and its rows answer lookups for the whole run.
//
// Adding a table: give it a table field below, and put its parse step at its place in
// buildAnalyzeFuncs() (`keyed(field)` or `positional(field)`).
//
// Lookups answer the shared row objects (null when no row is there). Three kinds of row setters
// call back while their tables are parsed: building level rows fill the unlock lists
// (updatePrebuildingData), equipment rows join their set's member list (saveEquipToSets) and guide
// rows resolve their step ids (getGuideStepByID); hence the binding entry order.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/config/ConfigRow.h"
#include "model/config/ConfigTable.h"
#include "model/config/StaticConfig.h"
#include "model/config/TableReader.h"
#include "model/alliance/GuildRechargeAwardVo.h"
#include "model/alliance/PlayerRechargeGuildAwardVo.h"
#include "model/config/activity/DailyRewardVo.h"
#include "model/config/activity/GiftPackageVo.h"
#include "model/config/activity/LotteryVo.h"
#include "model/config/building/BarrackVo.h"
#include "model/config/building/BuildingBase.h"
#include "model/config/building/BuildingVo.h"
#include "model/config/building/GoldMineVo.h"
#include "model/config/building/GroundVo.h"
#include "model/config/building/KitchenVo.h"
#include "model/config/building/PortVo.h"
#include "model/config/building/QuarryVo.h"
#include "model/config/building/ScienceCenterVo.h"
#include "model/config/building/TavernVo.h"
#include "model/config/building/TownHallVo.h"
#include "model/config/building/WallVo.h"
#include "model/config/copy/ArenaRewardVo.h"
#include "model/config/copy/CopyVo.h"
#include "model/config/guide/GuideStepVo.h"
#include "model/config/guide/GuideVo.h"
#include "model/config/hero/BuffTypeVo.h"
#include "model/config/hero/HeroTypeVo.h"
#include "model/config/hero/SkillVo.h"
#include "model/config/item/BagPriceVo.h"
#include "model/config/item/EquipSetsVo.h"
#include "model/config/item/EquipStrengthenVo.h"
#include "model/config/item/EquipTypeVo.h"
#include "model/config/king/KingVo.h"
#include "model/config/king/StarLevelVo.h"
#include "model/config/king/VIPVo.h"
#include "model/config/server/ServerNameVo.h"
#include "model/config/shop/ShopItemVo.h"
#include "model/config/shop/ShopVo.h"
#include "model/config/task/AchievementVo.h"
#include "model/config/task/DutyVo.h"
#include "model/config/task/MonthlyVo.h"
#include "model/config/task/VestTaskVo.h"
#include "model/config/unit/UnitTypeVo.h"
#include "model/config/worldMap/MineralVo.h"
#include "model/item/StoneCostVo.h"
#include "platform/ByteArray.h"
#include "platform/Event.h"
#include "platform/Zip.h"
#include "utils/Singleton.h"

namespace managers {

class ConfigDataCache : public utils::Singleton<ConfigDataCache>, public rt::EventDispatcher {
public:
    static constexpr const char* CONFIG_ZIP = "app:/config/config.cfg";
    static constexpr size_t ENTRY_COUNT = 43;
    static constexpr int TOTAL_STEPS = static_cast<int>(ENTRY_COUNT) + 1;
    static const std::array<const char*, ENTRY_COUNT> CONFIG_FILES;
    // Caps of the archive: entry count and inflated size of one entry.
    static constexpr size_t MAX_ENTRIES = 256;
    static constexpr uint64_t MAX_ENTRY_SIZE = 16u * 1024u * 1024u;
    // Texts shown when the archive cannot be used: lines of "LoadError.txt" in the language pack,
    // with these fixed texts where the pack has none.
    static constexpr int32_t ERROR_UNREADABLE = 1;
    static constexpr int32_t ERROR_MISSING_ENTRY = 2;
    static constexpr int32_t ERROR_DAMAGED_ENTRY = 3;
    static constexpr const char* ERROR_FILE = "LoadError";

    ConfigDataCache();
    ~ConfigDataCache() override;

    // Starts loading; only the first call has an effect.
    void init();
    // The stored archive has arrived (null when it could not be loaded).
    void handleZip(std::shared_ptr<rt::ByteArray> data);

    bool isInit() const { return isInit_; }
    int loadedCount() const { return loadedCount_; }
    bool isComplete() const { return loadedCount_ == TOTAL_STEPS; }
    bool hasFailed() const { return failed_; }

    // The keyless per-byte scrambling of the stored archive and its inverse (used by the packer).
    static std::vector<uint8_t> decryptionConfigZip(std::vector<uint8_t> bytes);
    static std::vector<uint8_t> encryptionConfigZip(std::vector<uint8_t> bytes);

    // A table text (UTF-8) into rows: keyed by `keyColumn`, or positional.
    template <class Row>
    model::config::KeyedTable<Row> readConfig(std::string_view text, std::string_view keyColumn) const {
        return model::config::TableReader::readKeyed<Row>(text, keyColumn, textRule());
    }
    template <class Row>
    model::config::PositionalTable<Row> readConfig(std::string_view text) const {
        return model::config::TableReader::readPositional<Row>(text, textRule());
    }
    // The level list ("HeroLevelUp.txt").
    static std::vector<std::optional<int32_t>> readAsArray(std::string_view text) {
        return model::config::TableReader::readLevelList(text);
    }
    // The language rule of text cells: "File_n" becomes line n of "File.txt" when that line has a
    // non-empty text; every other cell stays as written.
    static std::string getLanguageString(const std::string& cell);

    // ---- Lookups. Positions of positional tables are data-line positions (the first line is 0).
    template <class Row>
    using Ptr = std::shared_ptr<Row>;
    using BuildingList = std::vector<Ptr<model::config::building::BuildingBase>>;

    // Building level rows: position level - 1 of each type's table.
    Ptr<model::config::building::BarrackVo> getBarrackByLevel(int32_t level) const { return barrackData.at(int64_t{level} - 1); }
    Ptr<model::config::building::GoldMineVo> getGoldMineByLevel(int32_t level) const { return goldMineData.at(int64_t{level} - 1); }
    Ptr<model::config::building::KitchenVo> getKitchenByLevel(int32_t level) const { return kitchenData.at(int64_t{level} - 1); }
    Ptr<model::config::building::QuarryVo> getQuarryByLevel(int32_t level) const { return quarryData.at(int64_t{level} - 1); }
    Ptr<model::config::building::PortVo> getPortByLevel(int32_t level) const { return portData.at(int64_t{level} - 1); }
    Ptr<model::config::building::ScienceCenterVo> getScienceCenterByLevel(int32_t level) const {
        return scienceCenterData.at(int64_t{level} - 1);
    }
    Ptr<model::config::building::TavernVo> getTavernByLevel(int32_t level) const { return tavernData.at(int64_t{level} - 1); }
    Ptr<model::config::building::TownHallVo> getTownHallByLevel(int32_t level) const { return townHallData.at(int64_t{level} - 1); }
    Ptr<model::config::building::WallVo> getWallByLevel(int32_t level) const { return wallData.at(int64_t{level} - 1); }
    // The level row of a building type (BuildingEnum); none for any other id.
    Ptr<model::config::building::BuildingBase> getBuildInfoByIDAndLevel(int32_t buildingID, int32_t level) const;
    Ptr<model::config::building::BuildingVo> getBuildingByID(int32_t id) const { return allBuilding.get(id); }
    std::vector<Ptr<model::config::building::BuildingVo>> getAllBuildings() const { return allBuilding.inIdOrder(); }
    // Appends a level row to the unlock list of (building type, level).
    void updatePrebuildingData(int32_t buildingID, int32_t level, Ptr<model::config::building::BuildingBase> row);
    // The level rows that a building type at a level unlocks, in registration order; none when
    // nothing registered that key.
    const BuildingList* getUnlockBuildings(int32_t buildingID, int32_t level) const;
    static std::string prebuildingKey(int32_t buildingID, int32_t level);

    // Soldiers, heroes, monsters, skills, buffs and stages.
    Ptr<model::config::unit::UnitTypeVo> getUnitByID(int32_t id) const { return unitData.get(id); }
    Ptr<model::config::unit::UnitTypeVo> getUnitByCategoryAndLevel(int32_t category, int32_t level) const;
    std::vector<Ptr<model::config::hero::HeroTypeVo>> getAllHero() const { return heroData.inIdOrder(); }
    Ptr<model::config::hero::HeroTypeVo> getHeroByID(int32_t id) const { return heroData.get(id); }
    Ptr<model::config::hero::HeroTypeVo> getHeroByCard(int32_t cardID) const;
    Ptr<model::config::hero::HeroTypeVo> getMonsterByID(int32_t id) const { return monsterData.get(id); }
    std::vector<Ptr<model::config::hero::HeroTypeVo>> getAllMonster() const { return monsterData.inIdOrder(); }
    int32_t getHeroLeveupExpByLevel(int32_t level) const;
    Ptr<model::config::hero::SkillVo> getSkillByID(int32_t id) const { return skillData.get(id); }
    Ptr<model::config::hero::BuffTypeVo> getBuffByID(int32_t id) const { return buffData.get(id); }
    Ptr<model::config::copy::CopyVo> getCopyByID(int32_t id) const { return copyData.get(id); }
    std::vector<Ptr<model::config::copy::CopyVo>> getAllCopy() const { return copyData.inIdOrder(); }
    // The first bracket in position order whose score range (both ends included) holds `score`.
    Ptr<model::config::copy::ArenaRewardVo> getArenaRewardByScore(int32_t score) const;
    Ptr<model::config::copy::ArenaRewardVo> getArenaRewardById(int32_t id) const { return arenaRewardData.at(int64_t{id} - 1); }
    Ptr<model::config::worldMap::MineralVo> getMineralByLevel(int32_t level) const { return mineralData.at(int64_t{level} - 1); }

    // King, stars and VIP.
    Ptr<model::config::king::KingVo> getKingDataByLevel(int32_t level) const { return kingData.at(int64_t{level} - 1); }
    Ptr<model::config::king::StarLevelVo> getStarLevel(int32_t level) const {
        return level > 0 ? starLevelData.at(int64_t{level} - 1) : nullptr;
    }
    Ptr<model::config::building::GroundVo> getGroundByID(int32_t id) const { return groundData.at(int64_t{id} - 1); }
    // The VIP level of an experience: the last row, scanning from level 0 while rows exist, whose
    // threshold is at most `exp`; 0 when none is.
    int32_t getVipLevelByExp(int32_t exp) const;
    Ptr<model::config::king::VIPVo> getVip(int32_t level) const { return vipExpData.at(level); }
    // The experience threshold of the level after `level`; none at the top level (no next row).
    std::optional<int32_t> getUpExpByVipLevel(int32_t level) const;

    // Items, shop, tasks, activities, guides and servers.
    Ptr<model::config::shop::ShopVo> getShopItemByID(int32_t id) const { return shopData.at(int64_t{id} - 1); }
    // A copy of the product list, empty positions included.
    std::vector<Ptr<model::config::shop::ShopVo>> getShopItems() const { return shopData.rows(); }
    Ptr<model::config::shop::ShopVo> getShopVoByProduct(const std::string& product) const;
    const model::config::PositionalTable<model::config::shop::ShopItemVo>& getShopItemData() const { return shopItemData; }
    Ptr<model::config::item::EquipTypeVo> getEquipByID(int32_t id) const { return equipData.get(id); }
    Ptr<model::config::item::EquipSetsVo> getEquipsetsByID(int32_t id) const { return equipSetsData.get(id); }
    // Adds an equipment id to an existing set's member list, once.
    void saveEquipToSets(int32_t equipID, int32_t setID);
    Ptr<model::config::item::EquipStrengthenVo> getStrengthenByLevel(int32_t level) const { return itemStrengthData.at(level); }
    Ptr<model::item::StoneCostVo> getStoneCost(int32_t quality) const { return stoneCostData.at(quality); }
    Ptr<model::config::item::BagPriceVo> getBagPriceByID(int32_t id) const { return bagPriceData.at(int64_t{id} - 1); }
    const model::config::KeyedTable<model::config::task::AchievementVo>& getAllAchievements() const { return achievementData; }
    const model::config::PositionalTable<model::config::task::DutyVo>& getAllDuties() const { return dutyData; }
    Ptr<model::config::task::VestTaskVo> getVestRequest(int32_t n) const { return vestTaskData.at(int64_t{n} - 1); }
    Ptr<model::config::task::MonthlyVo> getMonthlyReward(int32_t day) const { return monthlyRewardData.at(int64_t{day} - 1); }
    Ptr<model::config::activity::DailyRewardVo> getDailyRewardByDay(int32_t day) const {
        return day > 0 ? dailyRewardData.at(int64_t{day} - 1) : nullptr;
    }
    int32_t getNumDailyRewards() const { return static_cast<int32_t>(dailyRewardData.size()); }
    Ptr<model::config::activity::LotteryVo> getLotteryReward(int32_t level) const {
        return level > 0 ? lotteryRewardData.at(int64_t{level} - 1) : nullptr;
    }
    // The first gift row in position order with that id.
    Ptr<model::config::activity::GiftPackageVo> getGiftReward(int32_t id) const;
    Ptr<model::alliance::GuildRechargeAwardVo> getGuildRechargeAward(int32_t level) const {
        return level > 0 ? guildRechargeAwardData.at(int64_t{level} - 1) : nullptr;
    }
    Ptr<model::alliance::PlayerRechargeGuildAwardVo> getPlayerRechargeGuildAward(int32_t level) const {
        return level > 2 ? playerRechargeGuildAwardData.at(int64_t{level} - 3) : nullptr;
    }
    Ptr<model::config::guide::GuideStepVo> getGuideStepByID(int32_t id) const { return guideStepData.get(id); }
    Ptr<model::config::guide::GuideVo> getGuideByID(int32_t id) const { return guideData.get(id); }
    model::config::StaticValue getStaticConfig(const std::string& name) const;
    // Element i is the name of the server on data line i when it belongs to `platform`.
    std::vector<std::optional<std::string>> getServerName(int32_t platform) const;
    // The status of the server on data line i; 0 for a line without a row.
    int32_t getServerStatusById(int32_t position) const;

    // Accepted data lines of an entry (for diagnostics and tests); 0 before it is parsed.
    size_t rowCount(const std::string& entry) const;

    // Tables, in load order.
    template <class Row>
    using Keyed = model::config::KeyedTable<Row>;
    template <class Row>
    using Positional = model::config::PositionalTable<Row>;
    Keyed<model::config::building::BuildingVo> allBuilding;
    Positional<model::config::building::BarrackVo> barrackData;
    Positional<model::config::building::GoldMineVo> goldMineData;
    Positional<model::config::building::KitchenVo> kitchenData;
    Positional<model::config::building::QuarryVo> quarryData;
    Positional<model::config::building::PortVo> portData;
    Positional<model::config::building::ScienceCenterVo> scienceCenterData;
    Positional<model::config::building::TavernVo> tavernData;
    Positional<model::config::building::TownHallVo> townHallData;
    Positional<model::config::building::WallVo> wallData;
    Keyed<model::config::unit::UnitTypeVo> unitData;
    Keyed<model::config::hero::HeroTypeVo> heroData;
    std::shared_ptr<model::config::StaticConfig> staticConfig;
    Positional<model::config::shop::ShopVo> shopData;
    Keyed<model::config::copy::CopyVo> copyData;
    Keyed<model::config::hero::HeroTypeVo> monsterData;
    Keyed<model::config::hero::SkillVo> skillData;
    std::vector<std::optional<int32_t>> heroLevelupData;
    Keyed<model::config::hero::BuffTypeVo> buffData;
    Keyed<model::config::item::EquipSetsVo> equipSetsData;
    Keyed<model::config::item::EquipTypeVo> equipData;
    Positional<model::config::king::KingVo> kingData;
    Keyed<model::config::task::AchievementVo> achievementData;
    Keyed<model::config::guide::GuideStepVo> guideStepData;
    Keyed<model::config::guide::GuideVo> guideData;
    Positional<model::config::copy::ArenaRewardVo> arenaRewardData;
    Positional<model::config::activity::DailyRewardVo> dailyRewardData;
    Positional<model::config::king::StarLevelVo> starLevelData;
    Positional<model::config::activity::LotteryVo> lotteryRewardData;
    Positional<model::alliance::GuildRechargeAwardVo> guildRechargeAwardData;
    Positional<model::alliance::PlayerRechargeGuildAwardVo> playerRechargeGuildAwardData;
    Positional<model::config::building::GroundVo> groundData;
    Positional<model::config::worldMap::MineralVo> mineralData;
    Positional<model::config::task::DutyVo> dutyData;
    Positional<model::config::item::BagPriceVo> bagPriceData;
    Positional<model::config::item::EquipStrengthenVo> itemStrengthData;
    Positional<model::item::StoneCostVo> stoneCostData;
    Positional<model::config::task::VestTaskVo> vestTaskData;
    Positional<model::config::task::MonthlyVo> monthlyRewardData;
    Positional<model::config::shop::ShopItemVo> shopItemData;
    Positional<model::config::king::VIPVo> vipExpData;
    Positional<model::config::activity::GiftPackageVo> giftData;
    Positional<model::config::server::ServerNameVo> serverListData;
    // Unlock lists by "type_level" (prebuildingKey), filled while the building tables are parsed.
    std::map<std::string, BuildingList> prebuildingData;

private:
    using AnalyzeFunc = std::function<void(const std::vector<uint8_t>& bytes)>;

    std::vector<AnalyzeFunc> buildAnalyzeFuncs();
    template <class Row>
    AnalyzeFunc keyed(model::config::KeyedTable<Row>& table, size_t entry) {
        return [this, &table, entry](const std::vector<uint8_t>& bytes) {
            table = readConfig<Row>(decodeTable(bytes), "id");
            rowCounts_[CONFIG_FILES[entry]] = table.size();
        };
    }
    template <class Row>
    AnalyzeFunc positional(model::config::PositionalTable<Row>& table, size_t entry) {
        return [this, &table, entry](const std::vector<uint8_t>& bytes) {
            table = readConfig<Row>(decodeTable(bytes));
            rowCounts_[CONFIG_FILES[entry]] = table.filledCount();
        };
    }

    static std::string decodeTable(const std::vector<uint8_t>& bytes);
    static model::config::TableReader::TextRule textRule();
    void onConfigProgress();
    void fail(int32_t errorId, const std::string& entry = {});

    bool isInit_ = false;
    bool failed_ = false;
    int loadedCount_ = 0;
    std::unique_ptr<rt::ZipReader> configZip_;
    std::vector<AnalyzeFunc> analyzeFuncs_;
    std::map<std::string, size_t> rowCounts_;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace managers
