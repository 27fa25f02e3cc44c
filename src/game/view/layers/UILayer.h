#pragma once
// The main game layer. Placeholder until the city screen is built: a full-screen window with its
// name that holds at most one open window, and the windows built with it.
#include <memory>

#include "view/shop/ShopWin.h"
#include "view/utils/FullScreenWin.h"

namespace view::layers {

class UILayer : public view::utils::FullScreenWin {
public:
    UILayer() : FullScreenWin("UILayer") {}

    // Nothing when the window is already the open one; else closes the open one and shows it.
    void open(const std::shared_ptr<rt::DisplayObject>& window, bool animate = true) {
        (void)animate;
        if (!window || window == openWindow_) return;
        if (openWindow_) close(openWindow_);
        addChild(window);
        openWindow_ = window;
    }
    void close(const std::shared_ptr<rt::DisplayObject>& window) {
        if (!window) return;
        if (window->parent() == this) removeChild(window);
        if (window == openWindow_) openWindow_.reset();
    }
    const std::shared_ptr<rt::DisplayObject>& openWindow() const { return openWindow_; }

    const std::shared_ptr<view::shop::ShopWin>& shopWin() {
        if (!shopWin_) shopWin_ = std::make_shared<view::shop::ShopWin>();
        return shopWin_;
    }

private:
    std::shared_ptr<rt::DisplayObject> openWindow_;
    std::shared_ptr<view::shop::ShopWin> shopWin_;
};

}  // namespace view::layers
