#pragma once
// The weather over the battlefield: on grass land a leaf starts every 4 s from the right half of
// the screen and drifts down to the left along a curve; other terrains have none. Takes no input;
// runs only while on the stage.
#include <cstdint>
#include <functional>

#include "platform/display/BitmapData.h"
#include "platform/display/Sprite.h"

namespace view::cardBattle {

class SceneEffectLayer : public rt::Sprite {
public:
    static constexpr int32_t LEAF_INTERVAL = 4000;
    static constexpr const char* LEAF = "com.mirastel.ui.cardBattle.Leaf";
    // Uniform numbers in [0, 1).
    using RandomSource = std::function<double()>;

    SceneEffectLayer();
    ~SceneEffectLayer() override;

    int32_t terrain() const { return terrain_; }
    // Redraws at once while on the stage.
    void setTerrain(int32_t value);
    const rt::BitmapDataPtr& elementImage() const { return elementImage_; }
    void setRandomSource(RandomSource source) { random_ = std::move(source); }
    // Starts one leaf (what each tick of the leaf timer does).
    void addLeaf();

private:
    void redraw();
    void stopTimer();
    void clearLeaves();
    double random();

    int32_t terrain_ = 0;
    rt::BitmapDataPtr elementImage_;
    RandomSource random_;
};

}  // namespace view::cardBattle
