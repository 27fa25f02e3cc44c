/*
 * Hands out ids and sorts them by loops: a negative count goes to endless_, any other, even 3, to
 * ending_, which the next takeFinished() empties.
 */
#include "platform/audio/SilentBackend.h"

#include <algorithm>

namespace rt::audio {

int SilentBackend::play(const SoundSource& sound, const PlayOptions& options) {
    if (!sound.bytes || sound.bytes->empty()) return 0;
    if (options.music && music_) stop(music_);
    int id = nextChannel_++;
    if (options.loops < 0)
        endless_.insert(id);
    else
        ending_.push_back(id);
    if (options.music) music_ = id;
    return id;
}

void SilentBackend::stop(int channel) {
    // Taken out of the queue too, so a stopped channel reports no end.
    ending_.erase(std::remove(ending_.begin(), ending_.end(), channel), ending_.end());
    endless_.erase(channel);
    if (music_ == channel) music_ = 0;
}

std::vector<int> SilentBackend::takeFinished() {
    std::vector<int> done;
    done.swap(ending_);
    if (std::find(done.begin(), done.end(), music_) != done.end()) music_ = 0;
    return done;
}

}  // namespace rt::audio
