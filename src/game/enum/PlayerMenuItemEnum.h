#pragma once
// The items of the menu on another player: their ids and their buttons.
#include <cstdint>
#include <memory>

namespace view::utils {
class BitmapButton;
}

namespace enums {

class PlayerMenuItemEnum {
public:
    static constexpr int32_t ADD_FRIEND = 1;
    static constexpr int32_t LOOK_DETAIL = 2;
    static constexpr int32_t INVITE_JOIN_ALLIANCE = 3;
    static constexpr int32_t REMOVE_FRIEND = 5;
    static constexpr int32_t ALLIANCE_KCIK = 6;
    static constexpr int32_t ALLIANCE_PROMOTE = 7;
    static constexpr int32_t ALLIANCE_DEMOTE = 8;

    // A new green button labelled for the item; null for an id without an item.
    static std::shared_ptr<view::utils::BitmapButton> getItem(int32_t id);
    // A green menu button labelled with the interface text `textID`.
    static std::shared_ptr<view::utils::BitmapButton> greenButton(int32_t textID);
};

}  // namespace enums
