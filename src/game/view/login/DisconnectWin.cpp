/*
 * Switches one window between two states: text with buttons, and the `worker` animation alone.
 * Pressing Reconnect starts the connection, enters the waiting state and books a delayed call that
 * brings the buttons back. That call is cancelled when the window is added to the stage again or
 * destroyed, so it cannot act on a later showing or on a dead window.
 */
#include "view/login/DisconnectWin.h"

#include "controller/StatisticsController.h"
#include "controller/UCPlatformController.h"
#include "enum/InternalLanguageEnum.h"
#include "managers/HeartbeatManager.h"
#include "managers/LanguageManager.h"
#include "managers/SocketManager.h"
#include "model/global/GameConst.h"
#include "model/global/ServerTimeData.h"
#include "platform/Application.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/utils/CommonButton.h"

namespace view::login {
namespace {

using model::global::GameConst;

std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }

std::shared_ptr<view::utils::BitmapButton> greenButton(const std::string& label, rt::DisplayObjectContainer& skin,
                                                       const char* place) {
    auto b = view::utils::CommonButton::make(true, label, true);
    // The layout's placeholder gives the position; the button joins the same skin, so the
    // coordinates carry over unchanged.
    const auto mark = rt::SkinLibrary::child<rt::DisplayObject>(skin, place);
    b->setX(mark->x());
    b->setY(mark->y());
    skin.addChild(b);
    return b;
}

}  // namespace

DisconnectWin::DisconnectWin() {
    using enums::InternalLanguageEnum;
    skin = rt::SkinLibrary::build(SKIN);
    addChild(skin);
    disconnectBg = rt::SkinLibrary::child<rt::Bitmap>(*skin, "disconnectBg");
    txContent = rt::SkinLibrary::child<rt::TextField>(*skin, "txContent");
    worker = rt::SkinLibrary::child<rt::MovieClip>(*skin, "worker");
    txContent->setMouseEnabled(false);
    txContent->setText(text(InternalLanguageEnum::NETWORK_ERROR));
    pbReconnect = greenButton(text(InternalLanguageEnum::RECONNECT), *skin, "mcReconnectPlace");
    pbQuit = greenButton(text(InternalLanguageEnum::QUIT_GAME), *skin, "mcQuitPlace");
    pbReconnect->setName("pbReconnect");
    pbQuit->setName("pbQuit");
    pbReconnect->addEventListener(rt::MouseEvent::CLICK, this, "onReconnect", [this](rt::Event&) { onReconnect(); });
    pbQuit->addEventListener(rt::MouseEvent::CLICK, this, "onQuit", [this](rt::Event&) { onQuit(); });
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "onAddedToStage", [this](rt::Event& e) {
        // Lets through only the window's own arrival on the stage, not an event whose target is
        // another object.
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onAddedToStage();
    });
    showButtons();
}

DisconnectWin::~DisconnectWin() { managers::HeartbeatManager::removeTimeCall(showButtonsCall()); }

// Built anew for each use with the same owner and name, so the booking in onReconnect and the
// removals speak of the same call. Changing the name in one place only would leave the timer
// booked.
rt::Callback DisconnectWin::showButtonsCall() const {
    return rt::Callback::of(this, "showButtons", [this] { const_cast<DisconnectWin*>(this)->showButtons(); });
}

void DisconnectWin::onAddedToStage() {
    // A window closed and shown again within the delay still has the old call pending; left in
    // place, it would end the next waiting state too early.
    managers::HeartbeatManager::removeTimeCall(showButtonsCall());
    showButtons();
}

void DisconnectWin::showButtons() {
    // The Kuaiyong build offers no way out of this window but the keep-alive answer.
    const bool withButtons = GameConst::operationPlatform != GameConst::KUAIYONG;
    pbReconnect->setVisible(withButtons);
    pbQuit->setVisible(withButtons);
    txContent->setVisible(true);
    disconnectBg->setVisible(true);
    worker->setVisible(false);
    // The hidden animation is stopped as well; showWaiting starts it again.
    worker->stop();
}

void DisconnectWin::showWaiting() {
    pbReconnect->setVisible(false);
    pbQuit->setVisible(false);
    txContent->setVisible(false);
    disconnectBg->setVisible(false);
    worker->setVisible(true);
    worker->play();
}

void DisconnectWin::onReconnect() {
    auto* socket = managers::SocketManager::getInstance();
    // A game line silent past the watchdog's limit is dead, also where no watchdog runs (after a
    // logout): it is replaced, not kept.
    if (!socket->isLogin && model::global::ServerTimeData::answersOverdue()) socket->markStalled();
    // The stalled mark has to be set before this call, as it decides whether the old line is kept.
    socket->reconnect();
    // Hides both buttons, so Reconnect cannot be pressed again until showButtons runs.
    showWaiting();
    managers::HeartbeatManager::addTimeCall(BUTTONS_BACK_DELAY, showButtonsCall(), 0);
}

void DisconnectWin::onQuit() {
    // The deactivate notice and the channel's exit flow go out before the end: ending first would
    // leave them unsent.
    controller::StatisticsController::getInstance()->onDeactive();
    controller::UCPlatformController::getInstance()->exitSDK();
    rt::Application::instance().requestExit(0);
}

}  // namespace view::login
