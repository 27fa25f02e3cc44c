#pragma once
// The alliance screens' labelled buttons: a green or red BitmapButton with the same image up and
// rolled over, the matching pressed image, and the language text `label` at size 16 outlined.
#include <cstdint>
#include <memory>

namespace view::utils {
class BitmapButton;
}

namespace view::alliance {

std::shared_ptr<utils::BitmapButton> allianceButton(bool green, const char* name, int32_t label);

}  // namespace view::alliance
