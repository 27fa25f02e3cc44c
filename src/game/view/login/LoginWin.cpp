/*
 * Serves four forms in one skin, for login, registration, a change of account or password, and a
 * view of the account, and carries the session from logout to the next city. setType lays out the
 * form, and onOperate acts on whichever form is showing. After logout the socket's callbacks lead
 * the way: LoginConnected for the login server, then ServerConnected, which asks to enter the
 * game. Three role data events must then arrive before onRoleData shows the city. The socket
 * callbacks hold this window's pointer, so the window must live as long as they are set.
 */
#include "view/login/LoginWin.h"

#include <regex>

#include "Main.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "controller/ArenaController.h"
#include "controller/GuideController.h"
#include "controller/LoginController.h"
#include "controller/StatisticsController.h"
#include "enum/InternalLanguageEnum.h"
#include "events/RoleDataEvent.h"
#include "managers/LanguageManager.h"
#include "managers/LocalSaveManager.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "view/layers/UILayer.h"
#include "model/army/ArmyDataCache.h"
#include "model/city/CityDataCache.h"
#include "model/global/GameConst.h"
#include "model/global/ServerTimeData.h"
#include "model/hero/HeroDataCache.h"
#include "model/login/LoginDataCache.h"
#include "model/role/RoleDataCache.h"
#include "platform/Application.h"
#include "platform/display/MouseEvent.h"
#include "platform/skin/SkinLibrary.h"
#include "view/layers/TipLayer.h"
#include "view/loading/LoadingLayer.h"
#include "view/login/ServerWin.h"

namespace view::login {
namespace {

using enums::InternalLanguageEnum;
using managers::StageManager;
using model::global::GameConst;
using rt::SkinLibrary;

std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }

// The city waits for these three. listenRoleData and the destructor walk the same list, so a type
// added here is listened to, awaited and removed without further changes.
const char* const kRoleEvents[] = {events::RoleDataEvent::BASE_INFO_UPDATE, events::RoleDataEvent::RESOURCE_UPDATE,
                                   events::RoleDataEvent::OTHER_INFO_UPDATE};
// Adding and removing a listener must use this same name, or the removal would not find it.
constexpr const char* kRoleListener = "LoginWin.onRoleData";

std::shared_ptr<view::utils::BitmapButton> greenButton() {
    auto b = com::mirastel::components::core::create<view::utils::BitmapButton>(GameConst::COMMON_GREEN_BUTTON);
    b->setOverStatus(GameConst::COMMON_GREEN_BUTTON);
    b->setDownStatus(GameConst::COMMON_GREEN_BUTTON_DOWN);
    b->setDisableStatus(GameConst::COMMON_GREEN_BUTTON_DOWN);
    b->setTextSize(16);
    b->setTextFilters(rt::FilterList{GameConst::TEXT_STROKE});
    b->setScaleX(LoginWin::BUTTON_SCALE);
    b->setScaleY(LoginWin::BUTTON_SCALE);
    b->setCooldownTime(LoginWin::BUTTON_COOLDOWN);
    return b;
}

void redTip(int32_t id) { StageManager::tipLayer()->addFloatTip(text(id)); }

}  // namespace

LoginWin::LoginWin() : FullScreenWin("LoginWin") {
    skin = SkinLibrary::build(SKIN);
    addChild(skin);
    txTitle = SkinLibrary::child<rt::TextField>(*skin, "txTitle");
    txAccountName = SkinLibrary::child<rt::TextField>(*skin, "txAccountName");
    txNewPassword = SkinLibrary::child<rt::TextField>(*skin, "txNewPassword");
    txUserName = SkinLibrary::child<rt::TextField>(*skin, "txUserName");
    txPassword = SkinLibrary::child<rt::TextField>(*skin, "txPassword");
    txRepeat = SkinLibrary::child<rt::TextField>(*skin, "txRepeat");
    txPasswordRepeat = SkinLibrary::child<rt::TextField>(*skin, "txPasswordRepeat");
    mcRepeatInput = SkinLibrary::child<rt::DisplayObject>(*skin, "mcRepeatInput");
    txInfo = SkinLibrary::child<rt::TextField>(*skin, "txInfo");
    txPasswordInfo = SkinLibrary::child<rt::TextField>(*skin, "txPasswordInfo");
    pbClose = SkinLibrary::child<rt::MovieClip>(*skin, "pbClose");
    // Labels take no mouse input, so they do not catch presses meant for the fields and buttons
    // around them.
    for (const auto& label : {txTitle, txAccountName, txNewPassword, txRepeat, txInfo, txPasswordInfo})
        label->setMouseEnabled(false);
    mcRepeatInput->setMouseEnabled(false);
    for (const auto& input : {txUserName, txPassword, txPasswordRepeat}) input->setMaxChars(MAX_INPUT_CHARS);
    pbClose->setMouseChildren(false);
    pbClose->setButtonMode(true);
    pbClose->addEventListener(rt::MouseEvent::CLICK, this, "onClose",
                              [](rt::Event&) { StageManager::hideLayer(StageManager::loginWin()); });

    pbOperate = greenButton();
    pbSignIn = greenButton();
    pbOperate->setName("pbOperate");
    pbSignIn->setName("pbSignIn");
    // The two buttons stand at the places the layout marks for them.
    for (const auto& [button, place] : {std::pair{pbOperate, "mcOperatePlace"}, std::pair{pbSignIn, "mcSignInPlace"}}) {
        const auto mark = SkinLibrary::child<rt::DisplayObject>(*skin, place);
        // The mark only carries a position, so it is hidden once the button takes its place.
        mark->setVisible(false);
        button->setX(mark->x());
        button->setY(mark->y());
    }
    skin->addChild(pbOperate);
    skin->addChild(pbSignIn);
    pbOperate->addEventListener(rt::MouseEvent::CLICK, this, "onOperate", [this](rt::Event&) { onOperate(); });
    pbSignIn->addEventListener(rt::MouseEvent::CLICK, this, "onSignIn", [this](rt::Event&) { onSignIn(); });
    // Comes last because it writes to the fields and to both buttons, which must exist by then.
    setType(TYPE_LOGIN);
}

LoginWin::~LoginWin() {
    // Asked first so that getInstance is not called when there is no role cache left to detach
    // from.
    if (!model::role::RoleDataCache::hasInstance()) return;
    for (const char* type : kRoleEvents) model::role::RoleDataCache::getInstance()->removeEventListener(type, this, kRoleListener);
}

// TYPE_MODIFY covers two forms: while the account has not been modified yet it sets a name and
// password, afterwards it changes the password only. For other types the role cache is not asked
// at all.
bool LoginWin::passwordChangeForm() const {
    return type_ == TYPE_MODIFY && model::role::RoleDataCache::getInstance()->hasModifyAccount();
}

void LoginWin::setType(int value) {
    // Values outside the range are pulled to its ends: anything below TYPE_LOGIN gives the login
    // form, anything above TYPE_REGIST the registration form. type_ has to be set before
    // passwordChangeForm is called, which reads it.
    type_ = value < TYPE_LOGIN ? TYPE_LOGIN : value > TYPE_REGIST ? TYPE_REGIST : value;
    const bool change = passwordChangeForm();
    const bool look = type_ == TYPE_LOOK;
    int32_t title = InternalLanguageEnum::OLD_ACCOUNT_LOGIN;
    switch (type_) {
        case TYPE_MODIFY: title = change ? InternalLanguageEnum::MODIFY_PASSWORD_TITLE : InternalLanguageEnum::MODIFY_ACCOUNT; break;
        case TYPE_LOOK: title = InternalLanguageEnum::ACCOUNT_INFO; break;
        case TYPE_REGIST: title = InternalLanguageEnum::REGISTER_NEW_ACCOUNT; break;
        // The login form keeps the title set above the switch.
        default: break;
    }
    txTitle->setText(text(title));
    // In the password change form the first field takes the old password instead of a name, which
    // is why it gets another label here and is masked below.
    txAccountName->setText(text(change ? InternalLanguageEnum::OLD_PASSWORD : InternalLanguageEnum::ACCOUNT_NAME));
    txNewPassword->setText(text(change ? InternalLanguageEnum::NEW_PASSWORD : InternalLanguageEnum::PASSWORD));

    const auto editable = look ? rt::TextFieldType::DYNAMIC : rt::TextFieldType::INPUT;
    txUserName->setType(editable);
    txPassword->setType(editable);
    txUserName->setDisplayAsPassword(change);
    txPassword->setDisplayAsPassword(true);
    if (look) {
        txUserName->setText(model::login::LoginDataCache::getInstance()->userName);
        // A fixed text stands in for the password, so the real one is not put into the field.
        txPassword->setText(HIDDEN_PASSWORD);
    } else {
        txUserName->setText("");
        txPassword->setText("");
        // Each change to an editable form starts with empty fields, so nothing typed in one form
        // is carried into another.
        txPasswordRepeat->setText("");
    }

    // The second password field belongs to the forms that set a new password; its label, input and
    // frame are shown and hidden together.
    const bool repeat = type_ == TYPE_MODIFY || type_ == TYPE_REGIST;
    txRepeat->setVisible(repeat);
    txPasswordRepeat->setVisible(repeat);
    mcRepeatInput->setVisible(repeat);
    txInfo->setVisible(type_ == TYPE_LOGIN || type_ == TYPE_REGIST || (type_ == TYPE_MODIFY && !change));
    txPasswordInfo->setText(text(look ? InternalLanguageEnum::PLEASE_KEEP_YOUR_ACCOUNT : InternalLanguageEnum::PASSWORD_INFO));

    pbOperate->setLabel(text(look ? InternalLanguageEnum::LOGOUT
                             : type_ == TYPE_REGIST ? InternalLanguageEnum::REGISTER
                                                    : InternalLanguageEnum::ENSURE));
    // This button switches between login and registration, as onSignIn does, so the other two
    // forms hide it.
    pbSignIn->setVisible(type_ == TYPE_LOGIN || type_ == TYPE_REGIST);
    pbSignIn->setLabel(text(type_ == TYPE_REGIST ? InternalLanguageEnum::BACK_TO_LOGIN : InternalLanguageEnum::REGISTER));
}

bool LoginWin::isEmail(const std::string& value) {
    static const std::regex rule("([A-Za-z0-9]+[-._+&])*[A-Za-z0-9]+@([A-Za-z0-9-]+\\.)+[A-Za-z]{2,6}");
    // Text with no dot after the @ fails, since the part before the ending must close with a dot.
    return std::regex_search(value, rule);
}

void LoginWin::showSavedName() {
    // The other forms use this field differently, for example for the old password, so the saved
    // name is filled in for login only.
    if (type_ != TYPE_LOGIN) return;
    auto account = managers::LocalSaveManager::getAccount();
    if (account && !account->userName.empty()) txUserName->setText(account->userName);
}

void LoginWin::onSignIn() { setType(type_ == TYPE_LOGIN ? TYPE_REGIST : TYPE_LOGIN); }

void LoginWin::onOperate() {
    auto* login = controller::LoginController::getInstance();
    auto* cache = model::login::LoginDataCache::getInstance();
    const std::string name = txUserName->text();
    const std::string password = txPassword->text();
    switch (type_) {
        case TYPE_LOGIN: login->requestLogin(password, name); break;
        case TYPE_LOOK: logout(); break;
        case TYPE_REGIST:
            if (!isEmail(name)) return redTip(InternalLanguageEnum::ILLEGAL_USERNAME);
            // Both checks come before the request, so a refused form sends nothing and leaves the
            // cache as it was.
            if (password != txPasswordRepeat->text()) return redTip(InternalLanguageEnum::PASSWORD_NOT_SAME);
            login->requestRegister(name, password);
            // Stored as soon as requestRegister returns, without waiting for an answer; the
            // account view later shows this userName.
            cache->userName = name;
            cache->password = password;
            break;
        case TYPE_MODIFY:
            if (passwordChangeForm()) {
                StageManager::tipLayer()->showConfirmWin(text(InternalLanguageEnum::MODIFY_PASSWORD_CONFIRM),
                                                         rt::Callback::of(this, "onChangePassword", [this] {
                                                             // The fields are read when the player confirms, not
                                                             // when the question opens, so what stands in them at
                                                             // that moment is compared and sent.
                                                             if (txPassword->text() != txPasswordRepeat->text())
                                                                 return redTip(InternalLanguageEnum::DIFFERENT_TWICE_INPUT);
                                                             // In this form txUserName holds the old password and
                                                             // txPassword the new one.
                                                             controller::LoginController::getInstance()->changePassword(
                                                                 static_cast<int>(model::login::LoginDataCache::getInstance()->userID),
                                                                 txUserName->text(), txPassword->text());
                                                         }));
                return;
            }
            // The name is checked before the question is asked, while the two passwords are
            // compared only after the player confirms.
            if (!isEmail(name)) return redTip(InternalLanguageEnum::ILLEGAL_USERNAME);
            StageManager::tipLayer()->showConfirmWin(text(InternalLanguageEnum::MODIFY_ACCOUNT_CONFIRM),
                                                     rt::Callback::of(this, "onChangeAccount", [this] {
                                                         if (txPassword->text() != txPasswordRepeat->text())
                                                             return redTip(InternalLanguageEnum::DIFFERENT_TWICE_INPUT);
                                                         controller::LoginController::getInstance()->changeUserInfo(
                                                             static_cast<int>(model::login::LoginDataCache::getInstance()->userID),
                                                             txUserName->text(), txPassword->text());
                                                         StageManager::hideLayer(StageManager::loginWin());
                                                     }));
            break;
        default: break;
    }
}

void LoginWin::logout() {
    // Before the caches empty: nothing the tutorial armed for this account may act for the next.
    controller::GuideController::getInstance()->onLogout();
    // No window of this account stays open over the next account's city.
    if (const auto& ui = StageManager::builtUILayer()) ui->closeAll();
    managers::LocalSaveManager::deleteAccount();
    model::login::LoginDataCache::getInstance()->CleanUp();
    model::role::RoleDataCache::getInstance()->CleanUp();
    model::army::ArmyDataCache::getInstance()->CleanUp();
    model::city::CityDataCache::getInstance()->CleanUp();
    model::hero::HeroDataCache::getInstance()->CleanUp();
    model::global::ServerTimeData::RemoveTimeTick();

    auto* socket = managers::SocketManager::getInstance();
    // Has to be replaced before disconnect: the handler of a running game opens the disconnect
    // window, and this break is intended.
    socket->onDisconnected = [this] { OnDisconnectDoNothing(); };
    socket->disconnect();
    StageManager::showLayer(StageManager::serverWin());

    // Marks the coming connection as the login server's. ServerConnected reads it to tell the two
    // servers apart, and so does the Reconnect button of the disconnect window.
    socket->isLogin = true;
    controller::LoginController::getInstance()->startHeartbeat();
    // Set before connect, so that the callback is in place whenever the connection comes up.
    socket->onConnected = [this] { LoginConnected(); };
    const auto [host, port] = Main::loginServer();
    socket->connect(host, port);
}

void LoginWin::LoginConnected() {
    auto* socket = managers::SocketManager::getInstance();
    // The next connection may be the game server or the login server again; ServerConnected
    // decides by isLogin.
    socket->onConnected = [this] { ServerConnected(); };
    // A lost login connection is shown too; Reconnect then opens the login server again.
    socket->onDisconnected = [this] { OnDisconnectReconnectWin(); };
}

void LoginWin::ServerConnected() {
    auto* socket = managers::SocketManager::getInstance();
    if (socket->isLogin) {
        // The login server again (a reconnect before the switch): still waiting for the login.
        LoginConnected();
        return;
    }
    // Listening starts before the request goes out, so that none of the role data it brings can be
    // missed. onConnected stays as it is, so a reconnect to the game server comes through here and
    // enters with the cached roleID again.
    listenRoleData();
    controller::LoginController::getInstance()->requestEnterGame(model::login::LoginDataCache::getInstance()->roleID);
    socket->onDisconnected = [this] { OnDisconnectReconnectWin(); };
}

void LoginWin::OnDisconnectDoNothing() {}

void LoginWin::OnDisconnectReconnectWin() { StageManager::tipLayer()->showDisconnectWin(); }

void LoginWin::listenRoleData() {
    auto* role = model::role::RoleDataCache::getInstance();
    for (const char* type : kRoleEvents) {
        // The pending types form a set, so listening again after a reconnect does not make one
        // type count twice.
        pendingRoleData_.insert(type);
        const std::string t = type;
        role->addEventListener(type, this, kRoleListener, [this, t](rt::Event&) { onRoleData(t); });
    }
}

void LoginWin::onRoleData(const std::string& type) {
    model::role::RoleDataCache::getInstance()->removeEventListener(type, this, kRoleListener);
    // Each of the three counts once, also when a reconnect listened again before it came.
    if (pendingRoleData_.erase(type) == 0 || !pendingRoleData_.empty()) return;
    // The UI layer is shown before the switch page fades, so the city is already there when the
    // page clears.
    StageManager::showUILayer();
    // The city tutorial resumes at the saved guide step once the loading layer is gone.
    StageManager::loadingLayer()->hideSwitch(rt::Callback::of(this, "startCityGuide", [] {
        controller::GuideController::getInstance()->startCityGuide(model::role::RoleDataCache::getInstance()->guideStep());
    }));
    controller::StatisticsController::getInstance()->init();
    controller::ArenaController::getInstance()->getArenaTime();
}

}  // namespace view::login
