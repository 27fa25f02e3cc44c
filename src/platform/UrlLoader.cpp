/*
 * Runs one load at a time, from a file or over HTTP, and reports it through events. start()
 * cancels the previous load, then either hands the transfer to libcurl, driven by pump() once per
 * frame, or posts a closure that reads the file or reports a failure. Both paths end in a COMPLETE
 * event or in fail(). Listeners may destroy or restart the loader from inside an event, so code
 * that goes on after a dispatch first checks alive_ and generation_.
 */
#include "platform/UrlLoader.h"

#include <curl/curl.h>

#include <filesystem>
#include <limits>
#include <mutex>
#include <system_error>

#include "platform/Application.h"
#include "platform/Encoding.h"
#include "platform/IOErrorEvent.h"
#include "platform/ProgressEvent.h"
#include "platform/Storage.h"

namespace rt {
namespace {

// curl_global_init must run before other libcurl use, and call_once keeps several loaders from
// repeating it.
void initCurlOnce() {
    static std::once_flag once;
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

bool isHttpUrl(const std::string& url) {
    return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0;
}

// Accepts only a whole positive number: "1048576" is used, while "10MB" stops the parse at "M" and
// gives the fallback, as does "0".
size_t settingBytes(const char* key, size_t fallback) {
    std::string v = Application::instance().settings().get(key);
    if (v.empty()) return fallback;
    char* end = nullptr;
    unsigned long long n = std::strtoull(v.c_str(), &end, 10);
    if (end == v.c_str() || *end != '\0' || n == 0) return fallback;
    return static_cast<size_t>(n);
}

// Zero and negative values give the fallback; a zero would switch libcurl's total timeout off.
int settingMs(const char* key, int fallback) {
    int v = Application::instance().settings().getInt(key, fallback);
    return v > 0 ? v : fallback;
}

}  // namespace

// Everything libcurl points into during a transfer lives here, so it stays at one address until
// the handles are gone.
struct UrlLoader::Http {
    CURLM* multi = nullptr;
    CURL* easy = nullptr;
    std::vector<uint8_t> body;
    std::string postBody;
    size_t maxBytes = 0;
    bool tooLarge = false;
    // Body size at the last PROGRESS event. The start value is one no body reaches, so the first
    // bytes are reported.
    uint64_t reported = std::numeric_limits<uint64_t>::max();
    char errorBuffer[CURL_ERROR_SIZE] = {0};

    // Called by libcurl for each piece of body. With a limit of 100 and 90 bytes held, a piece of
    // 10 fits, but one of 20 is dropped whole and ends the transfer. tooLarge records the reason,
    // since libcurl itself only sees a write error.
    static size_t onWrite(char* p, size_t size, size_t n, void* self) {
        auto* h = static_cast<Http*>(self);
        size_t len = size * n;
        if (h->body.size() + len > h->maxBytes) {
            h->tooLarge = true;
            return 0;  // aborts the transfer
        }
        h->body.insert(h->body.end(), p, p + len);
        return len;
    }

    // libcurl wants the easy handle detached and freed before the multi handle. The buffers are
    // members, so they are destroyed after this body and outlive both handles.
    ~Http() {
        if (easy) {
            if (multi) curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
        }
        if (multi) curl_multi_cleanup(multi);
    }
};

UrlLoader::UrlLoader()
    : maxBytes_(settingBytes("http.maxBytes", DEFAULT_MAX_BYTES)),
      timeoutMs_(settingMs("http.timeoutMs", DEFAULT_TIMEOUT_MS)),
      connectTimeoutMs_(settingMs("http.connectTimeoutMs", DEFAULT_CONNECT_TIMEOUT_MS)),
      stallTimeoutMs_(settingMs("http.stallTimeoutMs", DEFAULT_STALL_TIMEOUT_MS)),
      alive_(std::make_shared<char>(0)) {}

// The frame hook holds a raw pointer to this loader and has to go before the object does.
UrlLoader::~UrlLoader() { stopHttp(); }

std::string UrlLoader::text() const {
    if (!data_) return {};
    return encoding::toUtf8(
        std::string_view(reinterpret_cast<const char*>(data_->data()), data_->length()), "utf-8");
}

void UrlLoader::load(const std::string& url) { start(url, nullptr); }

void UrlLoader::post(const std::string& url, const FormFields& fields) { start(url, &fields); }

// Raising the generation makes closures already posted for the old load return without effect.
// Bytes and status of the last load stay readable until the next start().
void UrlLoader::close() {
    ++generation_;
    stopHttp();
    loading_ = false;
}

void UrlLoader::start(const std::string& url, const FormFields* fields) {
    close();
    url_ = url;
    loading_ = true;
    data_.reset();
    bytesLoaded_ = bytesTotal_ = 0;
    status_ = 0;
    errorText_.clear();
    // Taken after close() has raised the counter, so it names this load and not the one just
    // dropped.
    const uint64_t gen = generation_;
    std::weak_ptr<char> alive = alive_;

    if (isHttpUrl(url) && startHttp(fields)) return;

    // Files, refusals and set-up failures all complete in a later frame.
    Application::instance().post([this, alive, gen, fields = fields != nullptr] {
        // The order matters: generation_ may only be read once the loader is known to exist. The
        // form is captured as a mere flag because the caller's fields may be gone by then.
        if (alive.expired() || gen != generation_) return;
        // An HTTP URL gets here only when startHttp() returned false.
        if (isHttpUrl(url_)) {
            fail("HTTP request could not be started");
        } else if (fields) {
            fail("a form can only be posted to an http or https URL");
        } else {
            deliverFile(gen);
        }
    });
}

void UrlLoader::deliverFile(uint64_t generation) {
    Storage& storage = Application::instance().storage();
    if (!Storage::isAppUrl(url_) && !Storage::isStorageUrl(url_)) {
        fail("unsupported URL scheme");
        return;
    }
    auto path = storage.resolve(url_);
    if (!path) {
        fail("path refused: " + url_);
        return;
    }
    std::error_code ec;
    if (!std::filesystem::is_regular_file(*path, ec)) {
        fail("file not found: " + url_);
        return;
    }
    // The size is compared before reading, so an oversized file is never pulled into memory.
    auto size = std::filesystem::file_size(*path, ec);
    if (ec || size > maxBytes_) {
        fail(ec ? "file not readable: " + url_ : "file larger than " + std::to_string(maxBytes_) + " bytes: " + url_);
        return;
    }
    auto bytes = storage.read(url_);
    if (!bytes) {
        fail("file not readable: " + url_);
        return;
    }
    succeed(std::move(*bytes));
}

void UrlLoader::fail(std::string text, int errorID) {
    loading_ = false;
    data_.reset();
    errorText_ = std::move(text);
    IOErrorEvent e(Event::IO_ERROR, errorText_, errorID);
    dispatchEvent(e);  // last: a listener may destroy or reuse this loader
}

// An empty file also gets its PROGRESS event, with 0 of 0 bytes. The data is already set and
// loading_ still true while that event runs.
void UrlLoader::succeed(std::vector<uint8_t> bytes) {
    bytesLoaded_ = bytesTotal_ = bytes.size();
    data_ = std::make_shared<ByteArray>(std::move(bytes));
    const uint64_t gen = generation_;
    std::weak_ptr<char> alive = alive_;
    ProgressEvent p(Event::PROGRESS, bytesLoaded_, bytesTotal_);
    dispatchEvent(p);
    // If the PROGRESS listener closed, restarted or destroyed the loader, COMPLETE would belong to
    // a load that no longer counts.
    if (alive.expired() || gen != generation_) return;
    loading_ = false;
    Event c(Event::COMPLETE);
    dispatchEvent(c);
}

// On each false return the local Http frees its handles and http_ stays null, so start() can
// report the failure later.
bool UrlLoader::startHttp(const FormFields* fields) {
    initCurlOnce();
    auto h = std::make_unique<Http>();
    h->maxBytes = maxBytes_;
    h->multi = curl_multi_init();
    h->easy = curl_easy_init();
    if (!h->multi || !h->easy) return false;
    CURL* e = h->easy;
    curl_easy_setopt(e, CURLOPT_URL, url_.c_str());
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // Restricts redirects as well as the first request, so a reply cannot lead to another scheme
    // such as file.
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(connectTimeoutMs_));
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, static_cast<long>(timeoutMs_));
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_LIMIT, 1L);
    // libcurl takes whole seconds here, so the value is rounded up: 1500 ms becomes 2 s. Rounding
    // down would turn 500 ms into 0, which disables the stall check.
    curl_easy_setopt(e, CURLOPT_LOW_SPEED_TIME, static_cast<long>((stallTimeoutMs_ + 999) / 1000));
    // Stops early when the server announces its size; onWrite() covers replies that announce none.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes_));
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_USERAGENT, "Velmarch");
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, h->errorBuffer);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &Http::onWrite);
    // The raw pointer stays valid when h moves into http_, since only ownership changes.
    curl_easy_setopt(e, CURLOPT_WRITEDATA, h.get());
    if (fields) {
        for (const auto& [name, value] : *fields) {
            // Escaping keeps separators inside the text apart from those of the form: name "a b"
            // with value "1&2" becomes "a%20b=1%262".
            char* n = curl_easy_escape(e, name.data(), static_cast<int>(name.size()));
            char* v = curl_easy_escape(e, value.data(), static_cast<int>(value.size()));
            if (!h->postBody.empty()) h->postBody += '&';
            if (n) h->postBody += n;
            h->postBody += '=';
            if (v) h->postBody += v;
            curl_free(n);
            curl_free(v);
        }
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(h->postBody.size()));
        // libcurl does not copy this text, so postBody must stay unchanged until the transfer
        // ends.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, h->postBody.c_str());
    }
    if (curl_multi_add_handle(h->multi, e) != CURLM_OK) return false;
    http_ = std::move(h);
    // Pumped from the next frame on, so nothing is delivered inside this call.
    Application::instance().addFrameHook(FramePhase::IO, CallbackKey{this, "UrlLoader.pump"}, [this] { pump(); });
    return true;
}

// One non-blocking step of the transfer. An event goes out only when the body has grown since the
// last one.
void UrlLoader::pump() {
    if (!http_) return;
    int running = 0;
    curl_multi_perform(http_->multi, &running);

    curl_off_t total = -1;
    // An unknown length comes back as -1 and leaves bytesTotal_ at 0.
    if (curl_easy_getinfo(http_->easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &total) == CURLE_OK && total > 0)
        bytesTotal_ = static_cast<uint64_t>(total);
    bytesLoaded_ = http_->body.size();
    if (bytesLoaded_ != http_->reported && bytesLoaded_ > 0) {
        http_->reported = bytesLoaded_;
        const uint64_t gen = generation_;
        std::weak_ptr<char> alive = alive_;
        ProgressEvent p(Event::PROGRESS, bytesLoaded_, bytesTotal_);
        dispatchEvent(p);
        if (alive.expired() || gen != generation_ || !http_) return;
    }

    int left = 0;
    while (CURLMsg* msg = curl_multi_info_read(http_->multi, &left)) {
        if (msg->msg == CURLMSG_DONE) {
            // Nothing may be touched after this call: the multi handle is gone, and a listener may
            // have destroyed the loader.
            finishHttp(static_cast<int>(msg->data.result));
            return;
        }
    }
}

// Copies or moves what it needs out of http_ first, because stopHttp() destroys it. Stopping
// before any event lets a listener start a new load at once.
void UrlLoader::finishHttp(int curlResult) {
    long code = 0;
    curl_easy_getinfo(http_->easy, CURLINFO_RESPONSE_CODE, &code);
    status_ = static_cast<int>(code);
    std::vector<uint8_t> body = std::move(http_->body);
    bool tooLarge = http_->tooLarge || curlResult == CURLE_FILESIZE_EXCEEDED;
    std::string curlText = http_->errorBuffer[0] ? http_->errorBuffer : curl_easy_strerror(static_cast<CURLcode>(curlResult));
    stopHttp();

    // Tested first, because a transfer cut off by onWrite() also carries a libcurl error that
    // would hide the real reason.
    if (tooLarge) {
        fail("download larger than " + std::to_string(maxBytes_) + " bytes");
    } else if (curlResult != CURLE_OK) {
        fail("HTTP request failed: " + curlText);
    } else if (status_ >= 400) {
        // libcurl counts an error status as a finished transfer here, so it is checked separately
        // and passed on as the error ID.
        fail("HTTP status " + std::to_string(status_), status_);
    } else {
        bytesLoaded_ = body.size();
        // The announced length may be missing, or count compressed bytes: 300 announced and 1000
        // received gives a total of 1000.
        if (bytesTotal_ < bytesLoaded_) bytesTotal_ = bytesLoaded_;
        data_ = std::make_shared<ByteArray>(std::move(body));
        loading_ = false;
        Event c(Event::COMPLETE);
        dispatchEvent(c);
    }
}

void UrlLoader::stopHttp() {
    if (!http_) return;
    Application::instance().removeFrameHook(FramePhase::IO, CallbackKey{this, "UrlLoader.pump"});
    http_.reset();
}

}  // namespace rt
