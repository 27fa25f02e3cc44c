// The forbidden-word filter on random word lists and random text. Byte 0 picks how the list comes
// (odd: the next bytes are the list's text, packed here; even: they are the archive itself), the
// u16 after it is the list's length; the rest is the text filtered, checked and tried as a name.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "controller/WordFilterController.h"
#include "managers/AssetAccess.h"
#include "platform/Zip.h"
#include "utils/Utf16.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 3) return 0;
    using controller::WordFilterController;
    managers::AssetAccess::setLoader([](const std::string&, managers::AssetAccess::Done) {});
    size_t listLength = std::min<size_t>(size - 3, data[1] | (size_t{data[2]} << 8));
    const uint8_t* list = data + 3;
    std::string text(reinterpret_cast<const char*>(list + listLength), size - 3 - listLength);

    std::vector<uint8_t> archive(list, list + listLength);
    if (data[0] & 1) {
        rt::ZipWriter zip;
        zip.add("badword.txt", std::move(archive));
        archive = zip.finish().value_or(std::vector<uint8_t>{});
    }
    WordFilterController::resetForTests();
    auto* filter = WordFilterController::getInstance();
    filter->onLibLoaded(std::make_shared<rt::ByteArray>(std::move(archive)));

    std::string filtered = filter->filter(text);
    // Masking keeps the text's length in 16-bit characters.
    if (utils::Utf16::fromUtf8(filtered).size() != utils::Utf16::fromUtf8(text).size()) std::abort();
    // The scan masks exactly when it finds a word (a word made of "*" masks to itself).
    bool found = filter->check(text);
    if (!found && filtered != text) std::abort();
    if (found && filtered == text && text.find('*') == std::string::npos) std::abort();
    (void)filter->checkName(text);
    return 0;
}
