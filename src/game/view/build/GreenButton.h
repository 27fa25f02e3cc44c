#pragma once
// The panels' green buttons: the common green skin for up and over, its pressed look for down and
// disabled, a label of the language pack at size 16 with the text stroke.
#include <cstdint>
#include <memory>
#include <string>

namespace view::utils {
class BitmapButton;
}

namespace view::build {

class GreenButton {
public:
    static std::shared_ptr<utils::BitmapButton> make(int32_t labelId, const std::string& name, double x, double y,
                                                     double scale = 1);
};

}  // namespace view::build
