// The receive path (framing, a message object per bound packet, bounded body read, handler) over a
// 16 MB stream of small game-mode packets delivered in one buffer, against a bare loop that only
// walks the same heads.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "managers/SocketManager.h"
#include "platform/Application.h"
#include "platform/ByteArray.h"
#include "platform/Log.h"
#include "platform/net/FakeSocket.h"
#include "protocol/EmptyMessage.h"
#include "protocol/HeartBeatMessage.h"
#include "protocol/ResultMessage.h"

namespace {

constexpr size_t STREAM_BYTES = 16u << 20;

// The size in the head counts the head too, low byte first: an empty body for command 40 gives 28
// 00 04 00 in hex. It has 16 bits, so a body can be at most 65531 bytes.
void put(std::vector<uint8_t>& s, uint8_t command, const std::vector<uint8_t>& body) {
    const size_t size = 4 + body.size();
    s.insert(s.end(), {command, 0, static_cast<uint8_t>(size), static_cast<uint8_t>(size >> 8)});
    s.insert(s.end(), body.begin(), body.end());
}

// Keep-alive answers, one-byte results, empty acknowledgements and an unbound 8-byte packet.
const std::vector<uint8_t>& stream() {
    // Built on first use and then shared, so both benchmarks walk the same bytes.
    static const std::vector<uint8_t> s = [] {
        std::vector<uint8_t> out;
        // One round of the four packets is 8 + 5 + 4 + 12 = 29 bytes and starts only below the
        // limit, so the stream overshoots by 28 bytes at most and the spare 64 prevent a
        // reallocation. It also ends on a whole packet.
        out.reserve(STREAM_BYTES + 64);
        while (out.size() < STREAM_BYTES) {
            put(out, 2, {0x80, 0xA9, 0xA4, 0x54});
            put(out, 68, {0xFF});
            put(out, 40, {});
            put(out, 99, {1, 2, 3, 4, 5, 6, 7, 8});
        }
        return out;
    }();
    return s;
}

void BM_ReceivePath(benchmark::State& state) {
    rt::Application::resetForTests();
    rt::log::setLevel(rt::log::Level::Off);
    managers::SocketManager::resetForTests();
    managers::SocketManager::setSocketFactory([] { return std::make_unique<rt::net::FakeSocket>(); });
    auto& sm = *managers::SocketManager::getInstance();
    uint64_t handled = 0;
    // The handlers add to a local by reference, which is why the manager is reset before this
    // function returns.
    sm.registerMessage<protocol::HeartBeatMessage>(2, [&](protocol::HeartBeatMessage& m) { handled += m.time; });
    sm.registerMessage<protocol::ResultMessage>(68, [&](protocol::ResultMessage& m) { handled += m.result; });
    sm.registerMessage<protocol::EmptyMessage>(40, [&](protocol::EmptyMessage&) { ++handled; });
    sm.isLogin = false;
    sm.connect(std::string("127.0.0.1"), 1);
    auto& fake = static_cast<rt::net::FakeSocket&>(sm.socket());
    fake.acceptConnect();
    const std::vector<uint8_t>& s = stream();
    for (auto _ : state) {
        fake.receive(s);
        benchmark::DoNotOptimize(handled);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * s.size()));
    managers::SocketManager::resetForTests();
}
BENCHMARK(BM_ReceivePath)->Unit(benchmark::kMillisecond);

void BM_BareHeadWalk(benchmark::State& state) {
    rt::ByteArray in(stream());
    uint64_t commands = 0;
    for (auto _ : state) {
        // Without the rewind the second iteration would find no bytes left.
        in.setPosition(0);
        while (in.bytesAvailable() >= 4) {
            const uint8_t command = in.readUnsignedByte();
            in.readUnsignedByte();
            const uint16_t size = in.readUnsignedShort();
            // A size below 4 has to stop the walk: 0 would set the position back to the same head
            // and loop forever, and size - 4u would wrap to a huge number.
            if (size < 4 || in.bytesAvailable() < size - 4u) break;
            commands += command;
            in.setPosition(in.position() + size - 4);
        }
        benchmark::DoNotOptimize(commands);
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * in.length()));
}
BENCHMARK(BM_BareHeadWalk)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
