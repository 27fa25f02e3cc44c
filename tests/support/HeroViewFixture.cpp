/*
 * Puts the hero data on a stage and lets a test act as the player: clicks go through the input
 * manager, time passes in frames, and the tip layer is read back as text. SetUp and TearDown
 * depend on their order, as the managers work on the stage created here. Heroes come either
 * through the data cache, from recruitHeroes(), or as single objects from hero().
 */
#include "support/HeroViewFixture.h"

#include <map>

#include "managers/HeartbeatManager.h"
#include "model/global/GameConst.h"
#include "model/hero/HeroDataCache.h"
#include "view/layers/UILayer.h"
#include "managers/StageManager.h"
#include "platform/text/TextField.h"
#include "view/utils/BitmapLabel.h"

namespace testsupport {

void HeroViewTest::SetUp() {
    HeroDataTest::SetUp();
    // A 1136-wide stage is the wide layout: the windows are not shifted for a 960-wide screen.
    savedDevice_ = model::global::GameConst::deviceType;
    model::global::GameConst::deviceType = model::global::GameConst::IPHONE5_A1429;
    stage = rt::Stage::create(1136, 640);
    managers::StageManager::init(stage);
    // The main game layer beneath the tip layer, as the city screen shows it.
    stage->addChildAt(managers::StageManager::uiLayer(), 0);
    managers::HeartbeatManager::init(stage.get());
    input = std::make_unique<rt::InputManager>(stage);
    open();
    // Drops the bytes written during set-up, so a test sees only what its own actions send.
    fake().takeWritten();
}

void HeroViewTest::TearDown() {
    // The resets still reach the stage the frame loop listens on: it goes last.
    HeroDataTest::TearDown();
    input.reset();
    stage.reset();
    // The device type is static and outlives the test; left changed, it would give later tests in
    // the same process the wide layout.
    model::global::GameConst::deviceType = savedDevice_;
}

void HeroViewTest::click(const rt::DisplayObjectPtr& obj) {
    // The bounds are in stage coordinates, and the tap goes to whatever lies on top at the centre,
    // so a covered object does not receive it.
    const rt::Rect b = obj->getBounds(nullptr);
    clickAt(b.x + b.width / 2, b.y + b.height / 2);
}

void HeroViewTest::clickAt(double x, double y) {
    input->pointerDown(0, x, y);
    input->pointerUp(0, x, y);
}

void HeroViewTest::runFor(int total) {
    // The last frame takes the remainder: 100 ms runs as 33, 33, 33 and 1. A total of 0 runs no
    // frame.
    for (int t = 0; t < total; t += 33) frameAfter(std::min(33, total - t));
}

std::shared_ptr<view::layers::TipLayer> HeroViewTest::tips() const { return managers::StageManager::tipLayer(); }

std::vector<std::string> HeroViewTest::floatTexts() const {
    std::vector<std::string> out;
    for (const auto& tip : tips()->floatTips()) out.push_back(tip->text());
    return out;
}

bool HeroViewTest::confirmShown() const { return tips()->confirmWin()->parent() != nullptr; }

// Empty while the window is closed, so text kept from an earlier question is not taken for a
// current one.
std::string HeroViewTest::confirmText() const { return confirmShown() ? tips()->confirmWin()->content() : std::string(); }

void HeroViewTest::clickConfirmOK() { click(tips()->confirmWin()->pbOK); }

std::vector<std::shared_ptr<model::hero::HeroVo>> HeroViewTest::recruitHeroes(int n, int32_t status) {
    std::map<int32_t, protocol::hero::HeroDetailMessage> slots;
    for (int32_t id = 1; id <= n; ++id) {
        // A copy of row 7, so the shared row is not edited in place and everything not set below,
        // such as the card id, matches hero 7.
        auto row = std::make_shared<model::config::hero::HeroTypeVo>(*config->getHeroByID(7));
        row->id = id;
        row->nickname = "Hero" + std::to_string(id);
        // Six portraits in rotation: id 6 gives "hero6" and id 7 gives "hero1" again.
        row->headResource = "hero" + std::to_string((id - 1) % 6 + 1);
        config->heroData.put(std::to_string(id), row);
        // Slots count from 0, hero ids from 1.
        slots[id - 1] = record(id, 0, true, status);
    }
    auto* cache = model::hero::HeroDataCache::getInstance();
    cache->updateHeroList(slots);
    return cache->getAllRecruitHeros();
}

std::shared_ptr<model::hero::HeroVo> HeroViewTest::hero(int32_t id, int32_t moveSpeed, int32_t status) {
    auto h = std::make_shared<model::hero::HeroVo>();
    // Built from hero 7, which has a config row; the id is replaced afterwards, so any id works
    // without a row of its own. The hero is not added to the data cache. The local name hides the
    // method, hence the qualified call.
    const auto record = HeroDataTest::record(7);
    h->changeFromHeroDetailMessage(&record);
    h->id = id;
    h->moveSpeed = moveSpeed;
    h->status = status;
    h->headResource = "hero" + std::to_string((id - 1) % 6 + 1);
    return h;
}

}  // namespace testsupport
