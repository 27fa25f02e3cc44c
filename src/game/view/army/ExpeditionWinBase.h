#pragma once
// What both layouts of the expedition window do: three tabs (story copies, arena, world map), each
// showing its page beneath the window's own parts; the four chapter tabs of the story map; the
// stamina counter; and goExpedition, which sends an army by the page shown: a story copy after the
// bag and stamina checks (short stamina offers a purchase), the arena queue, or the world map's
// selection. The layouts differ in their skin, their arena page and where the parts sit.
#include <array>
#include <memory>
#include <string>

#include "com/mirastel/components/button/PushButton.h"
#include "interfaces/IExpeditionPage.h"
#include "interfaces/IExpeditionWin.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace view::arena {
class ArenaPageBase;
}

namespace view::army {

class StoryCopyPage;

class ExpeditionWinBase : public rt::Sprite, public interfaces::IExpeditionWin {
public:
    using Button = com::mirastel::components::button::PushButton;
    // The scene-switch page goes away this long after a copy start that brought neither a battle
    // nor a result notice.
    static constexpr int32_t SWITCH_TIMEOUT = 10000;

    ~ExpeditionWinBase() override;

    void changeTab(int32_t tab) override;
    void clearSelectedHero() override {}
    const std::shared_ptr<StoryCopyPage>& storyCopyPage() const override { return storyCopyPage_; }
    std::shared_ptr<interfaces::IArenaPage> arenaPage() const override;
    const std::shared_ptr<view::worldMap::WorldMap>& worldConquerPage() override;
    void changeCopyTab(int32_t chapter) override;
    void goExpedition(int32_t armyIndex) override;

    // The tab shown; 0 before the first change and after one to an unknown value.
    int32_t currentTab() const { return currentTab_; }
    const std::shared_ptr<view::arena::ArenaPageBase>& arenaPageView() const { return arenaPage_; }
    // The window is as wide as the screen, whatever its content.
    double reportedWidth() const;

    std::shared_ptr<rt::MovieClip> skin;
    std::array<std::shared_ptr<Button>, 4> tbCopy;
    std::shared_ptr<Button> pbClose, pbRank;
    std::shared_ptr<rt::Bitmap> titleBitmap, staminaIcon, staminaCounter;

protected:
    // When the stamina purchase prompt weighs the diamonds against the price: as it opens (the
    // 960-wide layout, which so fixes then what its OK does) or as OK is pressed (the 1136-wide one).
    enum class DiamondCheck { AT_PROMPT, AT_OK };

    ExpeditionWinBase(const std::string& className, const std::string& skinName,
                      std::shared_ptr<view::arena::ArenaPageBase> arenaPage, double worldPageX, DiamondCheck diamondCheck);

private:
    class WorldPage;
    void onClick(rt::DisplayObject* target);
    void drawStamina();
    void startCopy(int32_t armyIndex);
    void askForStamina();
    void awaitCopyStart();
    void endCopyWait(bool hideSwitch);
    void onAdded();

    std::shared_ptr<StoryCopyPage> storyCopyPage_;
    std::shared_ptr<view::arena::ArenaPageBase> arenaPage_;
    std::shared_ptr<view::worldMap::WorldMap> worldMap_;
    std::unique_ptr<WorldPage> worldPage_;
    interfaces::IExpeditionPage* currentPage_ = nullptr;
    int32_t currentTab_ = 0;
    double worldPageX_ = 0;
    bool staminaListening_ = false;
    bool awaitingCopy_ = false;
    DiamondCheck diamondCheck_;
};

}  // namespace view::army
