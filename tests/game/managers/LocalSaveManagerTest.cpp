// The local save files: the 4 setting bytes, the saved account without its password (AMF3 checked
// byte by byte and by the independent implementation), the reserved files, damaged files.
#include <gtest/gtest.h>

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "managers/LocalSaveManager.h"
#include "managers/SoundManager.h"
#include "model/global/ServerTimeData.h"
#include "platform/amf3/Writer.h"
#include "platform/secrets/MemorySecretStore.h"
#include "support/Amf3Check.h"
#include "support/TempRoots.h"
#include "support/TestEnv.h"

using managers::LocalSaveManager;
using managers::SoundManager;
using protocol::login::LoginMessage;
using Bytes = std::vector<uint8_t>;
namespace fs = std::filesystem;
namespace amf3 = rt::amf3;

namespace {

// Gives each test its own storage directory and an in-memory secret store, so files and passwords
// can be inspected apart from LocalSaveManager.
class LocalSaveManagerTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // The temporary storage must exist before a test calls init, which reads the settings file
        // from it.
        roots = std::make_unique<testsupport::TempRoots>();
        secrets = std::make_shared<rt::MemorySecretStore>();
        LocalSaveManager::setSecretStore(secrets);
    }
    void TearDown() override {
        // Undoes SetUp in reverse: the temporary directories go first, then the runtime they were
        // created under.
        roots.reset();
        RuntimeTest::TearDown();
    }
    fs::path file(const char* name) const { return roots->storageRoot() / name; }
    // Reads the raw file, past LocalSaveManager. A file that cannot be opened gives an empty
    // result, so existence is checked separately with fs::exists where it matters.
    Bytes bytesOf(const char* name) const {
        std::ifstream in(file(name), std::ios::binary);
        return Bytes(std::istreambuf_iterator<char>(in), {});
    }
    void writeBytes(const char* name, const Bytes& b) const { roots->writeStorage(name, std::string(b.begin(), b.end())); }
    static bool contains(const Bytes& hay, const std::string& needle) {
        return std::search(hay.begin(), hay.end(), needle.begin(), needle.end()) != hay.end();
    }
    // Looks straight into the fixture's store under the manager's own service and account names;
    // no value means no password is held there. It does not see a store that a test installs in
    // its place.
    std::optional<std::string> storedPassword() {
        return secrets->get(LocalSaveManager::SECRET_SERVICE, LocalSaveManager::SECRET_ACCOUNT);
    }
    // Fills only the fields the tests compare; the others keep the defaults of LoginMessage, which
    // the saved record then shows as zeros and empty texts.
    static LoginMessage account(uint32_t userID, const std::string& name, const std::string& password) {
        LoginMessage m;
        m.userID = userID;
        m.setUserName(name);
        m.setPassword(password);
        m.version = "1.0.0";
        return m;
    }
    // Server date: `day` of `month` (0-based) 2015, noon in the device's time zone.
    static void setServerDate(int day, int month) {
        std::tm t{};
        // tm_year counts from 1900, so 115 is 2015.
        t.tm_year = 115;
        t.tm_mon = month;
        t.tm_mday = day;
        t.tm_hour = 12;
        // A negative value lets mktime work out whether daylight saving time applies on that date.
        t.tm_isdst = -1;
        model::global::ServerTimeData::updateServerTime(static_cast<uint32_t>(std::mktime(&t)));
    }

    std::unique_ptr<testsupport::TempRoots> roots;
    std::shared_ptr<rt::MemorySecretStore> secrets;
};

// --- userSetting.sav --------------------------------------------------------------------------

TEST_F(LocalSaveManagerTest, WithoutSettingsFileSoundIsOnAndNoCheckInDate) {
    LocalSaveManager::init();
    EXPECT_FALSE(SoundManager::musicIsMuted());
    EXPECT_FALSE(SoundManager::soundIsMuted());
    // Day 0 is what marks the absence of a date; month 0 alone could not, since months are 0-based
    // and 0 is January.
    EXPECT_EQ(LocalSaveManager::checkDate(), 0);
    EXPECT_EQ(LocalSaveManager::checkMonth(), 0);
}

TEST_F(LocalSaveManagerTest, SettingBytesReadAsFlagsDayAndMonth) {
    struct Case {
        Bytes bytes;
        bool music, sound;
        int day, month;
    };
    // The bytes are music flag, sound flag, day and month. 0x0F is day 15 and 0x03 is April; in
    // the last case, 0xFF and 0x80 read as -1 and -128 because the date bytes are signed.
    const Case cases[] = {
        {{0x01, 0x00, 0x0F, 0x03}, true, false, 15, 3},   // music muted, 15 April
        {{0x00, 0x01, 0x1F, 0x0B}, false, true, 31, 11},  // sound muted, 31 December
        {{0x07, 0xFF, 0x01, 0x00}, true, true, 1, 0},     // any non-zero flag is yes
        {{0x00, 0x00, 0xFF, 0x80}, false, false, -1, -128},  // signed bytes
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.bytes));
        // The mute flags live in SoundManager and would otherwise carry over from the case before.
        SoundManager::resetForTests();
        // The file must be in place before init, which is the call that reads it.
        writeBytes(LocalSaveManager::USER_SETTING, c.bytes);
        LocalSaveManager::init();
        EXPECT_EQ(SoundManager::musicIsMuted(), c.music);
        EXPECT_EQ(SoundManager::soundIsMuted(), c.sound);
        EXPECT_EQ(LocalSaveManager::checkDate(), c.day);
        EXPECT_EQ(LocalSaveManager::checkMonth(), c.month);
    }
}

// With three of the four bytes present, none is used: the first byte would mute the music, yet it
// stays on. Reading does not repair or rewrite the file.
TEST_F(LocalSaveManagerTest, ShortSettingsFileReadsAsAbsentAndStays) {
    writeBytes(LocalSaveManager::USER_SETTING, {0x01, 0x01, 0x0F});
    LocalSaveManager::init();
    EXPECT_FALSE(SoundManager::musicIsMuted());
    EXPECT_EQ(LocalSaveManager::checkDate(), 0);
    EXPECT_EQ(bytesOf(LocalSaveManager::USER_SETTING), (Bytes{0x01, 0x01, 0x0F}));
}

// Three dates are in play: 15 in the file, 45 in memory and 20 from the server. Saving the
// settings must write the first, so the result holds 0x0F and neither 0x2D nor 0x14, and only the
// music flag changes.
TEST_F(LocalSaveManagerTest, SettingsSaveKeepsTheStoredCheckInDate) {
    writeBytes(LocalSaveManager::USER_SETTING, {0x00, 0x00, 0x0F, 0x03});
    LocalSaveManager::init();
    setServerDate(20, 4);
    // The check-in window moves the value in memory; the file keeps the stored day.
    LocalSaveManager::setCheckDate(LocalSaveManager::checkDate() + 30);
    SoundManager::setMusicIsMuted(true);
    LocalSaveManager::saveSetting();
    EXPECT_EQ(bytesOf(LocalSaveManager::USER_SETTING), (Bytes{0x01, 0x00, 0x0F, 0x03}));
    // Saving also leaves the value in memory alone: 15 + 30 is still 45 afterwards.
    EXPECT_EQ(LocalSaveManager::checkDate(), 45);
}

TEST_F(LocalSaveManagerTest, CheckInWritesTheServerDate) {
    LocalSaveManager::init();
    setServerDate(20, 4);  // 20 May
    SoundManager::setMusicIsMuted(true);
    LocalSaveManager::saveCheckIn();
    // Checking in writes the whole file, so the current music flag goes out with the date: 0x14 is
    // day 20 and 0x04 is May.
    EXPECT_EQ(bytesOf(LocalSaveManager::USER_SETTING), (Bytes{0x01, 0x00, 0x14, 0x04}));
    // The held date is today's at once.
    EXPECT_EQ(LocalSaveManager::checkDate(), 20);
    EXPECT_EQ(LocalSaveManager::checkMonth(), 4);
    // A later settings save keeps the check-in's date.
    SoundManager::setMusicIsMuted(false);
    SoundManager::setSoundIsMuted(true);
    LocalSaveManager::saveSetting();
    // Shows that saveCheckIn also updated the stored date that saveSetting writes back; otherwise
    // the date bytes would return to zero here.
    EXPECT_EQ(bytesOf(LocalSaveManager::USER_SETTING), (Bytes{0x00, 0x01, 0x14, 0x04}));
}

// --- aliases ------------------------------------------------------------------------------------

TEST_F(LocalSaveManagerTest, InitRegistersTheSeventeenAliases) {
    LocalSaveManager::init();
    EXPECT_EQ(LocalSaveManager::registry().aliases().size(), 17u);
    for (const char* alias : LocalSaveManager::ALIASES) EXPECT_TRUE(LocalSaveManager::registry().isRegistered(alias)) << alias;
}

// --- userData.sav -------------------------------------------------------------------------------

// The typed object of a saved account, written by hand from the member table: inline traits of 12
// sealed members, the alias, the member names, then the values in the same order.
Bytes handWrittenAccount(uint32_t userID, const std::string& userName, const std::string& password) {
    // 195 is 1 * 128 + 67, so the first byte is 0x80 | 1 = 0x81 and the second is 0x43. The two
    // low bits that are set say that both the object and its traits are written inline.
    Bytes b{0x0A, 0x81, 0x43};  // object; traits U29 = (12 << 4) | 3 = 195 -> 81 43
    // Writes an inline text: its length shifted left by one with the low bit set, then its bytes.
    // So ada starts with 0x07, and an empty text is the single byte 0x01. Up to 63 bytes the
    // length fits in one byte, as 63 * 2 + 1 = 127.
    auto str = [&b](const std::string& s) {
        if (s.empty()) {
            b.push_back(0x01);
            return;
        }
        b.push_back(static_cast<uint8_t>((s.size() << 1) | 1));  // all texts here are under 64 bytes
        b.insert(b.end(), s.begin(), s.end());
    };
    str("protocol.login.LoginMessage");
    for (const char* name : {"command", "version", "userID", "serverIP", "port", "sessionID", "roleID", "headID",
                             "userName", "password", "roleName", "oldPassword"})
        str(name);
    // From here on come the values: 0x04 announces an integer and 0x06 a text. Sealed values carry
    // no names, so their order must match the list of names above exactly.
    b.insert(b.end(), {0x04, 0x00});  // command 0
    b.push_back(0x06);
    str("1.0.0");
    // A single byte can hold the id only up to 127; larger ids take more bytes and need another
    // way to build the expected file.
    b.insert(b.end(), {0x04, static_cast<uint8_t>(userID)});  // userID (under 128)
    for (int i = 0; i < 5; ++i) b.insert(b.end(), {0x04, 0x00});  // serverIP port sessionID roleID headID
    b.push_back(0x06);
    str(userName);
    b.push_back(0x06);
    str(password);
    // Two empty texts, each a marker followed by the empty length byte.
    b.insert(b.end(), {0x06, 0x01, 0x06, 0x01});  // roleName, oldPassword
    return b;
}

// The account is split on saving: the record goes to the file with an empty password, and the
// password goes to the secret store. getAccount joins the two again.
TEST_F(LocalSaveManagerTest, SavedAccountFileIsTheRecordWithoutItsPassword) {
    LocalSaveManager::init();
    ASSERT_TRUE(LocalSaveManager::saveAccount(account(7, "ada", "s3cret-pw")));
    Bytes saved = bytesOf(LocalSaveManager::USER_DATA);
    // Comparing with the hand-written bytes for an empty password checks the member order and the
    // encoding as well as the missing password.
    EXPECT_EQ(saved, handWrittenAccount(7, "ada", ""));
    EXPECT_FALSE(contains(saved, "s3cret-pw"));
    EXPECT_EQ(storedPassword(), "s3cret-pw");

    auto back = LocalSaveManager::getAccount();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->userID, 7u);
    EXPECT_EQ(back->userName, "ada");
    EXPECT_EQ(back->password, "s3cret-pw");
    // The length of the restored password, s3cret-pw with its nine characters, and not of the
    // empty text in the file.
    EXPECT_EQ(back->passwordLength, 9);
    EXPECT_EQ(back->version, "1.0.0");
}

// Decodes the file with a second AMF3 implementation, so an error shared by this program's writer
// and reader would show up here.
TEST_F(LocalSaveManagerTest, IndependentReaderSeesTheAccountWithAnEmptyPassword) {
    // Fails instead of skipping when the checking tool is not available, so its absence cannot
    // pass unnoticed.
    if (auto missing = testsupport::amf3checkMissing()) FAIL() << *missing;
    LocalSaveManager::init();
    ASSERT_TRUE(LocalSaveManager::saveAccount(account(7, "ada", "s3cret-pw")));
    nlohmann::json all = testsupport::amf3checkDecode(bytesOf(LocalSaveManager::USER_DATA));
    // The decoder returns an array of all values in the file, so the comparison also proves that
    // the file holds one record and nothing after it.
    nlohmann::json expected = nlohmann::json::parse(R"([{
        "$class": "protocol.login.LoginMessage", "command": 0, "version": "1.0.0", "userID": 7, "serverIP": 0,
        "port": 0, "sessionID": 0, "roleID": 0, "headID": 0, "userName": "ada", "password": "", "roleName": "",
        "oldPassword": ""}])");
    EXPECT_EQ(all, expected);
}

// Reading a file that still contains a password moves it: the store receives it, the file is
// rewritten with an empty one, and the caller gets the complete account in the same call.
TEST_F(LocalSaveManagerTest, OldFileWithPasswordInsideIsReadAndRewrittenWithout) {
    if (auto missing = testsupport::amf3checkMissing()) FAIL() << *missing;
    LocalSaveManager::init();
    // An earlier client's file, written by the independent implementation, large ids included.
    Bytes old = testsupport::amf3checkEncode(nlohmann::json::parse(R"({
        "$class": "protocol.login.LoginMessage", "command": 0, "version": "1.0.0", "userID": 3000000000,
        "serverIP": 0, "port": 0, "sessionID": 0, "roleID": 0, "headID": 0, "userName": "bo",
        "password": "old-pw", "roleName": "", "oldPassword": ""})"));
    // An empty result would mean the encoder failed, and the rest of the test would then say
    // nothing about the old format.
    ASSERT_FALSE(old.empty());
    writeBytes(LocalSaveManager::USER_DATA, old);

    auto record = LocalSaveManager::getAccount();
    ASSERT_TRUE(record);
    // 3000000000 is beyond both AMF3's 29-bit integer and a signed 32-bit value. The format has to
    // carry it as a double, and it must come back unchanged as an unsigned id.
    EXPECT_EQ(record->userID, 3000000000u);
    EXPECT_EQ(record->password, "old-pw");
    EXPECT_EQ(storedPassword(), "old-pw");
    Bytes now = bytesOf(LocalSaveManager::USER_DATA);
    EXPECT_FALSE(contains(now, "old-pw"));
    nlohmann::json theirs = testsupport::amf3checkDecode(now);
    // Checked before theirs[0] is used; on failure the decoded content is printed.
    ASSERT_TRUE(theirs.is_array() && theirs.size() == 1) << theirs.dump();
    EXPECT_EQ(theirs[0]["password"], "");
    EXPECT_EQ(theirs[0]["userName"], "bo");

    // Read again: the password now comes from the secret store.
    auto again = LocalSaveManager::getAccount();
    ASSERT_TRUE(again);
    EXPECT_EQ(again->password, "old-pw");
}

// Turns down each password offered to it; everything else behaves as in the in-memory store.
class RefusingStore : public rt::MemorySecretStore {
public:
    bool put(const std::string&, const std::string&, const std::string&) override { return false; }
};

// The file may be rewritten only after the store has accepted the password. In any other order a
// refusal would destroy the only copy, so here the file must stay byte for byte, and the account
// is still returned with its password.
TEST_F(LocalSaveManagerTest, OldFileStaysWhenTheSecretStoreRefusesThePassword) {
    LocalSaveManager::init();
    LocalSaveManager::setSecretStore(std::make_shared<RefusingStore>());
    Bytes old = handWrittenAccount(9, "cy", "keep-me");
    writeBytes(LocalSaveManager::USER_DATA, old);
    auto record = LocalSaveManager::getAccount();
    ASSERT_TRUE(record);
    EXPECT_EQ(record->password, "keep-me");
    EXPECT_EQ(bytesOf(LocalSaveManager::USER_DATA), old);
}

// Saving an empty password must clear the stored one. If it stayed, getAccount would attach the
// old pw to an account that was saved without any.
TEST_F(LocalSaveManagerTest, AccountWithoutPasswordRemovesTheStoredOne) {
    LocalSaveManager::init();
    LocalSaveManager::saveAccount(account(7, "ada", "pw"));
    LocalSaveManager::saveAccount(account(7, "ada", ""));
    EXPECT_FALSE(storedPassword());
    auto back = LocalSaveManager::getAccount();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->password, "");
}

// Each input must give no account and leave the file as it was, so a read cannot destroy data it
// does not understand.
TEST_F(LocalSaveManagerTest, UnreadableAccountFilesReadAsAbsentAndStay) {
    LocalSaveManager::init();
    Bytes whole = handWrittenAccount(7, "ada", "");
    // A separate registry gives a well-formed AMF3 object whose alias is not the account's, so
    // this case tests the check of the class and not the parser.
    amf3::ClassRegistry other;
    struct Foreign {
        int x = 1;
    };
    other.registerClassAlias<Foreign>("some.Other", {amf3::field("x", &Foreign::x)});
    // The 40 bytes of the cut file are 3 for the header, 28 for the alias, 8 for command and the
    // length byte of version, so it ends just before that name's letters. In the text case, 0x05
    // is (2 << 1) | 1 for the two letters of hi.
    const std::pair<const char*, Bytes> cases[] = {
        {"empty", {}},
        {"cut short", Bytes(whole.begin(), whole.begin() + 40)},
        {"not AMF3", {0xFF, 0x00, 0x13}},
        {"a value after the record", [&] {
             // The record itself is complete; one more value, a null, follows it. Input left over
             // after the first value makes the file invalid.
             Bytes b = whole;
             b.push_back(0x01);
             return b;
         }()},
        {"another alias", amf3::Writer::encode(other.write(Foreign{}))},
        {"a text", {0x06, 0x05, 'h', 'i'}},
    };
    for (const auto& [what, bytes] : cases) {
        SCOPED_TRACE(what);
        writeBytes(LocalSaveManager::USER_DATA, bytes);
        EXPECT_FALSE(LocalSaveManager::getAccount());
        EXPECT_EQ(bytesOf(LocalSaveManager::USER_DATA), bytes);
    }
}

// Removes the account, battle and warning files together with the stored password. The settings
// belong to the device and not to the account, so they must remain.
TEST_F(LocalSaveManagerTest, DeleteAccountRemovesItsThreeFilesAndThePasswordOnly) {
    LocalSaveManager::init();
    writeBytes(LocalSaveManager::USER_SETTING, {0, 0, 1, 1});
    LocalSaveManager::deleteAccount();  // nothing there: nothing happens
    EXPECT_TRUE(fs::exists(file(LocalSaveManager::USER_SETTING)));

    LocalSaveManager::saveAccount(account(7, "ada", "pw"));
    // The content does not matter here; the two files only have to exist so that their removal can
    // be seen.
    writeBytes(LocalSaveManager::BATTLE_RECORD, {0x01});
    writeBytes(LocalSaveManager::WARNING_RECORD, {0x01});
    LocalSaveManager::deleteAccount();
    for (const char* f : {LocalSaveManager::USER_DATA, LocalSaveManager::BATTLE_RECORD, LocalSaveManager::WARNING_RECORD})
        EXPECT_FALSE(fs::exists(file(f))) << f;
    EXPECT_TRUE(fs::exists(file(LocalSaveManager::USER_SETTING)));
    EXPECT_FALSE(storedPassword());
    EXPECT_FALSE(LocalSaveManager::getAccount());
}

// --- battle.sav and warning.sav -------------------------------------------------------------------

amf3::Value typed(const char* alias, int id) {
    auto o = amf3::Object::typed(alias);
    o->sealed.emplace_back("id", amf3::Value::integer(id));
    return amf3::Value::object(o);
}

// Each save adds to the battles already in the file. The object with another alias is refused and
// must leave no trace, so two battles come back and not three.
TEST_F(LocalSaveManagerTest, SavedBattlesComeBackInOrder) {
    LocalSaveManager::init();
    // No file yet gives no value, which differs from an empty list.
    EXPECT_FALSE(LocalSaveManager::getSavedPVPBattle());
    ASSERT_TRUE(LocalSaveManager::savePVPBattle(typed(LocalSaveManager::BATTLE_ALIAS, 1)));
    ASSERT_TRUE(LocalSaveManager::savePVPBattle(typed(LocalSaveManager::BATTLE_ALIAS, 2)));
    EXPECT_FALSE(LocalSaveManager::savePVPBattle(typed("model.hero.HeroVo", 3)));
    auto battles = LocalSaveManager::getSavedPVPBattle();
    ASSERT_TRUE(battles);
    ASSERT_EQ(battles->size(), 2u);
    EXPECT_EQ((*battles)[0].asObject()->get("id")->asInt(), 1);
    EXPECT_EQ((*battles)[1].asObject()->get("id")->asInt(), 2);
}

// Covers the list as a whole: absent before the first save, the same element after it, and a
// refusal when an element's alias is not the attack warning's.
TEST_F(LocalSaveManagerTest, AttackWarningsListRoundTripsAndForeignListsAreRefused) {
    LocalSaveManager::init();
    EXPECT_FALSE(LocalSaveManager::getAttackWarnings());
    auto list = amf3::Array::make({typed(LocalSaveManager::ATTACK_WARNING_ALIAS, 5)});
    ASSERT_TRUE(LocalSaveManager::saveAttackWarnings(amf3::Value::array(list)));
    auto back = LocalSaveManager::getAttackWarnings();
    ASSERT_TRUE(back);
    EXPECT_EQ(back->asArray()->dense.at(0).asObject()->get("id")->asInt(), 5);
    EXPECT_FALSE(LocalSaveManager::saveAttackWarnings(amf3::Value::array(amf3::Array::make({typed("x.Y", 1)}))));
}

// The list is handed over as a plain array but must be stored as a vector that names its element
// class. The bytes are compared first, then the value read back, then inputs that come close to
// that form.
TEST_F(LocalSaveManagerTest, AttackWarningsAreWrittenAsATypedVectorOfTheirClass) {
    LocalSaveManager::init();
    ASSERT_TRUE(LocalSaveManager::saveAttackWarnings(
        amf3::Value::array(amf3::Array::make({typed(LocalSaveManager::ATTACK_WARNING_ALIAS, 5)}))));
    const std::string alias = LocalSaveManager::ATTACK_WARNING_ALIAS;  // 38 bytes
    // The count byte 0x03 is (1 << 1) | 1 for one element, and 0x4D is 77 = (38 << 1) | 1, the
    // length of the type name.
    Bytes expected{0x10, 0x03, 0x00, 0x4D};  // object vector, one element, not fixed, type name inline
    expected.insert(expected.end(), alias.begin(), alias.end());
    // The element: an object with new traits (one sealed member, not dynamic), its class name a
    // reference to string 0 (the type name), member "id", integer 5.
    for (uint8_t b : Bytes{0x0A, 0x13, 0x00, 0x05, 'i', 'd', 0x04, 0x05}) expected.push_back(b);
    EXPECT_EQ(bytesOf(LocalSaveManager::WARNING_RECORD), expected);

    auto back = LocalSaveManager::getAttackWarnings();
    ASSERT_TRUE(back);
    // The class name stays with the array after reading, so the type of the vector is known even
    // without looking at its elements.
    EXPECT_EQ(back->asArray()->vectorOf, alias);
    EXPECT_EQ(back->asArray()->dense.at(0).asObject()->get("id")->asInt(), 5);

    // What is read back is only that vector: other lists and other vectors are absent.
    struct Case { const char* what; Bytes bytes; };
    // One null element in a vector of x.Y: the form is right and only the class name differs.
    Bytes otherVector{0x10, 0x03, 0x00, 0x07, 'x', '.', 'Y', 0x01};
    // An ordinary array with one null element; its third byte is the empty key that closes the
    // named part.
    Bytes plainArray{0x09, 0x03, 0x01, 0x01};
    // An empty vector whose type name is *, so it is turned down for its type and not for an
    // element.
    Bytes anyVector{0x10, 0x01, 0x00, 0x03, '*'};
    // The count byte 0x05 announces two elements, (2 << 1) | 1, but the data ends after the type
    // name. Reading must stop at the end of the file instead of trusting the count.
    Bytes shortVector{0x10, 0x05, 0x00, 0x4D};
    shortVector.insert(shortVector.end(), alias.begin(), alias.end());
    for (const Case& c : {Case{"vector of another class", otherVector}, Case{"plain array", plainArray},
                          Case{"vector of any type", anyVector}, Case{"count past the end", shortVector}}) {
        writeBytes(LocalSaveManager::WARNING_RECORD, c.bytes);
        EXPECT_FALSE(LocalSaveManager::getAttackWarnings()) << c.what;
    }
}

}  // namespace
