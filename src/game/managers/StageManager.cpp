#include "managers/StageManager.h"

namespace managers {

std::shared_ptr<view::layers::TipLayer> StageManager::tipLayer() {
    if (!tipLayer_) tipLayer_ = std::make_shared<view::layers::TipLayer>();
    return tipLayer_;
}

void StageManager::resetForTests() { tipLayer_.reset(); }

}  // namespace managers
