// The TCP socket against a loopback listener owned by the test.
#include "platform/net/Socket.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fcntl.h>
#include <poll.h>

#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <string>
#include <thread>
#include <vector>

#include "support/TestEnv.h"

namespace {

class SocketTest : public testsupport::RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        listenFd = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in a{};
        a.sin_family = AF_INET;
        a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::bind(listenFd, reinterpret_cast<sockaddr*>(&a), sizeof a), 0);
        ASSERT_EQ(::listen(listenFd, 4), 0);
        socklen_t len = sizeof a;
        ::getsockname(listenFd, reinterpret_cast<sockaddr*>(&a), &len);
        port = ntohs(a.sin_port);
        for (const char* type : {rt::Event::CONNECT, rt::Event::CLOSE, rt::Event::SOCKET_DATA, rt::Event::IO_ERROR})
            sock.addEventListener(type, this, "record", [this](rt::Event& e) {
                events.push_back(e.type());
                if (e.type() == rt::Event::SOCKET_DATA) {
                    while (sock.bytesAvailable() > 0) received.push_back(sock.readUnsignedByte());
                }
            });
    }
    void TearDown() override {
        rt::net::Socket::setResolverForTests({});
        if (peer >= 0) ::close(peer);
        if (listenFd >= 0) ::close(listenFd);
        RuntimeTest::TearDown();
    }
    bool until(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            app().step();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
    void openAndAccept() {
        sock.connect("127.0.0.1", port);
        EXPECT_TRUE(events.empty());  // never from inside connect()
        ASSERT_TRUE(until([&] { return sock.connected(); }));
        peer = ::accept(listenFd, nullptr, nullptr);
        ASSERT_GE(peer, 0);
    }
    int listenFd = -1, peer = -1, port = 0;
    rt::net::Socket sock;
    std::vector<std::string> events;
    std::vector<uint8_t> received;
};

TEST_F(SocketTest, ConnectsReceivesAndSeesThePeerCloseAfterItsLastBytes) {
    openAndAccept();
    EXPECT_EQ(events, std::vector<std::string>{rt::Event::CONNECT});
    const uint8_t bytes[] = {1, 2, 3, 4, 5};
    ASSERT_EQ(::send(peer, bytes, sizeof bytes, 0), 5);
    ::close(peer);
    peer = -1;
    ASSERT_TRUE(until([&] { return !sock.connected(); }));
    EXPECT_EQ(received, (std::vector<uint8_t>{1, 2, 3, 4, 5}));
    EXPECT_EQ(events.back(), rt::Event::CLOSE);
}

TEST_F(SocketTest, FlushedWritesReachThePeerInLittleEndian) {
    openAndAccept();
    sock.writeByte(7);
    sock.writeShort(0x0102);
    sock.writeUnsignedInt(0x03040506);
    sock.flush();
    uint8_t buf[16];
    ssize_t n = 0;
    for (int i = 0; i < 100 && n < 7; ++i) {
        ssize_t r = ::recv(peer, buf + n, sizeof buf - static_cast<size_t>(n), MSG_DONTWAIT);
        if (r > 0) n += r;
        else std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_EQ(n, 7);
    EXPECT_EQ(std::vector<uint8_t>(buf, buf + 7), (std::vector<uint8_t>{7, 0x02, 0x01, 0x06, 0x05, 0x04, 0x03}));
}

TEST_F(SocketTest, RefusedOrUnresolvableAttemptIsAnIoErrorOnTheNextFrame) {
    ::close(listenFd);
    listenFd = -1;
    for (const std::string& host : {std::string("127.0.0.1"), std::string("no-such-host.invalid")}) {
        events.clear();
        sock.connect(host, port);
        EXPECT_TRUE(events.empty());
        ASSERT_TRUE(until([&] { return !events.empty(); })) << host;
        EXPECT_EQ(events, std::vector<std::string>{rt::Event::IO_ERROR}) << host;
        EXPECT_FALSE(sock.connected());
    }
}

TEST_F(SocketTest, OwnCloseIsSilentAndDropsUnreadInput) {
    openAndAccept();
    sock.close();
    const uint8_t bytes[] = {9};
    ::send(peer, bytes, 1, MSG_NOSIGNAL);
    for (int i = 0; i < 20; ++i) app().step();
    EXPECT_EQ(events, std::vector<std::string>{rt::Event::CONNECT});
    EXPECT_EQ(sock.bytesAvailable(), 0u);
}

// A resolver that answers 127.0.0.1 only once the test lets it.
struct HeldResolver {
    std::promise<void> release;
    std::shared_future<void> released = release.get_future().share();
    int calls = 0;
    rt::net::Socket::Resolver resolver() {
        auto gate = released;
        ++calls;
        return [gate](const std::string&, int port) {
            gate.wait();
            sockaddr_in a{};
            a.sin_family = AF_INET;
            a.sin_port = htons(static_cast<uint16_t>(port));
            a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
            rt::net::Socket::Endpoint e;
            std::memcpy(&e.address, &a, sizeof a);
            e.length = sizeof a;
            return std::vector<rt::net::Socket::Endpoint>{e};
        };
    }
};

bool pendingConnection(int listenFd) {
    pollfd p{listenFd, POLLIN, 0};
    return ::poll(&p, 1, 50) > 0;
}

TEST_F(SocketTest, HostNameIsLookedUpWhileFramesRunThenConnects) {
    HeldResolver held;
    rt::net::Socket::setResolverForTests(held.resolver());
    sock.connect("game.example", port);
    for (int i = 0; i < 10; ++i) app().step();  // frames go on while the name is looked up
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(sock.connected());
    held.release.set_value();
    ASSERT_TRUE(until([&] { return sock.connected(); }));
    EXPECT_EQ(events, std::vector<std::string>{rt::Event::CONNECT});
    peer = ::accept(listenFd, nullptr, nullptr);
    EXPECT_GE(peer, 0);
}

TEST_F(SocketTest, LocalhostResolvesAndConnects) {
    sock.connect("localhost", port);
    EXPECT_TRUE(events.empty());
    ASSERT_TRUE(until([&] { return !events.empty(); }));
    EXPECT_EQ(events, std::vector<std::string>{rt::Event::CONNECT});
}

TEST_F(SocketTest, LookupStillRunningWhenClosedOrReconnectedIsDropped) {
    struct Case { const char* what; bool reconnect; };
    for (const Case& c : {Case{"closed", false}, Case{"reconnected", true}}) {
        events.clear();
        HeldResolver held;
        rt::net::Socket::setResolverForTests(held.resolver());
        sock.connect("game.example", port);
        app().step();
        if (c.reconnect) sock.connect("127.0.0.1", port + 1 > 65535 ? 1 : port + 1);  // nobody listens there
        else sock.close();
        held.release.set_value();
        for (int i = 0; i < 30; ++i) {
            app().step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_FALSE(sock.connected()) << c.what;
        EXPECT_FALSE(pendingConnection(listenFd)) << c.what << ": the old lookup was connected to";
        const std::vector<std::string> expected =
            c.reconnect ? std::vector<std::string>{rt::Event::IO_ERROR} : std::vector<std::string>{};
        EXPECT_EQ(events, expected) << c.what;
    }
}

}  // namespace
