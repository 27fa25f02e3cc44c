#pragma once
// The forbidden-word filter. Loads the packaged word list (language/badword.zip, entry
// "badword.txt": UTF-8 words separated by "|") once after construction and offers:
//   filter(text)    every character of every forbidden word found becomes "*" (same length)
//   check(text)     whether the text holds a forbidden word
//   checkName(name) whether a name may be used (not empty, no forbidden character, no word)
// Matching ignores letter case (simple lower-case of each 16-bit unit) and prefers the longest
// word at a position. A trie of the words' first `depth` units rejects most positions with one
// look-up; the set of whole words confirms words longer than the trie and words that end at the
// end of the text. Until the list is loaded (and when it cannot be), nothing is forbidden.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "platform/ByteArray.h"
#include "utils/Singleton.h"

namespace controller {

class WordFilterController : public utils::Singleton<WordFilterController> {
    friend class utils::Singleton<WordFilterController>;

public:
    static constexpr const char* LIB_FILE = "app:/language/badword.zip";
    static constexpr const char* LIB_ENTRY = "badword.txt";
    static constexpr int depth = 15;
    // The characters a name may not contain, in this order.
    static constexpr std::u16string_view INVALID_NAME_CHARACTERS =
        u" ;\u3000,\uE5E5/\\=%@'\"[]*~!#$^&()-+";
    // The typing restriction of name fields: "^" (refuse what follows) and the same characters,
    // "^" and "-" taken literally by a backslash.
    static constexpr const char* NAME_RESTRICT = "^ ;\u3000,\uE5E5/\\=%@'\"[]*~!#$\\^&()\\-+";

    std::string filter(const std::string& text) const;
    bool check(const std::string& text) const;
    bool checkName(const std::string& name) const;

    // The loader's callback: the archive's bytes, or null when the file could not be read.
    void onLibLoaded(std::shared_ptr<rt::ByteArray> data);
    bool isLoaded() const { return loaded_; }
    int maxWordLength() const { return maxWordLength_; }
    size_t wordCount() const { return dict_.size(); }

private:
    WordFilterController();

    // Trie nodes by index (0 is the root); edges are kept in one hash table keyed by
    // (parent, unit).
    struct Edge {
        uint32_t parent = UINT32_MAX;
        char16_t unit = 0;
        uint32_t child = 0;
    };
    enum State { NONE = 0, WORD = 1, PREFIX = 2, DEEP = 3 };

    void addWord(std::u16string_view lowered);
    uint32_t childOf(uint32_t node, char16_t unit) const;
    uint32_t addChild(uint32_t node, char16_t unit);
    void growEdges();
    // Scans `text` (lower-cased copy in `lower`); in test mode answers at the first word, else
    // replaces every word found by "*". Answers whether a word was found.
    bool replace(std::u16string& text, const std::u16string& lower, bool testMode) const;
    bool inDict(std::u16string_view lowered) const { return dict_.count(lowered) != 0; }

    bool loaded_ = false;
    int maxWordLength_ = 0;
    std::vector<uint8_t> wordEnd_;  // per trie node: a word ends here
    std::vector<Edge> edges_;       // open addressing, size a power of two
    size_t edgeCount_ = 0;
    std::u16string pool_;           // every lower-cased word, back to back (dict_ views into it)
    std::unordered_set<std::u16string_view> dict_;
};

}  // namespace controller
