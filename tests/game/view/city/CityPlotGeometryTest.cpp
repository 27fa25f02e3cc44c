// The geometry of the cities' sixteen plots as drawn: every plot holding each building type,
// the buildings' solid pixels (the blocks, not the translucent ground under them) never meet
// another building's or the town hall's; each plot takes the taps on its own drawing and not
// those on the empty corners of its picture; and while buildings upgrade, nothing drawn in front
// of a building lies over its count-down bar.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <sstream>
#include <utility>
#include <vector>

#include "com/mirastel/components/progressBar/TransparentProgressBar.h"
#include "enum/BuildingEnum.h"
#include "enum/BuildingStatusEnum.h"
#include "model/city/CityDataCache.h"
#include "platform/display/Bitmap.h"
#include "platform/input/InputManager.h"
#include "support/CityFixture.h"
#include "view/city/CityMap.h"
#include "view/city/MapBuilding.h"

using enums::BuildingEnum;
using enums::BuildingStatusEnum;
using testsupport::record;
using view::city::MapBuilding;

namespace {

constexpr int32_t kPlotTypes[] = {BuildingEnum::TAVERN, BuildingEnum::SCIENCE_CENTER, BuildingEnum::BARRACK,
                                  BuildingEnum::GOLD_MINE, BuildingEnum::QUARRY, BuildingEnum::KITCHEN};
constexpr int32_t kTownHallLevel = 10;  // all the plots of both cities open

using Pixel = std::pair<int, int>;

class CityPlotGeometryTest : public testsupport::CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        setServerSeconds(100000);
        auto& c = *model::city::CityDataCache::getInstance();
        c.updateBuildingInfo(record(39, BuildingEnum::TOWN_HALL, BuildingStatusEnum::IDLE, kTownHallLevel));
        c.updateGroundStatus(std::vector<int32_t>(32, 2));
        showCity();
        ASSERT_GE(c.groundCount(), 2 * view::city::CityMap::MAX_GROUND_INMAP);
    }
    void TearDown() override {
        // The city on show is the scene's shared state: the next test starts with the first city.
        if (map && map->currentCity() != 0) map->switchCity();
        CityTest::TearDown();
    }
    // Every plot of the city on show holds `type` at `level` in `status`.
    void fill(int32_t type, int32_t status, int32_t level) {
        auto& c = *model::city::CityDataCache::getInstance();
        const int first = map->currentCity() * view::city::CityMap::MAX_GROUND_INMAP + 1;
        for (int i = 0; i < view::city::CityMap::MAX_GROUND_INMAP; ++i)
            c.updateBuildingInfo(record(first + i, type, status, level, 2, status == BuildingStatusEnum::UPGRADE ? 600 : 0,
                                        100000));
        runFor(5000);  // the level-up effects end
    }
    // The stage pixels where a part of the view draws with full alpha (every `step`-th texel), or
    // with any alpha at all, each with the stage point of the texel's centre.
    static std::map<Pixel, rt::Point> solidPixels(const rt::DisplayObjectPtr& part, int step = 1, bool anyAlpha = false) {
        std::map<Pixel, rt::Point> out;
        const auto* clip = dynamic_cast<const rt::DisplayObjectContainer*>(part.get());
        if (!clip) return out;
        for (int k = 0; k < clip->numChildren(); ++k) {
            auto* bmp = dynamic_cast<const rt::Bitmap*>(clip->getChildAt(k).get());
            if (!bmp || !bmp->bitmapData()) continue;
            const auto& data = *bmp->bitmapData();
            for (int y = 0; y < data.height(); y += step)
                for (int x = 0; x < data.width(); x += step) {
                    const uint32_t alpha = data.getPixel32(x, y) >> 24;
                    if (anyAlpha ? alpha == 0 : alpha != 0xFF) continue;
                    const rt::Point p = bmp->localToGlobal({x + 0.5, y + 0.5});
                    out.emplace(Pixel{static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y))}, p);
                }
        }
        return out;
    }
    // Views of the building layer in drawing order (the later ones in front).
    std::vector<std::shared_ptr<MapBuilding>> inDrawingOrder() const {
        std::vector<std::shared_ptr<MapBuilding>> out;
        const auto& layer = map->buildingLayer();
        for (int k = 0; k < layer->numChildren(); ++k)
            if (auto v = std::dynamic_pointer_cast<MapBuilding>(layer->getChildAt(k))) out.push_back(v);
        return out;
    }
    bool onTheMap(rt::DisplayObjectPtr o) const {
        for (auto* p = o.get(); p; p = p->parent())
            if (p == map->mapContainer().get()) return true;
        return false;
    }
    std::string nameOf(const std::shared_ptr<MapBuilding>& v) const {
        if (v == map->townHall()) return "the town hall";
        const auto& views = map->buildingViews();
        auto it = std::find(views.begin(), views.end(), v);
        return it == views.end() ? "another view" : "plot " + std::to_string(it - views.begin() + 1);
    }
};

TEST_F(CityPlotGeometryTest, NoBuildingIsDrawnOverAnotherOrOverTheTownHall) {
    const auto townHall = solidPixels(map->townHall()->picture());
    ASSERT_FALSE(townHall.empty());
    for (int city : {0, 1}) {
        if (city != map->currentCity()) map->switchCity();
        for (int32_t type : kPlotTypes) {
            SCOPED_TRACE(::testing::Message() << "city " << city << " type " << type);
            fill(type, BuildingStatusEnum::IDLE, 60);  // the last look, the largest picture
            std::vector<std::map<Pixel, rt::Point>> drawn;
            for (const auto& v : map->buildingViews()) {
                ASSERT_TRUE(v->picture());
                drawn.push_back(solidPixels(v->picture()));
            }
            for (size_t i = 0; i < drawn.size(); ++i) {
                if (city == 0) {  // the town hall stands in the first city only
                    size_t onHall = std::count_if(drawn[i].begin(), drawn[i].end(),
                                                  [&](const auto& p) { return townHall.count(p.first); });
                    EXPECT_EQ(onHall, 0u) << "plot " << i + 1 << " and the town hall share " << onHall << " pixels";
                }
                for (size_t j = i + 1; j < drawn.size(); ++j) {
                    size_t shared = std::count_if(drawn[i].begin(), drawn[i].end(),
                                                  [&](const auto& p) { return drawn[j].count(p.first); });
                    EXPECT_EQ(shared, 0u) << "plots " << i + 1 << " and " << j + 1 << " share " << shared << " pixels";
                }
            }
        }
    }
}

TEST_F(CityPlotGeometryTest, APlotTakesTheTapsOnItsDrawingAndNotOnItsPicturesEmptyCorners) {
    for (int32_t type : kPlotTypes) {
        SCOPED_TRACE(type);
        fill(type, BuildingStatusEnum::IDLE, 60);
        const auto order = inDrawingOrder();
        for (size_t k = 0; k < order.size(); ++k) {
            const auto& v = order[k];
            if (v == map->townHall() || !v->picture()) continue;
            // Its solid pixels that no view in front of it draws over are its own taps.
            auto own = solidPixels(v->picture(), 6);
            for (size_t f = k + 1; f < order.size(); ++f)
                for (const auto& part : {order[f]->picture(), order[f]->ground()})
                    for (const auto& p : solidPixels(part, 1, true)) own.erase(p.first);
            ASSERT_FALSE(own.empty()) << nameOf(v);
            int wrong = 0;
            std::ostringstream first;
            for (const auto& [pixel, at] : own) {
                auto hit = rt::InputManager::hitTest(*stage, at.x, at.y);
                if (hit == v || !onTheMap(hit)) continue;  // its own, or under the head-up display
                if (!wrong++)
                    first << " first at (" << at.x << ", " << at.y << "), which "
                          << (std::dynamic_pointer_cast<MapBuilding>(hit) ? nameOf(std::dynamic_pointer_cast<MapBuilding>(hit))
                                                                          : "'" + hit->name() + "'")
                          << " takes";
            }
            EXPECT_EQ(wrong, 0) << nameOf(v) << " misses taps on its drawing" << first.str();
            // The top corners of its picture's rectangle are empty: a tap there is not its own.
            const rt::Rect r = v->picture()->getBounds(stage.get());
            for (const rt::Point corner : {rt::Point{r.x + 2, r.y + 2}, rt::Point{r.x + r.width - 2, r.y + 2}}) {
                if (corner.x >= stage->stageWidth() || corner.y < 0) continue;
                EXPECT_NE(rt::InputManager::hitTest(*stage, corner.x, corner.y).get(), v.get())
                    << nameOf(v) << " takes a tap on its picture's empty corner (" << corner.x << ", " << corner.y << ")";
            }
        }
    }
}

// While buildings upgrade, no other view's hammer or count-down lies over a count-down (wherever
// that view stands in the drawing order), and no building drawn in front of one covers it.
TEST_F(CityPlotGeometryTest, NoHammerCountDownOrBuildingInFrontCoversACountDown) {
    struct State {
        int32_t type, level;
    };
    std::vector<State> states{{BuildingEnum::QUARRY, 0}};  // being built
    for (int32_t type : kPlotTypes) states.push_back({type, 60});
    model::city::CityDataCache::getInstance()->updateBuildingInfo(
        record(39, BuildingEnum::TOWN_HALL, BuildingStatusEnum::UPGRADE, kTownHallLevel, 2, 600, 100000));
    for (int city : {0, 1}) {
        for (const auto& s : states) {
            if (city != map->currentCity()) map->switchCity();
            SCOPED_TRACE(::testing::Message() << "city " << city << " type " << s.type << " level " << s.level);
            fill(s.type, BuildingStatusEnum::UPGRADE, s.level);
            const auto order = inDrawingOrder();
            int bars = 0;
            for (size_t k = 0; k < order.size(); ++k) {
                const auto& v = order[k];
                if (!v->barShown()) continue;
                ++bars;
                rt::Rect bar = v->bar()->getBounds(stage.get());
                const double frame = 5.5 * map->mapContainer()->scaleX();  // the bar's frame around it
                bar = rt::Rect{bar.x - frame, bar.y - frame, bar.width + 2 * frame, bar.height + 2 * frame};
                for (size_t f = 0; f < order.size(); ++f) {
                    const auto& w = order[f];
                    if (f == k) continue;
                    for (const auto& part : {rt::DisplayObjectPtr(w->upgradeTop()), rt::DisplayObjectPtr(w->barShown() ? w->bar() : nullptr),
                                             rt::DisplayObjectPtr(f > k ? w->buildInProgress() : nullptr)}) {
                        if (!part) continue;
                        EXPECT_TRUE(part->getBounds(stage.get()).intersection(bar).isEmpty())
                            << "the " << (part == w->upgradeTop() ? "hammer" : part == w->bar() ? "count-down" : "construction")
                            << " of " << nameOf(w) << " lies over the count-down of " << nameOf(v);
                    }
                    if (f < k) continue;
                    for (const auto& [pixel, at] : solidPixels(w->picture(), 2))
                        if (bar.contains(at.x, at.y)) {
                            ADD_FAILURE() << nameOf(w) << " is drawn over the count-down of " << nameOf(v);
                            break;
                        }
                }
            }
            EXPECT_EQ(bars, view::city::CityMap::MAX_GROUND_INMAP + (city == 0 ? 1 : 0));  // and the town hall
        }
    }
}

}  // namespace
