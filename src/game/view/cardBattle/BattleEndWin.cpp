#include "view/cardBattle/BattleEndWin.h"

#include <numeric>
#include <vector>

#include "com/mirastel/components/button/PushButton.h"
#include "controller/CardBattleController.h"
#include "enum/BattleResultEnum.h"
#include "enum/BattleTypeEnum.h"
#include "managers/StageManager.h"
#include "platform/display/MouseEvent.h"
#include "protocol/cardBattle/BattleEndMessage.h"

namespace view::cardBattle {

namespace {
constexpr double WIDTH = 560;
constexpr double HEIGHT = 360;
std::string join(const protocol::cardBattle::BattleEndMessage::Slots& values) {
    std::string s;
    for (int32_t v : values) s += (s.empty() ? "" : " ") + std::to_string(v);
    return s;
}
}  // namespace

BattleEndWin::BattleEndWin() {
    setName("BattleEndWin");
    setX((1136 - WIDTH) / 2);
    setY((640 - HEIGHT) / 2);
    graphics().beginFill(0x201810, 0.9);
    graphics().drawRect(0, 0, WIDTH, HEIGHT);
    graphics().endFill();
    txResult_ = std::make_shared<rt::TextField>();
    txResult_->setName("txResult");
    rt::TextFormat format;
    format.size = 16;
    format.color = 0xFFF4D0;
    txResult_->setDefaultTextFormat(format);
    txResult_->setMultiline(true);
    txResult_->setWordWrap(true);
    txResult_->setX(20);
    txResult_->setY(16);
    txResult_->setWidth(WIDTH - 40);
    txResult_->setHeight(HEIGHT - 90);
    txResult_->setMouseEnabled(false);
    addChild(txResult_);
    btnOK_ = com::mirastel::components::core::create<com::mirastel::components::button::PushButton>(
        "com.mirastel.ui.common.PushButtonSkin");
    btnOK_->setName("btnOK");
    btnOK_->setLabel("OK");
    btnOK_->setX((WIDTH - 120) / 2);
    btnOK_->setY(HEIGHT - 60);
    btnOK_->addEventListener(rt::MouseEvent::CLICK, this, "onOK", [this](rt::Event&) { onOK(); });
    addChild(btnOK_);
}

void BattleEndWin::setBattleResult(std::shared_ptr<const protocol::cardBattle::BattleEndMessage> result) {
    result_ = std::move(result);
    if (!result_) {
        txResult_->setText("");
        return;
    }
    const auto& r = *result_;
    std::string text = enums::BattleResultEnum::getResultName(r.result).value_or(std::to_string(r.result)) + "\n";
    text += "exp: " + join(r.rewardExp) + "\n";
    text += "gold " + std::to_string(r.gold) + "  stone " + std::to_string(r.stone) + "  food " +
            std::to_string(r.food) + "  diamond " + std::to_string(r.diamond) + "\n";
    text += "drops:";
    if (r.dropList)
        for (int32_t id : *r.dropList) text += " " + std::to_string(id);
    text += "\nlost: " + join(r.lostUnitCount) + " (" + join(r.lostUnitID) + ")";
    if (r.battleType == enums::BattleTypeEnum::ARENA) text += "\narena score " + std::to_string(r.arenaScore);
    txResult_->setText(text);
}

void BattleEndWin::onOK() {
    auto result = result_;
    auto self = shared_from_this();  // the window may be held by its parent alone
    if (auto* parent = this->parent()) parent->removeChild(this);
    auto backToCity = [] { managers::StageManager::showUILayer(); };
    if (!result || result->battleType != enums::BattleTypeEnum::COPY_SCENE) {
        backToCity();
        return;
    }
    std::vector<int32_t> drops(result->dropList ? result->dropList->size() : 0);
    std::iota(drops.begin(), drops.end(), 0);
    controller::CardBattleController::getInstance()->getReward(
        result->instanceID, result->battleID, &drops,
        rt::Callback::of(this, "BattleEndWin.backToCity", backToCity));
}

}  // namespace view::cardBattle
