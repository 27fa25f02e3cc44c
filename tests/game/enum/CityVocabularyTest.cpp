// The city's vocabulary: picture classes by id and flag, panels handed out once or anew, collect
// and resource icons, status names and cost texts.
#include <gtest/gtest.h>

#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "enum/ResourceEnum.h"
#include "interfaces/IBuildingDetailInfo.h"
#include "interfaces/IUpgradeDetailInfo.h"
#include "managers/LanguageManager.h"
#include "model/role/RoleDataCache.h"
#include "support/PackFixture.h"
#include "support/RoleState.h"
#include "support/TestEnv.h"

using enums::BuildingEnum;
using enums::ResourceEnum;
using view::city::MapClip;

namespace {

class CityVocabularyTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // Points app:/ at the packaged assets instead of a temporary folder.
        app().storage().setAppRoot(VELMARCH_ASSETS);
        // The names and cost texts below are compared in Chinese, so this pack must be loaded. If
        // it fails, the test body does not run.
        ASSERT_TRUE(managers::LanguageManager::handlePack(testsupport::readAsset("language/zh_CN.zip")));
    }
};

TEST_F(CityVocabularyTest, PictureClassesByIdAndFlag) {
    struct Case {
        int32_t id;
        const char* flag;
        std::optional<MapClip::Kind> kind;
    };
    // Id 2 gives a picture just with one of the wall flags, and a wall flag on id 7 gives none: id
    // and flag count together.
    const std::vector<Case> cases = {
        {1, "", MapClip::TOWN_HALL_VIEW},          {2, "", std::nullopt},
        {2, BuildingEnum::FULL_WALL_TOP, MapClip::WALL_TOP_VIEW},
        {2, BuildingEnum::FULL_WALL_BOTTOM, MapClip::WALL_BOTTOM_VIEW},
        {2, BuildingEnum::PART_WALL_VIEW, MapClip::WALL_PART_VIEW},
        {3, "", MapClip::PORT_VIEW},               {9, "", MapClip::KITCHEN_VIEW},
        {0, "", std::nullopt},                     {10, "", std::nullopt},
        {7, BuildingEnum::FULL_WALL_TOP, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(BuildingEnum::getViewClassByID(c.id, c.flag), c.kind) << c.id << c.flag;
    // The key is the id followed directly by the flag.
    EXPECT_EQ(BuildingEnum::key(2, BuildingEnum::FULL_WALL_TOP), "2full_wall_view");
}

struct Panel : interfaces::IBuildingDetailInfo {};
// Overrides the interface's functions with empty bodies so that an object can be made; the test
// compares identity, not behaviour.
struct Preview : interfaces::IUpgradeDetailInfo {
    protocol::city::BuildingPtr building() const override { return nullptr; }
    void setBuilding(protocol::city::BuildingPtr) override {}
    void show(rt::DisplayObjectContainer*) override {}
    void remove() override {}
};

TEST_F(CityVocabularyTest, InfoPanelsAreMadeOnceUpgradePanelsAnew) {
    // Has to come before the registrations, which go through static functions and not through an
    // object of this test.
    EXPECT_FALSE(BuildingEnum::getBuildingDetailByID(4));  // none registered yet
    BuildingEnum::registerBuildingDetail(4, "", [] { return std::make_shared<Panel>(); });
    BuildingEnum::registerBuildingDetail(3, BuildingEnum::PORT_UNJOIN, [] { return std::make_shared<Panel>(); });
    BuildingEnum::registerUpgradeDetail(4, [] { return std::make_shared<Preview>(); });
    auto a = BuildingEnum::getBuildingDetailByID(4);
    ASSERT_TRUE(a);
    EXPECT_EQ(BuildingEnum::getBuildingDetailByID(4), a);
    // Port 3 was registered with the PORT_UNJOIN flag alone, so asking without a flag finds
    // nothing.
    EXPECT_FALSE(BuildingEnum::getBuildingDetailByID(3));
    EXPECT_TRUE(BuildingEnum::getBuildingDetailByID(3, BuildingEnum::PORT_UNJOIN));
    auto u = BuildingEnum::getUpgradeDetailByID(4);
    ASSERT_TRUE(u);
    // u is still held, so the new panel cannot reuse its address and pass for the same one.
    EXPECT_NE(BuildingEnum::getUpgradeDetailByID(4), u);
    EXPECT_FALSE(BuildingEnum::getUpgradeDetailByID(5));
}

TEST_F(CityVocabularyTest, CollectIconsByTypeAndResource) {
    // A full store, 100 of 100, and one with room, 99 of 100, must give the same icon object.
    testsupport::role::setMaxGoldCoins(100);
    testsupport::role::setGoldCoins(100);
    auto full = BuildingEnum::getCollectableIconByID(BuildingEnum::GOLD_MINE);
    testsupport::role::setGoldCoins(99);
    auto collectable = BuildingEnum::getCollectableIconByID(BuildingEnum::GOLD_MINE);
    ASSERT_TRUE(full);
    EXPECT_EQ(full, collectable);
    EXPECT_FALSE(BuildingEnum::getCollectableIconByID(BuildingEnum::TAVERN));
    EXPECT_EQ(BuildingEnum::getCollectableIconByResourceType(ResourceEnum::GOLDCOIN), collectable);
    // Resource type and building id lead to the same icon: stone and the quarry, as gold and its
    // mine above.
    EXPECT_EQ(BuildingEnum::getCollectableIconByResourceType(ResourceEnum::STONE),
              BuildingEnum::getCollectableIconByID(BuildingEnum::QUARRY));
    EXPECT_FALSE(BuildingEnum::getCollectableIconByResourceType(ResourceEnum::DIAMOND));
    EXPECT_NE(BuildingEnum::getCollectableIconByID(BuildingEnum::KITCHEN), collectable);
}

TEST_F(CityVocabularyTest, ResourceIconsStatusNamesAndCostTexts) {
    // Counts from DIAMOND up to PHYSICAL_POWER, so the kinds between them have to be consecutive
    // numbers. The second request must return the same icon object.
    for (int32_t kind = ResourceEnum::DIAMOND; kind <= ResourceEnum::PHYSICAL_POWER; ++kind) {
        auto icon = ResourceEnum::getResourceIcon(kind);
        ASSERT_TRUE(icon) << kind;
        EXPECT_EQ(ResourceEnum::getResourceIcon(kind), icon) << kind;
    }
    EXPECT_FALSE(ResourceEnum::getResourceIcon(7));
    EXPECT_EQ(enums::BuildingStatusEnum::getName(4), "拆除中");
    EXPECT_FALSE(enums::BuildingStatusEnum::getName(6));
    // Amounts of zero are left out and the others joined with 和: 100 and 50 name food and gold,
    // and the 20 in the last place below names diamonds.
    EXPECT_EQ(ResourceEnum::getResourceDesc(100, 0, 50, 0), "100食物和50金币");
    EXPECT_EQ(ResourceEnum::getResourceDesc(0, 0, 0, 20), "20钻石");
    EXPECT_EQ(ResourceEnum::getResourceDesc(), "");
}

}  // namespace
