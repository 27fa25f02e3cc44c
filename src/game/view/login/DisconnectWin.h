#pragma once
// The window of a lost connection: the text NETWORK_ERROR with Reconnect and Quit. It does not
// close itself; the tip layer takes it away when the next keep-alive answer arrives.
#include <memory>

#include "platform/Callback.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"

namespace view::login {

class DisconnectWin : public rt::Sprite {
public:
    static constexpr const char* SKIN = "DisconnectWinSkin";
    // After a Reconnect the buttons come back this late (once), should no answer close the window.
    static constexpr int32_t BUTTONS_BACK_DELAY = 10000;

    DisconnectWin();
    ~DisconnectWin() override;

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<rt::DisplayObject> bg;
    std::shared_ptr<rt::TextField> txContent;
    std::shared_ptr<rt::MovieClip> pbReconnect;
    std::shared_ptr<rt::MovieClip> pbQuit;
    std::shared_ptr<rt::DisplayObject> mcWaiting;

private:
    void onAddedToStage();
    void onReconnect();
    void onQuit();
    void showButtons();
    rt::Callback showButtonsCall() const;
};

}  // namespace view::login
