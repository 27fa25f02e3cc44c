#pragma once
// Golden images: a frame compared pixel by pixel with tests/screens/golden/<name>.png. A missing
// golden (or VELMARCH_UPDATE_GOLDEN=1) writes the file and fails, so a new image is looked at
// before it is trusted.
#include <gtest/gtest.h>

#include <string>

#include "platform/display/BitmapData.h"
#include "platform/display/Stage.h"

namespace testsupport {

std::string goldenPath(const std::string& name);
::testing::AssertionResult matchesGolden(const rt::BitmapData& frame, const std::string& name);
// Renders the stage offscreen and compares it.
::testing::AssertionResult stageMatchesGolden(const rt::Stage& stage, const std::string& name);

}  // namespace testsupport
