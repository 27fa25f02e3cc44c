#pragma once
// The common labelled buttons: the green (or red) picture, the same picture rolled over, its
// pressed picture while held, and a label at size 16 with the text stroke. Disabled, a button
// turns grey, or shows its pressed picture where `downWhenDisabled` asks for it.
#include <cstdint>
#include <memory>
#include <string>

#include "view/utils/BitmapButton.h"

namespace view::utils {

class CommonButton {
public:
    static std::shared_ptr<BitmapButton> make(bool green, const std::string& label, bool downWhenDisabled = false);
    // Labelled with the language pack's text `label`, named `name` when one is given.
    static std::shared_ptr<BitmapButton> green(int32_t label, const std::string& name = "", bool downWhenDisabled = false);
    static std::shared_ptr<BitmapButton> red(int32_t label, const std::string& name = "");
};

}  // namespace view::utils
