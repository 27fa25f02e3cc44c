/*
 * Decodes effect file bytes into a movie of pictures, builds such bytes from frames, and maps the
 * head between its plain and stored forms. Both read and write deal in plain bytes, so a stored
 * file goes through unscramble before read, and the result of write goes through scramble before
 * it is stored. A file is taken whole or refused with a reason: no partly filled movie leaves
 * read.
 */
#include "model/swf/EffectFile.h"

#include <cstring>
#include <stdexcept>

#include "platform/ByteArray.h"

namespace model::swf {
namespace {
constexpr uint8_t kMagic[4] = {'V', 'E', 'F', 'F'};
constexpr uint8_t kHeadMask = 0x6D;

std::shared_ptr<EffectMovie> refuse(std::string* error, const std::string& why) {
    if (error) *error = why;
    return nullptr;
}
}  // namespace

// Rotates the byte left by three bits, then flips the mask's bits. 'V' (0x56) rotates to 0xB2 and
// is stored as 0xDF; unscrambleByte undoes the two steps in reverse order. The inner cast drops
// the bits that the shift pushes above the low eight.
uint8_t EffectFile::scrambleByte(uint8_t b) { return uint8_t(uint8_t((b << 3) | (b >> 5)) ^ kHeadMask); }

uint8_t EffectFile::unscrambleByte(uint8_t s) {
    uint8_t r = uint8_t(s ^ kHeadMask);
    return uint8_t((r >> 3) | (r << 5));
}

void EffectFile::scramble(std::vector<uint8_t>& bytes) {
    // Touches indexes 0, 2, 4 up to 62, so at most 32 bytes change. unscramble must walk the same
    // indexes to restore them.
    for (size_t i = 0; i < bytes.size() && i < HEAD_LENGTH; i += 2) bytes[i] = scrambleByte(bytes[i]);
}

void EffectFile::unscramble(std::vector<uint8_t>& bytes) {
    for (size_t i = 0; i < bytes.size() && i < HEAD_LENGTH; i += 2) bytes[i] = unscrambleByte(bytes[i]);
}

std::shared_ptr<EffectMovie> EffectFile::read(const std::vector<uint8_t>& bytes, std::string* error) {
    // Eight bytes hold the magic, the version and the child count, so the memcmp stays inside the
    // buffer.
    if (bytes.size() < 8 || std::memcmp(bytes.data(), kMagic, 4) != 0) return refuse(error, "not an effect file");
    rt::ByteArray in(bytes);
    in.setPosition(4);
    try {
        if (in.readUnsignedShort() != VERSION) return refuse(error, "unknown effect file version");
        const int count = in.readUnsignedShort();
        if (count > MAX_FRAMES) return refuse(error, "too many frames");
        // Each child takes at least one byte: a count past the bytes left is refused before any work.
        if (size_t(count) > in.bytesAvailable()) return refuse(error, "frame count past the end of the file");
        auto movie = std::make_shared<EffectMovie>();
        movie->children.reserve(size_t(count));
        size_t pixels = 0;
        const rt::RgbaImage::Limits limits{MAX_FRAME_SIDE, MAX_TOTAL_PIXELS};
        for (int i = 0; i < count; ++i) {
            const uint8_t kind = in.readUnsignedByte();
            MovieChild child;
            if (kind == 1) {
                child.x = in.readShort();
                child.y = in.readShort();
                const uint32_t length = in.readUnsignedInt();
                // Checked before the pointer is formed and the position moved, so the decoder gets
                // only bytes that lie inside the file.
                if (length > MAX_PNG_BYTES || length > in.bytesAvailable())
                    return refuse(error, "frame " + std::to_string(i) + ": picture length past the end");
                const uint8_t* png = in.data() + in.position();
                in.setPosition(in.position() + length);
                rt::RgbaImage::Limits left = limits;
                // The pixel budget is shared by all frames, so each picture may use only what the
                // earlier ones left. Eight pictures of 2048 by 2048 use up all 32 Mi pixels.
                left.maxPixels = MAX_TOTAL_PIXELS - pixels;
                std::string why;
                auto img = rt::RgbaImage::decodePng(png, length, left, &why);
                if (!img) return refuse(error, "frame " + std::to_string(i) + ": " + why);
                pixels += size_t(img->width()) * img->height();
                child.bitmap = std::make_shared<const rt::RgbaImage>(std::move(*img));
            } else if (kind != 0) {
                return refuse(error, "frame " + std::to_string(i) + ": unknown kind");
            }
            // An empty child is stored too, which keeps child indexes equal to frame numbers.
            movie->children.push_back(std::move(child));
        }
        if (in.bytesAvailable() != 0) return refuse(error, "bytes after the last frame");
        return movie;
    } catch (const rt::EofError&) {
        // The field reads above carry no length checks of their own; one that runs past the end
        // throws and lands here.
        return refuse(error, "effect file cut short");
    }
}

std::vector<uint8_t> EffectFile::write(const std::vector<Frame>& frames) {
    if (frames.size() > size_t(MAX_FRAMES)) throw std::invalid_argument("too many frames");
    rt::ByteArray out;
    out.writeBytes(kMagic, 4);
    out.writeShort(VERSION);
    out.writeShort(int(frames.size()));
    for (const Frame& f : frames) {
        // An empty child is its kind byte alone: x and y of such a frame are not written and read
        // back as 0.
        if (f.png.empty()) {
            out.writeByte(0);
            continue;
        }
        if (f.png.size() > MAX_PNG_BYTES) throw std::invalid_argument("picture too large");
        out.writeByte(1);
        out.writeShort(f.x);
        out.writeShort(f.y);
        out.writeUnsignedInt(uint32_t(f.png.size()));
        out.writeBytes(f.png);
    }
    return out.bytes();
}

}  // namespace model::swf
