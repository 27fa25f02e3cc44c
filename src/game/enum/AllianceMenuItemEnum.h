#pragma once
// The items of the menu on an alliance: their ids and their buttons.
#include <cstdint>
#include <memory>

namespace view::utils {
class BitmapButton;
}

namespace enums {

class AllianceMenuItemEnum {
public:
    static constexpr int32_t REQUEST_JOIN = 1;

    // A new green button labelled for the item; null for an id without an item.
    static std::shared_ptr<view::utils::BitmapButton> getItem(int32_t id);
};

}  // namespace enums
