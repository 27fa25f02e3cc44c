/*
 * Draws one frame of a stage offscreen and writes its pixels as a PNG.
 */
#include "platform/render/Screenshot.h"

#include "platform/render/Png.h"
#include "platform/render/SoftwareRenderer.h"

namespace rt {

bool renderToPng(const Stage& stage, const std::string& path, std::string* error) {
    // Fresh for each call: with no earlier framebuffer, render() draws the whole stage, not just
    // changes.
    SoftwareRenderer r;
    r.render(stage);
    return png::write(r.framebuffer(), path, error);
}

}  // namespace rt
