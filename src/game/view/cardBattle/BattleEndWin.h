#pragma once
// The result window over the battle window: the banner, the army's heroes with the experience each
// gained (and a level-up where due), the soldiers each lost, the resources won and the drops. The
// player marks drops to leave behind and goes Home (the city) or Return (the story-copy list);
// with drops listed, leaving first claims the kept ones, and the step runs once the server confirms.
// Home or Return before the reply sends the claim again, and the later click's step is the one that
// runs, once; a refusal of the claim shows its tip and leaves as a granted claim would; a new
// result or leaving the stage forgets a pending claim. After a defeat six
// shortcuts lead to where the army can be made stronger.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "protocol/cardBattle/BattleEndMessage.h"

namespace com::mirastel::components::button {
class PushButton;
}
namespace view::hero {
class HeroCard;
}
namespace view::utils {
class HSelectionPane;
}

namespace view::cardBattle {

class PrizeEquipInfo;
class PrizeEquipItem;

class BattleEndWin : public rt::Sprite {
public:
    using ResultPtr = std::shared_ptr<const protocol::cardBattle::BattleEndMessage>;
    using Button = com::mirastel::components::button::PushButton;

    static constexpr const char* SKIN = "BattleEndSkin";
    static constexpr const char* LIGHT = "com.mirastel.ui.cardBattle.BattleEndLight";
    static constexpr double CARD_SPACE = 190;
    static constexpr double RESOURCE_SPACE = 210;
    static constexpr double RESOURCE_NUMBER_X = 40;
    static constexpr double COUNT_TIME = 2;
    static constexpr double UNIT_SCALE = 0.4;
    static constexpr double LOST_NUMBER_X = 50;
    static constexpr double LIGHT_PIVOT = 400;
    static constexpr double LIGHT_X = 563;
    static constexpr double LIGHT_Y = 56;
    static constexpr double LIGHT_ALPHA = 0.35;
    static constexpr const char* COMING_SOON = "敬请期待";
    static constexpr uint32_t COMING_SOON_COLOR = 0x00FF00;

    BattleEndWin();
    ~BattleEndWin() override;

    const ResultPtr& battleResult() const { return result_; }
    // Hides Return for an arena result, shows it otherwise, and redraws the window.
    void setBattleResult(ResultPtr result);

    const std::shared_ptr<rt::MovieClip>& skin() const { return skin_; }
    const std::shared_ptr<rt::MovieClip>& mcResult() const { return mcResult_; }
    const std::shared_ptr<Button>& pbHome() const { return pbHome_; }
    const std::shared_ptr<Button>& pbReturn() const { return pbReturn_; }
    // pbGoInlay, pbGoMakeStone, pbGoStrength, pbLevelUpHero, pbLevelUpUnit, pbTavern.
    const std::array<std::shared_ptr<Button>, 6>& shortcuts() const { return shortcuts_; }
    const std::shared_ptr<rt::TextField>& txFailed() const { return txFailed_; }
    const std::shared_ptr<rt::Sprite>& bgLight() const { return bgLight_; }
    const std::shared_ptr<rt::Sprite>& cardsContainer() const { return cardsContainer_; }
    const std::array<std::shared_ptr<view::hero::HeroCard>, 5>& cards() const { return cards_; }
    const std::shared_ptr<rt::Sprite>& resContainer() const { return resContainer_; }
    // Gold, stone, food, diamond.
    const std::array<std::shared_ptr<rt::Bitmap>, 4>& resNumbers() const { return resNumbers_; }
    const std::array<int32_t, 4>& resShown() const { return resShown_; }
    const std::shared_ptr<view::utils::HSelectionPane>& prizeSelectionPane() const { return prizeSelectionPane_; }
    const std::vector<std::shared_ptr<PrizeEquipItem>>& prizeEquipItems() const { return prizeEquipItems_; }
    const std::shared_ptr<PrizeEquipInfo>& prizeEquipInfo() const { return prizeEquipInfo_; }
    bool claimPending() const { return claimPending_; }

private:
    void redraw();
    void drawHeroes();
    void drawResources();
    void drawPrizes();
    void setResources(const std::array<double, 4>& values);
    void onLeave(bool home);
    void forgetClaim();
    // The claim was answered, granted or refused: the window leaves for the city (Home) or the
    // copy list (Return).
    void claimDone(bool home);
    void onClick(rt::Event& e);
    void onPrizeClick(rt::Event& e);
    void onAdded();
    void onRemoved();
    void turnLight();
    static void showCopyWin();

    ResultPtr result_;
    std::shared_ptr<rt::MovieClip> skin_, mcResult_;
    std::shared_ptr<Button> pbHome_, pbReturn_;
    std::array<std::shared_ptr<Button>, 6> shortcuts_;
    std::shared_ptr<rt::TextField> txFailed_;
    std::shared_ptr<rt::Sprite> bgLight_;
    std::shared_ptr<rt::Sprite> cardsContainer_, resContainer_;
    std::array<std::shared_ptr<view::hero::HeroCard>, 5> cards_;
    std::array<std::shared_ptr<rt::Bitmap>, 4> resNumbers_;
    std::array<int32_t, 4> resShown_{};
    std::shared_ptr<view::utils::HSelectionPane> prizeSelectionPane_;
    std::vector<std::shared_ptr<PrizeEquipItem>> prizeEquipItems_;
    std::shared_ptr<PrizeEquipInfo> prizeEquipInfo_;
    bool claimPending_ = false;
    bool claimHome_ = true;
    // Counts the results shown and the departures; a claim's answer acts only for its own.
    uint32_t claimSerial_ = 0;
};

}  // namespace view::cardBattle
