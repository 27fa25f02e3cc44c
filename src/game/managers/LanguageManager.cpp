/*
 * Loads a zip of tab-separated text files and answers text lookups from it. init() starts the
 * load, handlePack() parses three required files at once and keeps the zip open, and
 * getStringFromFile() parses further files on first use and caches them. A generation counter ties
 * each load result to the latest init(), so late results are dropped. The fill functions work on
 * templates alone and touch no shared state.
 */
#include "managers/LanguageManager.h"

#include <algorithm>
#include <random>
#include <vector>

#include "managers/AssetAccess.h"
#include "model/config/CellConverter.h"
#include "platform/Encoding.h"
#include "platform/RandomSeed.h"

namespace managers {
namespace {

// The view borrows the bytes, so the vector must outlive it; the parsers copy what they keep.
std::string_view asText(const std::vector<uint8_t>& bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

std::optional<std::string> lookup(const LanguageManager::TextMap& map, int32_t id) {
    auto it = map.find(std::to_string(id));
    if (it == map.end()) return std::nullopt;
    return it->second;
}

}  // namespace

// Splits on CR LF and keeps lines with exactly one tab, so "1\tYes" gives a pair while an empty
// line or "3\ta\tb" is skipped. A lone LF stays inside the value. The returned views point into
// the given text, which must outlive them.
std::vector<std::pair<std::string_view, std::string_view>> LanguageManager::lines(std::string_view text) {
    std::vector<std::pair<std::string_view, std::string_view>> out;
    text = rt::encoding::stripBom(text);
    size_t start = 0;
    while (start <= text.size()) {
        size_t end = text.find("\r\n", start);
        std::string_view line = text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        if (!line.empty()) {
            size_t tab = line.find('\t');
            if (tab != std::string_view::npos && line.find('\t', tab + 1) == std::string_view::npos)
                out.emplace_back(line.substr(0, tab), line.substr(tab + 1));
        }
        if (end == std::string_view::npos) break;
        start = end + 2;
    }
    return out;
}

LanguageManager::TextMap LanguageManager::parseTextMap(std::string_view text) {
    TextMap map;
    // When an id occurs twice, the later line wins.
    for (auto [id, value] : lines(text)) map[std::string(id)] = std::string(value);
    return map;
}

LanguageManager::TipList LanguageManager::parseTipList(std::string_view text) {
    TipList list;
    for (auto [id, value] : lines(text)) {
        int32_t n = model::config::CellConverter::toInt(id);
        // Tip ids count from 1. The upper bound keeps a single line with a huge id from growing
        // the list to that size.
        if (n < 1 || n > MAX_TIP_ID) continue;
        // Ids may come in any order and leave gaps: ids 1 and 4 give four slots, with the second
        // and third left at their default value.
        if (static_cast<size_t>(n) > list.size()) list.resize(static_cast<size_t>(n));
        list[static_cast<size_t>(n - 1)] = std::string(value);
    }
    return list;
}

void LanguageManager::init(const rt::Callback& onComplete, const rt::Callback& onError) {
    onComplete_ = onComplete;
    onError_ = onError;
    allData_.clear();
    uint64_t generation = ++generation_;
    AssetAccess::loadBinary(LANGUAGE_PATH, [generation](std::shared_ptr<rt::ByteArray> data) {
        // A newer init() or a reset has raised the counter since this load began, so its result
        // must not touch the current pack or callbacks.
        if (generation != generation_) return;
        std::string why;
        bool ok = data && handlePack(data->bytes(), &why);
        // The callbacks are taken out and cleared before the call, so one that calls init() again
        // does not have its new callbacks wiped afterwards.
        rt::Callback done = ok ? onComplete_ : onError_;
        onComplete_ = {};
        onError_ = {};
        if (ok) done();
        else done(rt::Args{std::string(PACK_ERROR_TEXT)});
    });
}

bool LanguageManager::handlePack(std::vector<uint8_t> bytes, std::string* error) {
    rt::ZipLimits limits;
    limits.maxEntries = MAX_ENTRIES;
    limits.maxEntrySize = MAX_ENTRY_SIZE;
    std::unique_ptr<rt::ZipReader> zip = rt::ZipReader::open(std::move(bytes), limits, error);
    if (!zip) return false;
    std::optional<std::vector<uint8_t>> func = zip->read("Func.txt");
    std::optional<std::vector<uint8_t>> codes = zip->read("ResultCode.txt");
    std::optional<std::vector<uint8_t>> tips = zip->read("SmallTip.txt");
    // All three files are checked before any member is assigned, so a failed load leaves the texts
    // of an earlier pack in place.
    if (!func || !codes || !tips) {
        if (error) *error = "language pack lacks Func.txt, ResultCode.txt or SmallTip.txt";
        return false;
    }
    internalFunc_ = parseTextMap(asText(*func));
    resultCode_ = parseTextMap(asText(*codes));
    smallTips_ = parseTipList(asText(*tips));
    zh_CN_ = std::move(zip);
    return true;
}

std::optional<std::string> LanguageManager::getInternalString(int32_t id) { return lookup(internalFunc_, id); }

std::optional<std::string> LanguageManager::getResultCodeTip(int32_t code) { return lookup(resultCode_, code); }

std::optional<std::string> LanguageManager::getRandomSmallTip() {
    // Without this check size() - 1 would wrap round to the largest size_t and the pick would run
    // outside the list.
    if (smallTips_.empty()) return std::nullopt;
    static std::mt19937 random{rt::randomSeed()};
    std::uniform_int_distribution<size_t> pick(0, smallTips_.size() - 1);
    return smallTips_[pick(random)];
}

// Without a pack, or without the file in it, the result is an empty string; an id lacking in an
// existing file gives none. A file that is not found is not cached, so the next call looks again.
std::optional<std::string> LanguageManager::getStringFromFile(const std::string& file, int32_t id) {
    auto it = allData_.find(file);
    if (it == allData_.end()) {
        if (!zh_CN_) return std::string();
        std::optional<std::vector<uint8_t>> bytes = zh_CN_->read(file + ".txt");
        if (!bytes) return std::string();
        it = allData_.emplace(file, parseTextMap(asText(*bytes))).first;
    }
    return lookup(it->second, id);
}

// Drops only the parsed files; the pack stays open, and the next lookup parses its file again.
void LanguageManager::dispose() { allData_.clear(); }

std::string LanguageManager::fill(std::string text,
                                  std::initializer_list<std::pair<std::string_view, std::string>> values) {
    // Placeholders are looked up in the template only, so a value that itself reads "{key}" goes
    // in as it is. A key given twice takes the next occurrence not yet claimed.
    struct Slot {
        size_t at;
        size_t length;
        const std::string* value;
    };
    std::vector<Slot> slots;
    for (const auto& [key, value] : values) {
        const std::string placeholder = "{" + std::string(key) + "}";
        size_t from = 0;
        while ((from = text.find(placeholder, from)) != std::string::npos) {
            bool claimed = false;
            // Two half-open ranges overlap when each starts before the other ends. With "{n} of
            // {n}" and n given as 3 and then 10, the second search skips the claimed first slot,
            // and the result is "3 of 10".
            for (const Slot& s : slots) claimed = claimed || (from < s.at + s.length && s.at < from + placeholder.size());
            if (!claimed) {
                slots.push_back({from, placeholder.size(), &value});
                break;
            }
            from += 1;
        }
    }
    // Slots were found in the order of the keys, but the output is built from left to right.
    std::sort(slots.begin(), slots.end(), [](const Slot& a, const Slot& b) { return a.at < b.at; });
    std::string out;
    size_t pos = 0;
    for (const Slot& s : slots) {
        out.append(text, pos, s.at - pos);
        out += *s.value;
        pos = s.at + s.length;
    }
    out.append(text, pos, std::string::npos);
    return out;
}

std::string LanguageManager::fillAll(std::string text, std::string_view placeholder, std::string_view value) {
    // An empty placeholder matches at every position, so the loop would never end.
    if (placeholder.empty()) return text;
    size_t at = 0;
    while ((at = text.find(placeholder, at)) != std::string::npos) {
        text.replace(at, placeholder.size(), value);
        // Moves past the inserted value, so a value that contains the placeholder is not replaced
        // again.
        at += value.size();
    }
    return text;
}

void LanguageManager::resetForTests() {
    zh_CN_.reset();
    internalFunc_.clear();
    resultCode_.clear();
    smallTips_.clear();
    allData_.clear();
    onComplete_ = {};
    onError_ = {};
    // Makes a load still in flight drop its result when it arrives.
    ++generation_;
}

}  // namespace managers
