/*
 * Assembles the settings rows in the constructor and wires each control to the manager or service
 * behind it. The platform and the abroad flag pick the rows, which are then handed to the swipe
 * list as one finished set. Listeners on the sound dispatcher and the social login live from
 * onAdded to onRemoved, and the drawing follows their events instead of the clicks. The outcome of
 * a social login has a separate listener that lasts beyond the closing of the window.
 */
#include "view/setting/SettingWin.h"

#include "com/mirastel/components/button/PushButtonFromSkin.h"
#include "com/mirastel/components/core/ViewFactory.h"
#include "controller/AchievementController.h"
#include "controller/KYPlatformController.h"
#include "enum/InternalLanguageEnum.h"
#include "events/GlobalEvent.h"
#include "managers/LanguageManager.h"
#include "managers/LocalSaveManager.h"
#include "managers/SoundManager.h"
#include "managers/StageManager.h"
#include "model/task/AchievementDataCache.h"
#include "platform/display/MouseEvent.h"
#include "platform/services/ServiceEvent.h"
#include "platform/services/Services.h"
#include "platform/skin/SkinLibrary.h"
#include "view/layers/UILayer.h"
#include "view/login/LoginWin.h"
#include "view/setting/SettingItem.h"
#include "view/utils/FullScreenWin.h"
#include "view/utils/VSwipePane.h"

namespace view::setting {

namespace {
using enums::InternalLanguageEnum;
using managers::SoundManager;
using model::global::GameConst;

const char* const kSocialPermissions[] = {"basic_info", "email"};
// Names the outcome listener in three places: where onFacebook adds it, where its handler drops
// it, and in the destructor. It has to differ from "SettingWin.social", which onRemoved takes off
// when the window is hidden.
const char* const kSocialLoginOutcome = "SettingWin.socialLogin";

std::string text(int32_t id) { return managers::LanguageManager::getInternalString(id).value_or(""); }

SettingWin::ButtonPtr button(const char* skin) { return std::make_shared<com::mirastel::components::button::PushButton>(skin); }

// The type is set before the window is shown. Without a login window the tap has no effect.
void showLoginWin(int type) {
    auto win = managers::StageManager::loginWin();
    if (!win) return;
    win->setType(type);
    managers::StageManager::showLayer(win, false);
}
}  // namespace

SettingWin::SettingWin(int platform, bool abroad) : platform_(platform), abroad_(abroad) {
    setName("SettingWin");
    skin = rt::SkinLibrary::build(SKIN);
    addChild(skin);
    pbClose = com::mirastel::components::button::pushButtonFromSkin(*skin, "pbClose");
    // shared_from_this is called at the click, because it cannot be used while the constructor
    // runs. Capturing the shared pointer instead would let the button keep its own window alive.
    pbClose->addEventListener(rt::MouseEvent::CLICK, this, "SettingWin.close", [this](rt::Event&) {
        if (auto l = managers::StageManager::uiLayer()) l->close(std::static_pointer_cast<rt::DisplayObject>(shared_from_this()));
    });

    musicToggle = rt::SkinLibrary::build(TOGGLE_SKIN);
    musicToggle->setName("musicToggle");
    soundToggle = rt::SkinLibrary::build(TOGGLE_SKIN);
    soundToggle->setName("soundToggle");
    // The click flips the flag and saves it but does not redraw the switch; that is left to
    // updateToggles, which runs on the mute events.
    musicToggle->addEventListener(rt::MouseEvent::CLICK, this, "SettingWin.music", [](rt::Event&) {
        SoundManager::setMusicIsMuted(!SoundManager::musicIsMuted());
        managers::LocalSaveManager::saveSetting();
    });
    soundToggle->addEventListener(rt::MouseEvent::CLICK, this, "SettingWin.sound", [](rt::Event&) {
        SoundManager::setSoundIsMuted(!SoundManager::soundIsMuted());
        managers::LocalSaveManager::saveSetting();
    });
    addRow(InternalLanguageEnum::SETTING_MUSIC, musicToggle);
    addRow(InternalLanguageEnum::SETTING_SOUND, soundToggle);

    // UC and Anzhi builds get no account rows, KUAIYONG gets the account row alone, and the others
    // get account and modify. Outside abroad builds that makes 3, 4 or 5 rows, counting music,
    // sound and invite; an abroad build has one more.
    if (platform_ != GameConst::PLATFORM_UC && platform_ != GameConst::PLATFORM_ANZHI) {
        accountButton = button("SettingButtonSkin");
        accountButton->setName("accountButton");
        accountButton->addEventListener(rt::MouseEvent::CLICK, this, "SettingWin.account", [this](rt::Event&) { onAccount(); });
        addRow(InternalLanguageEnum::SETTING_ACCOUNT_MANAGE, accountButton);
        if (platform_ != GameConst::KUAIYONG) {
            modifyButton = button("SettingButtonSkin");
            modifyButton->setName("modifyButton");
            modifyButton->addEventListener(rt::MouseEvent::CLICK, this, "SettingWin.modify", [this](rt::Event&) { onModify(); });
            addRow(InternalLanguageEnum::MODIFY_ACCOUNT, modifyButton);
        }
    }
    // The invite row carries its button; what it opens is not settled yet.
    inviteButton = button("SettingInviteButtonSkin");
    inviteButton->setName("inviteButton");
    addRow(InternalLanguageEnum::INVITE_FRIEND, inviteButton);
    // This row must stay the last one added, since updateSocialRow finds it as rows_.back().
    if (abroad_) {
        facebookButton = button("SettingFacebookButtonSkin");
        facebookButton->setName("facebookButton");
        facebookButton->addEventListener(rt::MouseEvent::CLICK, this, "SettingWin.facebook", [this](rt::Event&) { onFacebook(); });
        addRow(InternalLanguageEnum::LOGIN_FACEBOOK, facebookButton);
    }

    list_ = com::mirastel::components::core::create<utils::VSwipePane>();
    list_->setName("list");
    list_->setPageSize(rt::Point{PAGE_WIDTH, PAGE_HEIGHT});
    list_->setSpace(ROW_SPACE);
    list_->setX(34);
    list_->setY(80);
    // The list gets a copy of the rows as they stand now, so a row added after this point would be
    // in rows_ but not on screen.
    auto items = std::make_shared<utils::ItemList>(rows_.begin(), rows_.end());
    list_->setItemList(items);
    skin->addChild(list_);

    setX((view::utils::FullScreenWin::LAYOUT_WIDTH - skin->width()) / 2);
    setY((view::utils::FullScreenWin::LAYOUT_HEIGHT - skin->height()) / 2);

    // The target is compared so that an event raised for a child does not count as the window's
    // own arrival.
    addEventListener(rt::Event::ADDED_TO_STAGE, this, "SettingWin.added", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onAdded();
    });
    addEventListener(rt::Event::REMOVED_FROM_STAGE, this, "SettingWin.removed", [this](rt::Event& e) {
        if (e.target() == static_cast<rt::EventDispatcher*>(this)) onRemoved();
    });
}

// onRemoved does nothing if the window is already hidden. The outcome listener is dropped
// separately, because a login still waiting for its answer would otherwise call into a destroyed
// window.
SettingWin::~SettingWin() {
    onRemoved();
    if (abroad_) rt::services::Services::socialLogin().removeEventListener(rt::services::SocialLogin::STATUS, this, kSocialLoginOutcome);
}

// The order of the calls is the display order. The row shares ownership of the control with the
// window's own member.
std::shared_ptr<SettingItem> SettingWin::addRow(int32_t textID, rt::DisplayObjectPtr control) {
    auto row = std::make_shared<SettingItem>();
    row->setText(text(textID));
    row->setButton(std::move(control));
    rows_.push_back(row);
    return row;
}

// The mute flags and the login state may have changed while nobody here was listening, so both are
// drawn once right after the listeners are added.
void SettingWin::onAdded() {
    shown_ = true;
    auto& sounds = SoundManager::DISPATCHER();
    for (const char* type : {events::GlobalEvent::MUSIC_MUTE_CHANGE, events::GlobalEvent::SOUND_MUTE_CHANGE})
        sounds.addEventListener(type, this, "SettingWin.mute", [this](rt::Event&) { updateToggles(); });
    updateToggles();
    if (abroad_) {
        rt::services::Services::socialLogin().addEventListener(rt::services::SocialLogin::STATUS, this, "SettingWin.social",
                                                             [this](rt::Event&) { updateSocialRow(); });
        updateSocialRow();
    }
}

void SettingWin::onRemoved() {
    // Lets the destructor call this again after a normal removal without taking the listeners off
    // twice.
    if (!shown_) return;
    shown_ = false;
    auto& sounds = SoundManager::DISPATCHER();
    for (const char* type : {events::GlobalEvent::MUSIC_MUTE_CHANGE, events::GlobalEvent::SOUND_MUTE_CHANGE})
        sounds.removeEventListener(type, this, "SettingWin.mute");
    if (abroad_) rt::services::Services::socialLogin().removeEventListener(rt::services::SocialLogin::STATUS, this, "SettingWin.social");
}

void SettingWin::updateToggles() {
    musicToggle->gotoAndStop(SoundManager::musicIsMuted() ? TOGGLE_MUTED : TOGGLE_ON);
    soundToggle->gotoAndStop(SoundManager::soundIsMuted() ? TOGGLE_MUTED : TOGGLE_ON);
}

// The last row's text follows whether a social login is open (a failed login leaves it as it was).
void SettingWin::updateSocialRow() {
    // Reached in abroad builds alone, where the last row is the social one.
    rows_.back()->setText(text(rt::services::Services::socialLogin().loggedIn() ? InternalLanguageEnum::LOGOUT_FACEBOOK
                                                                                 : InternalLanguageEnum::LOGIN_FACEBOOK));
}

// KUAIYONG shows its platform's own login, LENGJING opens nothing, and the other builds get the
// login window in its look mode.
void SettingWin::onAccount() {
    if (platform_ == GameConst::KUAIYONG) {
        controller::KYPlatformController::getInstance()->showLogin();
        return;
    }
    if (platform_ == GameConst::LENGJING) return;
    showLoginWin(view::login::LoginWin::TYPE_LOOK);
}

void SettingWin::onModify() { showLoginWin(view::login::LoginWin::TYPE_MODIFY); }

void SettingWin::onFacebook() {
    auto& social = rt::services::Services::socialLogin();
    if (social.loggedIn()) {
        // The client's logout clears the token and reports the closed state.
        social.logout();
        return;
    }
    // The login's own outcome, heard once whether or not the window is still shown.
    social.addEventListener(rt::services::SocialLogin::STATUS, this, kSocialLoginOutcome, [this](rt::Event& e) {
        rt::services::Services::socialLogin().removeEventListener(rt::services::SocialLogin::STATUS, this, kSocialLoginOutcome);
        // The wait ends with the first status, whatever it says. It counts as a login if it is a
        // service event, reports success and the service is logged in; a failure or a closed
        // session passes without effect.
        const auto* report = dynamic_cast<rt::services::ServiceEvent*>(&e);
        if (report && report->ok() && rt::services::Services::socialLogin().loggedIn()) onSocialLoggedIn();
    });
    // Called after the listener is in place, so a status reported during this very call is heard
    // as well.
    social.login(std::vector<std::string>(std::begin(kSocialPermissions), std::end(kSocialPermissions)));
}

// The server counts the social login towards its achievement while that is still open.
void SettingWin::onSocialLoggedIn() {
    // Nothing is sent when achievement 61 is not in the cache or is already finished.
    const auto achievement = model::task::AchievementDataCache::getInstance()->getAchievementByID(SOCIAL_LOGIN_ACHIEVEMENT);
    if (achievement && !achievement->isFinished) controller::AchievementController::getInstance()->sendFacebookAchievement(0);
}

}  // namespace view::setting
