// The tutorial's sample scripts as the game loads them, against the rules the step machine and the
// overlay rely on: every script the machine starts is there with all its steps; a step names a
// window of the game and controls of that window; a release step targets a slider; no script ends
// on a step that leaves the screen untouchable unless another script follows at its completion.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "com/mirastel/components/slider/Slider.h"
#include "enum/GuideWindowEnum.h"
#include "interfaces/IGuideWindow.h"
#include "managers/ConfigDataCache.h"
#include "model/config/guide/GuideVo.h"
#include "support/GameSession.h"

namespace {

using model::config::guide::GuideStepVo;

// The scripts the machine starts: 1 to 21 and 23 to 34.
std::set<int> startedScripts() {
    std::set<int> ids;
    for (int id = 1; id <= 34; ++id)
        if (id != 22) ids.insert(id);
    return ids;
}
// Scripts whose completion always starts another script or the smelting taps.
const std::set<int> kFollowedScripts = {1, 16, 29, 30, 31, 33, 34};
// Control ids that no window answers.
const std::set<int> kUnanswered = {8003, 13003, 14001, 16003};
// The sliders among the controls.
const std::set<int> kSliders = {5004, 12001};

class GuideScriptsTest : public testsupport::GameSessionTest {};

TEST_F(GuideScriptsTest, EveryStartedScriptIsThereAndLeadsThroughWindowsThatAnswer) {
    auto* config = managers::ConfigDataCache::getInstance();
    for (int id : startedScripts()) {
        SCOPED_TRACE("script " + std::to_string(id));
        auto guide = config->getGuideByID(id);
        ASSERT_TRUE(guide);
        ASSERT_FALSE(guide->guideList.empty());
        for (const auto& step : guide->guideList) {
            ASSERT_TRUE(step);
            SCOPED_TRACE("step " + std::to_string(step->id));
            EXPECT_GE(step->completeEvent, 0);
            EXPECT_LE(step->completeEvent, 4);
            if (step->completeEvent == 1 || step->completeEvent == 2) {
                EXPECT_NE(step->target, 0) << "a tap or release step needs its target";
                EXPECT_NE(step->window, 0);
            }
            if (step->completeEvent == 2) {
                EXPECT_TRUE(kSliders.count(step->target)) << "a release step targets a slider";
            }
            if (step->window == 0) {
                EXPECT_EQ(step->target, 0);
                continue;
            }
            auto window = enums::GuideWindowEnum::getWindowByID(step->window);
            ASSERT_TRUE(window) << "window " << step->window;
            EXPECT_TRUE(std::dynamic_pointer_cast<interfaces::IGuideWindow>(window)) << "window " << step->window;
            for (int target : {step->target, step->target2}) {
                if (target == 0) continue;
                EXPECT_EQ(target / 1000, step->window) << "control " << target << " of another window";
                EXPECT_FALSE(kUnanswered.count(target)) << "control " << target << " is answered by nothing";
            }
            if (kSliders.count(step->target)) {
                auto control = std::dynamic_pointer_cast<interfaces::IGuideWindow>(window)->getControlsByID(step->target);
                if (control) {
                    EXPECT_TRUE(std::dynamic_pointer_cast<com::mirastel::components::slider::Slider>(control))
                        << "control " << step->target;
                }
            }
        }
        if (!kFollowedScripts.count(id)) {
            EXPECT_FALSE(guide->guideList.back()->disableAction) << "ends untouchable";
        }
    }
}

}  // namespace
