// The sample configuration sources: every table names exactly the columns of its row class, and
// every text cell that names a language line finds it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "managers/ConfigDataCache.h"
#include "managers/LanguageManager.h"
#include "platform/Encoding.h"
#include "support/PackFixture.h"
#include "support/TestEnv.h"

using namespace model::config;
using managers::ConfigDataCache;

namespace {

// Gives the whole text of one configuration source as UTF-8, so that its header and cells can be
// compared with the field names in the code. Nothing is checked here: a file that fails to open
// leaves raw empty.
std::string readSource(const std::string& entry) {
    // Binary mode keeps the bytes as they are on disk, with no newline translation before the
    // decoding.
    std::ifstream in(std::filesystem::path(VELMARCH_SOURCE_DIR) / "assets-src" / "config" / entry, std::ios::binary);
    // The extra parentheses around the first iterator keep this line from being parsed as a
    // function declaration.
    std::string raw((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return rt::encoding::toUtf8(raw, "gb2312");
}

// Pairs a source, by its path below assets-src/config, with the fields its rows are read into. The
// field table is held by reference, so it must outlive the Table.
struct Table {
    const char* entry;
    const FieldTable& fields;
    // Fields that are run-time state or built while reading, not columns of the file.
    std::set<std::string> notColumns = {};
};

// Both tests loop over this list, so a new source is covered by both once it has a row here. Two
// sources may share a row class, as Hero.txt and Monster.txt do.
std::vector<Table> tables() {
    return {
        {"Build/AllBuild.txt", building::BuildingVo::fields()},
        {"Build/BingYing.txt", building::BarrackVo::fields()},
        {"Build/Goldmine.txt", building::GoldMineVo::fields()},
        {"Build/Kitchen.txt", building::KitchenVo::fields()},
        {"Build/Quarry.txt", building::QuarryVo::fields()},
        {"Build/Port.txt", building::PortVo::fields()},
        {"Build/Technology.txt", building::ScienceCenterVo::fields()},
        {"Build/Tavern.txt", building::TavernVo::fields()},
        {"Build/TownHall.txt", building::TownHallVo::fields()},
        {"Build/Wall.txt", building::WallVo::fields()},
        {"Bing.txt", unit::UnitTypeVo::fields()},
        {"Hero.txt", hero::HeroTypeVo::fields()},
        {"Market.txt", shop::ShopVo::fields()},
        {"CopyScene.txt", copy::CopyVo::fields()},
        {"Monster.txt", hero::HeroTypeVo::fields()},
        {"Skill.txt", hero::SkillVo::fields()},
        {"Buff.txt", hero::BuffTypeVo::fields()},
        {"TaoZhuang.txt", item::EquipSetsVo::fields(), {"equipList"}},
        {"EquipBase.txt", item::EquipTypeVo::fields()},
        {"KingPro.txt", king::KingVo::fields()},
        {"Achievement.txt", task::AchievementVo::fields()},
        {"GuideContent.txt", guide::GuideStepVo::fields()},
        {"GameGuide.txt", guide::GuideVo::fields()},
        {"ArenaReward.txt", copy::ArenaRewardVo::fields()},
        {"DailyReward.txt", activity::DailyRewardVo::fields()},
        {"StarLevel.txt", king::StarLevelVo::fields()},
        {"Lottery.txt", activity::LotteryVo::fields()},
        {"GuildRechargeAward.txt", model::alliance::GuildRechargeAwardVo::fields()},
        {"PlayerRechargeGuildAward.txt", model::alliance::PlayerRechargeGuildAwardVo::fields()},
        {"GroundPrice.txt", building::GroundVo::fields()},
        {"Mineral.txt", worldMap::MineralVo::fields()},
        {"Duty.txt", task::DutyVo::fields()},
        {"BagExpendPrice.txt", item::BagPriceVo::fields()},
        {"ItemStrengthen.txt", item::EquipStrengthenVo::fields()},
        {"StoneCost.txt", model::item::StoneCostVo::fields()},
        {"VestTask.txt", task::VestTaskVo::fields()},
        {"CheckIn.txt", task::MonthlyVo::fields()},
        {"ShopItem.txt", shop::ShopItemVo::fields()},
        {"VIP.txt", king::VIPVo::fields()},
        {"Gift.txt", activity::GiftPackageVo::fields()},
        {"ServerList.txt", server::ServerNameVo::fields()},
    };
}

class SampleTablesTest : public testsupport::RuntimeTest {};

// Compares header and fields in both directions, then checks the width of each data row. The third
// line holds the column names and data starts at the fourth.
TEST_F(SampleTablesTest, EveryTableNamesExactlyTheColumnsOfItsRow) {
    for (const Table& t : tables()) {
        const std::string text = readSource(t.entry);
        auto lines = TableReader::splitLines(text);
        // More than three lines means that lines[2] exists and at least one data row follows it. A
        // failure here ends the test, so later tables are not checked in that run.
        ASSERT_GT(lines.size(), 3u) << t.entry << " has no data line";
        std::string_view header = lines[2];
        ASSERT_FALSE(header.empty()) << t.entry;
        // The first character of the header is not part of the first column's name. The view must
        // not be empty at this point, since removing a prefix from an empty view is undefined.
        header.remove_prefix(1);
        std::set<std::string> columns;
        for (auto c : TableReader::split(header, '\t')) {
            EXPECT_TRUE(columns.insert(std::string(c)).second) << t.entry << " repeats column " << c;
            EXPECT_TRUE(t.fields.find(c)) << t.entry << " has column " << c << " that no field takes";
        }
        // The reverse direction: a field without a column fails unless notColumns excuses it.
        for (const auto& f : t.fields.fields()) {
            if (t.notColumns.count(f.name)) continue;
            EXPECT_TRUE(columns.count(f.name)) << t.entry << " lacks column " << f.name;
        }
        // This counts distinct names, so a repeated column also makes the rows fail: five header
        // cells with one repeat give 4, and each five-cell row is then reported.
        size_t cells = columns.size();
        for (size_t i = 3; i < lines.size(); ++i)
            EXPECT_EQ(TableReader::split(lines[i], '\t').size(), cells) << t.entry << " line " << i + 1;
    }
}

TEST_F(SampleTablesTest, EveryLanguageReferenceFindsItsLine) {
    ASSERT_TRUE(managers::LanguageManager::handlePack(testsupport::readAsset("language/zh_CN.zip")));
    for (const Table& t : tables()) {
        const std::string text = readSource(t.entry);
        auto lines = TableReader::splitLines(text);
        std::string_view header = lines[2].substr(1);
        auto columns = TableReader::split(header, '\t');
        for (size_t i = 3; i < lines.size(); ++i) {
            auto cells = TableReader::split(lines[i], '\t');
            // Cells are matched to columns by position, which means nothing in a row of another
            // width. The column test reports such rows.
            if (cells.size() != columns.size()) continue;
            for (size_t j = 0; j < cells.size(); ++j) {
                const FieldDef* f = t.fields.find(columns[j]);
                // A column that no field takes is passed over here, as the column test reports it.
                // Names shorter than eight characters are safe in substr, which then returns the
                // whole name.
                if (!f || f->type != FieldType::Text || columns[j].substr(0, 8) == "resource") continue;
                std::string cell(cells[j]);
                size_t bar = cell.find('_');
                // Only a cell with exactly one underscore counts as a reference: "abc_12" goes on
                // to the lookup, while "abc" and "a_b_c" are skipped.
                if (bar == std::string::npos || cell.find('_', bar + 1) != std::string::npos) continue;
                // Pictures and sounds are names with one underscore of their own.
                if (columns[j] == "icon" || columns[j] == "sound" || columns[j] == "bgMusic") continue;
                // Getting the key itself back is taken as a missing line, so a line whose text
                // equals its own key would fail too.
                EXPECT_NE(ConfigDataCache::getLanguageString(cell), cell) << t.entry << " line " << i + 1 << ": " << cell;
            }
        }
    }
}

}  // namespace
