// Cost of one frame of the tween scheduler with many running tweens (the city map pulses parts of
// its buildings; lists settle with short tweens).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "platform/Application.h"
#include "platform/tween/Juggler.h"
#include "platform/tween/Tween.h"

namespace {

// Plain fields behind the tween interface, so that the timing covers the scheduler and the tweens
// and no display object's work.
class Target : public rt::TweenTarget {
public:
    double x = 0, alpha = 1;
    rt::ColorTransform ct;
    std::optional<double> getTweenProperty(const std::string& n) const override {
        if (n == "x") return x;
        if (n == "alpha") return alpha;
        return std::nullopt;
    }
    bool setTweenProperty(const std::string& n, double v) override {
        if (n == "x") x = v;
        else if (n == "alpha") alpha = v;
        else return false;
        return true;
    }
    rt::ColorTransform tweenColorTransform() const override { return ct; }
    void setTweenColorTransform(const rt::ColorTransform& c) override { ct = c; }
};

void BM_AdvanceEndlessPulses(benchmark::State& state) {
    int32_t now = 0;
    // Reads now by reference: the timed loop moves time by changing the variable, and no real
    // clock is involved.
    rt::Juggler juggler([&] { return now; });
    std::vector<std::shared_ptr<Target>> targets;
    for (int i = 0; i < state.range(0); ++i) {
        auto t = std::make_shared<Target>();
        targets.push_back(t);
        // An endless tween never leaves the juggler, so each iteration advances the same number of
        // them.
        rt::TweenOptions o = rt::TweenOptions().set("x", 100).ease(rt::ease::linear).yoyo().repeat(-1);
        // Every second target also tweens its colour transform: 50 of 100.
        if (i % 2) o.brightness(1.5);
        juggler.add(std::make_shared<rt::Tween>(t, true, 1.0, o, false));
    }
    for (auto _ : state) {
        now += 33;
        juggler.advance();
    }
    // Counts one item per tween and frame, which makes the rates for 100 and 1000 tweens
    // comparable.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AdvanceEndlessPulses)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
