/*
 * Builds the shared text stroke and colour tints when the program loads, and sorts the device into
 * a screen generation by its model identifier. The start-up values themselves live in the header.
 */
#include "model/global/GameConst.h"

#include <algorithm>
#include <array>

namespace model::global {
namespace {
rt::ColorTransform tint(double r, double g, double b, double a, double ro = 0, double go = 0, double bo = 0) {
    rt::ColorTransform c;
    c.redMultiplier = r;
    c.greenMultiplier = g;
    c.blueMultiplier = b;
    c.alphaMultiplier = a;
    c.redOffset = ro;
    c.greenOffset = go;
    c.blueOffset = bo;
    return c;
}
rt::GlowFilter stroke() {
    rt::GlowFilter f;
    f.color = 0;
    f.alpha = 1;
    f.blurX = 5;
    f.blurY = 5;
    f.strength = 3;
    return f;
}
}  // namespace

// These objects are filled by function calls during static initialisation, so static initialisers
// in other source files cannot count on them being ready.
const rt::GlowFilter GameConst::TEXT_STROKE = stroke();
const rt::ColorTransform GameConst::NORMAL_COLOR = tint(1, 1, 1, 1);
const rt::ColorTransform GameConst::RED_COLOR = tint(1, 0, 0, 1);
const rt::ColorTransform GameConst::GREEN_COLOR = tint(0, 1, 0, 1);
// Halves each colour and then adds 127, so 0 becomes 127 and 200 becomes 227; DARKNESS only
// halves, turning 200 into 100.
const rt::ColorTransform GameConst::LIGHTNESS = tint(0.5, 0.5, 0.5, 1, 127, 127, 127);
const rt::ColorTransform GameConst::DARKNESS = tint(0.5, 0.5, 0.5, 1);

bool GameConst::isIphone4Series() {
    static const std::array<std::string, 3> s{IPHONE4, IPHONE4S, IPOD4};
    // The whole identifier has to match; an empty deviceType belongs to no series.
    return !deviceType.empty() && std::find(s.begin(), s.end(), deviceType) != s.end();
}

bool GameConst::isIphone5Series() {
    static const std::array<std::string, 7> s{IPHONE5_A1428,
                                              IPHONE5_A1429,
                                              IPHONE5C_A1456_A1532,
                                              IPHONE5C_A1507_A1516_A1526_A1529,
                                              IPHONE5S_A1433_A1533,
                                              IPHONE5S_A1457_A1518_A1528_A1530,
                                              IPOD5};
    return !deviceType.empty() && std::find(s.begin(), s.end(), deviceType) != s.end();
}

// These values repeat the initialisers in the header, so the two have to be changed together.
void GameConst::resetForTests() {
    SCREEN_WIDTH = 1136;
    SCREEN_HEIGHT = 640;
    deviceType.clear();
    system.clear();
    loadLocalFiles = false;
    operationPlatform = APP_STORE;
}

}  // namespace model::global
