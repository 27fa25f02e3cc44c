#include "managers/ConfigDataCache.h"

#include "events/ConfigEvent.h"
#include "managers/AssetAccess.h"
#include "managers/LanguageManager.h"
#include "model/global/GameConst.h"
#include "platform/Encoding.h"
#include "platform/Log.h"

namespace managers {

using namespace model::config;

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

uint8_t rotl3(uint8_t b) { return static_cast<uint8_t>((b << 3) | (b >> 5)); }
uint8_t rotr3(uint8_t b) { return static_cast<uint8_t>((b >> 3) | (b << 5)); }

const char* fixedErrorText(int32_t id) {
    switch (id) {
        case ConfigDataCache::ERROR_MISSING_ENTRY: return "配置文件缺少{file}，请重新安装游戏。";
        case ConfigDataCache::ERROR_DAMAGED_ENTRY: return "配置文件{file}已损坏，请重新安装游戏。";
        default: return "配置文件无法读取，请重新安装游戏。";
    }
}

}  // namespace

ConfigDataCache::ConfigDataCache() = default;

ConfigDataCache::~ConfigDataCache() { *alive_ = false; }

std::vector<uint8_t> ConfigDataCache::decryptionConfigZip(std::vector<uint8_t> bytes) {
    for (uint8_t& b : bytes) b = static_cast<uint8_t>(~rotr3(b));
    return bytes;
}

std::vector<uint8_t> ConfigDataCache::encryptionConfigZip(std::vector<uint8_t> bytes) {
    for (uint8_t& b : bytes) b = rotl3(static_cast<uint8_t>(~b));
    return bytes;
}

std::string ConfigDataCache::decodeTable(const std::vector<uint8_t>& bytes) {
    return rt::encoding::toUtf8(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                                model::global::GameConst::GB2312);
}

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
    for (const char* name : CONFIG_FILES) {
        if (!configZip_->has(name)) return fail(ERROR_MISSING_ENTRY, name);
    }
    analyzeFuncs_ = buildAnalyzeFuncs();
    onConfigProgress();
}

void ConfigDataCache::onConfigProgress() {
    if (failed_) return;
    ++loadedCount_;
    dispatchEvent(events::ConfigEvent(events::ConfigEvent::PROGRESS, loadedCount_, TOTAL_STEPS));
    if (loadedCount_ == TOTAL_STEPS) {
        configZip_.reset();
        dispatchEvent(events::ConfigEvent(events::ConfigEvent::COMPLETE, loadedCount_, TOTAL_STEPS));
        return;
    }
    size_t entry = static_cast<size_t>(loadedCount_ - 1);
    std::optional<std::vector<uint8_t>> bytes = configZip_->read(CONFIG_FILES[entry]);
    if (!bytes) return fail(ERROR_DAMAGED_ENTRY, CONFIG_FILES[entry]);
    std::weak_ptr<bool> alive = alive_;
    AssetAccess::callNextFrame([this, alive, entry, bytes = std::move(*bytes)] {
        if (alive.expired() || failed_) return;
        analyzeFuncs_[entry](bytes);
        if (failed_) return;
        onConfigProgress();
    });
}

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

ConfigDataCache::AnalyzeFunc ConfigDataCache::untyped(size_t entry) {
    return positional(untypedTables[CONFIG_FILES[entry]], entry);
}

std::vector<ConfigDataCache::AnalyzeFunc> ConfigDataCache::buildAnalyzeFuncs() {
    std::vector<AnalyzeFunc> f;
    f.reserve(ENTRY_COUNT);
    f.push_back(keyed(allBuilding, 0));  // Build/AllBuild.txt
    for (size_t e = 1; e <= 9; ++e) f.push_back(untyped(e));  // the nine building level tables
    f.push_back(keyed(unitData, 10));  // Bing.txt
    f.push_back(untyped(11));          // Hero.txt
    f.push_back([this](const std::vector<uint8_t>& bytes) {  // StaticConfig.xml, undecoded
        staticConfig = StaticConfig::createFromByte(bytes);
        rowCounts_[CONFIG_FILES[12]] = staticConfig->size();
        if (!staticConfig->isValid()) fail(ERROR_DAMAGED_ENTRY, CONFIG_FILES[12]);
    });
    for (size_t e = 13; e <= 16; ++e) f.push_back(untyped(e));  // Market, CopyScene, Monster, Skill
    f.push_back([this](const std::vector<uint8_t>& bytes) {      // HeroLevelUp.txt
        heroLevelupData = readAsArray(decodeTable(bytes));
        size_t n = 0;
        for (const auto& v : heroLevelupData) n += v.has_value();
        rowCounts_[CONFIG_FILES[17]] = n;
    });
    for (size_t e = 18; e <= 41; ++e) f.push_back(untyped(e));  // Buff.txt .. Gift.txt
    f.push_back(positional(serverListData, 42));                 // ServerList.txt
    return f;
}

size_t ConfigDataCache::rowCount(const std::string& entry) const {
    auto it = rowCounts_.find(entry);
    return it == rowCounts_.end() ? 0 : it->second;
}

int32_t ConfigDataCache::getHeroLeveupExpByLevel(int32_t level) const {
    if (level < 1 || static_cast<size_t>(level) > heroLevelupData.size()) return 0;
    return heroLevelupData[static_cast<size_t>(level - 1)].value_or(0);
}

StaticValue ConfigDataCache::getStaticConfig(const std::string& name) const {
    return staticConfig ? staticConfig->getConfigByName(name) : StaticValue{};
}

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

int32_t ConfigDataCache::getServerStatusById(int32_t position) const {
    auto row = serverListData.at(position);
    return row ? CellConverter::toInt(row->status) : 0;
}

}  // namespace managers
