// The language pack reader on arbitrary bytes: the archive itself, and each text file's lines.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "managers/LanguageManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using managers::LanguageManager;
    std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)LanguageManager::parseTextMap(text);
    (void)LanguageManager::parseTipList(text);
    LanguageManager::resetForTests();
    if (LanguageManager::handlePack(std::vector<uint8_t>(data, data + size))) {
        (void)LanguageManager::getInternalString(101);
        (void)LanguageManager::getRandomSmallTip();
        (void)LanguageManager::getStringFromFile("Build", 1);
    }
    return 0;
}
