/*
 * Checks storing secrets by service and account, both in the memory store directly and in the
 * default store when no secret service can be reached. The fallback tests first bend the
 * environment, then start capturing the log, and only then ask for the store, because its warning
 * is expected during that call. The two helper classes change process-wide state and undo their
 * changes when they go out of scope.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/secrets/LibsecretStore.h"
#include "platform/secrets/MemorySecretStore.h"

namespace {

// Keeps what is logged while alive.
class LogCapture {
public:
    LogCapture() {
        previous_ = rt::log::level();
        rt::log::setLevel(rt::log::Level::Debug);
        // The sink points back at this object, so the capture must stay in place until its
        // destructor has cleared the sink.
        rt::log::setSink([this](rt::log::Level, const std::string& m) { lines.push_back(m); });
    }
    ~LogCapture() {
        // Leaves an empty sink rather than an earlier one, so captures should not be nested.
        rt::log::setSink({});
        rt::log::setLevel(previous_);
    }
    bool mentions(const std::string& text) const {
        for (const auto& l : lines) {
            if (l.find(text) != std::string::npos) return true;
        }
        return false;
    }
    std::vector<std::string> lines;

private:
    rt::log::Level previous_;
};

// Sets (or unsets, with nullopt) an environment variable for the life of the object.
class ScopedEnv {
public:
    ScopedEnv(const char* name, std::optional<std::string> value) : name_(name) {
        // Copied into a string at once, because changing the environment can invalidate the
        // pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            ::setenv(name, value->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        // Keeps "was not set" apart from "was set to an empty value", so either state comes back
        // as it was.
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }

private:
    // Only the pointer is kept, so the name must outlive the object; string literals do.
    const char* name_;
    std::optional<std::string> old_;
};

TEST(MemorySecretStore, PutGetEraseUnderServiceAndAccount) {
    rt::MemorySecretStore store;
    EXPECT_EQ(store.get("velmarch", "alice"), std::nullopt);
    EXPECT_TRUE(store.put("velmarch", "alice", "s3cret"));
    EXPECT_TRUE(store.put("velmarch", "bob", "other"));
    // Same account name under another service: the pair is the key, so this must not overwrite the
    // first secret.
    EXPECT_TRUE(store.put("elsewhere", "alice", "third"));
    EXPECT_EQ(store.get("velmarch", "alice"), "s3cret");
    EXPECT_EQ(store.get("velmarch", "bob"), "other");
    EXPECT_EQ(store.get("elsewhere", "alice"), "third");

    EXPECT_TRUE(store.put("velmarch", "alice", "changed"));
    EXPECT_EQ(store.get("velmarch", "alice"), "changed");

    EXPECT_TRUE(store.erase("velmarch", "alice"));
    EXPECT_EQ(store.get("velmarch", "alice"), std::nullopt);
    EXPECT_EQ(store.get("velmarch", "bob"), "other");
    EXPECT_TRUE(store.erase("velmarch", "nobody")) << "erasing what is not there leaves nothing there";
    // Three entries went in and one came out; overwriting alice's secret and erasing an unknown
    // account do not change the count.
    EXPECT_EQ(store.size(), 2u);
    EXPECT_FALSE(store.persistent());
}

TEST(MemorySecretStore, KeepsEmptyAndBinarySecretsExactly) {
    rt::MemorySecretStore store;
    // The explicit length is needed: built from the literal alone, the string would end at the
    // zero byte and hold just "a".
    std::string odd("a\0b\xFF", 4);
    store.put("s", "a", odd);
    store.put("s", "b", "");
    EXPECT_EQ(store.get("s", "a"), odd);
    EXPECT_EQ(store.get("s", "b"), "");
}

class SecretStoreDefault : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id in the name keeps test processes running at the same time out of each
        // other's folder.
        runtime_ = std::filesystem::temp_directory_path() / ("velmarch-no-bus-" + std::to_string(::getpid()));
        std::filesystem::create_directories(runtime_);
    }
    void TearDown() override { std::filesystem::remove_all(runtime_); }
    std::filesystem::path runtime_;
};

TEST_F(SecretStoreDefault, WithoutASecretServiceFallsBackToMemoryAndWarns) {
    // No session bus at all: neither an address nor a bus socket in the runtime folder.
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", std::nullopt);
    // Unsetting the address is not enough, since a session bus can also be found through a socket
    // in this folder; the fixture's folder is empty.
    ScopedEnv runtime("XDG_RUNTIME_DIR", runtime_.string());
    LogCapture log;

    EXPECT_EQ(rt::LibsecretStore::open(), nullptr);
    auto store = rt::SecretStore::platformDefault();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->name(), "memory");
    EXPECT_FALSE(store->persistent());
    EXPECT_TRUE(log.mentions("will not be remembered"));

    // Uses the store while the log is still captured at Debug level, so the last check also covers
    // what put, get and erase might write.
    EXPECT_TRUE(store->put("velmarch", "alice", "hunter2-password"));
    EXPECT_EQ(store->get("velmarch", "alice"), "hunter2-password");
    EXPECT_TRUE(store->erase("velmarch", "alice"));
    EXPECT_EQ(store->get("velmarch", "alice"), std::nullopt);
    EXPECT_FALSE(log.mentions("hunter2-password"));
}

// Differs from the test above in that an address is given, but nothing creates the socket it
// names.
TEST_F(SecretStoreDefault, ABusWithoutASecretServiceAlsoFallsBack) {
    // An address that cannot be reached: the probe fails quickly instead of waiting.
    ScopedEnv bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=" + (runtime_ / "missing-bus").string());
    LogCapture log;
    auto store = rt::SecretStore::platformDefault();
    ASSERT_TRUE(store);
    EXPECT_EQ(store->name(), "memory");
    EXPECT_TRUE(log.mentions("will not be remembered"));
}

}  // namespace
