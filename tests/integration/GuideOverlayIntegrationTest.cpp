// The tutorial overlay over the real city of the sample account: an NPC talks while the mask
// leaves a hole over the first empty plot, which a tap through the hole completes.
#include <gtest/gtest.h>

#include <memory>

#include "effect/GuideArrowEffect.h"
#include "enum/GuideControlsEnum.h"
#include "enum/GuideWindowEnum.h"
#include "managers/StageManager.h"
#include "model/config/guide/GuideStepVo.h"
#include "model/city/CityDataCache.h"
#include "model/config/guide/GuideVo.h"
#include "model/global/ServerTimeData.h"
#include "protocol/city/BuildingMessage.h"
#include "support/GameSession.h"
#include "support/Golden.h"
#include "support/QuietCity.h"
#include "view/city/CityMap.h"
#include "view/layers/UILayer.h"
#include "view/story/GuideTalkWin.h"

namespace {

using managers::StageManager;

class GuideOverlayIntegrationTest : public testsupport::GameSessionTest {
protected:
    // The advisor points at the first empty plot; a tap on it completes the step.
    static std::shared_ptr<model::config::guide::GuideVo> plotGuide() {
        auto step = std::make_shared<model::config::guide::GuideStepVo>();
        step->id = 2;
        step->content = "首先，点击这块空地建造一座<font color=\"#FFD200\">金矿</font>。";
        step->window = enums::GuideWindowEnum::CITY_MAP;
        step->target = enums::GuideControlsEnum::CITYMAP_EMPTY_AREA;
        step->guideType = 1;
        step->npcHeadImg = 1;
        step->npcName = "顾问艾琳";
        step->isLeftSide = true;
        step->completeEvent = 1;
        step->isNpcTalk = true;
        step->mask = true;
        auto guide = std::make_shared<model::config::guide::GuideVo>();
        guide->id = 1;
        guide->guideList.push_back(step);
        return guide;
    }
};

TEST_F(GuideOverlayIntegrationTest, NpcStepWithAHoleOverAnEmptyPlot) {
    bool done = false;
    StageManager::startGuide(plotGuide(), rt::Callback::of(this, "done", [&done] { done = true; }));
    auto overlay = StageManager::guideTalkWin();
    settledFrames(30);
    ASSERT_TRUE(overlay->guidingTarget());
    ASSERT_EQ(overlay->guidingWindow(), StageManager::uiLayer()->cityMap());
    ASSERT_EQ(overlay->guideArrow->parent(), overlay.get());
    const rt::Rect plot = overlay->guidingTarget()->getBounds(nullptr);
    const double px = plot.x + plot.width / 2, py = plot.y + plot.height / 2;
    EXPECT_NE(input->hitTest(px, py), overlay->backgroundContainer) << "the hole lets the plot be tapped";
    EXPECT_EQ(input->hitTest(5, 5), overlay->backgroundContainer);

#if !defined(__SANITIZE_ADDRESS__)
    // Pinned: the collect icons at the top of their swing and every count-down started again from
    // its record at the held clock, so the wait for the server leaves no trace in the picture.
    auto map = StageManager::uiLayer()->cityMap();
    auto* city = model::city::CityDataCache::getInstance();
    const int32_t now = model::global::ServerTimeData::currentSeverSeconds();
    for (int p = 0; p <= 40; ++p)
        if (auto b = city->getBuildingByPosition(p)) {
            auto again = std::make_shared<protocol::city::BuildingMessage>(*b);
            if (again->buildRemainTime > 0) again->buildRemainTime = 3600;
            again->lastUpdateTime = static_cast<uint32_t>(now);
            city->updateBuildingInfo(again);
        }
    for (int i = 0; i < 60; ++i) {
        bool top = true;
        for (const auto& icon : map->collectIcons())
            if (icon && icon->stage() && icon->numChildren() == 1 && icon->getChildAt(0)->y() != 10) top = false;
        if (top) break;
        settledFrames(1);
    }
    testsupport::quietCity(*map);
    settledFrames(1);
    EXPECT_TRUE(testsupport::stageMatchesGolden(*stage, "guide_npc_step_city_plot"));
#endif

    input->pointerDown(0, px, py);
    input->pointerUp(0, px, py);
    EXPECT_TRUE(done);
    EXPECT_EQ(overlay->stage(), nullptr);
}

}  // namespace
