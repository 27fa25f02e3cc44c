#pragma once
// The whole client against tools/localserver with the sample world, entered as "ann" through the
// server window's enter button, the bag of the game entry in place; helpers to tap through the
// stage's hit test, step frames with the server clock held and open the hero book from the city.
#include <functional>
#include <memory>

#include "Main.h"
#include "model/hero/HeroDataCache.h"
#include "model/item/EquipVo.h"
#include "platform/display/Stage.h"
#include "platform/input/InputManager.h"
#include "support/LocalServerProcess.h"
#include "support/TempRoots.h"
#include "support/TestEnv.h"

namespace view::hero {
class HeroBook;
}

namespace testsupport {

class ItemsGameTest : public RuntimeTest {
protected:
    // The number of occupied bag slots the sample world's entry brings.
    static constexpr size_t SAMPLE_BAG_ITEMS = 28;

    void SetUp() override;
    void TearDown() override;
    // Frames of 33 ms until `done` or 10 s.
    bool until(const std::function<bool()>& done);
    // Frames until the server refuses `request` with result code `code`.
    bool refused(int code, const std::function<void()>& request);
    void click(const rt::DisplayObjectPtr& obj);
    // Frames with the server clock held, no more snow and the city's tweens run out.
    void settledFrames(int n);
    // The city's drawer, the main menu's hero button, the book's equipment tab.
    std::shared_ptr<view::hero::HeroBook> openBookOnEquipment();
    void clickConfirmOK();

    static model::hero::HeroDataCache::HeroPtr hero(int32_t id);
    static std::shared_ptr<model::item::EquipVo> slot(int32_t index);

    LocalServerProcess server{LocalServerProcess::sampleWorld()};
    std::unique_ptr<TempRoots> roots;
    std::shared_ptr<rt::Stage> stage;
    std::unique_ptr<rt::InputManager> input;
    std::shared_ptr<Main> main;
};

}  // namespace testsupport
