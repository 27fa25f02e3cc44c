/*
 * Serves version lists and patch files over HTTP on the loopback address. start binds the socket
 * and launches one thread, where serve waits for connections, handle reads a request and route
 * picks the answer. Connections are taken one after another and closed after a single exchange.
 * stop wakes that thread through a pipe and joins it before closing the descriptors. The list of
 * reports is shared with other threads and guarded by a mutex.
 */
#include "update/UpdateServer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <sstream>

#include <pugixml.hpp>

namespace localserver {
namespace {

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Percent-decoding; '+' is a space only in form values. False for a broken escape.
bool decode(const std::string& in, bool form, std::string& out) {
    out.clear();
    for (size_t i = 0; i < in.size(); ++i) {
        char c = in[i];
        if (c == '%') {
            // Both digits must lie inside the text: "%4" is refused, while "%41" gives "A".
            if (i + 2 >= in.size()) return false;
            int hi = hexValue(in[i + 1]), lo = hexValue(in[i + 2]);
            if (hi < 0 || lo < 0) return false;
            out += static_cast<char>(hi * 16 + lo);
            i += 2;
        } else if (c == '+' && form) {
            out += ' ';
        } else {
            out += c;
        }
    }
    return true;
}

// Gives at least one part, and keeps empty ones: "a//b" becomes "a", "" and "b". route relies on
// this to refuse doubled and trailing slashes.
std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> out;
    size_t start = 0;
    for (;;) {
        size_t at = s.find(sep, start);
        out.push_back(s.substr(start, at == std::string::npos ? std::string::npos : at - start));
        if (at == std::string::npos) return out;
        start = at + 1;
    }
}

// Expects a segment that is already decoded, so that "%2e%2e" is seen here as "..".
bool safeSegment(const std::string& s) {
    return !s.empty() && s != "." && s != ".." && s.find('\\') == std::string::npos &&
           s.find('\0') == std::string::npos;
}

// Anything but plain digits counts as 0, and leading zeros go: "007" becomes "7" and "000" becomes
// "0".
std::string normalisedNumber(const std::string& t) {
    if (t.empty() || !std::all_of(t.begin(), t.end(), [](char c) { return c >= '0' && c <= '9'; })) return "0";
    size_t first = t.find_first_not_of('0');
    return first == std::string::npos ? "0" : t.substr(first);
}

// Without leading zeros the longer number is the larger, and equal lengths compare as text. So
// "10" is above "9", and a number of any length is compared without overflow.
bool greater(const std::string& a, const std::string& b) {
    std::string x = normalisedNumber(a), y = normalisedNumber(b);
    if (x.size() != y.size()) return x.size() > y.size();
    return x > y;
}

// The first pair with the name decides. A missing field, a pair without "=" and a value with a
// broken escape all give an empty string, which greater then treats as 0.
std::string formField(const std::string& body, const std::string& name) {
    for (const std::string& pair : split(body, '&')) {
        size_t eq = pair.find('=');
        std::string key, value;
        // Without "=" eq is npos, and substr then takes the whole pair as the key.
        if (!decode(pair.substr(0, eq), true, key)) continue;
        if (key != name) continue;
        if (eq != std::string::npos && decode(pair.substr(eq + 1), true, value)) return value;
        return "";
    }
    return "";
}

bool sendAll(int fd, const std::string& bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        // MSG_NOSIGNAL turns a connection closed by the client into an error return; otherwise
        // SIGPIPE would end the process. send may take only part of the bytes, so the loop goes on
        // from done.
        ssize_t n = ::send(fd, bytes.data() + done, bytes.size() - done, MSG_NOSIGNAL);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        done += static_cast<size_t>(n);
    }
    return true;
}

const char* reason(int status) {
    switch (status) {
        case 200: return "OK";
        case 400: return "Bad Request";
        case 404: return "Not Found";
        case 405: return "Method Not Allowed";
        case 413: return "Payload Too Large";
        default: return "Error";
    }
}

}  // namespace

UpdateServer::UpdateServer(std::filesystem::path folder, int port) : folder_(std::move(folder)), port_(port) {}

// Destroying a std::thread that is still joinable ends the program, so the thread must be joined
// first.
UpdateServer::~UpdateServer() { stop(); }

bool UpdateServer::start() {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return false;
    int one = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port_));
    if (::bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(fd, 16) != 0) {
        ::close(fd);
        return false;
    }
    // With port 0 the system chooses one at bind. Reading it back gives baseUrl the real number.
    socklen_t len = sizeof addr;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    if (::pipe2(wakeFds_, O_CLOEXEC) != 0) {
        ::close(fd);
        return false;
    }
    listenFd_ = fd;
    // Reset before the thread starts, since serve leaves its loop as soon as it sees the flag set.
    stop_ = false;
    thread_ = std::thread([this] { serve(); });
    return true;
}

void UpdateServer::stop() {
    // Makes a call before start, or a second call, do nothing.
    if (!thread_.joinable()) return;
    stop_ = true;
    char b = 1;
    // serve waits in poll without a time limit; the byte wakes it, and without it the join below
    // could wait until the next connection.
    [[maybe_unused]] ssize_t n = ::write(wakeFds_[1], &b, 1);
    // The descriptors may be closed only after this, as serve uses them until it returns.
    thread_.join();
    ::close(listenFd_);
    ::close(wakeFds_[0]);
    ::close(wakeFds_[1]);
    listenFd_ = wakeFds_[0] = wakeFds_[1] = -1;
}

std::string UpdateServer::baseUrl() const { return "http://127.0.0.1:" + std::to_string(port_) + "/"; }

// Returns a copy made under the lock, so the caller can walk it while the server thread adds
// lines.
std::vector<std::string> UpdateServer::reports() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return reports_;
}

void UpdateServer::report(const std::string& line) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        reports_.push_back(line);
    }
    // Called after the lock is released, so a callback may call reports without blocking itself.
    // It runs on the server thread and holds up the next request until it returns.
    if (onReport) onReport(line);
}

void UpdateServer::serve() {
    while (!stop_) {
        pollfd fds[2] = {{listenFd_, POLLIN, 0}, {wakeFds_[0], POLLIN, 0}};
        if (::poll(fds, 2, -1) < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (stop_ || (fds[1].revents & POLLIN)) return;
        if (!(fds[0].revents & POLLIN)) continue;
        int fd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
        if (fd < 0) continue;
        // Each recv gives up after five seconds. A silent client would otherwise block the only
        // thread, and with it the join in stop. The limit is for one recv, not for the whole
        // request.
        timeval tv{5, 0};
        ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof tv);
        handle(fd);
        ::close(fd);
    }
}

void UpdateServer::handle(int fd) {
    std::string in;
    size_t headEnd = std::string::npos;
    char buf[4096];
    // The head may arrive in pieces, so the end mark is looked for again after each one. The last
    // piece can already hold the start of the body.
    while ((headEnd = in.find("\r\n\r\n")) == std::string::npos) {
        if (in.size() > MAX_HEAD_BYTES) break;
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        // A closed connection, an error and a timeout all end the request without an answer.
        if (n <= 0) return;
        in.append(buf, static_cast<size_t>(n));
    }
    auto answer = [&](const Response& r) {
        std::ostringstream head;
        head << "HTTP/1.1 " << r.status << ' ' << reason(r.status) << "\r\nContent-Type: " << r.contentType
             << "\r\nContent-Length: " << r.body.size() << "\r\nConnection: close\r\n\r\n";
        sendAll(fd, head.str()) && sendAll(fd, r.body);
    };
    // The second test is needed because the last piece may bring the end mark and pass the limit
    // at once.
    if (headEnd == std::string::npos || headEnd > MAX_HEAD_BYTES) {
        answer({413, "text/plain", "request head too large\n"});
        return;
    }
    std::istringstream head(in.substr(0, headEnd));
    std::string requestLine;
    std::getline(head, requestLine);
    if (!requestLine.empty() && requestLine.back() == '\r') requestLine.pop_back();
    std::istringstream rl(requestLine);
    std::string method, target, version;
    // Parts missing from the request line stay empty; an empty target gets status 400 from route.
    rl >> method >> target >> version;
    size_t contentLength = 0;
    for (std::string line; std::getline(head, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        size_t colon = line.find(':');
        if (colon == std::string::npos) continue;
        std::string name = line.substr(0, colon);
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name != "content-length") continue;
        std::string v = line.substr(colon + 1);
        v.erase(0, v.find_first_not_of(' '));
        // Nine digits at most keep stoul from overflowing and from throwing. A value of spaces
        // only is empty after the erase and is refused too.
        if (v.empty() || v.size() > 9 || !std::all_of(v.begin(), v.end(), [](char c) { return c >= '0' && c <= '9'; })) {
            answer({400, "text/plain", "bad content length\n"});
            return;
        }
        contentLength = std::stoul(v);
    }
    if (contentLength > MAX_BODY_BYTES) {
        answer({413, "text/plain", "request body too large\n"});
        return;
    }
    // The four skipped characters are the end mark; what follows was received together with the
    // head.
    std::string body = in.substr(headEnd + 4);
    while (body.size() < contentLength) {
        ssize_t n = ::recv(fd, buf, sizeof buf, 0);
        if (n <= 0) return;
        body.append(buf, static_cast<size_t>(n));
    }
    // Bytes beyond the announced length are dropped; without a content-length the body is empty.
    body.resize(contentLength);
    answer(route(method, target, body));
}

UpdateServer::Response UpdateServer::route(const std::string& method, const std::string& target, const std::string& body) {
    std::string path;
    // The path starts after the slash, so its length is the position of "?" less one: "/a?b" gives
    // 2 - 1 = 1 character. Without "?" the count is still huge and substr takes the rest.
    if (target.empty() || target[0] != '/' || !decode(target.substr(1, target.find('?') - 1), false, path))
        return {400, "text/plain", "bad target\n"};
    // Splitting comes after decoding, so an encoded slash separates segments like a plain one and
    // each resulting part goes through safeSegment.
    std::vector<std::string> segments = split(path, '/');
    for (const std::string& s : segments)
        if (!safeSegment(s)) return {404, "text/plain", "not found\n"};
    if (segments.size() == 2 && segments[1] == "checkVersion.php") {
        if (method != "POST") return {405, "text/plain", "POST only\n"};
        const std::string local = formField(body, "localVersion");
        int count = 0;
        std::string reply = versionReply(folder_ / segments[0] / "versions.xml", local, &count);
        report("check " + segments[0] + " " + local + " " + std::to_string(count));
        return {200, "text/xml; charset=utf-8", reply};
    }
    if (segments.size() >= 3 && segments[1] == "patches") {
        if (method != "GET") return {405, "text/plain", "GET only\n"};
        std::filesystem::path file = folder_;
        // Used for the report only: "/x/patches/a/b.bin" gives "a/b.bin", while file is built from
        // all segments.
        std::string rel;
        for (const std::string& s : segments) file /= s;
        for (size_t i = 2; i < segments.size(); ++i) rel += (i > 2 ? "/" : "") + segments[i];
        std::error_code ec;
        // With an error code this call does not throw; a path that cannot be examined counts as
        // not found.
        if (!std::filesystem::is_regular_file(file, ec)) {
            report("get " + segments[0] + " " + rel + " 404");
            return {404, "text/plain", "not found\n"};
        }
        std::ifstream f(file, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
        report("get " + segments[0] + " " + rel + " 200");
        return {200, "application/octet-stream", bytes};
    }
    return {404, "text/plain", "not found\n"};
}

// A versions file that is missing or cannot be parsed gives an empty "versions" element and a
// count of 0, so the client still gets status 200.
std::string UpdateServer::versionReply(const std::filesystem::path& versionsFile, const std::string& localVersion,
                                       int* count) {
    pugi::xml_document all;
    // These are handles into all, not copies; all must live until append_copy has run.
    std::vector<pugi::xml_node> newer;
    if (all.load_file(versionsFile.c_str())) {
        for (pugi::xml_node v : all.document_element().children("version"))
            if (greater(v.attribute("num").value(), localVersion)) newer.push_back(v);
    }
    // Highest number first; versions with equal numbers keep their order in the file.
    std::stable_sort(newer.begin(), newer.end(), [](const pugi::xml_node& a, const pugi::xml_node& b) {
        return greater(a.attribute("num").value(), b.attribute("num").value());
    });
    pugi::xml_document reply;
    pugi::xml_node root = reply.append_child("versions");
    for (const pugi::xml_node& v : newer) root.append_copy(v);
    if (count) *count = static_cast<int>(newer.size());
    std::ostringstream out;
    reply.save(out, "  ", pugi::format_default, pugi::encoding_utf8);
    return out.str();
}

}  // namespace localserver
