#include "platform/LoadingPageControl.h"

namespace rt {

// Out of line, so that the type's identity lives in the platform library that both modules share.
LoadingPageControl::~LoadingPageControl() = default;

}  // namespace rt
