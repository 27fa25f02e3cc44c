/*
 * Turns text or bytes into a JSON value, or into a discarded value plus an error text. Good input
 * is parsed once; bad input is parsed a second time, through a SAX handler, just to learn what was
 * wrong. Both entry points end in the text overload, so the size limit holds for both.
 */
#include "platform/Json.h"

#include <exception>

namespace rt {
namespace {

// Accepts every value and keeps the first parse error, for the error text of a failed parse.
class ErrorCatcher : public nlohmann::json_sax<nlohmann::json> {
public:
    std::string message;
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    bool start_object(std::size_t) override { return true; }
    bool key(string_t&) override { return true; }
    bool end_object() override { return true; }
    bool start_array(std::size_t) override { return true; }
    bool end_array() override { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& ex) override {
        if (message.empty()) message = ex.what();
        // Stops the parse at this error.
        return false;
    }
};

}  // namespace

JsonResult Json::parse(std::string_view text, size_t maxBytes) {
    JsonResult r;
    // Stays discarded on every failure path, which keeps a failure distinct from a valid JSON
    // null.
    r.value = nlohmann::json(nlohmann::json::value_t::discarded);
    // Checked before any parsing work; a text of exactly maxBytes still passes.
    if (text.size() > maxBytes) {
        r.error = "JSON text too large: " + std::to_string(text.size()) + " bytes (limit " + std::to_string(maxBytes) + ")";
        return r;
    }
    try {
        nlohmann::json v = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
        if (!v.is_discarded()) {
            r.value = std::move(v);
            return r;
        }
        ErrorCatcher catcher;
        nlohmann::json::sax_parse(text.begin(), text.end(), &catcher);
        // The fallback text matters: ok() tests for an empty error, so a failure must leave one.
        r.error = catcher.message.empty() ? "JSON parse error" : "JSON " + catcher.message;
    } catch (const std::exception& e) {
        r.error = std::string("JSON parse error: ") + e.what();
    }
    return r;
}

// Views the bytes in place; the length bounds the text, so no terminating zero is needed.
JsonResult Json::parse(const ByteArray& bytes, size_t maxBytes) {
    return parse(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.length()), maxBytes);
}

}  // namespace rt
