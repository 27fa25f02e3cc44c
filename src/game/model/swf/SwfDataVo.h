#pragma once
// The frame table of one effect movie. Plain mode (action type 0): frame index -> frame. Unit-sheet
// mode: action -> direction -> frames, the left-facing frames mirrored copies of the right-facing.
#include <map>
#include <memory>
#include <vector>

#include "model/swf/BitAndPos.h"
#include "model/swf/EffectMovie.h"

namespace model::swf {

class SwfDataVo {
public:
    static constexpr int MAX_WIDTH = 512;
    static constexpr int HALF_WIDTH = MAX_WIDTH / 2;

    explicit SwfDataVo(std::shared_ptr<EffectMovie> swf, int actionType = 0);

    // Plain mode: the frame at `frame` (action and direction ignored). Unit-sheet mode: the frame
    // of that action and direction at `frame` modulo the list's length. Null when there is none.
    const BitAndPos* getBitAndPos(int action, int direction, int frame) const;
    // The number of children the movie's root holds now.
    int totalFrames() const { return _swf ? _swf->numChildren() : 0; }
    int unitType() const { return _actionType; }
    const std::shared_ptr<EffectMovie>& swf() const { return _swf; }

private:
    using Frames = std::vector<std::shared_ptr<BitAndPos>>;
    Frames bitmapList;                                  // plain mode
    std::map<int, std::map<int, Frames>> unitBitmapList;  // unit-sheet mode
    std::shared_ptr<EffectMovie> _swf;
    int _actionType;
};

}  // namespace model::swf
