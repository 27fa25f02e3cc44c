#include "support/HeroViewFixture.h"

#include "managers/HeartbeatManager.h"
#include "managers/StageManager.h"
#include "platform/text/TextField.h"
#include "view/utils/BitmapLabel.h"

namespace testsupport {

void HeroViewTest::SetUp() {
    HeroDataTest::SetUp();
    stage = rt::Stage::create(1136, 640);
    managers::StageManager::init(stage);
    managers::HeartbeatManager::init(stage.get());
    input = std::make_unique<rt::InputManager>(stage);
    open();
    fake().takeWritten();
}

void HeroViewTest::TearDown() {
    input.reset();
    stage.reset();
    HeroDataTest::TearDown();
}

void HeroViewTest::click(const rt::DisplayObjectPtr& obj) {
    const rt::Rect b = obj->getBounds(nullptr);
    clickAt(b.x + b.width / 2, b.y + b.height / 2);
}

void HeroViewTest::clickAt(double x, double y) {
    input->pointerDown(0, x, y);
    input->pointerUp(0, x, y);
}

void HeroViewTest::runFor(int total) {
    for (int t = 0; t < total; t += 33) frameAfter(std::min(33, total - t));
}

std::shared_ptr<view::layers::TipLayer> HeroViewTest::tips() const { return managers::StageManager::tipLayer(); }

std::vector<std::string> HeroViewTest::floatTexts() const {
    std::vector<std::string> out;
    for (const auto& tip : tips()->floatTips()) out.push_back(tip->text());
    return out;
}

bool HeroViewTest::confirmShown() const { return tips()->confirmWin()->parent() != nullptr; }

std::string HeroViewTest::confirmText() const { return confirmShown() ? tips()->confirmWin()->content() : std::string(); }

void HeroViewTest::clickConfirmOK() { click(tips()->confirmWin()->pbOK); }

std::shared_ptr<model::hero::HeroVo> HeroViewTest::hero(int32_t id, int32_t moveSpeed, int32_t status) {
    auto h = std::make_shared<model::hero::HeroVo>();
    const auto record = HeroDataTest::record(7);
    h->changeFromHeroDetailMessage(&record);
    h->id = id;
    h->moveSpeed = moveSpeed;
    h->status = status;
    h->headResource = "hero" + std::to_string((id - 1) % 6 + 1);
    return h;
}

}  // namespace testsupport
