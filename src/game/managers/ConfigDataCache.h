#pragma once
// The configuration archive "config/config.cfg": a zip of 41 tab-separated tables, the level list
// "HeroLevelUp.txt" and "StaticConfig.xml", stored scrambled byte by byte. It is loaded once, one
// entry parsed per frame in CONFIG_FILES order, and its rows answer lookups for the whole run.
//
// Adding a table: give it a table field below, and put its parse step at its place in
// buildAnalyzeFuncs() (`keyed(field)` or `positional(field)`). Entries without a row class yet are
// read as UntypedRow tables so that their lines are still checked and counted.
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
#include "model/config/building/BuildingVo.h"
#include "model/config/server/ServerNameVo.h"
#include "model/config/unit/UnitTypeVo.h"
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

    // Lookups.
    std::shared_ptr<model::config::building::BuildingVo> getBuildingByID(int32_t id) const { return allBuilding.get(id); }
    std::vector<std::shared_ptr<model::config::building::BuildingVo>> getAllBuildings() const { return allBuilding.inIdOrder(); }
    std::shared_ptr<model::config::unit::UnitTypeVo> getUnitByID(int32_t id) const { return unitData.get(id); }
    int32_t getHeroLeveupExpByLevel(int32_t level) const;
    model::config::StaticValue getStaticConfig(const std::string& name) const;
    // Element i is the name of the server on data line i when it belongs to `platform`.
    std::vector<std::optional<std::string>> getServerName(int32_t platform) const;
    int32_t getServerStatusById(int32_t position) const;

    // Accepted data lines of an entry (for diagnostics and tests); 0 before it is parsed.
    size_t rowCount(const std::string& entry) const;

    // Tables.
    model::config::KeyedTable<model::config::building::BuildingVo> allBuilding;
    model::config::KeyedTable<model::config::unit::UnitTypeVo> unitData;
    std::vector<std::optional<int32_t>> heroLevelupData;
    std::shared_ptr<model::config::StaticConfig> staticConfig;
    model::config::PositionalTable<model::config::server::ServerNameVo> serverListData;
    // Entries whose row classes are not written yet, by entry name.
    std::map<std::string, model::config::PositionalTable<model::config::UntypedRow>> untypedTables;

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
    AnalyzeFunc untyped(size_t entry);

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
