/*
 * Fixes the contract of the event dispatcher: the order in which listeners run, what makes two
 * registrations the same, and what happens when listeners change the list or destroy dispatchers
 * in the middle of a dispatch. Most tests register listeners that append their name to a Recorder,
 * dispatch once or twice, and compare the resulting sequence. The EnterFrameBroadcast tests cover
 * the static broadcast, which reaches dispatchers through a registry shared by the whole process.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Event.h"

namespace {

// Its address doubles as the owner in each registration, and the listeners from note() hold that
// address too, so a Recorder has to stay in place while a dispatch can still reach it.
struct Recorder {
    std::vector<std::string> calls;
    rt::Listener note(const std::string& name) {
        // The name is captured by copy because callers pass a temporary string that is gone before
        // the listener runs.
        return [this, name](rt::Event&) { calls.push_back(name); };
    }
};

TEST(EventDispatcher, HigherPriorityRunsFirstAndEqualPriorityInOrderAdded) {
    rt::EventDispatcher d;
    Recorder r;
    // Added first but expected last: priority outranks insertion order, and the default priority
    // used by "a" and "b" lies between -5 and 10.
    d.addEventListener("x", &r, "low", r.note("low"), false, -5);
    d.addEventListener("x", &r, "a", r.note("a"));
    d.addEventListener("x", &r, "high", r.note("high"), false, 10);
    d.addEventListener("x", &r, "b", r.note("b"));
    d.dispatchEvent(rt::Event("x"));
    EXPECT_EQ(r.calls, (std::vector<std::string>{"high", "a", "b", "low"}));
}

TEST(EventDispatcher, ADuplicateAddIsIgnoredEvenWithAnotherFunction) {
    rt::EventDispatcher d;
    Recorder r;
    d.addEventListener("x", &r, "k", r.note("first"));
    // Type, owner, key and phase identify a listener; the function and priority don't count. This
    // call therefore neither replaces "first" nor raises it to 99.
    d.addEventListener("x", &r, "k", r.note("second"), false, 99);
    d.dispatchEvent(rt::Event("x"));
    EXPECT_EQ(r.calls, (std::vector<std::string>{"first"}));
    // The same key for another type or phase is another listener.
    d.addEventListener("y", &r, "k", r.note("y"));
    d.addEventListener("x", &r, "k", r.note("capture"), true);
    d.dispatchEvent(rt::Event("y"));
    EXPECT_EQ(r.calls.back(), "y");
}

TEST(EventDispatcher, AListenerMayRemoveItselfAndALaterListenerDuringDispatch) {
    rt::EventDispatcher d;
    Recorder r;
    // Removal takes effect within the running dispatch: "later" is skipped although it was
    // registered when the dispatch began, while "last" still gets its turn, so the walk must not
    // lose its place when entries vanish.
    d.addEventListener("x", &r, "self", [&](rt::Event&) {
        r.calls.push_back("self");
        d.removeEventListener("x", &r, "self");
        d.removeEventListener("x", &r, "later");
    });
    d.addEventListener("x", &r, "later", r.note("later"));
    d.addEventListener("x", &r, "last", r.note("last"));
    d.dispatchEvent(rt::Event("x"));
    EXPECT_EQ(r.calls, (std::vector<std::string>{"self", "last"}));
    r.calls.clear();
    d.dispatchEvent(rt::Event("x"));
    EXPECT_EQ(r.calls, (std::vector<std::string>{"last"}));
}

TEST(EventDispatcher, AListenerAddedDuringDispatchRunsFromTheNextDispatch) {
    rt::EventDispatcher d;
    Recorder r;
    d.addEventListener("x", &r, "adder", [&](rt::Event&) {
        r.calls.push_back("adder");
        // Priority 100 would put this ahead of "adder", yet it has to wait for the next dispatch.
        // There "adder" adds it again, which is ignored as a duplicate, so two calls are recorded,
        // not three.
        d.addEventListener("x", &r, "added", r.note("added"), false, 100);
    });
    d.dispatchEvent(rt::Event("x"));
    EXPECT_EQ(r.calls, (std::vector<std::string>{"adder"}));
    r.calls.clear();
    d.dispatchEvent(rt::Event("x"));
    EXPECT_EQ(r.calls, (std::vector<std::string>{"added", "adder"}));
}

TEST(EventDispatcher, RemoveListenersOfDropsEveryEntryOfThatOwner) {
    rt::EventDispatcher d;
    Recorder a, b;
    d.addEventListener("x", &a, "1", a.note("1"));
    d.addEventListener("y", &a, "2", a.note("2"));
    // Same type and key as the first entry of a, but a different owner, so it is a separate
    // listener and survives the removal below.
    d.addEventListener("x", &b, "1", b.note("b"));
    d.removeListenersOf(&a);
    EXPECT_FALSE(d.hasEventListener("y"));
    d.dispatchEvent(rt::Event("x"));
    EXPECT_TRUE(a.calls.empty());
    EXPECT_EQ(b.calls.size(), 1u);
}

TEST(EventDispatcher, StopImmediatePropagationSkipsTheRestAndTargetIsSet) {
    rt::EventDispatcher d;
    Recorder r;
    // Without a tree around the dispatcher, target and currentTarget are both the dispatcher
    // itself.
    d.addEventListener("x", &r, "a", [&](rt::Event& e) {
        EXPECT_EQ(e.target(), &d);
        EXPECT_EQ(e.currentTarget(), &d);
        e.stopImmediatePropagation();
        r.calls.push_back("a");
    });
    d.addEventListener("x", &r, "b", r.note("b"));
    d.dispatchEvent(rt::Event("x"));
    EXPECT_EQ(r.calls, (std::vector<std::string>{"a"}));
}

TEST(EventDispatcher, PreventDefaultOnlyOnCancelableEvents) {
    rt::EventDispatcher d;
    // A null owner is accepted as part of a listener's identity.
    d.addEventListener("x", nullptr, "p", [](rt::Event& e) { e.preventDefault(); });
    // dispatchEvent returns false when the default was prevented. The last constructor argument
    // makes the event cancelable; without it preventDefault has no effect and the result stays
    // true.
    EXPECT_TRUE(d.dispatchEvent(rt::Event("x", false, false)));
    EXPECT_FALSE(d.dispatchEvent(rt::Event("x", false, true)));
}

TEST(EnterFrameBroadcast, ReachesDispatchersOffAnyTreeUntilRemovedOrDestroyed) {
    // The count covers the whole process, so the test compares against a starting value and
    // doesn't assume zero.
    const size_t before = rt::EventDispatcher::enterFrameListenerCount();
    int a = 0, b = 0;
    rt::EventDispatcher da;
    auto db = std::make_unique<rt::EventDispatcher>();
    da.addEventListener(rt::Event::ENTER_FRAME, &a, "f", [&](rt::Event&) { ++a; });
    db->addEventListener(rt::Event::ENTER_FRAME, &b, "f", [&](rt::Event&) { ++b; });
    EXPECT_EQ(rt::EventDispatcher::enterFrameListenerCount(), before + 2);

    rt::EventDispatcher::broadcastEnterFrame();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);

    da.removeEventListener(rt::Event::ENTER_FRAME, &a, "f");
    // Destroying a dispatcher withdraws it from the broadcast just as removing its listener does,
    // which brings the count back to the start.
    db.reset();
    EXPECT_EQ(rt::EventDispatcher::enterFrameListenerCount(), before);
    rt::EventDispatcher::broadcastEnterFrame();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
}

TEST(EnterFrameBroadcast, AListenerMayDestroyALaterDispatcherInTheSameBroadcast) {
    int first = 0, second = 0;
    auto d1 = std::make_unique<rt::EventDispatcher>();
    auto d2 = std::make_unique<rt::EventDispatcher>();
    d1->addEventListener(rt::Event::ENTER_FRAME, &first, "f", [&](rt::Event&) {
        ++first;
        // d2 registered later, so its turn is still to come when it is destroyed here. The
        // broadcast must check that a dispatcher is still alive before calling it.
        d2.reset();
    });
    d2->addEventListener(rt::Event::ENTER_FRAME, &second, "f", [&](rt::Event&) { ++second; });
    rt::EventDispatcher::broadcastEnterFrame();
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    d1.reset();
}

TEST(EnterFrameBroadcast, ADispatcherDestroyedInsideItsOwnListenerIsNotTouchedAgain) {
    int calls = 0;
    auto d = std::make_unique<rt::EventDispatcher>();
    d->addEventListener(rt::Event::ENTER_FRAME, &calls, "a", [&](rt::Event&) {
        ++calls;
        // The dispatcher goes away while its own dispatch is on the stack. After this returns, "b"
        // must not run, which is why calls stays at 1, and no member may be read.
        d.reset();
    });
    d->addEventListener(rt::Event::ENTER_FRAME, &calls, "b", [&](rt::Event&) { ++calls; });
    rt::EventDispatcher::broadcastEnterFrame();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(d, nullptr);
}

}  // namespace
