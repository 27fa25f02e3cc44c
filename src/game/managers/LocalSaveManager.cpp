/*
 * Reads and writes the client's save files through the application's storage. init() must come
 * first, because it fills the class registry that encoding and decoding of the typed records rely
 * on, and then loads the settings. Settings are four plain bytes, while accounts, battles and
 * warnings are AMF3 values whose class alias is checked before use. The account is split between
 * its file and the secret store, and getAccount() joins the two again. Two dates are held: one for
 * the running game, one mirroring the file.
 */
#include "managers/LocalSaveManager.h"

#include <ctime>

#include "managers/SoundManager.h"
#include "model/global/ServerTimeData.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/amf3/Reader.h"
#include "platform/amf3/Writer.h"
#include "platform/secrets/MemorySecretStore.h"

namespace managers {

using protocol::login::LoginMessage;
namespace amf3 = rt::amf3;

namespace {

// Stands for a class that has not registered its alias yet: the alias stays decodable, and the
// decoded value keeps every member for the class that replaces the reservation.
template <size_t N>
struct ReservedRecord {};

// The index makes each reservation a type of its own, so the aliases do not share one registered
// class. The login alias is passed over because registerLoginMessage() gives it a real class with
// members.
template <size_t... I>
void reserveAll(amf3::ClassRegistry& reg, std::index_sequence<I...>) {
    (..., (std::string_view(LocalSaveManager::ALIASES[I]) == LocalSaveManager::LOGIN_MESSAGE_ALIAS
               ? void()
               : reg.registerClassAlias<ReservedRecord<I>>(LocalSaveManager::ALIASES[I], {})));
}

// The quoted names are the member names in the saved record, so renaming one would lose that
// member from files already written. The last four go through setters, the others straight to the
// fields.
void registerLoginMessage(amf3::ClassRegistry& reg) {
    reg.registerClassAlias<LoginMessage>(
        LocalSaveManager::LOGIN_MESSAGE_ALIAS,
        {amf3::field("command", static_cast<int LoginMessage::*>(&LoginMessage::_command)), amf3::field("version", &LoginMessage::version),
         amf3::field("userID", &LoginMessage::userID), amf3::field("serverIP", &LoginMessage::serverIP),
         amf3::field("port", &LoginMessage::port), amf3::field("sessionID", &LoginMessage::sessionID),
         amf3::field("roleID", &LoginMessage::roleID), amf3::field("headID", &LoginMessage::headID),
         amf3::property("userName", &LoginMessage::userName, &LoginMessage::setUserName),
         amf3::property("password", &LoginMessage::password, &LoginMessage::setPassword),
         amf3::property("roleName", &LoginMessage::roleName, &LoginMessage::setRoleName),
         amf3::property("oldPassword", &LoginMessage::oldPassword, &LoginMessage::setOldPassword)});
}

// False for a value that is no object at all, so callers need no separate type check.
bool isObjectOf(const amf3::Value& v, std::string_view alias) {
    auto o = v.asObject();
    return o && o->className == alias;
}

rt::Storage& storage() { return rt::Application::instance().storage(); }

}  // namespace

std::string LocalSaveManager::url(const char* file) { return std::string(rt::Storage::STORAGE_PREFIX) + file; }

void LocalSaveManager::init() {
    reserveAll(registry_, std::make_index_sequence<ALIASES.size()>{});
    registerLoginMessage(registry_);

    // Cleared before the read, so a missing or short file leaves no date from an earlier init().
    _checkDate = _checkMonth = storedDay_ = storedMonth_ = 0;
    auto bytes = storage().read(url(USER_SETTING));
    if (!bytes) return;
    auto s = parseSetting(*bytes);
    if (!s) {
        rt::log::warn("userSetting.sav is shorter than its 4 bytes; the default sound settings apply");
        return;
    }
    SoundManager::setMusicIsMuted(s->musicMuted);
    SoundManager::setSoundIsMuted(s->soundMuted);
    _checkDate = storedDay_ = s->day;
    _checkMonth = storedMonth_ = s->month;
}

// Any nonzero byte counts as muted, and bytes after the fourth are ignored. Day and month are read
// as signed, so 0xFF becomes -1.
std::optional<LocalSaveManager::SettingBytes> LocalSaveManager::parseSetting(const std::vector<uint8_t>& bytes) {
    if (bytes.size() < 4) return std::nullopt;
    SettingBytes s;
    s.musicMuted = bytes[0] != 0;
    s.soundMuted = bytes[1] != 0;
    s.day = static_cast<int8_t>(bytes[2]);
    s.month = static_cast<int8_t>(bytes[3]);
    return s;
}

// The reverse of parseSetting(), in the same byte order: music, sound, day, month. Days up to 31
// and months from 0 to 11 fit the signed byte without loss.
std::vector<uint8_t> LocalSaveManager::formatSetting(const SettingBytes& s) {
    return {static_cast<uint8_t>(s.musicMuted ? 1 : 0), static_cast<uint8_t>(s.soundMuted ? 1 : 0),
            static_cast<uint8_t>(static_cast<int8_t>(s.day)), static_cast<uint8_t>(static_cast<int8_t>(s.month))};
}

void LocalSaveManager::writeSetting(int day, int month) {
    SettingBytes s{SoundManager::musicIsMuted(), SoundManager::soundIsMuted(), day, month};
    if (!storage().write(url(USER_SETTING), formatSetting(s))) {
        rt::log::warn("userSetting.sav could not be written");
        return;
    }
    // Updated only after a successful write, so these two keep matching the file when the write
    // fails.
    storedDay_ = day;
    storedMonth_ = month;
}

// Uses the stored date and not the held one, since setCheckDate() may have changed the held one in
// memory alone; saving the sound settings must not turn that into a check-in.
void LocalSaveManager::saveSetting() { writeSetting(storedDay_, storedMonth_); }

void LocalSaveManager::saveCheckIn() {
    // The server date in the device's time zone.
    std::time_t seconds = static_cast<std::time_t>(model::global::ServerTimeData::currentServerTime() / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    // tm_mon counts from 0, so 5 March is stored as day 5, month 2. Whoever compares with
    // checkMonth() must use the same count.
    writeSetting(local.tm_mday, local.tm_mon);
    // The held date follows at once, so the city's badge goes dark until the next day.
    _checkDate = local.tm_mday;
    _checkMonth = local.tm_mon;
}

std::shared_ptr<rt::SecretStore> LocalSaveManager::secretStore() {
    // Created on first use, so a store set beforehand through setSecretStore() is kept and the
    // platform's is never opened.
    if (!secrets_) secrets_ = rt::SecretStore::platformDefault();
    return secrets_;
}

// A missing file, an empty one and one that cannot be decoded all give none; only the last is
// logged.
std::optional<amf3::Value> LocalSaveManager::readValue(const char* file) {
    auto bytes = storage().read(url(file));
    if (!bytes || bytes->empty()) return std::nullopt;
    amf3::ReadResult r = amf3::Reader::decode(*bytes, registry_.readerOptions());
    if (!r.ok()) {
        rt::log::warn(std::string(file) + " cannot be decoded and is read as absent: " + r.error);
        return std::nullopt;
    }
    return r.value;
}

bool LocalSaveManager::saveAccount(const LoginMessage& record) {
    // The password is blanked on a copy, so the caller's record keeps it and it can still be
    // handed to the store below.
    LoginMessage stored = record;
    stored.setPassword("");
    bool written = storage().write(url(USER_DATA), amf3::Writer::encode(registry_.write(stored)));
    if (!written) rt::log::warn("userData.sav could not be written");
    auto store = secretStore();
    if (!record.password.empty()) {
        // A refusal is only logged and does not change the result, which reports the file alone.
        if (!store->put(SECRET_SERVICE, SECRET_ACCOUNT, record.password))
            rt::log::warn("the secret store refused the saved password; the next start asks for it again");
    } else {
        // Without this, getAccount() would join the new record with the password of the account
        // saved before it.
        store->erase(SECRET_SERVICE, SECRET_ACCOUNT);
    }
    return written;
}

std::shared_ptr<LoginMessage> LocalSaveManager::getAccount() {
    auto value = readValue(USER_DATA);
    // The alias is checked before the typed read, so a value of another class counts as no
    // account.
    if (!value || !isObjectOf(*value, LOGIN_MESSAGE_ALIAS)) return nullptr;
    std::string error;
    auto record = registry_.read<LoginMessage>(*value, &error);
    if (!record) {
        rt::log::warn("userData.sav holds no usable account: " + error);
        return nullptr;
    }
    auto store = secretStore();
    if (!record->password.empty()) {
        // A file of an earlier client: move the password into the secret store, and only then
        // take it out of the file.
        if (store->put(SECRET_SERVICE, SECRET_ACCOUNT, record->password)) {
            // The copy is blanked, not the record, because the caller gets the record back with
            // its password. If the rewrite fails, the password is still in the file and the next
            // call goes through the same move again.
            LoginMessage rewritten = *record;
            rewritten.setPassword("");
            if (!storage().write(url(USER_DATA), amf3::Writer::encode(registry_.write(rewritten))))
                rt::log::warn("userData.sav could not be rewritten without its password");
        } else {
            rt::log::warn("the secret store refused the saved password; userData.sav is left as it is");
        }
        return record;
    }
    // When the store has no entry, the account is still returned, with an empty password.
    if (auto secret = store->get(SECRET_SERVICE, SECRET_ACCOUNT)) record->setPassword(*secret);
    return record;
}

void LocalSaveManager::deleteAccount() {
    // The settings file is not in this list, so the mute flags and check-in date outlive the
    // account.
    for (const char* file : {USER_DATA, WARNING_RECORD, BATTLE_RECORD}) {
        if (storage().exists(url(file))) storage().remove(url(file));
    }
    secretStore()->erase(SECRET_SERVICE, SECRET_ACCOUNT);
}

bool LocalSaveManager::savePVPBattle(const amf3::Value& battle) {
    if (!isObjectOf(battle, BATTLE_ALIAS)) return false;
    // A missing file starts as empty. The existing bytes are not decoded here; the whole file is
    // written back with the new value at its end, so each save costs more as the file grows.
    std::vector<uint8_t> bytes = storage().read(url(BATTLE_RECORD)).value_or(std::vector<uint8_t>{});
    std::vector<uint8_t> more = amf3::Writer::encode(battle);
    bytes.insert(bytes.end(), more.begin(), more.end());
    return storage().write(url(BATTLE_RECORD), bytes);
}

std::optional<std::vector<amf3::Value>> LocalSaveManager::getSavedPVPBattle() {
    auto bytes = storage().read(url(BATTLE_RECORD));
    if (!bytes) return std::nullopt;
    std::vector<amf3::Value> battles;
    amf3::Reader reader(*bytes, registry_.readerOptions());
    while (!reader.atEnd()) {
        amf3::ReadResult r = reader.read();
        // One value that is damaged or of another class discards the whole result, including the
        // battles read before it. An empty file, by contrast, gives an empty list.
        if (!r.ok() || !isObjectOf(r.value, BATTLE_ALIAS)) {
            rt::log::warn("battle.sav cannot be decoded and is read as absent");
            return std::nullopt;
        }
        battles.push_back(std::move(r.value));
    }
    return battles;
}

bool LocalSaveManager::saveAttackWarnings(const amf3::Value& list) {
    auto a = list.asArray();
    // Named keys have no place in a typed vector, so a list that carries them is refused and not
    // silently shortened.
    if (!a || !a->associative.empty()) return false;
    // An untyped array passes here and is judged by its items alone. An empty list passes too and
    // is saved as an empty vector.
    if (a->vectorOf && *a->vectorOf != ATTACK_WARNING_ALIAS) return false;
    for (const auto& item : a->dense)
        if (!isObjectOf(item, ATTACK_WARNING_ALIAS)) return false;
    // Stored as a typed vector of the warning class, whatever kind of list it came in.
    auto vector = amf3::Array::makeVector(ATTACK_WARNING_ALIAS, a->dense);
    return storage().write(url(WARNING_RECORD), amf3::Writer::encode(amf3::Value::array(vector)));
}

std::optional<amf3::Value> LocalSaveManager::getAttackWarnings() {
    auto value = readValue(WARNING_RECORD);
    if (!value) return std::nullopt;
    auto a = value->asArray();
    // Comparing as optionals also turns away a plain array, whose vectorOf is unset.
    if (!a || a->vectorOf != std::optional<std::string>(ATTACK_WARNING_ALIAS)) {
        rt::log::warn("warning.sav holds no list of attack warnings and is read as absent");
        return std::nullopt;
    }
    // The vector's declared class does not prove the class of its items, so each is checked; one
    // mismatch gives none.
    for (const auto& item : a->dense)
        if (!isObjectOf(item, ATTACK_WARNING_ALIAS)) return std::nullopt;
    return value;
}

void LocalSaveManager::resetForTests() {
    // With the registry empty, init() has to run again before typed records can be saved or read.
    registry_.clear();
    secrets_ = std::make_shared<rt::MemorySecretStore>();
    _checkDate = _checkMonth = storedDay_ = storedMonth_ = 0;
}

}  // namespace managers
