#pragma once
// The screen layers on the display root, bottom to top: the current full-screen layer, the second
// layer (the login window), the loading layer while it shows, the tip layer, and the tutorial
// overlay while a talk runs. While the tip layer shows a question of the player's own (the
// disconnect window, the quit question), the tip layer is above the overlay and takes taps even
// where the overlay holds the stage's input off. The game's other confirmations and tips stay under
// the overlay, which leads the player to their buttons. The full-screen windows are built by their getters on first use and
// kept for the whole run; on the 960 layout the shifted ones sit LAYOUT_SHIFT pixels to the left.
// Every click whose target is a push button or a bitmap button plays the click sound.
#include <memory>
#include <optional>

#include "platform/Callback.h"
#include "platform/Geometry.h"
#include "platform/display/DisplayObjectContainer.h"
#include "view/layers/TipLayer.h"

namespace model::cardBattle {
class BattleVo;
}
namespace model::config::guide {
class GuideVo;
}
namespace view::cardBattle {
class CardBattleWin;
}
namespace view::layers {
class UILayer;
}
namespace view::loading {
class LoadingLayer;
}
namespace view::login {
class LoginWin;
class RegisterWin;
class ServerWin;
}  // namespace view::login
namespace view::story {
class GuideTalkWin;
class StoryStartWin;
}  // namespace view::story

namespace managers {

class StageManager {
public:
    // The windows are laid out 1136 wide; the 960 layout shows their middle: (1136 - 960) / 2.
    static constexpr int LAYOUT_SHIFT = 88;
    static constexpr double GUIDE_FADE_TIME = 0.5;

    // Keeps the display root, puts the tip layer on it and starts the click sound.
    static void init(std::shared_ptr<rt::DisplayObjectContainer> root);

    static void showLayer(std::shared_ptr<rt::DisplayObject> window, bool replace = true);
    static void hideLayer(std::shared_ptr<rt::DisplayObject> window);
    static void showUILayer();
    static void playCardBattle(std::shared_ptr<model::cardBattle::BattleVo> battle, bool isReplay = false,
                               bool isLocalSimulate = false);
    static void startGuide(std::shared_ptr<model::config::guide::GuideVo> guide, const rt::Callback& onComplete = {},
                           std::optional<rt::Args> onCompleteParams = std::nullopt);
    static void showLoading();
    static void hideLoading();
    // Input for the root's children (the tutorial turns it off during some steps); an answer
    // window of the tip layer above the overlay keeps it on while it shows.
    static void setStageInput(bool on);
    // Puts the tip layer above or below the tutorial overlay for the windows it shows now; the tip
    // layer calls it whenever such a window comes or goes.
    static void arrangeOverlays();
    // The tip layer is above the tutorial overlay for a question of the player's.
    static bool answersAboveGuide() { return answersRaised_; }

    static const std::shared_ptr<rt::DisplayObjectContainer>& globalStage() { return _globalStage; }
    // Built by init; something that needs it earlier gets it built here, and init then shows it.
    static std::shared_ptr<view::layers::TipLayer> tipLayer();
    static std::shared_ptr<view::loading::LoadingLayer> loadingLayer();
    static std::shared_ptr<view::layers::UILayer> uiLayer();
    // The main game layer if it has been built (null before the first entry into the game).
    static const std::shared_ptr<view::layers::UILayer>& builtUILayer() { return _uiLayer; }
    static std::shared_ptr<view::cardBattle::CardBattleWin> cardBattleWin();
    static std::shared_ptr<view::login::ServerWin> serverWin();
    static std::shared_ptr<view::login::LoginWin> loginWin();
    static std::shared_ptr<view::login::RegisterWin> registerWin();
    static std::shared_ptr<view::story::StoryStartWin> storyStartWin();
    static std::shared_ptr<view::story::GuideTalkWin> guideTalkWin();

    static const std::shared_ptr<rt::DisplayObject>& currentLayer() { return _currentLayer; }
    static const std::shared_ptr<rt::DisplayObject>& secondLayer() { return _secondLayer; }
    // Where views turned in 3D vanish to: half the screen's width, at the top edge.
    static rt::Point projectionCenter() { return _projectionCenter; }

    // Test-only: forgets the root, the slots and every window.
    static void resetForTests();

private:
    // Puts `window` just below the loading layer when that is on the root, else below the tip layer.
    static void insertUnderOverlays(const std::shared_ptr<rt::DisplayObject>& window);
    static void shiftFor960(rt::DisplayObject& window);
    static void onClick(rt::Event& e);

    static inline std::shared_ptr<rt::DisplayObjectContainer> _globalStage;
    static inline std::shared_ptr<rt::DisplayObject> _currentLayer;
    static inline std::shared_ptr<rt::DisplayObject> _secondLayer;
    static inline std::shared_ptr<view::layers::TipLayer> _tipLayer;
    static inline std::shared_ptr<view::loading::LoadingLayer> _loadingLayer;
    static inline std::shared_ptr<view::layers::UILayer> _uiLayer;
    static inline std::shared_ptr<view::cardBattle::CardBattleWin> _cardBattleWin;
    static inline std::shared_ptr<view::login::ServerWin> _serverWin;
    static inline std::shared_ptr<view::login::LoginWin> _loginWin;
    static inline std::shared_ptr<view::login::RegisterWin> _registerWin;
    static inline std::shared_ptr<view::story::StoryStartWin> _storyStartWin;
    static inline std::shared_ptr<view::story::GuideTalkWin> _guideTalkWin;
    static inline rt::Point _projectionCenter{};
    static inline bool stageInputWanted_ = true;
    static inline bool answersRaised_ = false;
};

}  // namespace managers
