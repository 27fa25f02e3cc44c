#pragma once
// The pop-up menu on an alliance: ask to join it. One menu, reused by every show; it sits on the
// tip layer with its right edge at the tap and its bottom 50 px below it, moved onto the screen
// where that would put part of it off it.
#include <memory>

#include "protocol/alliance/AllianceMessage.h"
#include "view/utils/Menu.h"

namespace view::utils {

class AllianceMenu : public Menu {
public:
    static constexpr const char* BACKGROUND = "RightBubble";
    static constexpr double WIDTH = 256;
    static constexpr int SPACE = 61;
    static constexpr int PADDING = 6;
    static constexpr double BELOW_TAP = 50;

    AllianceMenu();

    static std::shared_ptr<AllianceMenu> show(std::shared_ptr<protocol::alliance::AllianceMessage> alliance, int x,
                                              int y);
    static const std::shared_ptr<AllianceMenu>& instance() { return _instance; }

    const std::shared_ptr<protocol::alliance::AllianceMessage>& alliance() const { return _alliance; }
    // Rebuilds the items; null leaves the menu empty.
    void setAlliance(std::shared_ptr<protocol::alliance::AllianceMessage> alliance);

    static void resetForTests() { _instance.reset(); }

protected:
    std::shared_ptr<BitmapButton> createItem(int id) override;
    void updateSize() override;
    void doFunc(int id) override;

private:
    static inline std::shared_ptr<AllianceMenu> _instance;
    std::shared_ptr<protocol::alliance::AllianceMessage> _alliance;
};

}  // namespace view::utils
