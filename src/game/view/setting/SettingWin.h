#pragma once
// The settings: music and sound switches (saved on the device at once), the account rows that the
// build's store channel allows, invite friend and, in an abroad build, the social-network login, as
// rows of a vertical list. Built once; its rows never change, only the social row's text does.
// The switches redraw from the mute flags each time the window is shown and while it is shown.
#include <memory>
#include <vector>

#include "com/mirastel/components/button/PushButton.h"
#include "model/global/GameConst.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace view::utils {
class VSwipePane;
}

namespace view::setting {

class SettingItem;

class SettingWin : public rt::Sprite {
public:
    static constexpr const char* SKIN = "SettingSkin";
    static constexpr const char* TOGGLE_SKIN = "SettingMuteToggle";
    static constexpr int TOGGLE_ON = 1, TOGGLE_MUTED = 2;
    static constexpr double ROW_SPACE = 90;
    static constexpr double PAGE_WIDTH = 593, PAGE_HEIGHT = 474;
    // The achievement a social login counts towards.
    static constexpr int32_t SOCIAL_LOGIN_ACHIEVEMENT = 61;

    // The build's store channel and whether it is an abroad build decide the rows.
    explicit SettingWin(int platform = model::global::GameConst::operationPlatform,
                        bool abroad = model::global::GameConst::IS_ABROAD);
    ~SettingWin() override;

    using ButtonPtr = std::shared_ptr<com::mirastel::components::button::PushButton>;
    std::shared_ptr<rt::MovieClip> skin;
    ButtonPtr pbClose;
    std::shared_ptr<rt::MovieClip> musicToggle, soundToggle;
    // None where the build has no such row.
    ButtonPtr accountButton, modifyButton, inviteButton, facebookButton;

    // In display order.
    const std::vector<std::shared_ptr<SettingItem>>& rows() const { return rows_; }
    const std::shared_ptr<utils::VSwipePane>& list() const { return list_; }

private:
    std::shared_ptr<SettingItem> addRow(int32_t textID, rt::DisplayObjectPtr control);
    void onAdded();
    void onRemoved();
    void updateToggles();
    void updateSocialRow();
    void onAccount();
    void onModify();
    void onFacebook();
    void onSocialLoggedIn();

    int platform_;
    bool abroad_;
    std::vector<std::shared_ptr<SettingItem>> rows_;
    std::shared_ptr<utils::VSwipePane> list_;
    bool shown_ = false;
};

}  // namespace view::setting
