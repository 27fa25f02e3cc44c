#pragma once
// The server window: the servers of the build's store channel (ServerList.txt rows whose platform
// is GameConst::operationPlatform, in data-line order), the chosen one, an Enter button and the
// client version at the lower right corner. The list is made when the window is built and again
// whenever it is put on the stage (the chosen server stays chosen while it is listed; else the
// first one is). A press on a server row chooses it. In the App Store build Enter logs in with the saved account
// or, without a usable one, shows the login window over this one.
#include <memory>
#include <string>
#include <vector>

#include "com/mirastel/components/button/PushButton.h"
#include "platform/display/MovieClip.h"
#include "platform/text/TextField.h"
#include "view/utils/FullScreenWin.h"

namespace view::login {

class ServerWin : public view::utils::FullScreenWin {
public:
    static constexpr const char* SKIN = "ServerWinSkin";
    static constexpr const char* ITEM_SKIN = "ServerItemSkin";
    // The Enter button takes no second press this long after one.
    static constexpr uint32_t ENTER_COOLDOWN = 3000;
    // Frames of a server row.
    static constexpr int ITEM_UP_FRAME = 1;
    static constexpr int ITEM_SELECTED_FRAME = 2;

    // One row of the list: the data line of its server and the row's skin.
    struct ServerItem {
        int line = 0;
        std::string name;
        std::shared_ptr<rt::MovieClip> view;
    };

    ServerWin();

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<rt::TextField> txTitle;
    std::shared_ptr<rt::TextField> txCurrent;
    std::shared_ptr<rt::TextField> txServerName;
    std::shared_ptr<rt::TextField> txVersion;
    std::shared_ptr<rt::Sprite> mcList;
    std::shared_ptr<com::mirastel::components::button::PushButton> pbEnter;

    const std::vector<ServerItem>& items() const { return items_; }
    // The data line of the chosen server; -1 while the channel has none.
    int selectedLine() const { return selectedLine_; }
    void selectServer(int line);

private:
    void buildList();
    void onEnter();

    std::vector<ServerItem> items_;
    int selectedLine_ = -1;
};

}  // namespace view::login
