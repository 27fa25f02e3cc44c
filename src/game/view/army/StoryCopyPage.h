#pragma once
// The story copy page of the expedition window: the chapter map seen through a scroll rectangle
// as wide as the screen, dragged and flicked sideways; open copies show their marks (finished on
// frame 1, open on frame 2 with a bobbing marker when in the shown chapter), locked ones are
// hidden; clouds drift leftwards across it. A tap on a mark (a release within 10 px of its press)
// centres it and opens the copy pop-up. While the tutorial runs the map takes no drags and only
// the marks the tutorial asked for answer taps.
#include <memory>
#include <random>
#include <set>
#include <vector>

#include "com/mirastel/components/core/StageListeners.h"
#include "interfaces/IExpeditionPage.h"
#include "interfaces/IGuideWindow.h"
#include "platform/display/Bitmap.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Sprite.h"
#include "platform/tween/Tween.h"
#include "view/army/CopySceneMap.h"
#include "view/army/NewCopySceneTip.h"

namespace view::army {

class StoryCopyPage : public rt::Sprite, public interfaces::IExpeditionPage, public interfaces::IGuideWindow {
public:
    static constexpr const char* SKIN = "CopyScenePageSkin";
    static constexpr int NUM_COPY = 20;
    static constexpr double DRAG_DISTANCE = 10;
    static constexpr double SCROLL_SECONDS = 0.3;
    static constexpr int32_t CLOUD_MOVE_INTERVAL = 100;
    static constexpr int32_t NEW_CLOUD_INTERVAL = 80000;
    static constexpr int CLOUD_KINDS = 6;
    static constexpr double MARKER_DX = 58, MARKER_DY = -68;

    StoryCopyPage();
    ~StoryCopyPage() override;

    const std::shared_ptr<CopySceneMap>& copyMap() const { return copyMap_; }
    // The number after "copy" in the selected mark's name; 0 without a selection.
    int selectedCopyID() const;
    // Closes the pop-up, clears the selection and refreshes the marks.
    void onCopyChange();
    // Selects copy `id`, scrolls its mark to the middle and opens the pop-up; nothing outside 1-80.
    void scrollToCopy(int id);

    // IExpeditionPage: the page takes no heroes.
    std::optional<rt::Point> getNextAvailableHeroSlot() override { return std::nullopt; }
    void addHero(const std::shared_ptr<model::hero::HeroVo>&) override {}
    void clearHeros() override {}
    void show(rt::DisplayObjectContainer* parent, int index) override;
    void remove() override;

    // IGuideWindow.
    rt::DisplayObjectPtr getControlsByID(int32_t id) override;
    void scrollToControls(const rt::DisplayObjectPtr&) override { setOffset(0); }
    void setScrollEnabled(bool) override {}

    double offset() const { return offset_; }
    double maxOffset() const { return maxOffset_; }
    bool scrollEnabled() const { return scrollEnabled_; }
    const std::vector<std::shared_ptr<rt::Bitmap>>& clouds() const { return clouds_; }
    const std::vector<std::shared_ptr<NewCopySceneTip>>& markers() const { return markers_; }
    // The clouds' random numbers, for tests and screenshots.
    static void seedRandom(uint32_t seed) { random_.seed(seed); }

    std::optional<double> getTweenProperty(const std::string& name) const override;
    bool setTweenProperty(const std::string& name, double value) override;

private:
    void setOffset(double value);
    void scrollTo(double target);
    void refreshMarks();
    void updateStaminaColor();
    void onPress(double stageX);
    void onMove(double stageX);
    void onRelease(double stageX);
    void onTap(rt::DisplayObject* target);
    void addCloud(int id, double x);
    void moveClouds();
    void onAdded();
    void onRemoved();
    int randomInt(int least, int most);

    std::shared_ptr<rt::MovieClip> skin_;
    std::shared_ptr<CopySceneMap> copyMap_;
    double offset_ = 0, maxOffset_ = 0, mapHeight_ = 0;
    double pressX_ = 0, dragOrigin_ = 0;
    int32_t pressTime_ = 0;
    bool isDrag_ = false;
    bool scrollEnabled_ = true;
    std::shared_ptr<rt::MovieClip> selected_;
    std::set<const rt::DisplayObject*> guideMarks_;
    std::vector<std::shared_ptr<rt::Bitmap>> clouds_;
    std::vector<std::shared_ptr<NewCopySceneTip>> markers_;
    rt::TweenPtr tween_;
    com::mirastel::components::core::StageListeners stageListeners_;
    bool listening_ = false;
    static inline std::mt19937 random_{8111};
};

}  // namespace view::army
