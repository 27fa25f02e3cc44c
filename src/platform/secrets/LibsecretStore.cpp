/*
 * Stores, looks up and clears passwords through libsecret's synchronous calls, which block the
 * calling thread until the service replies. open() is the only way to get an instance, and it
 * first checks that a session bus is configured and that the secrets name has an owner there. The
 * three operations share one schema and pass service and account as its attributes, so they
 * address the same item. Without libsecret in the build, open() yields null and the operations are
 * stubs.
 */
#include "platform/secrets/LibsecretStore.h"

#include <cstdlib>
#include <filesystem>

#include "platform/Log.h"

#ifdef VELMARCH_HAVE_LIBSECRET
#include <libsecret/secret.h>
#endif

namespace rt {

#ifdef VELMARCH_HAVE_LIBSECRET
namespace {
const SecretSchema* schema() {
    // Static because libsecret is handed a pointer to it on each call. The attribute with the null
    // name ends the list. Changing the schema name or the attribute names would leave items stored
    // earlier unfound.
    static const SecretSchema s = {"net.velmarch.Secret",
                                   SECRET_SCHEMA_NONE,
                                   {{"service", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                    {"account", SECRET_SCHEMA_ATTRIBUTE_STRING},
                                    {nullptr, SECRET_SCHEMA_ATTRIBUTE_STRING}},
                                   0, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
    return &s;
}

// The error's text only: it names the failure, never the secret.
void logError(const char* what, GError* error) {
    // Takes ownership of the error and frees it, so a caller must not read it afterwards. Null
    // means success and is ignored, which lets callers pass their error unconditionally.
    if (!error) return;
    log::warn(std::string("secret store: ") + what + " failed: " + (error->message ? error->message : "?"));
    g_error_free(error);
}

// Whether a session bus is there to ask, without letting GLib autolaunch one.
bool sessionBusConfigured() {
    // An address that is set but empty counts as unset, and the check goes on to the socket named
    // "bus" in the runtime directory.
    if (const char* addr = std::getenv("DBUS_SESSION_BUS_ADDRESS"); addr && *addr) return true;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    std::error_code ec;
    // The overload with an error code makes an unreadable path count as absent instead of
    // throwing.
    return runtime && *runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus", ec);
}

bool secretServiceRunning() {
    if (!sessionBusConfigured()) return false;
    GError* error = nullptr;
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &error);
    if (!bus) {
        if (error) g_error_free(error);
        return false;
    }
    // NameHasOwner is answered by the bus itself and does not start the service, so one that is
    // installed but not yet running counts as absent. The wait for the reply is limited to 1000
    // ms.
    GVariant* reply = g_dbus_connection_call_sync(bus, "org.freedesktop.DBus", "/org/freedesktop/DBus",
                                                  "org.freedesktop.DBus", "NameHasOwner",
                                                  g_variant_new("(s)", "org.freedesktop.secrets"),
                                                  G_VARIANT_TYPE("(b)"), G_DBUS_CALL_FLAGS_NONE, 1000, nullptr,
                                                  &error);
    bool running = false;
    if (reply) {
        gboolean owned = FALSE;
        g_variant_get(reply, "(b)", &owned);
        running = owned;
        g_variant_unref(reply);
    } else if (error) {
        g_error_free(error);
    }
    // Drops only the reference g_bus_get_sync gave; the connection is shared within the process.
    g_object_unref(bus);
    return running;
}
}  // namespace

std::shared_ptr<LibsecretStore> LibsecretStore::open() {
    if (!secretServiceRunning()) return nullptr;
    // The constructor is private, so std::make_shared could not call it.
    return std::shared_ptr<LibsecretStore>(new LibsecretStore());
}

bool LibsecretStore::put(const std::string& service, const std::string& account, const std::string& secret) {
    GError* error = nullptr;
    std::string label = "Velmarch: " + service;
    // The label is only what a keyring viewer displays. An existing item with the same attributes
    // is replaced, and the final null ends the attribute list.
    gboolean ok = secret_password_store_sync(schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), secret.c_str(),
                                             nullptr, &error, "service", service.c_str(), "account",
                                             account.c_str(), nullptr);
    logError("store", error);
    return ok;
}

std::optional<std::string> LibsecretStore::get(const std::string& service, const std::string& account) {
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(schema(), nullptr, &error, "service", service.c_str(), "account",
                                               account.c_str(), nullptr);
    logError("lookup", error);
    // Null means either no match or a failed lookup; only the failure has left a log line.
    if (!found) return std::nullopt;
    std::string out(found);
    secret_password_free(found);  // wipes before freeing
    return out;
}

bool LibsecretStore::erase(const std::string& service, const std::string& account) {
    GError* error = nullptr;
    secret_password_clear_sync(schema(), nullptr, &error, "service", service.c_str(), "account", account.c_str(),
                               nullptr);
    // Judged by the error, not by the call's result, which is also false when nothing matched;
    // erasing an absent secret therefore succeeds. It must be read before logError() frees the
    // error.
    bool ok = error == nullptr;
    logError("clear", error);
    return ok;
}

#else

std::shared_ptr<LibsecretStore> LibsecretStore::open() { return nullptr; }
bool LibsecretStore::put(const std::string&, const std::string&, const std::string&) { return false; }
std::optional<std::string> LibsecretStore::get(const std::string&, const std::string&) { return std::nullopt; }
bool LibsecretStore::erase(const std::string&, const std::string&) { return false; }

#endif

}  // namespace rt
