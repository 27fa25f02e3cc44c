#pragma once
// Small pictures and effect files for the tests of the effect file reader and its loaders.
#include <cstdint>
#include <vector>

#include "model/swf/EffectFile.h"
#include "platform/image/RgbaImage.h"

namespace testsupport {

// A w x h picture whose pixels tell their own position and `seed` (no two pictures alike).
rt::RgbaImage patternImage(int w, int h, uint8_t seed);
// Unscrambled effect file bytes of the given pictures at (x, y) = (-i, 2i); a null entry is an
// empty child.
std::vector<uint8_t> effectBytes(const std::vector<const rt::RgbaImage*>& frames);

}  // namespace testsupport
