// A renderer that redraws only what changed must give, frame after frame, the picture of one that
// redraws everything. Random scenes (nested, transformed, masked, scrolled, filtered; shapes,
// bitmaps, texts, movie clips) are changed at random for hundreds of frames and drawn both ways.
// The seed is printed; VELMARCH_REDRAW_SEED=<seed> replays a run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/Filters.h"
#include "platform/display/Bitmap.h"
#include "platform/display/ChangeTracker.h"
#include "platform/display/MovieClip.h"
#include "platform/display/Shape.h"
#include "platform/display/Stage.h"
#include "platform/display/Sprite.h"
#include "platform/render/DirtyRegion.h"
#include "platform/render/SoftwareRenderer.h"
#include "platform/text/TextField.h"
#include "support/TestEnv.h"

using namespace rt;

namespace {

constexpr int kWidth = 256, kHeight = 192;

class Scene {
public:
    explicit Scene(uint64_t seed) : rng_(seed) {}
    // Objects that came to mask each other hold each other: let go, so that all is freed.
    ~Scene() {
        for (const auto& o : all) o->setMask(nullptr);
    }

    StagePtr stage = Stage::create(kWidth, kHeight);
    std::vector<DisplayObjectPtr> all;          // every object made, in the tree or not
    std::vector<DisplayObjectContainerPtr> containers;
    std::vector<ShapePtr> shapes;
    std::vector<BitmapPtr> bitmaps;
    std::vector<TextFieldPtr> texts;
    std::vector<MovieClipPtr> clips;
    std::vector<BitmapDataPtr> pixels;          // bitmap data shared by bitmaps, fills and frames
    std::ostringstream log;                     // the changes of the current frame

    double real(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    int integer(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool chance(double p) { return real(0, 1) < p; }
    template <class T>
    const T& pick(const std::vector<T>& v) { return v[size_t(integer(0, int(v.size()) - 1))]; }
    uint32_t colour() { return uint32_t(rng_()) & 0xFFFFFF; }

    void build() {
        for (int i = 0; i < 6; ++i) pixels.push_back(randomPixels());
        containers.push_back(stage);
        for (int i = 0; i < 40; ++i) addContainer();
        for (int i = 0; i < 110; ++i) addShape();
        for (int i = 0; i < 70; ++i) addBitmap();
        for (int i = 0; i < 12; ++i) addText();
        for (int i = 0; i < 14; ++i) addClip();
        // Some masks, scroll windows and filters from the start.
        for (int i = 0; i < 8; ++i) setMask();
        for (int i = 0; i < 8; ++i) setScroll();
        for (int i = 0; i < 10; ++i) setFilters();
    }

    // Objects drawn last, in a container of their own on top of the rest (see buildTop()).
    std::vector<DisplayObjectPtr> top;

    // A container drawn over the rest, holding shapes, bitmaps and a clip of its own.
    void buildTop() {
        auto holder = std::make_shared<Sprite>();
        stage->addChild(holder);
        for (int i = 0; i < 10; ++i) {
            DisplayObjectPtr o;
            if (i % 3 == 0) {
                auto b = std::make_shared<Bitmap>(pick(pixels));
                bitmaps.push_back(b);
                o = b;
            } else {
                auto sh = std::make_shared<Shape>();
                drawRandom(sh->graphics());
                shapes.push_back(sh);
                o = sh;
            }
            o->setX(real(-20, kWidth));
            o->setY(real(-20, kHeight));
            all.push_back(o);
            top.push_back(o);
            holder->addChild(o);
        }
    }

    // A change of one of the top objects only (a move, a scale, a turn, a colour, filters...).
    void changeTop() {
        static const std::vector<void (Scene::*)()> kinds = {
            &Scene::move, &Scene::scale, &Scene::rotate, &Scene::setAlpha, &Scene::setColour, &Scene::setFilters,
            &Scene::turn, &Scene::move,
        };
        pool_ = &top;
        (this->*pick(kinds))();
        pool_ = &all;
    }

    // Every object moves a little, most of them turn or scale too.
    void moveAll() {
        for (const auto& o : all) {
            o->setX(o->x() + real(-4, 4));
            o->setY(o->y() + real(-4, 4));
            if (chance(0.3)) o->setRotation(o->rotation() + real(-10, 10));
            if (chance(0.2)) o->setScaleX(std::clamp(o->scaleX() + real(-0.1, 0.1), 0.3, 2.5));
        }
        log << "all moved; ";
    }

    // One random change of any kind; `log` says what it was.
    void change() {
        static const std::vector<void (Scene::*)()> kinds = {
            &Scene::move,       &Scene::scale,       &Scene::rotate,     &Scene::setAlpha,   &Scene::toggleVisible,
            &Scene::setColour,  &Scene::setFilters,  &Scene::setMask,    &Scene::setScroll,  &Scene::removeOne,
            &Scene::addBack,    &Scene::reorder,     &Scene::swapBitmap, &Scene::editPixels, &Scene::editText,
            &Scene::redraw,     &Scene::stepClip,    &Scene::noChange,   &Scene::move,       &Scene::editPixels,
            &Scene::turn,
        };
        (this->*pick(kinds))();
        if (chance(0.01)) {
            stage->setColor(colour());
            log << "stage colour; ";
        }
    }

private:
    BitmapDataPtr randomPixels() {
        auto b = BitmapData::create(integer(3, 40), integer(3, 40), true, 0);
        for (int y = 0; y < b->height(); ++y)
            for (int x = 0; x < b->width(); ++x) {
                uint32_t a = chance(0.2) ? 0 : (chance(0.5) ? 255 : uint32_t(integer(1, 254)));
                b->setPixel32(x, y, (a << 24) | colour());
            }
        return b;
    }

    void place(const DisplayObjectPtr& o) {
        o->setX(real(-20, kWidth));
        o->setY(real(-20, kHeight));
        if (chance(0.3)) o->setScaleX(real(0.4, 2.2)), o->setScaleY(real(0.4, 2.2));
        if (chance(0.2)) o->setRotation(real(-180, 180));
        if (chance(0.2)) o->setAlpha(real(0.2, 1));
        all.push_back(o);
        // Containers' own positions stay near the origin so that nested content stays in view.
        const auto& parent = pick(containers);
        if (parent.get() != o.get()) parent->addChild(o);
    }

    void drawRandom(Graphics& g) {
        g.clear();
        int n = integer(1, 3);
        for (int i = 0; i < n; ++i) {
            if (chance(0.3)) g.lineStyle(chance(0.3) ? 0 : real(0.5, 4), colour(), real(0.3, 1));
            else g.lineStyle();
            if (chance(0.15)) {
                g.beginBitmapFill(pick(pixels), Matrix{real(0.5, 2), 0, 0, real(0.5, 2), real(-5, 5), real(-5, 5)},
                                  chance(0.5));
            } else {
                g.beginFill(colour(), chance(0.2) ? real(0.1, 0.9) : 1.0);
            }
            double x = real(-10, 30), y = real(-10, 30), w = real(1, 50), h = real(1, 50);
            switch (integer(0, 3)) {
                case 0: g.drawRect(x, y, w, h); break;
                case 1: g.drawEllipse(x, y, w, h); break;
                case 2: g.drawRoundRect(x, y, w, h, real(2, 12)); break;
                default:
                    g.moveTo(x, y);
                    g.lineTo(x + w, y + real(-10, 10));
                    g.curveTo(x + w, y + h, x, y + h);
                    break;
            }
            g.endFill();
        }
    }

    void addContainer() {
        auto s = std::make_shared<Sprite>();
        if (chance(0.4)) drawRandom(s->graphics());
        place(s);
        s->setX(real(-30, kWidth / 2.0));
        s->setY(real(-30, kHeight / 2.0));
        containers.push_back(s);
    }
    void addShape() {
        auto s = std::make_shared<Shape>();
        drawRandom(s->graphics());
        shapes.push_back(s);
        place(s);
    }
    void addBitmap() {
        auto b = std::make_shared<Bitmap>(pick(pixels));
        bitmaps.push_back(b);
        place(b);
    }
    void addText() {
        auto t = TextField::create();
        TextFormat f;
        f.size = integer(9, 20);
        f.color = colour();
        t->setDefaultTextFormat(f);
        t->setText(chance(0.5) ? "Velmarch" : "12:34 ok");
        t->setWidth(real(20, 90));
        t->setHeight(real(12, 30));
        if (chance(0.3)) t->setBackground(true), t->setBackgroundColor(colour());
        if (chance(0.3)) t->setBorder(true);
        texts.push_back(t);
        place(t);
    }
    void addClip() {
        auto c = std::make_shared<MovieClip>();
        std::vector<MovieFrame> frames;
        for (int i = 0; i < 3; ++i) {
            MovieFrame f;
            if (chance(0.6)) f.bitmap = pick(pixels), f.bitmapOffset = Point{real(-5, 5), real(-5, 5)};
            if (chance(0.6)) {
                auto s = std::make_shared<Shape>();
                drawRandom(s->graphics());
                f.children.push_back(s);
            }
            frames.push_back(std::move(f));
        }
        c->setFrames(std::move(frames));
        clips.push_back(c);
        place(c);
        containers.push_back(c);
    }

    DisplayObjectPtr anyObject() { return pick(*pool_); }

    void move() {
        auto o = anyObject();
        if (chance(0.5)) o->setX(o->x() + real(-30, 30));
        else o->setY(std::round(o->y() + real(-30, 30)));
        log << "move " << o->serial() << "; ";
    }
    void scale() {
        auto o = anyObject();
        o->setScaleX(real(0.3, 2.5));
        if (chance(0.5)) o->setScaleY(real(0.3, 2.5));
        log << "scale " << o->serial() << "; ";
    }
    void rotate() {
        auto o = anyObject();
        o->setRotation(chance(0.2) ? 0 : real(-180, 180));
        log << "rotate " << o->serial() << "; ";
    }
    // A turn in depth about a line of the object's own space.
    void turn() {
        auto o = anyObject();
        o->setRotationX(chance(0.3) ? 0 : real(-90, 90));
        if (chance(0.5)) o->setRotationXAxis(real(-20, 60));
        log << "turn " << o->serial() << "; ";
    }
    void setAlpha() {
        auto o = anyObject();
        o->setAlpha(chance(0.2) ? 0.0 : real(0, 1));
        log << "alpha " << o->serial() << "; ";
    }
    void toggleVisible() {
        auto o = anyObject();
        o->setVisible(!o->visible());
        log << "visible " << o->serial() << "; ";
    }
    void setColour() {
        auto o = anyObject();
        ColorTransform ct;
        if (chance(0.8)) {
            ct.redMultiplier = real(0, 1.5), ct.greenMultiplier = real(0, 1.5), ct.blueMultiplier = real(0, 1.5);
            ct.redOffset = real(-60, 60), ct.alphaMultiplier = real(0.3, 1);
        }
        o->setColorTransform(ct);
        log << "colour " << o->serial() << "; ";
    }
    void setFilters() {
        auto o = anyObject();
        FilterList f;
        switch (integer(0, 5)) {
            case 0: break;
            case 1: f.push_back(GlowFilter{colour(), 1, real(2, 10), real(2, 10), 2, integer(1, 2), false, false}); break;
            case 2: f.push_back(BlurFilter{real(1, 8), real(1, 8), integer(1, 2)}); break;
            case 3: {
                DropShadowFilter d;
                d.distance = real(1, 6), d.angle = real(0, 360);
                f.push_back(d);
                break;
            }
            case 4: {
                ColorMatrixFilter m;
                m.matrix[0] = 0.3, m.matrix[1] = 0.6, m.matrix[2] = 0.1, m.matrix[19] = chance(0.3) ? 40 : 0;
                f.push_back(m);
                break;
            }
            default: f.push_back(GlowFilter{colour(), 1, 6, 6, 2, 1, true, false}); break;
        }
        o->setFilters(std::move(f));
        log << "filters " << o->serial() << "; ";
    }
    void setMask() {
        // Masks are shapes: a container that masks one of its own descendants draws itself without end.
        auto o = anyObject();
        auto m = pick(shapes);
        if (m.get() == o.get() || chance(0.3)) m = nullptr;
        o->setMask(m);
        log << "mask " << o->serial() << " " << (m ? m->serial() : 0) << "; ";
    }
    void setScroll() {
        auto o = anyObject();
        if (chance(0.3)) o->setScrollRect(std::nullopt);
        else o->setScrollRect(Rect{real(-10, 20), real(-10, 20), real(5, 80), real(5, 80)});
        log << "scroll " << o->serial() << "; ";
    }
    void removeOne() {
        auto o = anyObject();
        if (auto* p = o->parent()) p->removeChild(o.get());
        log << "remove " << o->serial() << "; ";
    }
    void addBack() {
        auto o = anyObject();
        const auto& c = pick(containers);
        try {
            c->addChildAt(o, integer(0, c->numChildren()));
        } catch (const std::exception&) {
            // a container into itself or into its own descendant: refused, nothing changes
        }
        log << "add " << o->serial() << " to " << c->serial() << "; ";
    }
    void reorder() {
        const auto& c = pick(containers);
        if (c->numChildren() < 2) return;
        if (chance(0.5)) c->setChildIndex(c->getChildAt(integer(0, c->numChildren() - 1)).get(), integer(0, c->numChildren() - 1));
        else c->swapChildrenAt(integer(0, c->numChildren() - 1), integer(0, c->numChildren() - 1));
        log << "reorder " << c->serial() << "; ";
    }
    void swapBitmap() {
        auto b = pick(bitmaps);
        b->setBitmapData(chance(0.1) ? randomPixels() : pick(pixels));
        log << "bitmap " << b->serial() << "; ";
    }
    void editPixels() {
        auto p = pick(pixels);
        if (chance(0.5)) p->setPixel32(integer(0, p->width() - 1), integer(0, p->height() - 1), uint32_t(rng_()));
        else p->fillRect(Rect{real(0, 10), real(0, 10), real(1, 10), real(1, 10)}, uint32_t(rng_()));
        log << "pixels; ";
    }
    void editText() {
        auto t = pick(texts);
        switch (integer(0, 2)) {
            case 0: t->setText(std::to_string(integer(0, 99999))); break;
            case 1: {
                TextFormat f;
                f.color = colour();
                f.size = integer(8, 22);
                t->setTextFormat(f);
                break;
            }
            default: t->setWidth(real(10, 100)); break;
        }
        log << "text " << t->serial() << "; ";
    }
    void redraw() {
        if (chance(0.5)) {
            auto s = pick(shapes);
            drawRandom(s->graphics());
            log << "graphics " << s->serial() << "; ";
        } else if (auto s = std::dynamic_pointer_cast<Sprite>(pick(containers))) {
            drawRandom(s->graphics());
            log << "graphics " << s->serial() << "; ";
        }
    }
    void stepClip() {
        auto c = pick(clips);
        if (chance(0.5)) c->nextFrame();
        else c->gotoAndStop(integer(1, c->totalFrames()));
        log << "frame " << c->serial() << "; ";
    }
    void noChange() {
        auto o = anyObject();
        o->setX(o->x());
        o->setName("n" + std::to_string(integer(0, 9)));
        o->addEventListener(Event::ENTER_FRAME, this, "noop", [](Event&) {});
        log << "nothing; ";
    }

    std::mt19937_64 rng_;
    const std::vector<DisplayObjectPtr>* pool_ = &all;
};

uint64_t seedOfRun() {
    if (const char* s = std::getenv("VELMARCH_REDRAW_SEED")) return std::strtoull(s, nullptr, 10);
    return std::random_device{}();
}

// The first pixel where two frames differ, or an empty text.
std::string firstDifference(const BitmapData& a, const BitmapData& b) {
    if (a.width() != b.width() || a.height() != b.height()) return "sizes differ";
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.getPixel32(x, y) != b.getPixel32(x, y)) {
                std::ostringstream s;
                s << "pixel " << x << "," << y << ": " << std::hex << a.getPixel32(x, y) << " instead of "
                  << b.getPixel32(x, y);
                return s.str();
            }
    return {};
}

class PartialRedrawTest : public testsupport::RuntimeTest {};

// 250 frames of random changes to the scene made from `sceneSeed`: each tracked frame has the
// pixels of a full redraw, and a frame without change draws nothing (but for one that ends a run
// of busy frames). Returns the pixels drawn after the first frame.
int64_t checkRandomChanges(uint64_t sceneSeed, const std::string& label) {
    Scene s(sceneSeed);
    s.build();
    SoftwareRenderer tracked, full;
    full.setFullRedraw(true);
    int64_t drawn = 0;
    const raster::IRect whole{0, 0, kWidth, kHeight};
    bool lastWhole = false;
    for (int frame = 0; frame < 250; ++frame) {
        s.log.str("");
        int changes = frame % 25 == 24 ? 0 : s.integer(1, 6);
        for (int i = 0; i < changes; ++i) s.change();
        tracked.render(*s.stage);
        full.render(*s.stage);
        std::string diff = firstDifference(tracked.framebuffer(), full.framebuffer());
        EXPECT_EQ(diff, "") << label << ", frame " << frame << ", changes: " << s.log.str();
        if (!diff.empty()) break;
        // A frame right after one drawn whole because most of it changed ends that run and is
        // drawn whole itself; any other frame without change draws nothing.
        if (changes == 0 && frame > 0 && !lastWhole) {
            EXPECT_TRUE(tracked.drawnRects().empty()) << "a frame without change drew; " << label;
        }
        lastWhole = tracked.drawnRects() == std::vector<raster::IRect>{whole};
        if (frame > 0) drawn += tracked.drawnPixels();
    }
    return drawn;
}

TEST_F(PartialRedrawTest, RandomChangesGiveThePixelsOfAFullRedraw) {
    const uint64_t seed = seedOfRun();
    std::cout << "partial redraw seed " << seed << " (VELMARCH_REDRAW_SEED=" << seed << " replays it)\n";
    RecordProperty("seed", std::to_string(seed));
    for (int scene = 0; scene < 2; ++scene) {
        const int64_t drawn = checkRandomChanges(seed + uint64_t(scene), "seed " + std::to_string(seed) + ", scene " + std::to_string(scene));
        // Most frames change little of the picture: the tracked frames drew far less than all of it.
        EXPECT_LT(drawn, int64_t(249) * kWidth * kHeight) << "seed " << seed;
    }
}

// Scenes where random runs once found a frame that differed from a full redraw: an unseen child
// moved inside a turned container, its layer grew, and the projection then sampled it a pixel
// apart at places.
TEST_F(PartialRedrawTest, ScenesThatOnceFailedGiveThePixelsOfAFullRedraw) {
    for (uint64_t sceneSeed : {uint64_t(1086486514), uint64_t(905)})
        checkRandomChanges(sceneSeed, "scene " + std::to_string(sceneSeed));
}

// Frames in which every object moves (most of them turning or scaling too), with random changes
// among them: the tracked frames are those of a full redraw.
TEST_F(PartialRedrawTest, EverythingMovingGivesThePixelsOfAFullRedraw) {
    const uint64_t seed = seedOfRun();
    std::cout << "moving scene seed " << seed << " (VELMARCH_REDRAW_SEED=" << seed << " replays it)\n";
    Scene s(seed);
    s.build();
    SoftwareRenderer tracked, full;
    full.setFullRedraw(true);
    for (int frame = 0; frame < 80; ++frame) {
        s.log.str("");
        if (frame % 10 != 9) s.moveAll();  // and now and then a frame where only some change
        for (int i = s.integer(0, 3); i > 0; --i) s.change();
        tracked.render(*s.stage);
        full.render(*s.stage);
        ASSERT_EQ(firstDifference(tracked.framebuffer(), full.framebuffer()), "")
            << "seed " << seed << ", frame " << frame << ", changes: " << s.log.str();
    }
}

// A large object deep in the scene glows (its colour changes) frame after frame, with changes on
// top of everything and now and then anywhere: the renderer keeps a still picture of what lies
// under the glowing object, draws into it what changes there, drops it and makes it again; the
// frames are those of a full redraw.
TEST_F(PartialRedrawTest, AStillPictureUnderTheChangesGivesThePixelsOfAFullRedraw) {
    const uint64_t seed = seedOfRun();
    std::cout << "still picture seed " << seed << " (VELMARCH_REDRAW_SEED=" << seed << " replays it)\n";
    // Two scenes of this run's seed check the pixels; whether a random scene lies under the glowing
    // object enough to use and drop a still picture depends on the seed, so both ways are required
    // of a known scene that takes them.
    constexpr uint64_t kBothWaysSeed = 1;
    const uint64_t sceneSeeds[] = {seed, seed + 1, kBothWaysSeed};
    for (int scene = 0; scene < 3; ++scene) {
        const bool bothWays = scene == 2;
        Scene s(sceneSeeds[scene]);
        s.build();
        s.buildTop();
        // The glowing object: a large half-transparent drawing over the scene, under the top.
        const auto glowing = std::make_shared<Shape>();
        glowing->graphics().beginFill(0x3080C0, 0.8);
        glowing->graphics().drawRect(0, 0, 150, 110);
        glowing->setX(40), glowing->setY(30);
        s.stage->addChildAt(glowing, s.stage->numChildren() - 1);
        SoftwareRenderer tracked, full;
        full.setFullRedraw(true);
        int framesOverAStill = 0, dropped = 0;
        size_t stillBefore = 0;
        for (int frame = 0; frame < 300; ++frame) {
            s.log.str("");
            const double kind = s.real(0, 1);
            if (kind < 0.75) {
                ColorTransform glow;
                glow.redOffset = glow.greenOffset = double(frame % 40) * 3;
                glowing->setColorTransform(glow);
                for (int i = s.integer(0, 3); i > 0; --i) s.changeTop();
                if (s.chance(0.3)) s.change();  // anywhere, often under the glowing object
            } else if (kind < 0.85) {
                s.change();  // anywhere: under the top, often inside what the still picture holds
            } else if (kind < 0.87) {
                s.moveAll();
            }
            tracked.render(*s.stage);
            full.render(*s.stage);
            ASSERT_EQ(firstDifference(tracked.framebuffer(), full.framebuffer()), "")
                << "seed " << sceneSeeds[scene] << ", frame " << frame << ", still pieces "
                << tracked.stillPieces() << ", changes: " << s.log.str();
            if (tracked.stillPieces() > 0 && !tracked.drawnRects().empty()) ++framesOverAStill;
            if (stillBefore > 0 && tracked.stillPieces() != stillBefore) ++dropped;
            stillBefore = tracked.stillPieces();
        }
        // Both ways were taken: frames drawn over a still picture, and pictures dropped or moved.
        if (!bothWays) continue;
        EXPECT_GT(framesOverAStill, 30) << "seed " << sceneSeeds[scene];
        EXPECT_GT(dropped, 3) << "seed " << sceneSeeds[scene];
    }
}

// A dark full-screen fill with two holes over a scaled map, a glowing target under each hole in
// opposite corners (each of many pieces, all re-coloured every frame) and a tap pointer stepping
// its frames: each frame redraws the two targets and the pointer, not the picture between them.
TEST_F(PartialRedrawTest, TwoGlowingTargetsUnderAStillMaskWithHolesRedrawOnlyThemselves) {
    constexpr int W = 640, H = 400;
    auto stage = Stage::create(W, H);
    auto tile = BitmapData::create(16, 16, false, 0);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) tile->setPixel32(x, y, 0xFF000000u | uint32_t(x * 13 << 16 | y * 11 << 8 | (x ^ y) * 9));
    auto spot = BitmapData::create(6, 6, true, 0x80FFE060);
    auto map = std::make_shared<Sprite>();
    map->setScaleX(0.6), map->setScaleY(0.6);
    for (int y = 0; y < H / 0.6; y += 16)
        for (int x = 0; x < W / 0.6; x += 16) {
            auto b = std::make_shared<Bitmap>(tile);
            b->setX(x), b->setY(y);
            map->addChild(b);
        }
    stage->addChild(map);
    std::vector<SpritePtr> targets;
    for (const Point at : {Point{20, 20}, Point{W - 120, H - 100}}) {
        auto target = std::make_shared<Sprite>();
        target->setX(at.x / 0.6), target->setY(at.y / 0.6);
        for (int i = 0; i < 60; ++i) {
            auto piece = std::make_shared<Bitmap>(i % 3 ? spot : tile);
            piece->setX((i * 37) % 150), piece->setY((i * 23) % 120);
            target->addChild(piece);
        }
        map->addChild(target);
        targets.push_back(target);
    }
    auto overlay = std::make_shared<Sprite>();
    auto& g = overlay->graphics();
    g.beginFill(0x000001, 0.5);
    g.drawRect(20, 20, 100, 80);
    g.drawRect(W - 120, H - 100, 100, 80);
    g.drawRect(0, 0, W + 200, H);
    g.endFill();
    stage->addChild(overlay);
    auto pointer = std::make_shared<MovieClip>();
    std::vector<MovieFrame> frames(4);
    for (size_t i = 0; i < frames.size(); ++i) frames[i].bitmap = spot, frames[i].bitmapOffset = Point{double(i * 3), 0};
    pointer->setFrames(std::move(frames));
    pointer->setX(60), pointer->setY(50);
    stage->addChild(pointer);

    SoftwareRenderer tracked, full;
    full.setFullRedraw(true);
    for (int frame = 0; frame < 20; ++frame) {
        ColorTransform glow;
        glow.redOffset = glow.greenOffset = glow.blueOffset = frame * 7;
        for (const auto& t : targets) t->setColorTransform(glow);
        pointer->nextFrame();
        tracked.render(*stage);
        full.render(*stage);
        ASSERT_EQ(firstDifference(tracked.framebuffer(), full.framebuffer()), "") << "frame " << frame;
        if (frame == 0) continue;
        // The targets' areas (scaled) and the pointer's, with some room for merging.
        EXPECT_LT(tracked.drawnPixels(), int64_t(3 * 100 * 80)) << "frame " << frame;
    }
}

// Sprites scattered over the picture, with a still backdrop under them in some scenes. When
// every sprite moves and nothing else is drawn, all of what is drawn changes: the frame is drawn
// whole, in one pass. Over a large still backdrop, only their areas are drawn. Either way the
// pixels are those of a full redraw.
TEST_F(PartialRedrawTest, AFrameWhereMostOfTheDrawingChangesIsDrawnWhole) {
    constexpr int W = 640, H = 400, kSprites = 150;
    std::mt19937 rng(11);
    // In the left third of the picture.
    std::uniform_real_distribution<double> px(0, W / 3.0), py(0, H - 10), step(-3, 3);
    auto sprite = BitmapData::create(12, 9, true, 0);
    for (int y = 0; y < 9; ++y)
        for (int x = 0; x < 12; ++x) sprite->setPixel32(x, y, (x + y) % 4 ? 0xC0F0A040u : 0xFF2060E0u);
    struct Case {
        const char* name;
        bool backdrop;
        int moving;  // how many of the sprites move each frame
        bool whole;  // whether the frames after the first are drawn whole
    };
    // The sprites keep to a third of the picture: drawing their areas only would draw far less
    // than all of it, yet it is all there is to draw when they all move.
    const Case cases[] = {
        {"all move", false, kSprites, true},
        {"a few move over a backdrop", true, 6, false},
    };
    for (const Case& c : cases) {
        auto stage = Stage::create(W, H);
        if (c.backdrop) {
            auto ground = BitmapData::create(W, H, false, 0xFF406020u);
            stage->addChild(std::make_shared<Bitmap>(ground));
        }
        std::vector<BitmapPtr> sprites;
        for (int i = 0; i < kSprites; ++i) {
            auto b = std::make_shared<Bitmap>(sprite);
            b->setX(px(rng)), b->setY(py(rng));
            stage->addChild(b);
            sprites.push_back(b);
        }
        SoftwareRenderer tracked, full;
        full.setFullRedraw(true);
        for (int frame = 0; frame < 12; ++frame) {
            for (int i = 0; i < c.moving; ++i) {
                sprites[size_t(i)]->setX(sprites[size_t(i)]->x() + step(rng));
                sprites[size_t(i)]->setY(sprites[size_t(i)]->y() + step(rng));
            }
            tracked.render(*stage);
            full.render(*stage);
            ASSERT_EQ(firstDifference(tracked.framebuffer(), full.framebuffer()), "") << c.name << ", frame " << frame;
            if (frame == 0) continue;
            const bool drawnWhole = tracked.drawnRects().size() == 1 &&
                                    tracked.drawnRects().front() == raster::IRect{0, 0, W, H};
            EXPECT_EQ(drawnWhole, c.whole) << c.name << ", frame " << frame << ", drawn " << tracked.drawnPixels();
        }
    }
}

// Runs of frames where everything moves (drawn whole, without the tracker's per-object work) alternate
// with quiet ones: the tracked frames are those of a full redraw; the first quiet frame ends the run
// (drawn whole), and from the next one on the renderer's tracking stands where a tracker that looked
// at every frame on its own stands: a quiet frame draws only the areas that tracker gives, and a
// frame where one sprite moves draws that sprite's areas alone.
TEST_F(PartialRedrawTest, QuietFramesAfterEverythingMovedDrawWhatAPlainTrackerGives) {
    constexpr int W = 320, H = 240, kSprites = 120;
    const uint64_t seed = seedOfRun();
    std::cout << "runs of moves seed " << seed << " (VELMARCH_REDRAW_SEED=" << seed << " replays it)\n";
    std::mt19937_64 rng(seed);
    auto real = [&](double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng); };
    auto sprite = BitmapData::create(14, 10, true, 0);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 14; ++x) sprite->setPixel32(x, y, (x * y) % 3 ? 0xC0F0A040u : 0xFF2060E0u);
    auto stage = Stage::create(W, H);
    auto layer = std::make_shared<Sprite>();  // half of the sprites in a container of their own
    stage->addChild(layer);
    std::vector<BitmapPtr> sprites;
    for (int i = 0; i < kSprites; ++i) {
        auto b = std::make_shared<Bitmap>(sprite);
        b->setX(real(0, W - 14)), b->setY(real(0, H - 10));
        (i % 2 ? stage : std::static_pointer_cast<DisplayObjectContainer>(layer))->addChild(b);
        sprites.push_back(b);
    }
    SoftwareRenderer tracked, full;
    full.setFullRedraw(true);
    ChangeTracker plain;  // the same frames, looked at by a tracker alone
    std::vector<raster::IRect> plainRects;
    const raster::IRect whole{0, 0, W, H};
    int frame = 0, quietInParts = 0;
    for (int run = 0; run < 8; ++run) {
        const int moving = int(real(2, 7)), quiet = int(real(2, 6));
        for (int f = 0; f < moving + quiet; ++f, ++frame) {
            const bool moves = f < moving;
            std::string what = moves ? "all move" : "quiet";
            if (moves) {
                // They stay wholly on the picture, so that a move of any of them shows.
                for (auto& b : sprites)
                    b->setX(std::clamp(b->x() + real(-4, 4), 0.0, W - 14.0)),
                        b->setY(std::clamp(b->y() + real(-4, 4), 0.0, H - 10.0));
                if (real(0, 1) < 0.3) layer->setAlpha(real(0.4, 1));
            } else if (f == moving) {
                what += ", nothing moves";
            } else if (f == moving + 1) {
                // Two pixels at least, one way or the other, and still on the picture, so that the
                // sprite's covered pixels surely change.
                const size_t i = size_t(real(0, kSprites - 1));
                const double by = real(2, 6) * (sprites[i]->x() < W / 2 ? 1 : -1);
                sprites[i]->setX(sprites[i]->x() + by);
                what += ", one sprite moves";
            } else if (real(0, 1) < 0.5) {
                const auto& b = sprites[size_t(real(0, kSprites - 1))];
                b->parent()->setChildIndex(b.get(), 0);
                what += ", a sprite goes under the rest";
            }
            tracked.render(*stage);
            full.render(*stage);
            plainRects.clear();
            plain.collect(*stage, plainRects);
            ASSERT_EQ(firstDifference(tracked.framebuffer(), full.framebuffer()), "")
                << "seed " << seed << ", frame " << frame << ": " << what;
            if (moves) {
                // Most of the drawing changed: drawn whole.
                if (frame > 0) {
                    EXPECT_EQ(tracked.drawnRects(), std::vector<raster::IRect>{whole}) << "frame " << frame;
                }
                continue;
            }
            // The first quiet frame ends the run and may be drawn whole; from the next one on the
            // renderer draws exactly what the plain tracker gives.
            if (f == moving) continue;
            const auto expected = DirtyRegion::simplify(plainRects, whole);
            EXPECT_EQ(tracked.drawnRects(), expected) << "seed " << seed << ", frame " << frame << ": " << what;
            if (f == moving + 1) {
                EXPECT_FALSE(tracked.drawnRects().empty()) << "seed " << seed << ", frame " << frame;
                EXPECT_LT(tracked.drawnPixels(), int64_t(W) * H / 8) << "seed " << seed << ", frame " << frame;
                ++quietInParts;
            }
        }
    }
    EXPECT_EQ(quietInParts, 8);
}

// A container of many pieces whose colour changes every frame (a glowing building) stands over a
// map of tiles, with more drawn over it. The still picture is cut before the container itself,
// not inside it: nothing under the cut changes, so no frame draws into the still picture, and
// each frame draws only the container's area. Random changes anywhere now and then drop and
// remake the picture; the pixels are always those of a full redraw.
TEST_F(PartialRedrawTest, AStillPictureIsCutBeforeTheWholeContainerThatChanges) {
    constexpr int W = 320, H = 200;
    auto stage = Stage::create(W, H);
    auto tile = BitmapData::create(20, 20, false, 0);
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 20; ++x) tile->setPixel32(x, y, 0xFF000000u | uint32_t(x * 12 << 16 | y * 12 << 8 | 0x40));
    std::vector<DisplayObjectPtr> all;
    auto map = std::make_shared<Sprite>();
    for (int y = 0; y < H; y += 20)
        for (int x = 0; x < W; x += 20) {
            auto b = std::make_shared<Bitmap>(tile);
            b->setX(x), b->setY(y);
            map->addChild(b);
            all.push_back(b);
        }
    stage->addChild(map);
    const size_t tiles = all.size();
    // The building: a small piece first, then a large one, then small ones; the large one holds
    // the largest change of each frame.
    auto building = std::make_shared<Sprite>();
    building->setX(100), building->setY(60);
    auto spot = BitmapData::create(10, 10, true, 0x90FFE060);
    auto body = BitmapData::create(70, 50, true, 0xE0A04020);
    for (int i = 0; i < 5; ++i) {
        auto piece = std::make_shared<Bitmap>(i == 1 ? body : spot);
        piece->setX(i * 12), piece->setY(i == 1 ? 5 : i * 9);
        building->addChild(piece);
        all.push_back(piece);
    }
    map->addChild(building);
    for (int i = 0; i < 8; ++i) {
        auto over = std::make_shared<Bitmap>(spot);
        over->setX(40 * i), over->setY(30 + 15 * i);
        map->addChild(over);
        all.push_back(over);
    }
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> unit(0, 1);
    SoftwareRenderer tracked, full;
    full.setFullRedraw(true);
    int cutAtTheBuilding = 0;
    for (int frame = 0; frame < 120; ++frame) {
        ColorTransform glow;
        glow.redOffset = glow.greenOffset = double(frame % 30) * 4;
        building->setColorTransform(glow);
        std::string change = "glow";
        if (frame > 40 && unit(rng) < 0.15) {
            // Anything moves now and then: under the cut, inside the building or over it.
            auto& o = all[size_t(unit(rng) * double(all.size())) % all.size()];
            o->setX(o->x() + (unit(rng) < 0.5 ? -7 : 7));
            change = "a move";
        }
        tracked.render(*stage);
        full.render(*stage);
        ASSERT_EQ(firstDifference(tracked.framebuffer(), full.framebuffer()), "")
            << "frame " << frame << ", " << change << ", still pieces " << tracked.stillPieces();
        if (tracked.stillPieces() == tiles) ++cutAtTheBuilding;
        if (frame > 5 && frame < 40) {
            // Only the building's area is drawn, none of the map beside it.
            EXPECT_EQ(tracked.stillPieces(), tiles) << "frame " << frame;
            EXPECT_LE(tracked.drawnPixels(), int64_t(90 * 64)) << "frame " << frame;
        }
    }
    EXPECT_GT(cutAtTheBuilding, 60);
}

// Objects scaled so far that their bounds pass the range of pixel coordinates: a turned one and
// a filtered one, each stretching from far off the picture into it. They are drawn (or left out)
// without fault, a frame that redraws what changed gives the full redraw's pixels.
TEST_F(PartialRedrawTest, BoundsPastThePixelRangeDrawWithoutFault) {
    auto stage = Stage::create(64, 48);
    auto strip = BitmapData::create(800, 4, true, 0xFF20C040);
    std::vector<DisplayObjectPtr> outers;
    for (int kind = 0; kind < 2; ++kind) {
        auto outer = std::make_shared<Sprite>();
        outer->setScaleX(4e6);
        outer->setX(-3e9);
        outer->setY(10 + 20 * kind);
        auto inner = std::make_shared<Sprite>();
        if (kind == 0) inner->setRotationX(30);
        else inner->setFilters(FilterList{GlowFilter{0xFF0000, 1, 4, 4, 2, 1, false, false}});
        inner->addChild(std::make_shared<Bitmap>(strip));
        outer->addChild(inner);
        stage->addChild(outer);
        outers.push_back(outer);
    }
    SoftwareRenderer tracked, full;
    full.setFullRedraw(true);
    for (double x : {-3e9, -3.1e9, -2.9e9, 0.0, -5e9}) {
        for (const auto& o : outers) o->setX(x);
        ASSERT_NO_THROW(tracked.render(*stage)) << x;
        ASSERT_NO_THROW(full.render(*stage)) << x;
        EXPECT_EQ(firstDifference(tracked.framebuffer(), full.framebuffer()), "") << x;
    }
}

}  // namespace
