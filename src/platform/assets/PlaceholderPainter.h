#pragma once
// Draws placeholder pictures by kind: framed panels with a darker border and a lighter title band,
// bevelled buttons, item rows with an icon slot, round icons with a game icon or a letter, portrait
// frames, a building on its footprint, diamond map tiles, bars and digits. The colour comes from
// the style's colour word or kind, varied a little by a hash of the name; the same name, size and
// style always give the same pixels.
#include <cstdint>
#include <string>

#include "platform/assets/PlaceholderStyle.h"
#include "platform/display/BitmapData.h"

namespace rt {

class PlaceholderPainter {
public:
    // `icon` is a white-on-transparent mask (only its alpha is used); null draws the kind without it.
    // `showName` writes the last segment of the name in the top-left corner.
    static BitmapDataPtr paint(const std::string& name, int width, int height, const PlaceholderStyle& style,
                               const BitmapData* icon, bool showName);
    // The base colour (0xRRGGBB) of a name in a style.
    static uint32_t baseColor(const std::string& name, const PlaceholderStyle& style);
};

}  // namespace rt
