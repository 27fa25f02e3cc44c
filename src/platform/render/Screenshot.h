#pragma once
// Offscreen frames for tests and the --screenshot option.
#include <string>

#include "platform/display/Stage.h"

namespace rt {

// Renders `stage` with the software renderer and writes it as a PNG; false when writing failed.
bool renderToPng(const Stage& stage, const std::string& path, std::string* error = nullptr);

}  // namespace rt
