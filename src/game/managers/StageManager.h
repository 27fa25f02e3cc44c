#pragma once
// The screen layers. Minimal form: only the tip layer, created on first use.
#include <memory>

#include "view/layers/TipLayer.h"

namespace managers {

class StageManager {
public:
    static std::shared_ptr<view::layers::TipLayer> tipLayer();
    // Test-only: a fresh tip layer on next use.
    static void resetForTests();

private:
    static inline std::shared_ptr<view::layers::TipLayer> tipLayer_;
};

}  // namespace managers
