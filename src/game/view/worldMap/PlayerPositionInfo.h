#pragma once
// The target panel of a world-map cell or of a story copy: what the target is (a player's card with
// the pillage or reinforcement section, a resource cell's section, or a copy's name, stamina cost,
// rewards, boss card and drops), the march time of the chosen army, the army chooser and go / fast
// arrive / auto-allocate. Go hands the chosen army to the expedition window, which acts by its
// page: the map's selection or the copy selected on the story page. Every redraw puts the chooser
// back on the first army (or on the one chosen when auto-allocation was last pressed). One
// instance serves one kind of target only.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "interfaces/IGuideWindow.h"
#include "model/army/ArmyVo.h"
#include "model/config/copy/CopyVo.h"
#include "model/worldMap/GridNode.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "view/army/ArmyHeroItem.h"
#include "view/utils/BitmapButton.h"
#include "view/utils/HSwipePane.h"

namespace view::hero {
class HeroCard;
}

namespace view::worldMap {

class PlayerPositionInfo : public rt::Sprite, public interfaces::IGuideWindow {
public:
    using NodePtr = std::shared_ptr<model::worldMap::GridNode>;
    using ArmyPtr = std::shared_ptr<model::army::ArmyVo>;
    using CopyPtr = std::shared_ptr<model::config::copy::CopyVo>;
    static constexpr const char* SKIN = "PlayerDetailInfoSkin";
    static constexpr double BUTTON_Y = 480, GO_X = 600, ALLOCATE_X = 450, CHOOSER_X = 452;
    // The green buttons stand 150 apart, less than the common green picture's width: drawn at this
    // scale, auto-allocate ends before go (or fast arrive) begins.
    static constexpr double BUTTON_SCALE = 0.9;
    static constexpr double MONSTER_X = 366, MONSTER_Y = 160, DROPS_X = 390, DROPS_Y = 320;
    static constexpr double DROP_SPACE = 60, DROPS_WIDTH = 412, DROPS_HEIGHT = 46;

    PlayerPositionInfo();
    ~PlayerPositionInfo() override;

    const NodePtr& node() const { return node_; }
    void setNode(NodePtr value);
    const CopyPtr& copy() const { return copy_; }
    void setCopy(CopyPtr value);
    // The copy section's stamina cost.
    std::shared_ptr<rt::TextField> costText() const;
    const std::shared_ptr<view::army::ArmyHeroItem>& selectedArmy() const { return selectedArmy_; }

    void clearHero();
    void addHero(const std::shared_ptr<model::hero::HeroVo>& hero);
    // (0, 0) while the row has a free slot and the target takes heroes; none otherwise.
    std::optional<rt::Point> getNextAvailableHeroSlot() const;
    void clearHead() {}

    rt::DisplayObjectPtr getControlsByID(int32_t id) override;
    void scrollToControls(const rt::DisplayObjectPtr&) override {}
    void setScrollEnabled(bool) override {}

    // The march time of the chosen army to the node: "0" without an army, "" with no hero present.
    std::string getTime() const;

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<rt::Sprite> mcPlayerInfo, mcPillage, mcReinforce, mcResource, mcCopyDetail;
    std::shared_ptr<rt::DisplayObject> mcBubble, armyListContainer, pbClose, pbLeft, pbRight;
    std::shared_ptr<rt::Bitmap> headImg, txDefenseUnit, txFood, txStone, txGold;
    std::array<std::shared_ptr<rt::Bitmap>, 5> heroHeads;
    std::shared_ptr<rt::Sprite> headsContainer;
    std::shared_ptr<rt::Bitmap> icoResourceMineral, txResource, txResourceSpeed, txResourceUnit;
    std::shared_ptr<view::utils::BitmapButton> pbGo, pbAutoAllocateUnit, pbFastArrive;
    // The copy's boss and the strip of its drops (made with the first copy shown).
    std::shared_ptr<view::hero::HeroCard> monster;
    std::shared_ptr<view::utils::HSwipePane> EquipSwipePane;

private:
    void chooseArmy();
    void updateView();
    void showCopy();
    // Go in its place, fast arrive off: what a target that takes a march shows until the chosen
    // army says otherwise.
    void showGo();
    void matchGoToArmy();
    void updateTimeText();
    void onButton(rt::DisplayObject* target);
    void setViewVisible(const rt::DisplayObjectPtr& view, bool visible);
    bool acceptsHeroes() const;
    void onAdded();
    void onRemoved();

    NodePtr node_;
    CopyPtr copy_;
    std::vector<ArmyPtr> allIdleArmys_;
    std::shared_ptr<view::army::ArmyHeroItem> selectedArmy_;
    ArmyPtr lastArmy_;
    std::array<std::shared_ptr<model::hero::HeroVo>, 5> heros_{};
    // Before the end of the tutorial only the control it wired answers.
    rt::DisplayObject* guideWired_ = nullptr;
};

}  // namespace view::worldMap
