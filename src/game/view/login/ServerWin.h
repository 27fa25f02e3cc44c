#pragma once
// The server window: the server to enter, the button that opens the panel of the build channel's
// servers (two to a row, each with its status badge), Enter and the client version. Enter starts
// the login that fits the build: the channel token on UC and Anzhi builds, else the saved
// account or the account window. On a store-channel build the window waits for "prepare_login"
// before it takes its clicks, and from 2000 ms after each showing Enter also starts the channel
// login while the channel SDK is not logged in. The picked server changes only the label and the
// server name reported to analytics.
#include <memory>
#include <string>
#include <vector>

#include "com/mirastel/components/button/PushButton.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "view/login/ServerItem.h"
#include "view/utils/FullScreenWin.h"
#include "view/utils/VSwipePane.h"

namespace view::login {

class ServerWin : public view::utils::FullScreenWin {
public:
    static constexpr const char* SKIN = "ServerWinSkin";
    // Enter takes no second press this long after one.
    static constexpr uint32_t ENTER_COOLDOWN = 3000;
    // On a store-channel build Enter starts the channel login this long after the window is shown.
    static constexpr int32_t CHANNEL_LOGIN_DELAY = 2000;
    static constexpr double ROW_SPACE = 70;
    // The right entry of a row stands this far right of the left one.
    static constexpr double COLUMN_SPACE = 320;
    static constexpr double LIST_WIDTH = 640;
    static constexpr double LIST_HEIGHT = 340;
    // Where the version text stands (on the 960 layout 88 px further right, inside the visible area).
    static constexpr double VERSION_X = 880;
    static constexpr double VERSION_Y = 616;

    ServerWin();
    ~ServerWin() override;

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<rt::TextField> txServer;
    std::shared_ptr<com::mirastel::components::button::PushButton> pbChoose;
    std::shared_ptr<com::mirastel::components::button::PushButton> pbEnterGame;
    std::shared_ptr<rt::Sprite> serverChoose;
    // The panel's own label and close button.
    std::shared_ptr<rt::TextField> chooseTxServer;
    std::shared_ptr<rt::MovieClip> pbClose;
    std::shared_ptr<view::utils::VSwipePane> serverList;
    std::shared_ptr<rt::TextField> txVersion;

    const std::vector<std::shared_ptr<ServerItem>>& items() const { return items_; }
    // Rows of the list, each holding one or two items.
    const std::vector<rt::DisplayObjectPtr>& rows() const { return *rows_; }
    // Whether the window's clicks are handled (at once on the App Store build, else after
    // "prepare_login") and whether Enter carries the channel-login action.
    bool clicksActive() const { return clicksActive_; }
    bool channelLoginOnEnter() const { return channelLoginOnEnter_; }

private:
    void buildList();
    void onAddedToStage();
    void onClick(rt::Event& e);
    void onPick(rt::Event& e);
    void onEnter();
    void channelLogin();
    bool within(const rt::Event& e, const rt::DisplayObject* control) const;

    std::vector<std::shared_ptr<ServerItem>> items_;
    std::shared_ptr<std::vector<rt::DisplayObjectPtr>> rows_ = std::make_shared<std::vector<rt::DisplayObjectPtr>>();
    bool listRead_ = false;
    bool clicksActive_ = false;
    bool channelLoginOnEnter_ = false;
};

}  // namespace view::login
