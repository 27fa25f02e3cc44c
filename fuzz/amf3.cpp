// Fuzz target for the AMF3 decoder: every input is read as a sequence of values, once without and
// once with a class-alias allow-list; whatever decodes is written again and read back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "platform/amf3/Reader.h"
#include "platform/amf3/Writer.h"

using namespace rt::amf3;

namespace {
void readAll(const uint8_t* data, size_t size, const ReaderOptions& options) {
    Reader reader(data, size, options);
    while (!reader.atEnd()) {
        ReadResult r = reader.read();
        if (!r.ok()) break;
        std::vector<uint8_t> again;
        try {
            again = Writer::encode(r.value);
        } catch (const EncodeError&) {
            continue;
        }
        ReaderOptions loose = options;
        loose.maxDepth = Writer::kMaxDepth + 1;
        ReadResult back = Reader::decode(again, loose);
        if (!back.ok() || !(back.value == r.value)) std::abort();
    }
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    ReaderOptions plain;
    plain.maxDecodedBytes = 8u << 20;
    readAll(data, size, plain);

    ReaderOptions listed = plain;
    listed.allowedAliases = std::set<std::string, std::less<>>{"protocol.login.LoginMessage", "a.B"};
    readAll(data, size, listed);
    return 0;
}
