/*
 * Checks rt::ByteArray against byte sequences written by hand, so that a mistake shared by writing
 * and reading cannot cancel itself out. Reads and writes move one common position, which is why a
 * test sets it back, or fills a second array, before it reads. A read that does not fit throws
 * rt::EofError and leaves the position alone, whereas a write past the end makes the array grow. A
 * table covers the number widths in both byte orders, and the other tests take up the limits, text
 * in two charsets and copies between arrays.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "platform/ByteArray.h"

namespace {

using Bytes = std::vector<uint8_t>;

// One value in one byte order. The two functions never meet on the same array: write fills an
// empty one, and readBack gets one built from expected.
struct WidthCase {
    const char* name;
    rt::Endian endian;
    std::function<void(rt::ByteArray&)> write;
    Bytes expected;  // written by hand
    // Compares inside the function, since each width returns a different type.
    std::function<bool(rt::ByteArray&)> readBack;
};

std::vector<WidthCase> widthCases() {
    using E = rt::Endian;
    // Values are picked so that a wrong order or sign shows: 0xFE reads as -2 signed and 254
    // unsigned, and -1000 is 0xFFFFFC18, stored low byte first as 18 FC FF FF.
    return {
        {"byte", E::Little, [](rt::ByteArray& b) { b.writeByte(-2); }, {0xFE},
         [](rt::ByteArray& b) { return b.readByte() == -2; }},
        {"unsignedByte", E::Big, [](rt::ByteArray& b) { b.writeByte(0xFE); }, {0xFE},
         [](rt::ByteArray& b) { return b.readUnsignedByte() == 0xFE; }},
        {"booleanTrue", E::Little, [](rt::ByteArray& b) { b.writeBoolean(true); }, {0x01},
         [](rt::ByteArray& b) { return b.readBoolean(); }},
        {"booleanFalse", E::Little, [](rt::ByteArray& b) { b.writeBoolean(false); }, {0x00},
         [](rt::ByteArray& b) { return !b.readBoolean(); }},
        {"shortLE", E::Little, [](rt::ByteArray& b) { b.writeShort(0x1234); }, {0x34, 0x12},
         [](rt::ByteArray& b) { return b.readShort() == 0x1234; }},
        {"shortBE", E::Big, [](rt::ByteArray& b) { b.writeShort(0x1234); }, {0x12, 0x34},
         [](rt::ByteArray& b) { return b.readShort() == 0x1234; }},
        {"negativeShortLE", E::Little, [](rt::ByteArray& b) { b.writeShort(-2); }, {0xFE, 0xFF},
         [](rt::ByteArray& b) { return b.readShort() == -2; }},
        {"unsignedShortBE", E::Big, [](rt::ByteArray& b) { b.writeShort(0xFFFE); }, {0xFF, 0xFE},
         [](rt::ByteArray& b) { return b.readUnsignedShort() == 0xFFFE; }},
        {"unsignedShortLE", E::Little, [](rt::ByteArray& b) { b.writeShort(0xABCD); }, {0xCD, 0xAB},
         [](rt::ByteArray& b) { return b.readUnsignedShort() == 0xABCD; }},
        {"intLE", E::Little, [](rt::ByteArray& b) { b.writeInt(0x01020304); }, {0x04, 0x03, 0x02, 0x01},
         [](rt::ByteArray& b) { return b.readInt() == 0x01020304; }},
        {"intBE", E::Big, [](rt::ByteArray& b) { b.writeInt(0x01020304); }, {0x01, 0x02, 0x03, 0x04},
         [](rt::ByteArray& b) { return b.readInt() == 0x01020304; }},
        {"negativeIntLE", E::Little, [](rt::ByteArray& b) { b.writeInt(-1000); }, {0x18, 0xFC, 0xFF, 0xFF},
         [](rt::ByteArray& b) { return b.readInt() == -1000; }},
        {"unsignedIntLE", E::Little, [](rt::ByteArray& b) { b.writeUnsignedInt(0xFFFFFFF0u); },
         {0xF0, 0xFF, 0xFF, 0xFF}, [](rt::ByteArray& b) { return b.readUnsignedInt() == 0xFFFFFFF0u; }},
        {"unsignedIntBE", E::Big, [](rt::ByteArray& b) { b.writeUnsignedInt(0xDEADBEEFu); },
         {0xDE, 0xAD, 0xBE, 0xEF}, [](rt::ByteArray& b) { return b.readUnsignedInt() == 0xDEADBEEFu; }},
        // 1.5f = 0x3FC00000
        {"floatLE", E::Little, [](rt::ByteArray& b) { b.writeFloat(1.5f); }, {0x00, 0x00, 0xC0, 0x3F},
         [](rt::ByteArray& b) { return b.readFloat() == 1.5f; }},
        {"floatBE", E::Big, [](rt::ByteArray& b) { b.writeFloat(1.5f); }, {0x3F, 0xC0, 0x00, 0x00},
         [](rt::ByteArray& b) { return b.readFloat() == 1.5f; }},
        // -2.5 = 0xC004000000000000
        {"doubleLE", E::Little, [](rt::ByteArray& b) { b.writeDouble(-2.5); },
         {0, 0, 0, 0, 0, 0, 0x04, 0xC0}, [](rt::ByteArray& b) { return b.readDouble() == -2.5; }},
        {"doubleBE", E::Big, [](rt::ByteArray& b) { b.writeDouble(-2.5); },
         {0xC0, 0x04, 0, 0, 0, 0, 0, 0}, [](rt::ByteArray& b) { return b.readDouble() == -2.5; }},
    };
}

TEST(ByteArray, EveryWidthWritesTheBytesOfItsLayoutAndReadsBack) {
    for (const auto& c : widthCases()) {
        SCOPED_TRACE(c.name);
        rt::ByteArray out;
        out.setEndian(c.endian);
        c.write(out);
        EXPECT_EQ(out.bytes(), c.expected);
        EXPECT_EQ(out.position(), c.expected.size());

        // Starts from the expected bytes and not from out, so reading is tested even when writing
        // went wrong.
        rt::ByteArray in(c.expected);
        in.setEndian(c.endian);
        EXPECT_TRUE(c.readBack(in));
        EXPECT_EQ(in.bytesAvailable(), 0u);
        // Nothing is left: the next read of any width is an EofError and leaves the position alone.
        EXPECT_THROW(in.readUnsignedByte(), rt::EofError);
        EXPECT_EQ(in.position(), c.expected.size());
    }
}

TEST(ByteArray, LittleEndianIsTheDefault) {
    rt::ByteArray b;
    EXPECT_EQ(b.endian(), rt::Endian::Little);
    b.writeShort(1);
    EXPECT_EQ(b.bytes(), (Bytes{0x01, 0x00}));
}

TEST(ByteArray, AReadThatDoesNotFitThrowsAndConsumesNothing) {
    using Read = std::function<void(rt::ByteArray&)>;
    // Each of these needs at least two bytes, one more than the test leaves.
    const std::vector<std::pair<const char*, Read>> reads = {
        {"u16", [](rt::ByteArray& b) { b.readUnsignedShort(); }},
        {"s16", [](rt::ByteArray& b) { b.readShort(); }},
        {"u32", [](rt::ByteArray& b) { b.readUnsignedInt(); }},
        {"s32", [](rt::ByteArray& b) { b.readInt(); }},
        {"float", [](rt::ByteArray& b) { b.readFloat(); }},
        {"double", [](rt::ByteArray& b) { b.readDouble(); }},
        {"bytes", [](rt::ByteArray& b) { b.readBytes(2); }},
        {"utf", [](rt::ByteArray& b) { b.readUTFBytes(2); }},
        {"multiByte", [](rt::ByteArray& b) { b.readMultiByte(2, "gb2312"); }},
    };
    for (const auto& [name, read] : reads) {
        SCOPED_TRACE(name);
        rt::ByteArray b(Bytes{0xAA, 0xBB});
        b.setPosition(1);  // one byte left
        EXPECT_THROW(read(b), rt::EofError);
        EXPECT_EQ(b.position(), 1u);
        // The last byte can still be read after the failure, so nothing of it was consumed by the
        // attempt.
        EXPECT_EQ(b.readUnsignedByte(), 0xBB);
    }
}

TEST(ByteArray, APositionPastTheEndHasNothingAvailable) {
    rt::ByteArray b(Bytes{1, 2, 3});
    // The position is not clamped to the length. The bytes available must then be 0, where an
    // unsigned 3 - 100 would wrap to a huge number.
    b.setPosition(100);
    EXPECT_EQ(b.bytesAvailable(), 0u);
    EXPECT_THROW(b.readUnsignedByte(), rt::EofError);
    // The largest size_t: position plus count overflows, and the read has to be refused all the
    // same.
    EXPECT_THROW(b.readBytes(static_cast<size_t>(-1)), rt::EofError);
}

TEST(ByteArray, WritingInsideOverwritesAndWritingPastTheEndGrows) {
    rt::ByteArray b(Bytes{1, 2, 3, 4});
    b.setPosition(1);
    // Both bytes land inside the array, so its length stays 4.
    b.writeShort(0x0909);
    EXPECT_EQ(b.bytes(), (Bytes{1, 9, 9, 4}));
    b.setPosition(3);
    // One byte inside and one beyond: the low byte 07 replaces the 4, and 08 is appended.
    b.writeShort(0x0807);
    EXPECT_EQ(b.bytes(), (Bytes{1, 9, 9, 7, 8}));
    // The position stood at 5 after the write, and shortening pulls it back to the new end.
    b.setLength(2);
    EXPECT_EQ(b.position(), 2u);
}

TEST(ByteArray, MultiByteTextCountsBytesOfItsCharset) {
    // 中文: UTF-8 E4 B8 AD E6 96 87, GB2312 D6 D0 CE C4.
    const std::string text = "\xE4\xB8\xAD\xE6\x96\x87";
    struct Case {
        const char* charset;
        Bytes expected;
    };
    for (const Case& c : {Case{"utf-8", {0xE4, 0xB8, 0xAD, 0xE6, 0x96, 0x87}}, Case{"gb2312", {0xD6, 0xD0, 0xCE, 0xC4}}}) {
        SCOPED_TRACE(c.charset);
        rt::ByteArray b;
        // The count returned is in bytes, not characters: 6 in UTF-8 and 4 in GB2312 for the same
        // two characters.
        EXPECT_EQ(b.writeMultiByte(text, c.charset), c.expected.size());
        EXPECT_EQ(b.bytes(), c.expected);
        b.setPosition(0);
        // The length to read is in bytes of the charset too, and the text comes back as UTF-8 for
        // either one.
        EXPECT_EQ(b.readMultiByte(c.expected.size(), c.charset), text);
        EXPECT_EQ(b.bytesAvailable(), 0u);
    }
}

TEST(ByteArray, OneCjkCharacterIsThreeBytesInUtf8AndTwoInGb2312) {
    rt::ByteArray b;
    EXPECT_EQ(b.writeMultiByte("\xE4\xB8\xAD", "utf-8"), 3u);
    EXPECT_EQ(b.writeMultiByte("\xE4\xB8\xAD", "gb2312"), 2u);
    // 3 + 2: the charset belongs to the call, so one array can hold text in several.
    EXPECT_EQ(b.length(), 5u);
}

TEST(ByteArray, UtfBytesStopAtTheFirstNulButConsumeTheirWholeLength) {
    rt::ByteArray b(Bytes{'a', 'b', 0, 'c', 'd'});
    // Takes a, b, 0 and c but returns just the part before the NUL. The position still moves by
    // all 4, so fields of fixed width stay aligned.
    EXPECT_EQ(b.readUTFBytes(4), "ab");
    EXPECT_EQ(b.position(), 4u);
}

TEST(ByteArray, WriteBytesOfAnotherArrayClampsToWhatItHas) {
    rt::ByteArray src(Bytes{1, 2, 3, 4});
    rt::ByteArray dst;
    // Ten bytes are asked for from offset 2, where two are left; the copy is cut short without an
    // exception, unlike a read.
    dst.writeBytes(src, 2, 10);
    EXPECT_EQ(dst.bytes(), (Bytes{3, 4}));
    dst.writeBytes(src, 9, 1);  // offset past the end: nothing
    EXPECT_EQ(dst.length(), 2u);
    rt::ByteArray into;
    src.setPosition(1);
    // The 1 is the offset in the target, while the source is read from its own position, also 1
    // here. That puts 2, 3 behind a gap, which is filled with 0.
    src.readBytesInto(into, 1, 2);
    EXPECT_EQ(into.bytes(), (Bytes{0, 2, 3}));
}

TEST(ByteArray, WritingItsOwnBytesIntoItselfAppendsACopy) {
    rt::ByteArray b(Bytes{1, 2, 3});
    b.bytes().shrink_to_fit();  // the append must grow the buffer
    b.setPosition(b.length());
    // Source and target are one buffer. Growing it may move it, so a pointer to the source taken
    // before that would dangle.
    b.writeBytes(b);
    EXPECT_EQ(b.bytes(), (Bytes{1, 2, 3, 1, 2, 3}));
    b.setPosition(1);
    // Copies 1, 2 from the start to position 1. A plain forward copy would overwrite the 2 before
    // reading it and give 1, 1, 1.
    b.writeBytes(b, 0, 2);  // overlapping, inside
    EXPECT_EQ(b.bytes(), (Bytes{1, 1, 2, 1, 2, 3}));
}

}  // namespace
