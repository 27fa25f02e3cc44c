// The effect file reader on arbitrary bytes, stored (scrambled head) or plain.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/swf/EffectFile.h"
#include "model/swf/SwfDataVo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) return 0;
    // The first byte picks the form: odd values unscramble first, as the player does.
    std::vector<uint8_t> bytes(data + 1, data + size);
    if (data[0] & 1) model::swf::EffectFile::unscramble(bytes);
    auto movie = model::swf::EffectFile::read(bytes);
    if (movie) {
        model::swf::SwfDataVo table(movie, data[0] & 2 ? 1 : 0);
        for (int f = -1; f <= table.totalFrames() + 1; ++f) (void)table.getBitAndPos(1, 1, f);
    }
    return 0;
}
