#include "view/layers/TipLayer.h"

namespace view::layers {

void TipLayer::showDisconnectWin() {
    disconnectShown_ = true;
    ++disconnectShows_;
}

void TipLayer::removeDisconnectWin() { disconnectShown_ = false; }

void TipLayer::addFloatTip(const std::string& text, uint32_t color) { floatTips_.push_back({text, color}); }

}  // namespace view::layers
