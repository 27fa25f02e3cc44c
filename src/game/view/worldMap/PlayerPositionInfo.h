#pragma once
// The target panel of a world-map cell or story copy. Placeholder until its screen is built: a
// full-screen window with its name that keeps the node it was given.
#include <memory>

#include "model/worldMap/GridNode.h"
#include "view/utils/FullScreenWin.h"

namespace view::worldMap {

class PlayerPositionInfo : public view::utils::FullScreenWin {
public:
    PlayerPositionInfo() : FullScreenWin("PlayerPositionInfo") {}

    const std::shared_ptr<model::worldMap::GridNode>& node() const { return node_; }
    void setNode(std::shared_ptr<model::worldMap::GridNode> value) { node_ = std::move(value); }
    void clearHero() {}

private:
    std::shared_ptr<model::worldMap::GridNode> node_;
};

}  // namespace view::worldMap
