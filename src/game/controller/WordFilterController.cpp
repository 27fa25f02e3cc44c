/*
 * Loads the word list into two structures and scans texts against them. Each word goes whole into
 * a set and, cut to `depth` units, into a trie whose edges live in one hash table. A scan walks
 * the trie from each start position and falls back to the set where the trie cannot decide. Both
 * public text calls run the same scan, which works on the text and its lower-cased copy side by
 * side and relies on equal indexes in the two.
 */
#include "controller/WordFilterController.h"

#include <algorithm>
#include <array>

#include "managers/AssetAccess.h"
#include "platform/Zip.h"
#include "utils/Utf16.h"

namespace controller {

namespace {

// Lower-cases unit by unit, so the copy has the length of the source and an index found in one is
// valid in the other.
std::u16string lowered(std::u16string_view s) {
    std::u16string out(s);
    for (auto& u : out) u = utils::Utf16::toLower(u);
    return out;
}

// The unit fills the low 16 bits and the parent sits above them, so no two edges share a key:
// parent 1 with "a" (0x61) gives 0x10061. The mask works as a modulo only because the table size
// is a power of two.
size_t edgeSlot(uint32_t parent, char16_t unit, size_t mask) {
    uint64_t key = (static_cast<uint64_t>(parent) << 16) | unit;
    key *= 0x9E3779B97F4A7C15ull;
    return static_cast<size_t>(key >> 20) & mask;
}

}  // namespace

// Node 0, the root, exists from the start, and the edge table must never be empty because look-ups
// mask with its size minus one.
WordFilterController::WordFilterController() : wordEnd_(1, 0), edges_(1024) {
    managers::AssetAccess::loadBinary(LIB_FILE, [](std::shared_ptr<rt::ByteArray> data) {
        // The instance is looked up when the load ends instead of being captured, so a late
        // callback does not touch a controller that is gone.
        if (hasInstance()) getInstance()->onLibLoaded(std::move(data));
    });
}

// ---- loading -------------------------------------------------------------------------------------

void WordFilterController::onLibLoaded(std::shared_ptr<rt::ByteArray> data) {
    // A second load must not get through: replacing pool_ would leave the views in dict_ pointing
    // at freed text. Each early return leaves loaded_ false, and texts then pass unfiltered.
    if (loaded_ || !data || data->length() == 0) return;
    auto zip = rt::ZipReader::open(data->bytes());
    if (!zip) return;
    auto entry = zip->read(LIB_ENTRY);
    if (!entry) return;
    std::u16string text = utils::Utf16::fromUtf8(std::string_view(reinterpret_cast<const char*>(entry->data()), entry->size()));
    for (auto& u : text) u = utils::Utf16::toLower(u);
    // dict_ holds views into pool_: the pool is complete before the first view is taken.
    pool_ = std::move(text);
    std::vector<std::u16string_view> words;
    std::u16string_view all(pool_);
    // Splits without copying; the piece after the last bar counts too. "ab|cd|" yields "ab", "cd"
    // and an empty piece, which the next loop skips.
    for (size_t start = 0;;) {
        size_t bar = all.find(u'|', start);
        words.push_back(all.substr(start, bar == std::u16string_view::npos ? std::u16string_view::npos : bar - start));
        if (bar == std::u16string_view::npos) break;
        start = bar + 1;
    }
    dict_.reserve(words.size());
    for (auto w : words) {
        if (w.empty()) continue;  // an empty word never matches
        // A repeated word changes nothing: the set ignores it and addWord walks nodes that already
        // exist.
        dict_.insert(w);
        addWord(w);
        maxWordLength_ = std::max(maxWordLength_, static_cast<int>(w.size()));
    }
    loaded_ = true;
}

void WordFilterController::addWord(std::u16string_view w) {
    uint32_t node = 0;
    size_t n = std::min<size_t>(w.size(), depth);
    for (size_t i = 0; i < n; ++i) {
        uint32_t next = childOf(node, w[i]);
        node = next ? next : addChild(node, w[i]);
    }
    // A word longer than `depth` gets no end mark, since its last trie node stands only for its
    // first 15 units. The scan finds such a word through the set.
    if (w.size() <= static_cast<size_t>(depth)) wordEnd_[node] = 1;
}

// Linear probing that stops at the first free slot. 0 can mean "no child" because the root is
// never anyone's child. The loop ends only because addChild keeps at least half of the slots free.
uint32_t WordFilterController::childOf(uint32_t node, char16_t unit) const {
    const size_t mask = edges_.size() - 1;
    for (size_t i = edgeSlot(node, unit, mask);; i = (i + 1) & mask) {
        const Edge& e = edges_[i];
        if (e.parent == UINT32_MAX) return 0;
        if (e.parent == node && e.unit == unit) return e.child;
    }
}

uint32_t WordFilterController::addChild(uint32_t node, char16_t unit) {
    // Growth has to come before the slot is computed, as it changes the mask. With 1024 slots the
    // 513th edge triggers it: 513 * 2 = 1026 is more than 1024.
    if ((edgeCount_ + 1) * 2 > edges_.size()) growEdges();
    auto child = static_cast<uint32_t>(wordEnd_.size());
    wordEnd_.push_back(0);
    const size_t mask = edges_.size() - 1;
    size_t i = edgeSlot(node, unit, mask);
    while (edges_[i].parent != UINT32_MAX) i = (i + 1) & mask;
    edges_[i] = Edge{node, unit, child};
    ++edgeCount_;
    return child;
}

void WordFilterController::growEdges() {
    std::vector<Edge> old = std::move(edges_);
    edges_.assign(old.size() * 2, Edge{});
    const size_t mask = edges_.size() - 1;
    for (const Edge& e : old) {
        if (e.parent == UINT32_MAX) continue;
        // The wider mask moves edges to other slots, so each one is placed anew instead of being
        // copied by index.
        size_t i = edgeSlot(e.parent, e.unit, mask);
        while (edges_[i].parent != UINT32_MAX) i = (i + 1) & mask;
        edges_[i] = e;
    }
}

// ---- the scan ------------------------------------------------------------------------------------

bool WordFilterController::replace(std::u16string& text, const std::u16string& lower, bool testMode) const {
    const size_t n = text.size();
    bool found = false;
    auto mask = [&](size_t from, size_t count) {
        found = true;
        std::fill_n(text.begin() + static_cast<std::ptrdiff_t>(from), count, u'*');
    };
    // states[k]: the state of the candidate of length k at the current start (1 .. depth + 1).
    std::array<uint8_t, depth + 2> states{};
    size_t p = 0;
    while (p < n) {
        // The prefix walk: the candidate is lower[p, p + len), `node` the trie node after its
        // first len - 1 units.
        size_t len = 1;
        // Takes "abcx" with the words "ab" and "abcd": lengths 1 to 3 give PREFIX, WORD, PREFIX,
        // and "x" gives NONE. Stepping back finds WORD at length 2, so "ab" is masked and the walk
        // restarts at "c".
        uint32_t node = 0;
        while (p < n) {
            State state;
            // At length 16 the trie has no more levels, so the candidate may be the start of a
            // longer word and only the set can tell.
            if (len - 1 >= static_cast<size_t>(depth)) {
                state = DEEP;
            } else {
                uint32_t next = childOf(node, lower[p + len - 1]);
                state = next == 0 ? NONE : (wordEnd_[next] ? WORD : PREFIX);
                node = next;
            }
            states[len] = static_cast<uint8_t>(state);
            if (state == NONE) {
                // The longest whole word among the candidate's proper prefixes, else one step on.
                size_t k = len - 1;
                while (k > 0 && states[k] != WORD) --k;
                if (k > 0) {
                    if (testMode) return true;
                    mask(p, k);
                    p += k;
                } else {
                    p += 1;
                }
                len = 1;
                node = 0;
                continue;
            }
            if (state == DEEP) break;
            // The text ends while the candidate still matches the trie, so the sweep below has to
            // settle which word, if any, starts at p.
            if (p + len == n) break;
            ++len;
        }
        if (p >= n) break;
        // The sweep: the longest whole word of the set starting at p.
        size_t e = std::min(p + static_cast<size_t>(maxWordLength_), n);
        for (; e > p; --e)
            if (inDict(std::u16string_view(lower).substr(p, e - p))) break;
        if (e > p) {
            if (testMode) return true;
            mask(p, e - p);
            p = e;
        } else {
            p += 1;
        }
    }
    return found;
}

std::string WordFilterController::filter(const std::string& text) const {
    if (!loaded_ || text.empty()) return text;
    std::u16string units = utils::Utf16::fromUtf8(text);
    std::u16string lower = lowered(units);
    // Without a hit the caller gets its own bytes back, not a copy converted to UTF-16 and back.
    if (!replace(units, lower, false)) return text;
    return utils::Utf16::toUtf8(units);
}

bool WordFilterController::check(const std::string& text) const {
    if (!loaded_ || text.empty()) return false;
    std::u16string units = utils::Utf16::fromUtf8(text);
    return replace(units, lowered(units), true);
}

// The character test works even before the list is loaded; until then it and the empty test are
// the only ones that can refuse a name.
bool WordFilterController::checkName(const std::string& name) const {
    if (name.empty()) return false;
    for (char16_t u : utils::Utf16::fromUtf8(name))
        if (INVALID_NAME_CHARACTERS.find(u) != std::u16string_view::npos) return false;
    return !check(name);
}

}  // namespace controller
