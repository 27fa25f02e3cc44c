#pragma once
// Tests that drive the whole game from the server window into the city against the local servers
// take about a minute each in the sanitizer build on a loaded machine, far past what their waits
// allow; they run in the default build, and the sanitizers cover the same code through the unit
// and screen tests.
#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#define SKIP_WHOLE_GAME_UNDER_SANITIZERS() GTEST_SKIP() << "the whole game against the local servers runs in the default build"
#else
#define SKIP_WHOLE_GAME_UNDER_SANITIZERS() (void)0
#endif
