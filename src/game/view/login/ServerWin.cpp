/*
 * Shows the chosen server, lets the player pick another from a hidden panel and starts the login.
 * The servers come from the configuration through buildList, and a pick lives on as the text of
 * the two server fields. Clicks on the buttons go through onClick, which obeys two flags:
 * clicksActive_ opens the buttons, and channelLoginOnEnter_ makes Enter start the platform's own
 * login. On the app store the window is active as soon as it is shown; elsewhere it waits for
 * PREPARE_LOGIN. Enter then ends in onEnter, which takes a different path for each platform.
 */
#include "view/login/ServerWin.h"

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "controller/AZPlatformController.h"
#include "controller/LoginController.h"
#include "controller/StatisticsController.h"
#include "controller/UCPlatformController.h"
#include "events/LoginEvent.h"
#include "managers/ConfigDataCache.h"
#include "managers/HeartbeatManager.h"
#include "managers/StageManager.h"
#include "model/global/GameConst.h"
#include "model/login/LoginDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/login/LoginWin.h"

namespace view::login {
namespace {

using model::global::GameConst;
// Together with the window's pointer this forms the key under which the delayed call is added and,
// in the destructor, removed.
constexpr const char* kChannelDelay = "ServerWin.addChannelLogin";

}  // namespace

ServerWin::ServerWin() : FullScreenWin("ServerWin") {
    skin = rt::SkinLibrary::build(SKIN);
    // The skin's pictures and texts take no presses: the window does, and its buttons and rows.
    skin->setMouseEnabled(false);
    addChild(skin);
    txServer = rt::SkinLibrary::child<rt::TextField>(*skin, "txServer");
    pbChoose = com::mirastel::components::button::pushButtonFromSkin(*skin, "pbChoose");
    pbEnterGame = com::mirastel::components::button::pushButtonFromSkin(*skin, "pbEnterGame");
    serverChoose = rt::SkinLibrary::child<rt::Sprite>(*skin, "serverChoose");
    chooseTxServer = rt::SkinLibrary::child<rt::TextField>(*serverChoose, "txServer");
    pbClose = rt::SkinLibrary::child<rt::MovieClip>(*serverChoose, "pbClose");
    pbClose->setMouseChildren(false);
    pbClose->setButtonMode(true);
    for (const auto& name : {"bg", "txTitle", "mcServerBackground", "txCurrent"})
        rt::SkinLibrary::child<rt::DisplayObject>(*skin, name)->setMouseEnabled(false);
    txServer->setMouseEnabled(false);
    chooseTxServer->setMouseEnabled(false);
    pbEnterGame->setCooldownTime(ENTER_COOLDOWN);

    // 1. The version.
    txVersion = rt::TextField::create();
    txVersion->setName("txVersion");
    txVersion->setDefaultTextFormat(rt::TextFormat(GameConst::DEFAULT_FONT, 10, 0xFFFFFF));
    txVersion->setFilters({GameConst::TEXT_STROKE});
    txVersion->setMouseEnabled(false);
    txVersion->setWidth(80);
    txVersion->setHeight(16);
    txVersion->setText(std::string("v") + GameConst::GAME_VERSION);
    txVersion->setX(VERSION_X + (GameConst::isIphone5Series() ? 0 : managers::StageManager::LAYOUT_SHIFT));
    txVersion->setY(VERSION_Y);
    addChild(txVersion);

    // 2, 3. The servers, two to a row, in a swipe list inside the hidden panel.
    serverList = com::mirastel::components::core::create<view::utils::VSwipePane>();
    serverList->setName("serverList");
    serverList->setSpace(ROW_SPACE);
    serverList->setPageSize({LIST_WIDTH, LIST_HEIGHT});
    rt::SkinLibrary::child<rt::Sprite>(*serverChoose, "mcList")->addChild(serverList);
    serverList->addEventListener(rt::MouseEvent::CLICK, this, "onPick", [this](rt::Event& e) { onPick(e); });
    buildList();

    // One listener serves the choose, enter and close buttons; onClick tells them apart by the
    // event's target.
    addEventListener(rt::MouseEvent::CLICK, this, "onClick", [this](rt::Event& e) { onClick(e); });
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "onAddedToStage", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onAddedToStage();
    });
}

// The delayed call and the cache's listener both capture this window, so neither may outlive it.
// The hasInstance check keeps the teardown from creating a cache just to unsubscribe from it.
ServerWin::~ServerWin() {
    managers::HeartbeatManager::removeTimeCall(rt::CallbackKey{this, kChannelDelay});
    if (model::login::LoginDataCache::hasInstance())
        model::login::LoginDataCache::getInstance()->removeEventListener(events::LoginEvent::PREPARE_LOGIN, this, "onPrepareLogin");
}

void ServerWin::buildList() {
    // The list is read once. A window built before the configuration had loaded finds no rows and
    // reads again when it is shown.
    if (listRead_) return;
    auto* config = managers::ConfigDataCache::getInstance();
    const auto names = config->getServerName(GameConst::operationPlatform);
    for (size_t row = 0; row < names.size(); ++row) {
        // The index is the server's id for its name and status, so gaps are skipped without
        // renumbering. With names at 0 and 2 only, the items are "server0" and "server2" and stand
        // side by side in the first row.
        if (!names[row]) continue;
        auto item = std::make_shared<ServerItem>(*names[row]);
        item->setName("server" + std::to_string(row));
        item->setStatus(config->getServerStatusById(static_cast<int32_t>(row)));
        // Counts the items made so far, not the index: an even count opens a new row, an odd one
        // fills the right column of the last row.
        if (items_.size() % 2 == 0) {
            rows_->push_back(std::make_shared<rt::Sprite>());
        } else {
            item->setX(COLUMN_SPACE);
        }
        std::static_pointer_cast<rt::Sprite>(rows_->back())->addChild(item);
        items_.push_back(item);
    }
    if (items_.empty()) return;
    listRead_ = true;
    // The first listed server is the choice until the player picks another.
    txServer->setText(items_.front()->serverName());
    chooseTxServer->setText(items_.front()->serverName());
    serverList->setItemList(rows_);
}

// Outside the app store the buttons stay inactive until PREPARE_LOGIN arrives. If it has not come
// when CHANNEL_LOGIN_DELAY is over, a press on Enter starts the channel login, so the player can
// bring up the platform's login by hand.
void ServerWin::onAddedToStage() {
    buildList();
    if (GameConst::operationPlatform == GameConst::APP_STORE) {
        clicksActive_ = true;
        return;
    }
    managers::HeartbeatManager::addTimeCall(CHANNEL_LOGIN_DELAY, rt::Callback::of(this, kChannelDelay, [this] {
                                                channelLoginOnEnter_ = true;
                                            }),
                                            0);
    model::login::LoginDataCache::getInstance()->addEventListener(events::LoginEvent::PREPARE_LOGIN, this, "onPrepareLogin",
                                                                  [this](rt::Event&) {
                                                                      clicksActive_ = true;
                                                                      channelLoginOnEnter_ = false;
                                                                  });
}

// Climbs from the pressed object through its parents, so a press on a picture or label inside a
// control counts as a press on the control. A target that is no display object gives false.
bool ServerWin::within(const rt::Event& e, const rt::DisplayObject* control) const {
    for (auto* obj = dynamic_cast<const rt::DisplayObject*>(e.target()); obj; obj = obj->parent())
        if (obj == control) return true;
    return false;
}

void ServerWin::onClick(rt::Event& e) {
    const bool enter = within(e, pbEnterGame.get());
    // Stands before the clicksActive_ check because the channel login is needed while the buttons
    // are still inactive; after that check the press would be dropped.
    if (enter && channelLoginOnEnter_) channelLogin();
    if (!clicksActive_) return;
    if (within(e, pbChoose.get())) {
        serverChoose->setVisible(true);
    } else if (enter) {
        onEnter();
    } else if (within(e, pbClose.get())) {
        txServer->setText(chooseTxServer->text());
        serverChoose->setVisible(false);
    }
}

void ServerWin::onPick(rt::Event& e) {
    // Letting go after a swipe can also end in a click, which must not choose the server under the
    // finger.
    if (serverList->isDrag()) return;
    for (const auto& item : items_) {
        if (!within(e, item.get())) continue;
        // Both fields change together, so the panel shows the same server when it is opened again.
        chooseTxServer->setText(item->serverName());
        txServer->setText(item->serverName());
        serverChoose->setVisible(false);
        return;
    }
}

// Does nothing on platforms other than these two, or when the platform's controller already counts
// the player as logged in, so repeated presses do not ask for another login then.
void ServerWin::channelLogin() {
    if (GameConst::operationPlatform == GameConst::PLATFORM_UC) {
        auto* uc = controller::UCPlatformController::getInstance();
        if (!uc->isLogined) uc->login();
    } else if (GameConst::operationPlatform == GameConst::PLATFORM_ANZHI) {
        auto* az = controller::AZPlatformController::getInstance();
        if (!az->isLogined) az->login();
    }
}

// The two channel platforms hand over to their controllers and return, so the account steps below
// are for the other platforms. On UC a press has no effect until its initialisation has succeeded.
void ServerWin::onEnter() {
    if (GameConst::operationPlatform == GameConst::PLATFORM_UC) {
        auto* uc = controller::UCPlatformController::getInstance();
        if (uc->isInitSucceeded()) uc->sendSid();
        return;
    }
    if (GameConst::operationPlatform == GameConst::PLATFORM_ANZHI) {
        controller::AZPlatformController::getInstance()->sendSid();
        return;
    }
    // Without an automatic login the account window opens instead. Its mode is set first because
    // showSavedName fills the account field of login mode. The server's name goes to the
    // statistics in either case.
    if (!controller::LoginController::getInstance()->autoLogin()) {
        auto login = managers::StageManager::loginWin();
        login->setType(LoginWin::TYPE_LOGIN);
        login->showSavedName();
        managers::StageManager::showLayer(login, false);
    }
    controller::StatisticsController::getInstance()->setServer(txServer->text());
}

}  // namespace view::login
