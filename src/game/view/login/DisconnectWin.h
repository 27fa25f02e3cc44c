#pragma once
// The window of a lost connection: the text NETWORK_ERROR with Reconnect and Quit (none in the
// Kuaiyong build); while a Reconnect is under way only the `worker` animation shows. It does not
// close itself; the tip layer takes it away when the next keep-alive answer arrives.
#include <memory>

#include "platform/Callback.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/text/TextField.h"
#include "view/utils/BitmapButton.h"

namespace view::login {

class DisconnectWin : public rt::Sprite {
public:
    static constexpr const char* SKIN = "DisconnectWinSkin";
    // After a Reconnect the buttons come back this late (once), should no answer close the window.
    static constexpr int32_t BUTTONS_BACK_DELAY = 10000;

    DisconnectWin();
    ~DisconnectWin() override;

    std::shared_ptr<rt::MovieClip> skin;
    std::shared_ptr<rt::DisplayObject> disconnectBg;
    std::shared_ptr<rt::TextField> txContent;
    std::shared_ptr<rt::MovieClip> worker;
    std::shared_ptr<view::utils::BitmapButton> pbReconnect;
    std::shared_ptr<view::utils::BitmapButton> pbQuit;

private:
    void onAddedToStage();
    void onReconnect();
    void onQuit();
    void showButtons();
    void showWaiting();
    rt::Callback showButtonsCall() const;
};

}  // namespace view::login
