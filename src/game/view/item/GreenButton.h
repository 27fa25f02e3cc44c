#pragma once
// The item pages' green action button: the common green pictures (the down picture also for the
// disabled state), a label of size 16 with the text stroke, labelled with a pack text.
#include <cstdint>
#include <memory>

#include "view/utils/BitmapButton.h"

namespace view::item {

std::shared_ptr<view::utils::BitmapButton> greenButton(int32_t label);

}  // namespace view::item
