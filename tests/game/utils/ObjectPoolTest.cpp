/*
 * Exercises a pool that keeps returned objects in one list per class and hands them out again,
 * last in first out. Disposal files an object under its run-time class unless a class is named,
 * and getObject builds a new instance when that list is empty. Display objects come back with
 * transform and filters reset; other state survives.
 */
#include "utils/ObjectPool.h"

#include <gtest/gtest.h>

#include "platform/display/Bitmap.h"
#include "platform/display/Sprite.h"
#include "support/TestEnv.h"

using utils::ObjectPool;

namespace {

class ObjectPoolTest : public testsupport::RuntimeTest {};

struct Flake : rt::Sprite {};
struct BigFlake : Flake {};
struct Plain {
    int v = 0;
};

TEST_F(ObjectPoolTest, EmptyListBuildsNewInstance) {
    auto a = ObjectPool::getObject<Flake>();
    auto b = ObjectPool::getObject<Flake>();
    ASSERT_TRUE(a && b);
    // Both objects are still held here, so different addresses really mean two instances.
    EXPECT_NE(a, b);
}

TEST_F(ObjectPoolTest, LastReturnedComesOutFirst) {
    auto a = ObjectPool::getObject<Flake>(), b = ObjectPool::getObject<Flake>();
    ObjectPool::disposeObject(a);
    ObjectPool::disposeObject(b);
    EXPECT_EQ(ObjectPool::getObject<Flake>(), b);
    EXPECT_EQ(ObjectPool::getObject<Flake>(), a);
    EXPECT_EQ(ObjectPool::count<Flake>(), 0u);
}

TEST_F(ObjectPoolTest, ExactRunTimeClassDecidesTheList) {
    std::shared_ptr<Flake> big = std::make_shared<BigFlake>();
    ObjectPool::disposeObject(big);  // static type Flake, run-time class BigFlake
    EXPECT_EQ(ObjectPool::count<Flake>(), 0u);
    EXPECT_EQ(ObjectPool::count<BigFlake>(), 1u);
    auto back = ObjectPool::getObject<BigFlake>();
    EXPECT_EQ(back.get(), big.get());
    // Filed through a base: the same object comes back as that base, pointer intact.
    std::shared_ptr<rt::DisplayObject> asBase = big;
    ObjectPool::disposeObject(asBase);
    EXPECT_EQ(ObjectPool::getObject<BigFlake>().get(), big.get());
    // An explicit class.
    ObjectPool::disposeObject(big, ObjectPool::Class<Flake>{});
    EXPECT_EQ(ObjectPool::getObject<Flake>().get(), static_cast<Flake*>(big.get()));
    // A class the object is not an instance of: refused.
    std::shared_ptr<rt::DisplayObject> bmp = std::make_shared<rt::Bitmap>();
    ObjectPool::disposeObject(bmp, ObjectPool::Class<Flake>{});
    EXPECT_EQ(ObjectPool::count<Flake>(), 0u);
}

TEST_F(ObjectPoolTest, DisplayObjectComesBackWithIdentityTransformAndNoFilters) {
    auto s = ObjectPool::getObject<Flake>();
    s->setX(120);
    s->setY(80);
    s->setScaleX(0.5);
    s->setScaleY(0.5);
    s->setRotation(30);
    s->setFilters({rt::GlowFilter{}});
    s->setAlpha(0.3);  // not part of the transform: stays
    // s keeps its own reference, so the test can tell that the very same object comes back.
    ObjectPool::disposeObject(s);
    auto back = ObjectPool::getObject<Flake>();
    EXPECT_EQ(back, s);
    EXPECT_EQ(back->x(), 0);
    EXPECT_EQ(back->y(), 0);
    EXPECT_EQ(back->scaleX(), 1);
    EXPECT_EQ(back->scaleY(), 1);
    EXPECT_EQ(back->rotation(), 0);
    EXPECT_EQ(back->matrix(), rt::Matrix{});
    EXPECT_TRUE(back->filters().empty());
    EXPECT_DOUBLE_EQ(back->alpha(), 0.3);
}

TEST_F(ObjectPoolTest, NullDisposeChangesNothingAndClearReleases) {
    ObjectPool::disposeObject(std::shared_ptr<Flake>());
    EXPECT_EQ(ObjectPool::count<Flake>(), 0u);
    auto p = std::make_shared<Plain>();
    p->v = 7;
    // A weak pointer sees the object without owning it. Once p is reset, the pool's reference
    // alone can keep it alive, so an unexpired watch shows that the pool took ownership.
    std::weak_ptr<Plain> watch = p;
    ObjectPool::disposeObject(p);
    p.reset();
    EXPECT_FALSE(watch.expired());
    EXPECT_EQ(ObjectPool::getObject<Plain>()->v, 7);
    ObjectPool::disposeObject(watch.lock());
    ObjectPool::clear();
    EXPECT_TRUE(watch.expired());
}

}  // namespace
