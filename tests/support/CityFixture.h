#pragma once
// The city on a 1136 x 640 stage: the packaged assets, language pack and sample configuration,
// the screen layers, the frame loop's timers on the fake clock, a fake connection that is open,
// CityController registered, and a player past the tutorial with one free worker, build speed
// 100 and ample stocks. Records are fed to CityDataCache directly; clicks go through the stage's
// hit test.
#include <memory>
#include <vector>

#include "platform/display/Stage.h"
#include "platform/input/InputManager.h"
#include "protocol/city/BuildingMessage.h"
#include "support/FakeWire.h"

namespace view::layers {
class UILayer;
}
namespace view::city {
class CityMap;
}

namespace testsupport {

// A record as the server would send it.
protocol::city::BuildingPtr record(int32_t position, int32_t id, int32_t status, int32_t level, int32_t landState = 2,
                                   int32_t buildRemainTime = 0, uint32_t lastUpdateTime = 0);

class CityTest : public FakeWireTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Sent packets since the last call, each as its command and body.
    struct Sent {
        int command;
        Bytes body;
    };
    std::vector<Sent> sent();
    // The main game layer shown on the stage, and its city.
    std::shared_ptr<view::layers::UILayer> showCity();
    void clickAt(double x, double y);
    // A press and release at the object's bounds' centre on the stage.
    void click(const rt::DisplayObjectPtr& obj);
    rt::Point centreOf(const rt::DisplayObjectPtr& obj) const;
    void runFor(int total, int ms = 33);
    // The server clock at `seconds`, through a keep-alive answer.
    void setServerSeconds(uint32_t seconds);

    std::shared_ptr<rt::Stage> stage;
    std::unique_ptr<rt::InputManager> input;
    std::shared_ptr<view::city::CityMap> map;
};

}  // namespace testsupport
