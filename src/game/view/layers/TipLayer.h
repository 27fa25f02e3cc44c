#pragma once
// The top layer of the screen: disconnect window and floating tips.
// Minimal form: an empty sprite on top of the screen that records what it was asked to show; the
// drawn layer replaces these bodies.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/display/Sprite.h"

namespace view::layers {

class TipLayer : public rt::Sprite {
public:
    static constexpr uint32_t DEFAULT_TIP_COLOR = 0xFF0000;

    struct FloatTip {
        std::string text;
        uint32_t color;
    };

    void showDisconnectWin();
    void removeDisconnectWin();
    void addFloatTip(const std::string& text, uint32_t color = DEFAULT_TIP_COLOR);

    bool disconnectWinShown() const { return disconnectShown_; }
    // Times showDisconnectWin was called.
    int disconnectWinShowCount() const { return disconnectShows_; }
    const std::vector<FloatTip>& floatTips() const { return floatTips_; }

private:
    bool disconnectShown_ = false;
    int disconnectShows_ = 0;
    std::vector<FloatTip> floatTips_;
};

}  // namespace view::layers
