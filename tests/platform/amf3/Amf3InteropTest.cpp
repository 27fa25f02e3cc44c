// Our AMF3 against an independent implementation (the amfjs package, run with node from
// tools/amf3check, installed by scripts/setup): what we write it reads, what it writes we read.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "platform/amf3/ClassRegistry.h"

using namespace rt::amf3;
using Bytes = std::vector<uint8_t>;
using nlohmann::json;
namespace fs = std::filesystem;

namespace {

// Built from a path fixed at compile time, so the tests find the script whatever directory they
// are started from.
const fs::path kTool = fs::path(VELMARCH_SOURCE_DIR) / "tools" / "amf3check";

// The JSON form amf3check.js uses (see the script's head).
json toJson(const Value& v) {
    switch (v.type()) {
        // Types that JSON lacks are wrapped in an object with one key starting with "$", which
        // keeps undefined apart from null and a date apart from a plain number.
        case Type::Undefined: return {{"$undefined", true}};
        case Type::Null: return nullptr;
        case Type::Boolean: return v.asBool();
        case Type::Integer: return v.asInt();
        case Type::Double: return v.asNumber();
        case Type::String: return v.asString();
        case Type::Date: return {{"$date", v.asDate()}};
        case Type::ByteArray: {
            std::string hex;
            // Two hex digits and the terminating zero: the byte 255 becomes "ff".
            char buf[3];
            for (uint8_t b : *v.asBytes()) {
                std::snprintf(buf, sizeof buf, "%02x", b);
                hex += buf;
            }
            return {{"$bytes", hex}};
        }
        case Type::Array: {
            auto a = v.asArray();
            // An array with named members takes the "$assoc" form, which carries those members
            // only; a purely dense one becomes a JSON list.
            if (!a->associative.empty()) {
                json assoc = json::object();
                for (const auto& [k, item] : a->associative) assoc[k] = toJson(item);
                return {{"$assoc", assoc}};
            }
            // Starts as an explicit array, because a default json is null and an array without
            // items would then come out as null instead of [].
            json out = json::array();
            for (const auto& item : a->dense) out.push_back(toJson(item));
            return out;
        }
        case Type::Object: {
            auto o = v.asObject();
            // An anonymous object gets an empty "$class". Sealed and dynamic members land side by
            // side in the same JSON object, so the form doesn't show which kind a member was, nor
            // the order in which it was written.
            json out = {{"$class", o->className}};
            for (const auto& [k, item] : o->sealed) out[k] = toJson(item);
            for (const auto& [k, item] : o->dynamicMembers) out[k] = toJson(item);
            return out;
        }
    }
    return nullptr;
}

std::string slurp(const fs::path& p) {
    // Binary mode keeps AMF3 bytes unchanged on every platform. A file that can't be opened gives
    // an empty string and no error.
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Gives each test a scratch directory through which run exchanges files with the script. The
// decode and encode helpers build on run and convert between bytes and JSON.
class Amf3Interop : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed by scripts/setup; missing means the machine is not set up, which is a failure.
        ASSERT_EQ(std::system("node --version >/dev/null 2>&1"), 0) << "node is missing: run scripts/setup";
        ASSERT_TRUE(fs::exists(kTool / "node_modules" / "amfjs" / "package.json"))
            << "amfjs is missing in tools/amf3check: run scripts/setup";
        // The test's own name is part of the path, so tests of this fixture don't overwrite each
        // other's in, out and err files.
        dir_ = fs::temp_directory_path() /
               ("velmarch-amf3-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir_);
    }
    void TearDown() override {
        // Teardown also runs after a failed setup, when the directory may not exist yet. The
        // error_code form reports problems there without throwing.
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    // Runs the script in `mode` with `input` on stdin; returns its stdout.
    std::string run(const std::string& mode, const std::string& input) {
        fs::path in = dir_ / "in", out = dir_ / "out", err = dir_ / "err";
        {
            // The inner block closes the stream, which flushes the input to disk before the script
            // is started and reads it.
            std::ofstream f(in, std::ios::binary);
            f << input;
        }
        // Single quotes let the paths contain spaces, but not a single quote. The mode goes in
        // unquoted, so it must be a plain word such as decode.
        std::string cmd = "node '" + (kTool / "amf3check.js").string() + "' " + mode + " < '" + in.string() +
                          "' > '" + out.string() + "' 2> '" + err.string() + "'";
        int rc = std::system(cmd.c_str());
        // Records a failure without leaving the function, so the caller still gets whatever was
        // printed and must cope with empty or partial output.
        EXPECT_EQ(rc, 0) << "amf3check " << mode << " failed: " << slurp(err);
        return slurp(out);
    }
    json theirDecode(const Bytes& b) {
        // With exceptions turned off, unreadable output becomes a discarded value and not a throw.
        // The script answers with a list of decoded values, and one encoded value must give a list
        // of exactly one.
        json all = json::parse(run("decode", std::string(b.begin(), b.end())), nullptr, false);
        EXPECT_TRUE(all.is_array() && all.size() == 1) << all.dump();
        return all.is_array() && !all.empty() ? all[0] : json();
    }
    Bytes theirEncode(const json& j) {
        // The output is raw AMF3 and may contain zero bytes, which std::string holds without
        // cutting the text short.
        std::string s = run("encode", j.dump());
        return Bytes(s.begin(), s.end());
    }
    fs::path dir_;
};

struct Hero {
    int32_t id = 0;
    std::string name;
    double power = 0;
    bool leader = false;
};
struct Squad {
    std::string title;
    std::vector<int32_t> counts;
    std::shared_ptr<Hero> captain;
    std::vector<std::shared_ptr<Hero>> members;
    Value note;
};

// Used for both directions: it supplies the aliases and member order when writing, and the allowed
// aliases and target fields when reading.
ClassRegistry squadRegistry() {
    ClassRegistry reg;
    reg.registerClassAlias<Hero>("model.hero.HeroVo", {field("id", &Hero::id), field("name", &Hero::name),
                                                        field("power", &Hero::power), field("leader", &Hero::leader)});
    reg.registerClassAlias<Squad>("model.army.ArmyVo",
                                  {field("title", &Squad::title), field("counts", &Squad::counts),
                                   field("captain", &Squad::captain), field("members", &Squad::members),
                                   field("note", &Squad::note)});
    return reg;
}

TEST_F(Amf3Interop, TheyReadOurTypedObjectsTextsNumbersAndArrays) {
    ClassRegistry reg = squadRegistry();
    Squad s;
    s.title = "First \xE5\x86\x9B";  // a CJK character
    // The values around each change of encoded length, plus the highest and lowest that fit 29
    // bits. An error in the sign or in the 8-bit last byte would show here.
    s.counts = {0, 127, 128, 16383, 16384, 268435455, -1, -268435456};
    s.captain = std::make_shared<Hero>(Hero{7, "Ada", 12.5, true});
    // The captain is also the first member, so the second use goes out as an object reference, and
    // the repeated "Ada" as a string reference. JSON has no references, so the expected text
    // spells the captain out twice.
    s.members = {s.captain, std::make_shared<Hero>(Hero{8, "Ada", -0.25, false})};
    auto note = Object::anonymous();
    // The value 268435456 is 2^28, one too many for an AMF3 integer, so it travels as a double;
    // JavaScript has a single number type and gives back the same whole number. The title repeats
    // the squad's, which makes it a string reference.
    note->dynamicMembers = {{"when", Value::date(1290620411904.0)},
                            {"raw", Value::bytes(Bytes{0, 255})},
                            {"none", Value::null()},
                            {"big", Value::integer(268435456)},
                            {"title", Value::string("First \xE5\x86\x9B")}};
    s.note = Value::object(note);

    json expected = json::parse(R"({
        "$class": "model.army.ArmyVo",
        "title": "First 军",
        "counts": [0, 127, 128, 16383, 16384, 268435455, -1, -268435456],
        "captain": {"$class": "model.hero.HeroVo", "id": 7, "name": "Ada", "power": 12.5, "leader": true},
        "members": [
            {"$class": "model.hero.HeroVo", "id": 7, "name": "Ada", "power": 12.5, "leader": true},
            {"$class": "model.hero.HeroVo", "id": 8, "name": "Ada", "power": -0.25, "leader": false}
        ],
        "note": {"$class": "", "when": {"$date": 1290620411904}, "raw": {"$bytes": "00ff"}, "none": null,
                 "big": 268435456, "title": "First 军"}
    })");
    EXPECT_EQ(theirDecode(Writer::encode(reg.write(s))), expected);
}

TEST_F(Amf3Interop, TheyReadOurSharedReference) {
    // One object used twice: written once, then as a reference the package resolves.
    auto o = Object::anonymous();
    o->dynamicMembers = {{"n", Value::integer(1)}};
    auto holder = Array::make({Value::object(o), Value::object(o)});
    json expected = json::parse(R"([{"$class": "", "n": 1}, {"$class": "", "n": 1}])");
    // This shows that the reference resolves to the right content. The JSON form can't show
    // whether both items are one object on the other side.
    EXPECT_EQ(theirDecode(Writer::encode(Value::array(holder))), expected);
}

TEST_F(Amf3Interop, WeReadTheirTypedObjectsTextsNumbersAndArrays) {
    // JavaScript can't tell 3 from 3.0 once the JSON is parsed, so the captain's power carries a
    // "$double" mark to ask for a double on the wire.
    json input = json::parse(R"({
        "$class": "model.army.ArmyVo",
        "title": "Second 军",
        "counts": [0, 127, 128, 16383, 16384, 268435455, -1, -268435456],
        "captain": {"$class": "model.hero.HeroVo", "id": 9, "name": "Bo", "power": {"$double": 3}, "leader": true},
        "members": [{"$class": "model.hero.HeroVo", "id": 10, "name": "Cy", "power": 0.5, "leader": false}],
        "note": {"$class": "", "when": {"$date": 86400000}, "raw": {"$bytes": "0102"}, "list": {"$assoc": {"k": "v"}},
                 "gone": {"$undefined": true}, "huge": 1e300}
    })");
    Bytes theirs = theirEncode(input);
    ClassRegistry reg = squadRegistry();
    ReadResult r = Reader::decode(theirs, reg.readerOptions());
    ASSERT_TRUE(r.ok()) << r.error;

    // Same JSON back, except that a whole double stays a double on our side (3 == 3.0 in JSON).
    json back = toJson(r.value);
    // Replaces the "$double" wrapper, which is only an instruction to the encoder, so that the
    // input can double as the expected result.
    input["captain"]["power"] = 3.0;
    EXPECT_EQ(back, input);

    std::string error;
    // The JSON comparison above covers the generic tree; this second step checks that the same
    // tree also fits the C++ fields.
    auto squad = reg.read<Squad>(r.value, &error);
    ASSERT_TRUE(squad) << error;
    EXPECT_EQ(squad->title, "Second \xE5\x86\x9B");
    ASSERT_TRUE(squad->captain);
    EXPECT_EQ(squad->captain->name, "Bo");
    EXPECT_EQ(squad->captain->power, 3.0);
    ASSERT_EQ(squad->members.size(), 1u);
    EXPECT_EQ(squad->members[0]->id, 10);
    // The lowest 29-bit integer: its sign bit must be extended to 32 bits, or it would read as
    // +268435456.
    EXPECT_EQ(squad->counts.back(), -268435456);
}

TEST_F(Amf3Interop, OurAllowListRefusesTheirUnknownAlias) {
    Bytes theirs = theirEncode(json::parse(R"({"$class": "evil.Payload", "x": 1})"));
    ClassRegistry reg = squadRegistry();
    ReadResult r = Reader::decode(theirs, reg.readerOptions());
    EXPECT_FALSE(r.ok());
    // The same bytes decode when no allow list is given, which proves that the refusal above was
    // due to the alias and not to malformed data.
    EXPECT_TRUE(Reader::decode(theirs).ok());
}

}  // namespace
