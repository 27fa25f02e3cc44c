// The receive path fed with random bytes in random 1-32 byte chunks, in both head modes.
// Input: byte 0 = flags (bit 0 login mode, bit 1 a handler that switches servers), then pairs of
// (chunk length byte, chunk bytes). Every command that no real class takes is bound to a recorder;
// unless servers are switched, what it saw must equal an independent walk of the same stream.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>
#include <vector>

#include "controller/ResultController.h"
#include "managers/SocketManager.h"
#include "managers/StageManager.h"
#include "platform/Application.h"
#include "platform/Log.h"
#include "platform/net/FakeSocket.h"
#include "protocol/EmptyMessage.h"
#include "protocol/HeartBeatMessage.h"
#include "protocol/ResultMessage.h"
#include "utils/DataUtils.h"

namespace {

// One message a Recorder got: its command and the body bytes still unread when read began. Order
// counts, as the run ends by comparing entry by entry with the reference walk.
struct Seen {
    int command;
    size_t bodySize;
};
std::vector<Seen> seen;

class Recorder : public protocol::EmptyMessage {
public:
    void read(rt::ByteArray& in) override {
        seen.push_back({_command, in.bytesAvailable()});
        // A body of 7 bytes is left with 4 unread. The walk steps by the declared size, so the
        // comparison holds only if the next message starts there and not where reading stopped.
        in.setPosition(in.position() + in.bytesAvailable() / 2);  // leaves part of its body unread
    }
};

// A list of texts: u8 count, then count texts.
class TextList : public protocol::EmptyMessage {
public:
    std::vector<std::string> texts;
    void read(rt::ByteArray& in) override {
        const int n = in.readUnsignedByte();
        for (int i = 0; i < n; ++i) texts.push_back(utils::DataUtils::readText(in));
    }
};

std::vector<Seen> referenceWalk(const std::vector<uint8_t>& s, bool login) {
    std::vector<Seen> out;
    const size_t head = login ? 6 : 4;
    size_t pos = 0;
    // The subtraction can't wrap: pos grows by size only after size was found to fit in what is
    // left.
    while (s.size() - pos >= head) {
        const int command = s[pos];
        // The size counts the head too: in the four-byte head 05 00 0A 00, command 5 has size 10
        // and a body of 6.
        uint64_t size = s[pos + 2] | (s[pos + 3] << 8);
        if (login) size |= (uint64_t{s[pos + 4]} << 16) | (uint64_t{s[pos + 5]} << 24);
        // A size of 0 would keep the walk in place for ever, so anything shorter than the head
        // ends it.
        if (size < head || (login && size > (1u << 20))) break;
        if (s.size() - pos < size) break;
        // These commands never reach a Recorder: 0 is left unregistered and the others get
        // handlers of their own below. A change there has to be made here too.
        if (command != 0 && command != 2 && command != 10 && command != 11 && command != 68 && command != 233)
            out.push_back({command, static_cast<size_t>(size - head)});
        pos += size;
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static bool once = [] {
        rt::Application::resetForTests();
        rt::log::setLevel(rt::log::Level::Off);
        return true;
    }();
    (void)once;
    if (size < 1) return 0;
    const bool login = data[0] & 1;
    const bool switcher = data[0] & 2;

    managers::SocketManager::resetForTests();
    controller::ResultController::resetForTests();
    managers::StageManager::resetForTests();
    // Set before the manager is asked for its socket, since the cast to FakeSocket below counts on
    // it.
    managers::SocketManager::setSocketFactory([] { return std::make_unique<rt::net::FakeSocket>(); });
    auto& sm = *managers::SocketManager::getInstance();
    auto& fake = static_cast<rt::net::FakeSocket&>(sm.socket());
    seen.clear();

    for (int c = 1; c < 256; ++c)
        sm.registerMessage(static_cast<uint32_t>(c), nullptr, &managers::SocketManager::messageClass<Recorder>);
    sm.registerMessage<protocol::HeartBeatMessage>(2, [](protocol::HeartBeatMessage&) {});
    sm.registerMessage<TextList>(10, [](TextList&) {});
    // The walk goes on past command 11, so a throwing handler must not cost the messages after it.
    sm.registerMessage<protocol::EmptyMessage>(11, [](protocol::EmptyMessage&) { throw std::runtime_error("x"); });
    sm.registerMessage<protocol::ResultMessage>(68, [](protocol::ResultMessage&) {});
    sm.registerMessage<protocol::EmptyMessage>(233, [&sm, switcher](protocol::EmptyMessage&) {
        if (!switcher) return;
        sm.disconnect();
        sm.isLogin = !sm.isLogin;
        sm.connect(std::string("127.0.0.1"), 2);
        static_cast<rt::net::FakeSocket&>(sm.socket()).acceptConnect();
    });
    controller::ResultController::addResultNotify(15, rt::Callback::of(&seen, "r", [] {}));

    sm.isLogin = login;
    sm.connect(std::string("127.0.0.1"), 1);
    fake.acceptConnect();

    std::vector<uint8_t> stream;
    size_t pos = 1;
    while (pos < size) {
        // A length byte of 40 gives 1 + 40 % 32 = 9 bytes, cut to what the input still has; as the
        // last byte of the input it gives an empty chunk.
        const size_t chunk = 1 + data[pos++] % 32;
        const size_t n = chunk < size - pos ? chunk : size - pos;
        stream.insert(stream.end(), data + pos, data + pos + n);
        fake.receive(data + pos, n);
        pos += n;
    }
    // A switch flips the head mode in mid-stream, which a walk with one fixed head size can't
    // follow.
    if (!switcher) {
        const std::vector<Seen> expected = referenceWalk(stream, login);
        if (expected.size() != seen.size()) std::abort();
        for (size_t i = 0; i < seen.size(); ++i)
            if (expected[i].command != seen[i].command || expected[i].bodySize != seen[i].bodySize) std::abort();
    }
    return 0;
}
