/*
 * Checks that the text ids, their names and the packaged language pack agree. The first tests pin
 * ids and the look-ups by name and by army index, which need no runtime. The last one loads the
 * real pack through LanguageManager and walks the whole id range, so an id that moved or lost its
 * text shows up as a wrong number or an empty string.
 */
#include "enum/InternalLanguageEnum.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "managers/LanguageManager.h"
#include "support/PackFixture.h"
#include "support/TestEnv.h"

using enums::InternalLanguageEnum;

namespace {

// Ids are keys into the language pack, so a constant inserted or dropped midway would shift the
// texts after it. Pinning both ends of a run, such as 121 and 135 for the army names, reveals
// that.
TEST(InternalLanguageEnumTest, IdsOfTellingNames) {
    EXPECT_EQ(InternalLanguageEnum::FOOD, 101);
    EXPECT_EQ(InternalLanguageEnum::ARMY_NAME0, 121);
    EXPECT_EQ(InternalLanguageEnum::ARMY_NAME14, 135);
    EXPECT_EQ(InternalLanguageEnum::KING_STAR_LEVEL_INFOMATION, 144);
    EXPECT_EQ(InternalLanguageEnum::EXIT_GAME_CONFIRM, 350);
    EXPECT_EQ(InternalLanguageEnum::NON_Idle_PUT_ON_EQUIPMENT, 351);
    EXPECT_EQ(InternalLanguageEnum::HIGTTYPE_VISIT, 428);
    EXPECT_EQ(InternalLanguageEnum::FIRSR_TEN_VISIT, 472);
    EXPECT_EQ(InternalLanguageEnum::SECOND_TEN_TYPE_VISIT, 484);
}

TEST(InternalLanguageEnumTest, NamesAreUniqueAndMatchTheirIds) {
    std::set<std::string_view> unique(InternalLanguageEnum::NAMES.begin(), InternalLanguageEnum::NAMES.end());
    // A set drops duplicates, so a repeated name would make it smaller than 384, which is 484 -
    // 101 + 1, one name per id.
    EXPECT_EQ(unique.size(), 384u);
    EXPECT_EQ(InternalLanguageEnum::idByName("FOOD"), 101);
    EXPECT_EQ(InternalLanguageEnum::idByName("SECOND_TEN_TYPE_VISIT"), 484);
    EXPECT_EQ(InternalLanguageEnum::idByName("EXIT_GAME_CONFIRM"), InternalLanguageEnum::EXIT_GAME_CONFIRM);
    // Names are matched with their case, and an unknown name gives no value.
    EXPECT_FALSE(InternalLanguageEnum::idByName("food"));
}

TEST(InternalLanguageEnumTest, ArmyNamesByIndex) {
    // The id is 121 plus the index, so index 3 gives 124. Only 0 to 14 are valid; indexes outside
    // give no value.
    EXPECT_EQ(InternalLanguageEnum::armyNameId(0), 121);
    EXPECT_EQ(InternalLanguageEnum::armyNameId(3), 124);
    EXPECT_EQ(InternalLanguageEnum::armyNameId(14), 135);
    EXPECT_FALSE(InternalLanguageEnum::armyNameId(15));
    EXPECT_FALSE(InternalLanguageEnum::armyNameId(-1));
}

class PackagedLanguagePackTest : public testsupport::RuntimeTest {};

TEST_F(PackagedLanguagePackTest, HasANonEmptyTextForEveryId) {
    ASSERT_TRUE(managers::LanguageManager::handlePack(testsupport::readAsset("language/zh_CN.zip")));
    for (int32_t id = InternalLanguageEnum::FIRST_ID; id <= InternalLanguageEnum::LAST_ID; ++id) {
        auto text = managers::LanguageManager::getInternalString(id);
        ASSERT_TRUE(text && !text->empty()) << id;
    }
    EXPECT_EQ(managers::LanguageManager::getInternalString(*InternalLanguageEnum::armyNameId(3)), "饿狼");
    // The placeholders come back as they stand, so filling them in is left to the caller.
    EXPECT_EQ(managers::LanguageManager::getInternalString(InternalLanguageEnum::UPGRADE_REQUIRE_PREBUILDING), "需要{name}Lv{level}");
    EXPECT_TRUE(managers::LanguageManager::getResultCodeTip(15));
    EXPECT_FALSE(managers::LanguageManager::smallTips().empty());
    for (const char* file : {"Gender", "Story", "Attribute", "StoneQuality"})
        EXPECT_TRUE(managers::LanguageManager::getStringFromFile(file, 1).value_or("") != "") << file;
}

}  // namespace
