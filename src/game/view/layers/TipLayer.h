#pragma once
// The topmost screen layer: the confirmation, tip and cancel dialogs, reward tips with icons, the
// disconnect window, one hosted pop-up window and the floating tips. Behind modal dialogs a black
// backdrop of 80 % opacity swallows pointer input to everything beneath. The layer itself takes
// no pointer input, and floating tips are plain bitmaps, so neither blocks the game.
//
// Texts given to the dialogs are HTML; callers escape the values they put into placeholders
// (rt::HtmlText::escape).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "com/mirastel/window/StandardTipWin.h"
#include "interfaces/IGuideWindow.h"
#include "platform/Callback.h"
#include "platform/Filters.h"
#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"
#include "view/item/EquipIcon.h"
#include "view/login/DisconnectWin.h"
#include "view/utils/BitmapLabel.h"

namespace view::layers {

class TipLayer : public rt::Sprite, public interfaces::IGuideWindow {
public:
    using StandardTipWin = com::mirastel::window::StandardTipWin;
    // (type id, count) pairs in the order they are shown.
    using IconCounts = std::vector<std::pair<int32_t, int32_t>>;

    static constexpr int MAX_TIP_COUNT = 3;
    static constexpr int FLOAT_TIP_SPACE = 80;
    static constexpr int FLOAT_TIP_SIZE = 45;
    static constexpr uint32_t DEFAULT_TIP_COLOR = 0xFF0000;
    static const rt::GlowFilter FLOAT_TIP_FILTER;
    // The tutorial's names for the two OK buttons of this layer.
    static constexpr int32_t CONFIRMWIN_OK_BUTTON = 6001;
    static constexpr int32_t TIP_OK_BUTTON = 6002;
    static constexpr const char* RESOURCE_ICON_CLASS = "com.mirastel.ui.resource.ResourceIcon";

    TipLayer();
    ~TipLayer() override;

    // Yes and no action with their arguments; the answer removes the dialog first, then calls
    // the action.
    void showConfirmWin(const std::string& text, rt::Callback yes, rt::Callback no = {},
                        std::optional<rt::Args> yesArgs = std::nullopt, std::optional<rt::Args> noArgs = std::nullopt,
                        bool modal = true);
    void showTipWin(const std::string& text, rt::Callback action = {}, std::optional<rt::Args> args = std::nullopt,
                    bool modal = true, bool withOK = true);
    void showCancelWin(const std::string& text);
    // A reward tip on the tip dialog (onTipWin) or the cancel dialog.
    void showTipWinWithIcons(const std::string& text, const IconCounts& equips, const IconCounts& resources = {},
                             bool onTipWin = false);
    void showWin(const rt::DisplayObjectPtr& win);
    void removeWin();
    void removeConfirmWin();
    void removeTipWin();
    void showDisconnectWin();
    void removeDisconnectWin();
    void addFloatTip(const std::string& text, uint32_t color = DEFAULT_TIP_COLOR);

    // IGuideWindow.
    rt::DisplayObjectPtr getControlsByID(int32_t id) override;
    void scrollToControls(const rt::DisplayObjectPtr&) override {}
    void setScrollEnabled(bool enabled) override;

    const std::shared_ptr<StandardTipWin>& confirmWin() const { return _confirmWin; }
    const std::shared_ptr<StandardTipWin>& tipWin() const { return _tipWin; }
    const std::shared_ptr<StandardTipWin>& cancelWin() const { return _cancelWin; }
    // Created and centred on first use.
    const std::shared_ptr<login::DisconnectWin>& disconnectWin();
    const rt::DisplayObjectPtr& otherTipWin() const { return _otherTipWin; }
    bool disconnectWinShown() const { return isChild(_disconnectWin); }
    // The confirmation now shown is a question of the player's own (the quit question), not a step
    // of the game's flow: like the disconnect window it lies above the tutorial overlay. Showing
    // or removing the confirmation ends that.
    void askAboveGuide();
    // The disconnect window or such a question shows.
    bool asksAboveGuide() const;
    // Calls of showDisconnectWin so far.
    int disconnectWinShowCount() const { return disconnectShows_; }

    // What the layer shows, for the views' tests.
    const std::shared_ptr<rt::Sprite>& modelBackground() const { return _modelBackground; }
    // Floating tips that are not fading yet, oldest first.
    const std::vector<std::shared_ptr<utils::BitmapLabel>>& floatTips() const { return _floatTips; }
    // The icons a reward tip placed on the tip dialog or the cancel dialog and not yet cleared.
    struct RewardIcons {
        std::vector<std::shared_ptr<rt::Bitmap>> resList;
        std::vector<std::shared_ptr<item::EquipIcon>> equipList;
        std::vector<std::shared_ptr<rt::Bitmap>> textList;
    };
    const RewardIcons& tipIcons() const { return tipIcons_; }
    const RewardIcons& cancelIcons() const { return cancelIcons_; }

    // The icon of a resource kind (1 diamond .. 6 physical power); null for any other kind.
    static rt::BitmapDataPtr getResourceIcon(int32_t type);

private:
    bool isChild(const rt::DisplayObjectPtr& obj) const { return obj && obj->parent() == this; }
    // Adds on top, or raises a child that is already there without taking it off the stage.
    void addOnTop(const rt::DisplayObjectPtr& obj);
    void setModelBackground(bool show);
    // A window came or went: the stage puts this layer above or below the tutorial overlay.
    void answersChanged();
    void centre(rt::DisplayObject& win) const;

    void onConfirmResult(const rt::Args& args);
    void onTipResult(const rt::Args& args);
    void onCancelResult(const rt::Args& args);

    void cleanTipIcons(int r, int e) { cleanIcons(*_tipWin, tipIcons_, r, e); }
    void cleanCancelIcons(int r, int e) { cleanIcons(*_cancelWin, cancelIcons_, r, e); }
    void cleanIcons(StandardTipWin& win, RewardIcons& icons, int r, int e);
    // Clears what an unanswered reward tip left on a dialog that is about to show something else.
    void dropIcons(StandardTipWin& win, RewardIcons& icons);

    std::shared_ptr<utils::BitmapLabel> generateFloatText(const std::string& text, uint32_t color) const;
    void fadeTip();
    rt::Callback fadeTipCall();

    std::shared_ptr<rt::Sprite> _modelBackground;
    std::shared_ptr<StandardTipWin> _confirmWin;
    std::shared_ptr<StandardTipWin> _tipWin;
    std::shared_ptr<StandardTipWin> _cancelWin;
    std::shared_ptr<login::DisconnectWin> _disconnectWin;
    rt::DisplayObjectPtr _otherTipWin;
    std::vector<std::shared_ptr<utils::BitmapLabel>> _floatTips;
    rt::TweenPtr lastFloatTween;
    RewardIcons tipIcons_;
    RewardIcons cancelIcons_;
    int disconnectShows_ = 0;
    bool confirmAboveGuide_ = false;
};

}  // namespace view::layers
