#pragma once
// The store channel of this build, from the build setting VELMARCH_CHANNEL (App Store by default).
#include "model/global/GameConst.h"

namespace model::global {

#if defined(VELMARCH_CHANNEL_PLATFORM_UC)
inline constexpr int BUILD_CHANNEL = GameConst::PLATFORM_UC;
#elif defined(VELMARCH_CHANNEL_PLATFORM_360)
inline constexpr int BUILD_CHANNEL = GameConst::PLATFORM_360;
#elif defined(VELMARCH_CHANNEL_PLATFORM_ANZHI)
inline constexpr int BUILD_CHANNEL = GameConst::PLATFORM_ANZHI;
#elif defined(VELMARCH_CHANNEL_KUAIYONG)
inline constexpr int BUILD_CHANNEL = GameConst::KUAIYONG;
#elif defined(VELMARCH_CHANNEL_LENGJING)
inline constexpr int BUILD_CHANNEL = GameConst::LENGJING;
#else
inline constexpr int BUILD_CHANNEL = GameConst::APP_STORE;
#endif

}  // namespace model::global
