#pragma once
// The language pack "language/zh_CN.zip": UTF-8 text files of "id TAB text" lines split at CR LF.
// "Func.txt" (interface texts), "ResultCode.txt" (server result codes) and "SmallTip.txt" (tips of
// the loading page) are parsed when the pack is loaded; any other file on first use.
#include <cstdint>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/Callback.h"
#include "platform/Zip.h"

namespace managers {

class LanguageManager {
public:
    static constexpr const char* LANGUAGE_PATH = "app:/language/zh_CN.zip";
    // Shown when the pack itself cannot be used (it cannot hold this text).
    static constexpr const char* PACK_ERROR_TEXT = "语言包无法读取，请重新安装游戏。";
    // Tip ids above this are dropped (the tip list is as long as its highest id).
    static constexpr int32_t MAX_TIP_ID = 10000;
    // Caps of the pack archive.
    static constexpr size_t MAX_ENTRIES = 1024;
    static constexpr uint64_t MAX_ENTRY_SIZE = 8u * 1024u * 1024u;

    using TextMap = std::map<std::string, std::string>;
    using TipList = std::vector<std::optional<std::string>>;

    // Loads the pack; `onComplete` runs once the three start-up files are parsed. When the pack
    // cannot be read, is no zip or lacks one of them, `onError` runs instead with the text to show
    // (a std::string argument) and `onComplete` never runs.
    static void init(const rt::Callback& onComplete, const rt::Callback& onError = {});
    // Opens the pack from its bytes and parses the start-up files; false (and `error` set to a
    // reason for developers) when it cannot be used. `init` ends here.
    static bool handlePack(std::vector<uint8_t> bytes, std::string* error = nullptr);
    static bool isReady() { return zh_CN_ != nullptr; }

    // The "Func.txt" text with that id; none when absent.
    static std::optional<std::string> getInternalString(int32_t id);
    // The "ResultCode.txt" text with that id; none when absent.
    static std::optional<std::string> getResultCodeTip(int32_t code);
    // A tip, each position equally likely; none for an empty position or an empty list.
    static std::optional<std::string> getRandomSmallTip();
    // The text of line `id` of "<file>.txt": "" when the pack has no such file, none when the file
    // has no such line.
    static std::optional<std::string> getStringFromFile(const std::string& file, int32_t id);
    // Forgets the files parsed on demand; the three start-up tables stay.
    static void dispose();

    // Parsing of one language file (UTF-8, an optional byte-order mark is dropped).
    static TextMap parseTextMap(std::string_view text);
    static TipList parseTipList(std::string_view text);
    // Replaces the first occurrence of each "{key}" by its value; keys the text lacks are ignored.
    static std::string fill(std::string text, std::initializer_list<std::pair<std::string_view, std::string>> values);
    // Replaces every occurrence of `placeholder` (for the few texts that repeat one).
    static std::string fillAll(std::string text, std::string_view placeholder, std::string_view value);

    static const TipList& smallTips() { return smallTips_; }
    static void resetForTests();

private:
    // Splits a file into its (id, text) lines in the one accepted form.
    static std::vector<std::pair<std::string_view, std::string_view>> lines(std::string_view text);

    static inline std::unique_ptr<rt::ZipReader> zh_CN_;
    static inline TextMap internalFunc_;
    static inline TextMap resultCode_;
    static inline TipList smallTips_;
    static inline std::map<std::string, TextMap> allData_;
    static inline rt::Callback onComplete_;
    static inline rt::Callback onError_;
    static inline uint64_t generation_ = 0;
};

}  // namespace managers
