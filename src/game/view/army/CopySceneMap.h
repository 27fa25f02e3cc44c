#pragma once
// The story map: one of four chapter backgrounds with the 20 copy marks of that chapter on it.
// The layout holds all 80 marks ("copy1" .. "copy80", at their places on their chapter's
// background), each with two frames: 1 a finished copy, 2 an open one. Only the shown chapter's
// marks are on the map.
#include <array>
#include <memory>

#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"

namespace view::army {

class CopySceneMap : public rt::Sprite {
public:
    static constexpr const char* SKIN = "CopySceneMapSkin";
    static constexpr const char* BACKGROUND_CLASS = "com.mirastel.ui.army.CopyBackground";
    static constexpr int NUM_COPY = 20;
    static constexpr int NUM_MAP = 4;
    static constexpr int TOTAL_COPY = NUM_COPY * NUM_MAP;
    static constexpr int FINISHED_FRAME = 1;
    static constexpr int OPEN_FRAME = 2;

    CopySceneMap();

    // Shows chapter `map` (0 to 3); its marks go on top again, finished ones on frame 1.
    void switchMap(int map);
    int currentMap() const { return currentMap_; }
    // The mark of copy `id` (1 to 80); null outside.
    std::shared_ptr<rt::MovieClip> mark(int id) const;
    const std::shared_ptr<rt::Bitmap>& background() const { return background_; }

private:
    std::shared_ptr<rt::Bitmap> background_;
    std::array<std::shared_ptr<rt::MovieClip>, TOTAL_COPY> marks_{};
    int currentMap_ = 0;
};

}  // namespace view::army
