#pragma once
// The client's local files in private storage: the sound settings with the stored check-in date,
// the saved account (its password kept in the platform's secret store, never in the file) and the
// two reserved files of saved battles and attack warnings. Typed records are AMF3 under the class
// aliases registered by init(); only those aliases are decoded from the files.
//
// A file that is damaged or too short reads as absent and is left in place, so nothing is lost
// by reading it.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/amf3/ClassRegistry.h"
#include "platform/secrets/SecretStore.h"
#include "protocol/login/LoginMessage.h"

namespace managers {

class LocalSaveManager {
public:
    static constexpr const char* USER_SETTING = "userSetting.sav";
    static constexpr const char* USER_DATA = "userData.sav";
    static constexpr const char* BATTLE_RECORD = "battle.sav";
    static constexpr const char* WARNING_RECORD = "warning.sav";

    // The class aliases of the save files, in registration order. LoginMessage is registered with
    // its members; every other alias is reserved with no members until its class registers itself
    // under the same alias through registry() (which replaces the reservation).
    static constexpr std::array<const char*, 17> ALIASES = {
        "model.cardBattle.BattleVo",
        "protocol.cardBattle.RoundMessage",
        "protocol.cardBattle.SkillResultMessage",
        "protocol.cardBattle.FightResultMessage",
        "protocol.cardBattle.TargetMessage",
        "model.cardBattle.BuffVo",
        "model.army.ArmyVo",
        "model.config.battle.CopyVo",
        "model.hero.HeroVo",
        "protocol.cardBattle.CardChangeMessage",
        "protocol.cardBattle.BuffMessage",
        "model.item.EquipVo",
        "protocol.item.SerialMessage",
        "model.config.item.EquipSetsVo",
        "model.config.hero.SkillVo",
        "protocol.login.LoginMessage",
        "protocol.worldMap.AttackWarningMessage",
    };
    static constexpr const char* LOGIN_MESSAGE_ALIAS = "protocol.login.LoginMessage";
    static constexpr const char* BATTLE_ALIAS = "model.cardBattle.BattleVo";
    static constexpr const char* ATTACK_WARNING_ALIAS = "protocol.worldMap.AttackWarningMessage";

    // Key of the saved account's password in the secret store.
    static constexpr const char* SECRET_SERVICE = "velmarch";
    static constexpr const char* SECRET_ACCOUNT = "savedAccount";

    // Registers the aliases, then reads "userSetting.sav" (mute flags to SoundManager, the stored
    // day and month to checkDate and checkMonth).
    static void init();
    // The settings window's save: the current mute flags, with the stored check-in day and month
    // kept as they are.
    static void saveSetting();
    // A check-in: the current mute flags and the day and month of the server date now; the held
    // checkDate and checkMonth become that day and month.
    static void saveCheckIn();

    static int checkDate() { return _checkDate; }
    // Changes only the value in memory.
    static void setCheckDate(int day) { _checkDate = day; }
    static int checkMonth() { return _checkMonth; }

    // The record goes to "userData.sav" with an empty password; the password goes to the secret
    // store (a record without one removes the stored one). False when the file could not be written.
    static bool saveAccount(const protocol::login::LoginMessage& record);
    // The saved account with its password, or none. A record of an earlier client that still holds
    // the password inside is moved over: the password into the secret store, then the file rewritten
    // without it (the file is left alone when the store refuses the password).
    static std::shared_ptr<protocol::login::LoginMessage> getAccount();
    // Deletes "userData.sav", "warning.sav" and "battle.sav" when present, and the stored password.
    static void deleteAccount();

    // "battle.sav": values of the battle alias, one after another. False for another value.
    static bool savePVPBattle(const rt::amf3::Value& battle);
    static std::optional<std::vector<rt::amf3::Value>> getSavedPVPBattle();
    // "warning.sav": one typed vector of attack warnings (objects of the attack-warning alias). Any
    // list of such objects is saved as that vector; only that vector is read back.
    static bool saveAttackWarnings(const rt::amf3::Value& list);
    static std::optional<rt::amf3::Value> getAttackWarnings();

    static rt::amf3::ClassRegistry& registry() { return registry_; }
    // The secret store in use (the platform's default until one is set).
    static std::shared_ptr<rt::SecretStore> secretStore();
    static void setSecretStore(std::shared_ptr<rt::SecretStore> store) { secrets_ = std::move(store); }

    // The 4 bytes of "userSetting.sav" and their reading.
    struct SettingBytes {
        bool musicMuted = false;
        bool soundMuted = false;
        int day = 0;
        int month = 0;
    };
    static std::optional<SettingBytes> parseSetting(const std::vector<uint8_t>& bytes);
    static std::vector<uint8_t> formatSetting(const SettingBytes& s);

    // Test-only: no aliases, no stored date, a fresh in-memory secret store.
    static void resetForTests();

private:
    static std::string url(const char* file);
    static void writeSetting(int day, int month);
    static std::optional<rt::amf3::Value> readValue(const char* file);

    static inline rt::amf3::ClassRegistry registry_;
    static inline std::shared_ptr<rt::SecretStore> secrets_;
    static inline int _checkDate = 0;
    static inline int _checkMonth = 0;
    // The day and month as they stand in the file.
    static inline int storedDay_ = 0;
    static inline int storedMonth_ = 0;
};

}  // namespace managers
