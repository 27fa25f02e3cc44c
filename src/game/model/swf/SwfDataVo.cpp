/*
 * Builds the frame table once, in the constructor, and answers look-ups from it. A plain table
 * keeps a null slot for an empty child, so its indexes match the movie's. A unit sheet deals the
 * children out action by action and keeps only the pictures, each with a mirrored copy.
 */
#include "model/swf/SwfDataVo.h"

#include "enum/UnitActionEnum.h"
#include "enum/UnitDirectionEnum.h"

namespace model::swf {

using enums::UnitActionEnum;
using enums::UnitDirectionEnum;

SwfDataVo::SwfDataVo(std::shared_ptr<EffectMovie> swf, int actionType) : _swf(std::move(swf)), _actionType(actionType) {
    if (!_swf) return;
    if (_actionType == 0) {
        for (const MovieChild& c : _swf->children)
            bitmapList.push_back(c.isBitmap() ? std::make_shared<BitAndPos>(BitAndPos{c.bitmap, c.x, c.y}) : nullptr);
        return;
    }
    auto& root = _swf->children;
    for (int action = 1; action <= UnitActionEnum::MAX_ACTION; ++action) {
        Frames& right = unitBitmapList[action][UnitDirectionEnum::RIGHT];
        Frames& left = unitBitmapList[action][UnitDirectionEnum::LEFT];
        for (int f = 0; f < UnitActionEnum::getFrameCount(action) && !root.empty(); ++f) {
            MovieChild c = root.front();
            // Taken off the shared movie itself, so its other holders see the list shrink, and
            // totalFrames then counts what is left.
            root.erase(root.begin());
            // An empty child uses up one of the action's places but adds no frame, so a list can
            // be shorter than getFrameCount.
            if (!c.isBitmap()) continue;
            right.push_back(std::make_shared<BitAndPos>(BitAndPos{c.bitmap, c.x, c.y}));
            auto mirrored = std::make_shared<const rt::RgbaImage>(c.bitmap->flippedHorizontally());
            // Mirrors the position within the MAX_WIDTH canvas: a picture 100 wide at x 50 goes to
            // 512 - 100 - 50 = 362.
            left.push_back(std::make_shared<BitAndPos>(BitAndPos{mirrored, double(MAX_WIDTH - c.bitmap->width()) - c.x, c.y}));
        }
    }
}

const BitAndPos* SwfDataVo::getBitAndPos(int action, int direction, int frame) const {
    if (_actionType == 0) {
        if (frame < 0 || size_t(frame) >= bitmapList.size()) return nullptr;
        return bitmapList[size_t(frame)].get();
    }
    auto a = unitBitmapList.find(action);
    if (a == unitBitmapList.end()) return nullptr;
    auto d = a->second.find(direction);
    // The constructor makes a list for an action even when no picture is left for it; the empty
    // test keeps the modulo below from dividing by zero.
    if (d == a->second.end() || d->second.empty() || frame < 0) return nullptr;
    return d->second[size_t(frame) % d->second.size()].get();
}

}  // namespace model::swf
