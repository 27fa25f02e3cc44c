#include "view/login/ServerWin.h"

#include <algorithm>

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "controller/LoginController.h"
#include "managers/ConfigDataCache.h"
#include "managers/StageManager.h"
#include "model/global/GameConst.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/login/LoginWin.h"

namespace view::login {
namespace {

using com::mirastel::components::button::PushButton;
using model::global::GameConst;

// Rows of the server list, top to bottom, this far apart.
constexpr double ITEM_SPACING = 66;

}  // namespace

ServerWin::ServerWin() : FullScreenWin("ServerWin") {
    skin = rt::SkinLibrary::build(SKIN);
    // Pictures and texts of the skin take no presses: the window itself does, as a placeholder
    // window would, and the rows and the button take their own.
    skin->setMouseEnabled(false);
    addChild(skin);
    txTitle = rt::SkinLibrary::child<rt::TextField>(*skin, "txTitle");
    txCurrent = rt::SkinLibrary::child<rt::TextField>(*skin, "txCurrent");
    txServerName = rt::SkinLibrary::child<rt::TextField>(*skin, "txServerName");
    txVersion = rt::SkinLibrary::child<rt::TextField>(*skin, "txVersion");
    mcList = rt::SkinLibrary::child<rt::Sprite>(*skin, "mcList");
    pbEnter = com::mirastel::components::button::pushButtonFromSkin(*skin, "pbEnter");
    for (const auto& text : {txTitle, txCurrent, txServerName, txVersion}) text->setMouseEnabled(false);
    mcList->setMouseEnabled(false);

    txVersion->setText(std::string("v") + GameConst::GAME_VERSION);
    pbEnter->setCooldownTime(ENTER_COOLDOWN);
    pbEnter->addEventListener(rt::MouseEvent::CLICK, this, "onEnter", [this](rt::Event&) { onEnter(); });
    // The window may be built before the configuration has loaded: the list is made again each
    // time it is shown.
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "onAddedToStage", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) buildList();
    });
    buildList();
}

void ServerWin::buildList() {
    const int kept = selectedLine_;
    for (const auto& item : items_) mcList->removeChild(item.view.get());
    items_.clear();
    selectedLine_ = -1;
    const auto names = managers::ConfigDataCache::getInstance()->getServerName(GameConst::operationPlatform);
    for (size_t line = 0; line < names.size(); ++line) {
        if (!names[line]) continue;
        ServerItem item{static_cast<int>(line), *names[line], rt::SkinLibrary::build(ITEM_SKIN)};
        item.view->setName("server" + std::to_string(line));
        item.view->setMouseChildren(false);
        item.view->setButtonMode(true);
        item.view->setY(ITEM_SPACING * static_cast<double>(items_.size()));
        rt::SkinLibrary::child<rt::TextField>(*item.view, "txName")->setText(item.name);
        const int chosen = item.line;
        item.view->addEventListener(rt::MouseEvent::CLICK, this, "onServer" + std::to_string(line),
                                    [this, chosen](rt::Event&) { selectServer(chosen); });
        mcList->addChild(item.view);
        items_.push_back(std::move(item));
    }
    const bool keep = std::any_of(items_.begin(), items_.end(), [kept](const ServerItem& i) { return i.line == kept; });
    selectServer(keep ? kept : items_.empty() ? -1 : items_.front().line);
}

void ServerWin::selectServer(int line) {
    const ServerItem* chosen = nullptr;
    for (const auto& item : items_) {
        const bool selected = item.line == line;
        item.view->gotoAndStop(selected ? ITEM_SELECTED_FRAME : ITEM_UP_FRAME);
        if (selected) chosen = &item;
    }
    if (!chosen && !items_.empty()) return;  // not a server of this list: the choice stays
    selectedLine_ = chosen ? chosen->line : -1;
    txServerName->setText(chosen ? chosen->name : "");
}

void ServerWin::onEnter() {
    if (GameConst::operationPlatform != GameConst::APP_STORE) return;
    if (controller::LoginController::getInstance()->autoLogin()) return;
    managers::StageManager::showLayer(managers::StageManager::loginWin(), false);
}

}  // namespace view::login
