// The forbidden-word filter with a 20 000-word list:
//   BM_Filter100Chars     filter() of a 100-character chat line
//   BM_NaiveScan100Chars  the same line masked by searching it for every word in turn (the
//                         baseline; the filter's goal is 20 times faster)
//   BM_LoadList           unpacking and indexing the list (goal: within one frame at 30 fps, 33 ms)
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "controller/WordFilterController.h"
#include "managers/AssetAccess.h"
#include "platform/Zip.h"
#include "utils/Utf16.h"

namespace {

using controller::WordFilterController;

// The word list in the three forms the benchmarks need: the words themselves for the naive scan,
// the zipped "|"-joined text for the filter, and a line to be masked.
struct Data {
    std::vector<std::u16string> words;  // lower-cased
    std::vector<uint8_t> archive;
    std::string line;
    Data() {
        // The fixed seed gives the same words in every run, so timings can be compared.
        std::mt19937 rng(7);
        const std::u16string latin = u"abcdefghijklmnopqrstuvwxyz";
        const std::u16string cjk = u"的一是不了人我在有他这中大来上国个到说们为子和你地出道也时年得就那要下以生会自着去之过家学对可她里后小么心多天而能好都然没日于起还发成事只作当想看文无开手十用主行方又如前所本见经头面公同三已老从动两长";
        std::string list;
        std::set<std::u16string> seen;
        // Ends on the number of words kept, not on i, because a repeated word is skipped while i
        // still moves on.
        for (int i = 0; words.size() < 20000; ++i) {
            const std::u16string& from = i % 2 ? cjk : latin;
            // Every 500th try makes a word of 17 letters, the others 2 to 7 characters. Multiples
            // of 500 are even, so the long words are all Latin.
            size_t len = i % 500 == 0 ? 17 : 2 + rng() % 6;
            std::u16string w;
            for (size_t k = 0; k < len; ++k) w += from[rng() % from.size()];
            if (!seen.insert(w).second) continue;
            if (!list.empty()) list += '|';
            list += utils::Utf16::toUtf8(w);
            words.push_back(w);
        }
        rt::ZipWriter zip;
        zip.add("badword.txt", std::string_view(list));
        archive = zip.finish().value_or(std::vector<uint8_t>{});
        // A chat line of 100 characters, Chinese and Latin, holding two listed words.
        std::u16string text = u"今天我们一起去城外打怪吧，记得带上足够的粮食和石头。Meet me at the port after the battle, ok? ";
        text += words[1] + u" 然后 " + words[2];
        while (text.size() < 100) text += u'。';
        // Cuts no word: 68 fixed units, 4 between the words and two words of at most 7 make 86 at
        // most, and the padding fills the rest.
        text.resize(100);
        line = utils::Utf16::toUtf8(text);
    }
};

const Data& data() {
    static const Data d;
    return d;
}

WordFilterController* loadedFilter() {
    // This loader never calls back, so the list arrives only through the onLibLoaded call below.
    managers::AssetAccess::setLoader([](const std::string&, managers::AssetAccess::Done) {});
    WordFilterController::resetForTests();
    auto* f = WordFilterController::getInstance();
    f->onLibLoaded(std::make_shared<rt::ByteArray>(data().archive));
    return f;
}

void BM_Filter100Chars(benchmark::State& state) {
    auto* f = loadedFilter();
    for (auto _ : state) benchmark::DoNotOptimize(f->filter(data().line));
}
BENCHMARK(BM_Filter100Chars)->Unit(benchmark::kMicrosecond);

void BM_NaiveScan100Chars(benchmark::State& state) {
    const auto& d = data();
    for (auto _ : state) {
        std::u16string text = utils::Utf16::fromUtf8(d.line);
        // The search runs on lower while the stars go into text. As lower is never masked, words
        // that overlap are all found, and its positions fit text because both have the same
        // length.
        std::u16string lower = text;
        for (auto& u : lower) u = utils::Utf16::toLower(u);
        for (const auto& w : d.words)
            for (size_t at = lower.find(w); at != std::u16string::npos; at = lower.find(w, at + w.size()))
                std::fill_n(text.begin() + static_cast<std::ptrdiff_t>(at), w.size(), u'*');
        benchmark::DoNotOptimize(utils::Utf16::toUtf8(text));
    }
}
BENCHMARK(BM_NaiveScan100Chars)->Unit(benchmark::kMicrosecond);

void BM_LoadList(benchmark::State& state) {
    managers::AssetAccess::setLoader([](const std::string&, managers::AssetAccess::Done) {});
    for (auto _ : state) {
        state.PauseTiming();
        WordFilterController::resetForTests();
        auto* f = WordFilterController::getInstance();
        // A new array for each load, made while the timer is paused, so that neither the copy nor
        // the reset counts.
        auto bytes = std::make_shared<rt::ByteArray>(data().archive);
        state.ResumeTiming();
        f->onLibLoaded(bytes);
        if (f->wordCount() != 20000) state.SkipWithError("list not loaded whole");
    }
}
BENCHMARK(BM_LoadList)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
