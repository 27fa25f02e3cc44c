#pragma once
// The loading overlay: during start-up the launcher's loading page with its progress and tips,
// around scene changes the switch page faded in and out. Its children take no pointer input: a
// press over a page it shows stops at the layer.
#include <memory>
#include <optional>

#include "platform/Callback.h"
#include "platform/display/Sprite.h"
#include "view/loading/SwitchPage.h"

namespace view::loading {

class LoadingLayer : public rt::Sprite {
public:
    static constexpr double FADE_TIME = 0.5;

    LoadingLayer();

    // Keeps the first page it is given (a display object that implements rt::LoadingPageControl).
    void setLoadingPage(std::shared_ptr<rt::DisplayObject> page);
    void showLoadingProgress();
    void setLoadingProgress(int done, int total);
    void setLoadingTip(const std::string& text);
    // Takes the loading page off the layer and the layer off the screen.
    void remove();
    // Fades the switch page in, then runs `fn` and starts the logo's blink.
    void showSwitch(const rt::Callback& fn = {}, std::optional<rt::Args> params = std::nullopt);
    // Fades the switch page out, takes the layer away, then runs `fn`; without a switch page
    // showing, both at once.
    void hideSwitch(const rt::Callback& fn = {}, std::optional<rt::Args> params = std::nullopt);

    const std::shared_ptr<rt::DisplayObject>& loadingPage() const { return loadingPage_; }
    const std::shared_ptr<SwitchPage>& switchPage() const { return switchPage_; }

private:
    std::shared_ptr<rt::DisplayObject> loadingPage_;
    std::shared_ptr<SwitchPage> switchPage_;
};

}  // namespace view::loading
