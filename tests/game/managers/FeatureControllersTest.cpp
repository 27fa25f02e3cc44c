// The hero, troop, shop, army, social and notification controllers join the registry in its
// order, and their replies reach their caches once init has run.
#include <gtest/gtest.h>

#include "controller/AchievementController.h"
#include "controller/ActivityController.h"
#include "controller/ArmyController.h"
#include "controller/DutyController.h"
#include "controller/HeroController.h"
#include "controller/ItemController.h"
#include "controller/PushNotificationController.h"
#include "controller/ShopController.h"
#include "controller/SocialController.h"
#include "controller/UnitController.h"
#include "managers/ControllerManager.h"
#include "model/army/ArmyDataCache.h"
#include "model/social/FriendDataCache.h"
#include "model/unit/UnitDataCache.h"
#include "support/HeroFixture.h"

using managers::ControllerManager;

namespace {

// Adds nothing of its own: open() and fake(), which give the test a connection and a way to feed
// it bytes, are inherited.
class FeatureControllersTest : public testsupport::HeroDataTest {};

// Runs in two halves. The first compares each registry accessor with the controller's own
// singleton, and the second sends replies that can reach the caches only through handlers bound
// during init, which is why init comes before open().
TEST_F(FeatureControllersTest, InitCreatesThemOnceAndBindsTheirReplies) {
    // The accessor gives null until init has run, so reading it does not create the controller.
    EXPECT_FALSE(ControllerManager::heroController());
    ControllerManager::init();
    EXPECT_EQ(ControllerManager::heroController(), controller::HeroController::getInstance());
    EXPECT_EQ(ControllerManager::unitController(), controller::UnitController::getInstance());
    EXPECT_EQ(ControllerManager::shopController(), controller::ShopController::getInstance());
    EXPECT_EQ(ControllerManager::armyController(), controller::ArmyController::getInstance());
    EXPECT_EQ(ControllerManager::socialController(), controller::SocialController::getInstance());
    EXPECT_EQ(ControllerManager::itemController(), controller::ItemController::getInstance());
    EXPECT_EQ(ControllerManager::achievementController(), controller::AchievementController::getInstance());
    EXPECT_EQ(ControllerManager::activityController(), controller::ActivityController::getInstance());
    EXPECT_EQ(ControllerManager::pushNotificationController(), controller::PushNotificationController::getInstance());
    EXPECT_EQ(ControllerManager::dutyController(), controller::DutyController::getInstance());
    // The pointer is kept so that a second init can be shown to leave the registered controller in
    // place instead of making another.
    auto* hero = ControllerManager::heroController();
    ControllerManager::init();
    EXPECT_EQ(ControllerManager::heroController(), hero);

    open();
    // Three replies arrive in one piece, so they must be split before they are handled. In the
    // first, 0x0B is troop 11 and 0x03 its count; in the second, 0x04 is the finished copy; in the
    // third, 0x09 is the friend's id and 0x5A the letter Z.
    fake().receive(testsupport::concat({
        testsupport::gamePacket(15, {0x01, 0x00, 0x0B, 0x00, 0x00, 0x00, 0x03, 0x00, 0x00, 0x00}),
        testsupport::gamePacket(37, {0x01, 0x04, 0x01, 0x00, 0x00, 0x00, 0x00}),
        testsupport::gamePacket(5, {0x01, 0x09, 0x00, 0x00, 0x00, 0x01, 0x00, 0x00, 0x01, 0x5A}),
    }));
    EXPECT_EQ(model::unit::UnitDataCache::getInstance()->getUnitDetailByID(11)->count, 3);
    EXPECT_TRUE(model::army::ArmyDataCache::getInstance()->copyIsFinished(4));
    // Stops the test here if friend 9 is absent, because the next line dereferences the result.
    ASSERT_TRUE(model::social::FriendDataCache::getInstance()->getPlayerByID(9));
    EXPECT_EQ(model::social::FriendDataCache::getInstance()->getPlayerByID(9)->name, "Z");
}

}  // namespace
