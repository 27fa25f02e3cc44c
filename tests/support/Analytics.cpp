/*
 * Switches GameConst::system to IOS just while StatisticsController initialises, then puts the
 * former value back for the code that runs afterwards.
 */
#include "support/Analytics.h"

#include <string>

#include "controller/StatisticsController.h"
#include "model/global/GameConst.h"

namespace testsupport {

void startAnalyticsAsOnAPhone() {
    using model::global::GameConst;
    const std::string system = GameConst::system;
    GameConst::system = GameConst::IOS;
    controller::StatisticsController::getInstance()->init();
    GameConst::system = system;
}

}  // namespace testsupport
