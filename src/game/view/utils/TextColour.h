#pragma once
// One colour for the whole of a text field: its default format (what is typed or set next) and
// the text it shows now.
#include <cstdint>

#include "platform/text/TextField.h"

namespace view::utils {

class TextColour {
public:
    static void set(rt::TextField& field, uint32_t colour);
};

}  // namespace view::utils
