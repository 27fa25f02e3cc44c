/*
 * Takes the default format, replaces its colour and writes it back as both formats.
 */
#include "view/utils/TextColour.h"

namespace view::utils {

void TextColour::set(rt::TextField& field, uint32_t colour) {
    auto format = field.defaultTextFormat();
    format.color = colour;
    field.setDefaultTextFormat(format);
    field.setTextFormat(format);
}

}  // namespace view::utils
