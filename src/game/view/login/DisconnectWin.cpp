#include "view/login/DisconnectWin.h"

#include "enum/InternalLanguageEnum.h"
#include "managers/HeartbeatManager.h"
#include "managers/LanguageManager.h"
#include "managers/SocketManager.h"
#include "model/global/GameConst.h"
#include "platform/Application.h"
#include "platform/display/MouseEvent.h"
#include "platform/services/Services.h"
#include "platform/skin/SkinLibrary.h"

namespace view::login {
namespace {

std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }

}  // namespace

DisconnectWin::DisconnectWin() {
    using enums::InternalLanguageEnum;
    skin = rt::SkinLibrary::build(SKIN);
    addChild(skin);
    bg = rt::SkinLibrary::child<rt::Bitmap>(*skin, "bg");
    txContent = rt::SkinLibrary::child<rt::TextField>(*skin, "txContent");
    pbReconnect = rt::SkinLibrary::child<rt::MovieClip>(*skin, "pbReconnect");
    pbQuit = rt::SkinLibrary::child<rt::MovieClip>(*skin, "pbQuit");
    mcWaiting = rt::SkinLibrary::child<rt::Bitmap>(*skin, "mcWaiting");

    txContent->setMouseEnabled(false);
    txContent->setText(text(InternalLanguageEnum::NETWORK_ERROR));
    rt::SkinLibrary::child<rt::TextField>(*pbReconnect, "txLabel")->setText(text(InternalLanguageEnum::RECONNECT));
    rt::SkinLibrary::child<rt::TextField>(*pbQuit, "txLabel")->setText(text(InternalLanguageEnum::QUIT_GAME));
    for (const auto& button : {pbReconnect, pbQuit}) {
        button->setMouseChildren(false);
        button->setButtonMode(true);
    }
    pbReconnect->addEventListener(rt::MouseEvent::CLICK, this, "onReconnect", [this](rt::Event&) { onReconnect(); });
    pbQuit->addEventListener(rt::MouseEvent::CLICK, this, "onQuit", [this](rt::Event&) { onQuit(); });
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "onAddedToStage", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onAddedToStage();
    });
    showButtons();
}

DisconnectWin::~DisconnectWin() { managers::HeartbeatManager::removeTimeCall(showButtonsCall()); }

rt::Callback DisconnectWin::showButtonsCall() const {
    return rt::Callback::of(this, "showButtons", [this] { const_cast<DisconnectWin*>(this)->showButtons(); });
}

void DisconnectWin::onAddedToStage() {
    managers::HeartbeatManager::removeTimeCall(showButtonsCall());
    showButtons();
}

void DisconnectWin::showButtons() {
    // The Kuaiyong build offers no way out of this window but the keep-alive answer.
    const bool withButtons = model::global::GameConst::operationPlatform != model::global::GameConst::KUAIYONG;
    pbReconnect->setVisible(withButtons);
    pbQuit->setVisible(withButtons);
    txContent->setVisible(true);
    bg->setVisible(true);
    mcWaiting->setVisible(false);
}

void DisconnectWin::onReconnect() {
    managers::SocketManager::getInstance()->reconnect();
    pbReconnect->setVisible(false);
    pbQuit->setVisible(false);
    txContent->setVisible(false);
    bg->setVisible(false);
    mcWaiting->setVisible(true);
    managers::HeartbeatManager::addTimeCall(BUTTONS_BACK_DELAY, showButtonsCall(), 0);
}

void DisconnectWin::onQuit() {
    rt::services::Services::analytics().applicationDeactivated();
    rt::Application::instance().requestExit(0);
}

}  // namespace view::login
