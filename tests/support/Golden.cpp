/*
 * Compares a rendered frame with a stored PNG and reports how many pixels differ and where the
 * first one is. stageMatchesGolden draws the stage with the software renderer and passes the
 * framebuffer to matchesGolden, which either writes the reference image or reads and compares it.
 */
#include "support/Golden.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

#include "platform/render/Png.h"
#include "platform/render/SoftwareRenderer.h"

namespace testsupport {

std::string goldenPath(const std::string& name) {
    return std::string(VELMARCH_SOURCE_DIR) + "/tests/screens/golden/" + name + ".png";
}

::testing::AssertionResult matchesGolden(const rt::BitmapData& frame, const std::string& name) {
    std::string path = goldenPath(name);
    const char* update = std::getenv("VELMARCH_UPDATE_GOLDEN");
    // Only the exact value "1" forces a rewrite; "0" or "true" leaves an existing image in place.
    bool forceWrite = update && std::string(update) == "1";
    if (forceWrite || !std::filesystem::exists(path)) {
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        std::string err;
        if (!rt::png::write(frame, path, &err)) return ::testing::AssertionFailure() << "cannot write golden: " << err;
        return ::testing::AssertionFailure() << "golden image " << name << ".png written; check it and run again";
    }
    std::string err;
    auto golden = rt::png::read(path, &err);
    if (!golden) return ::testing::AssertionFailure() << "cannot read golden " << name << ": " << err;
    // Sizes must agree before the loop, which reads both images at the frame's coordinates.
    if (golden->width() != frame.width() || golden->height() != frame.height())
        return ::testing::AssertionFailure() << "size " << frame.width() << "x" << frame.height() << " differs from golden "
                                             << golden->width() << "x" << golden->height();
    size_t diff = 0;
    int fx = -1, fy = -1;
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            if (frame.getPixel32(x, y) != golden->getPixel32(x, y)) {
                // A count still at 0 marks the first mismatch. Rows are the outer loop, so it is
                // the topmost one, and the leftmost in its row.
                if (!diff) fx = x, fy = y;
                ++diff;
            }
    if (diff) {
        std::string actual = std::string(VELMARCH_BINARY_DIR) + "/" + name + ".actual.png";
        rt::png::write(frame, actual);
        std::ostringstream os;
        // std::hex stays in force for the later numbers, so the count and the coordinates are
        // written before it, in decimal.
        os << diff << " pixels differ from golden " << name << ", first at (" << fx << ", " << fy << "): 0x" << std::hex
           << frame.getPixel32(fx, fy) << " vs 0x" << golden->getPixel32(fx, fy) << "; frame written to " << actual;
        return ::testing::AssertionFailure() << os.str();
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult stageMatchesGolden(const rt::Stage& stage, const std::string& name) {
    rt::SoftwareRenderer r;
    r.render(stage);
    return matchesGolden(r.framebuffer(), name);
}

}  // namespace testsupport
