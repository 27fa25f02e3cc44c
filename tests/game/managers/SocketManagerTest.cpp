/*
 * Drives SocketManager over a fake socket and checks how it cuts, dispatches and sends packets and
 * how it recovers a line. A test opens the line, binds message classes by command number, pushes
 * raw bytes through fake().receive() and looks at what the handlers collected. Game heads are four
 * bytes and login heads six, both little-endian, with a size that counts the head itself. A
 * heartbeat placed after the packet under test is the usual probe: it arrives only if that packet
 * was cut at the right byte.
 */
#include "managers/SocketManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "controller/ResultController.h"
#include "managers/StageManager.h"
#include "platform/Log.h"
#include "protocol/EmptyMessage.h"
#include "protocol/HeartBeatMessage.h"
#include "protocol/ResultMessage.h"
#include "support/FakeWire.h"
#include "utils/DataUtils.h"

using managers::SocketManager;
using protocol::HeartBeatMessage;
using testsupport::Bytes;
using testsupport::concat;
using testsupport::gamePacket;
using testsupport::loginPacket;

namespace {

// A request with one field of each width and a text.
class SampleRequest : public protocol::EmptyMessage {
public:
    int u8 = 0, s16 = 0;
    uint32_t u32 = 0;
    std::string text;
    // Values wider than their field keep the low bits: u8 = 300 goes out as 300 - 256 = 44, and
    // s16 = -2 as FE FF.
    void write(rt::ByteArray& out) const override {
        out.writeByte(u8);
        out.writeShort(s16);
        out.writeUnsignedInt(u32);
        utils::DataUtils::writeText(out, text);
    }
    // The last 1 is the length byte before the text. For "abc" the sum is 1 + 2 + 4 + 1 + 3 = 11,
    // hence packet sizes of 15 in game mode and 17 in login mode.
    int size() const override {
        return 1 + 2 + 4 + 1 + static_cast<int>(utils::DataUtils::wireText(text).size());
    }
};

// A body of `n` zero bytes.
class BlobRequest : public protocol::EmptyMessage {
public:
    size_t n = 0;
    void write(rt::ByteArray& out) const override {
        std::vector<uint8_t> zeros(n, 0);
        out.writeBytes(zeros);
    }
    int size() const override { return static_cast<int>(n); }
};

// Reads a u32 whatever its body holds.
class GreedyMessage : public protocol::EmptyMessage {
public:
    uint32_t value = 0;
    void read(rt::ByteArray& in) override { value = in.readUnsignedInt(); }
};

// Fails while the body is read, before a handler gets the message, so its handlers in the tests
// are empty.
class ThrowingMessage : public protocol::EmptyMessage {
public:
    void read(rt::ByteArray&) override { throw std::runtime_error("bad record"); }
};

class SocketManagerTest : public testsupport::FakeWireTest {
protected:
    std::vector<uint32_t> beats;
    void bindBeats() {
        sm().registerMessage<HeartBeatMessage>(2, [this](HeartBeatMessage& m) { beats.push_back(m.time); });
    }
    static Bytes beat(uint32_t t) {
        return gamePacket(2, {uint8_t(t), uint8_t(t >> 8), uint8_t(t >> 16), uint8_t(t >> 24)});
    }
    std::shared_ptr<view::layers::TipLayer> tips() { return managers::StageManager::tipLayer(); }
};

// beat(7) is 8 bytes, cut here into 3 + 3 + 2. After 3 bytes the head is one byte short, so none
// is pending; after 6 the head has been taken and waits for the last two bytes of its body.
TEST_F(SocketManagerTest, HeadAndBodySplitAcrossNotificationsWaitForTheirLastByte) {
    open();
    bindBeats();
    const Bytes p = beat(7);
    fake().receive(Bytes(p.begin(), p.begin() + 3));  // part of the head
    EXPECT_TRUE(beats.empty());
    EXPECT_FALSE(sm().hasPendingHead());
    fake().receive(Bytes(p.begin() + 3, p.begin() + 6));  // head complete, half the body
    EXPECT_TRUE(beats.empty());
    EXPECT_TRUE(sm().hasPendingHead());
    fake().receive(Bytes(p.begin() + 6, p.end()));
    EXPECT_EQ(beats, std::vector<uint32_t>{7});
    EXPECT_FALSE(sm().hasPendingHead());
}

TEST_F(SocketManagerTest, EmptyBodyIsDispatchedWithItsHead) {
    open();
    int acks = 0;
    sm().registerMessage<protocol::EmptyMessage>(40, [&](protocol::EmptyMessage& m) {
        EXPECT_EQ(m.command(), 40);
        ++acks;
    });
    // Size 4 is the head alone, so the packet must be dispatched without waiting for another
    // notification.
    fake().receive(Bytes{40, 0, 4, 0});
    EXPECT_EQ(acks, 1);
}

TEST_F(SocketManagerTest, WholePacketsInOneNotificationArriveInOrder) {
    open();
    bindBeats();
    fake().receive(concat({beat(1), beat(2), beat(3)}));
    EXPECT_EQ(beats, (std::vector<uint32_t>{1, 2, 3}));
}

// Command 0 carries a result code, here 15, which runs the notify and shows the tip. Its body
// still has to be consumed: left in the buffer, AA BB CC would be taken for the next head and
// beat(9) would be lost.
TEST_F(SocketManagerTest, ResultNoticeRunsAndItsBodyIsSkipped) {
    open();
    bindBeats();
    controller::ResultController::setTipSource([](int32_t c) -> std::optional<std::string> {
        if (c == 15) return std::string("账号或密码错误");
        return std::nullopt;
    });
    int accountErrors = 0;
    controller::ResultController::addResultNotify(15, rt::Callback::of(this, "acc", [&] { ++accountErrors; }));
    fake().receive(concat({gamePacket(0, {0xAA, 0xBB, 0xCC}, 15), beat(9)}));
    EXPECT_EQ(accountErrors, 1);
    ASSERT_EQ(tips()->floatTips().size(), 1u);
    EXPECT_EQ(tips()->floatTips()[0]->text(), "账号或密码错误");
    EXPECT_EQ(beats, std::vector<uint32_t>{9});
}

// Class and handler must change together, or a body decoded as one class would reach a handler
// written for another. The byte FE read as signed is 254 - 256 = -2.
TEST_F(SocketManagerTest, SecondRegistrationReplacesClassAndHandler) {
    open();
    std::vector<std::string> seen;
    sm().registerMessage<HeartBeatMessage>(2, [&](HeartBeatMessage&) { seen.push_back("first"); });
    sm().registerMessage<protocol::ResultMessage>(2, [&](protocol::ResultMessage& m) {
        seen.push_back("second " + std::to_string(m.result));
    });
    fake().receive(gamePacket(2, {0xFE, 0, 0, 0}));
    EXPECT_EQ(seen, std::vector<std::string>{"second -2"});
}

// Command 0 is taken by result notices and 256 is past one byte, which leaves 255 as the highest
// bindable number. A refusal shows only in the return value.
TEST_F(SocketManagerTest, CommandsThatCannotArriveAreNotBound) {
    EXPECT_FALSE(sm().registerMessage(0, nullptr, &SocketManager::messageClass<protocol::EmptyMessage>));
    EXPECT_FALSE(sm().registerMessage(256, nullptr, &SocketManager::messageClass<protocol::EmptyMessage>));
    EXPECT_TRUE(sm().registerMessage(255, nullptr, &SocketManager::messageClass<protocol::EmptyMessage>));
}

TEST_F(SocketManagerTest, UnboundCommandsAreSkipped) {
    open();
    bindBeats();
    fake().receive(concat({gamePacket(77, {1, 2, 3, 4, 5}), beat(4)}));
    EXPECT_EQ(beats, std::vector<uint32_t>{4});
}

// Both modes send the same body; only the size field grows from 16 to 32 bits. connect() is
// ignored on an open line, hence the disconnect() before the mode changes.
TEST_F(SocketManagerTest, SendFramesTheBodyWithTheModesHead) {
    SampleRequest m;
    m.setCommand(54);
    m.u8 = 300;
    m.s16 = -2;
    m.u32 = 0x01020304;
    m.text = "abc";
    const Bytes body{44, 0xFE, 0xFF, 0x04, 0x03, 0x02, 0x01, 0x03, 'a', 'b', 'c'};

    open(false);
    ASSERT_TRUE(sm().sendMessage(m));
    EXPECT_EQ(fake().takeWritten(), concat({Bytes{54, 0, 15, 0}, body}));

    sm().disconnect();
    open(true);
    ASSERT_TRUE(sm().sendMessage(m));
    EXPECT_EQ(fake().takeWritten(), concat({Bytes{54, 0, 17, 0, 0, 0}, body}));

    protocol::EmptyMessage keepAlive(209);
    ASSERT_TRUE(sm().sendMessage(keepAlive));
    EXPECT_EQ(fake().takeWritten(), (Bytes{209, 0, 6, 0, 0, 0}));
}

TEST_F(SocketManagerTest, SendWithoutConnectionOrMessageWritesNothing) {
    protocol::EmptyMessage m(2);
    EXPECT_FALSE(sm().sendMessage(m));
    EXPECT_FALSE(sm().sendMessage(nullptr));
    sm().connect(std::string("127.0.0.1"), 5000);  // pending, not open
    EXPECT_FALSE(sm().sendMessage(m));
    EXPECT_TRUE(fake().written().empty());
}

// The game head has 16 bits for the size, so 4 + 65532 = 65536 would wrap to 0. The message must
// be refused before a single byte is written, since a head already sent could not be taken back.
TEST_F(SocketManagerTest, GamePacketAbove65535BytesIsNotSent) {
    open(false);
    BlobRequest m;
    m.setCommand(56);
    m.n = 65531;  // 4 + 65531 = 65535: the largest packet
    ASSERT_TRUE(sm().sendMessage(m));
    const Bytes w = fake().takeWritten();
    ASSERT_EQ(w.size(), 65535u);
    EXPECT_EQ(w[2], 0xFF);
    EXPECT_EQ(w[3], 0xFF);

    m.n = 65532;
    EXPECT_FALSE(sm().sendMessage(m));
    EXPECT_TRUE(fake().written().empty());

    sm().disconnect();
    open(true);  // login heads carry 32-bit sizes
    EXPECT_TRUE(sm().sendMessage(m));
}

TEST_F(SocketManagerTest, OwnDisconnectIsSilentPeerCloseIsNot) {
    int lost = 0;
    sm().onDisconnected = [&] { ++lost; };
    open();
    sm().disconnect();
    EXPECT_EQ(lost, 0);
    EXPECT_FALSE(sm().connected());
    open();
    fake().peerClose();
    EXPECT_EQ(lost, 1);
    // Bindings, mode and address survive for reconnect().
    EXPECT_EQ(sm().serverIP(), std::optional<std::string>("127.0.0.1"));
    EXPECT_EQ(sm().serverPort(), 5000);
}

// A failed attempt is followed by the next one at once until five have failed; then the window
// opens and the socket stays closed. After that a reconnect() buys one attempt, so the sixth
// failure shows the window again without a seventh try.
TEST_F(SocketManagerTest, FiveFailuresOpenTheDisconnectWindowOnceThenOneAttemptPerReconnect) {
    sm().connect(std::string("10.0.0.1"), 7000);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(tips()->disconnectWinShowCount(), 0) << "before failure " << i + 1;
        fake().failConnect();
    }
    EXPECT_EQ(fake().attempts(), 5);
    EXPECT_EQ(tips()->disconnectWinShowCount(), 1);
    EXPECT_EQ(fake().state(), rt::net::FakeSocket::State::Closed);

    sm().reconnect();
    EXPECT_EQ(fake().attempts(), 6);
    EXPECT_TRUE(sm().isConnecting());
    fake().failConnect();
    EXPECT_EQ(tips()->disconnectWinShowCount(), 2);
    EXPECT_EQ(fake().attempts(), 6);
    EXPECT_FALSE(sm().isConnecting());

    int opened = 0;
    sm().onConnected = [&] { ++opened; };
    sm().reconnect();
    fake().acceptConnect();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(sm().tryCount(), 0);
    EXPECT_FALSE(sm().isConnecting());
}

TEST_F(SocketManagerTest, ReconnectDoesNothingWhenConnectedPendingOrWithoutAddress) {
    sm().reconnect();  // no address yet
    EXPECT_EQ(fake().attempts(), 0);
    open();
    sm().reconnect();  // connected
    EXPECT_EQ(fake().attempts(), 1);
    fake().peerClose();
    sm().reconnect();
    sm().reconnect();  // pending
    EXPECT_EQ(fake().attempts(), 2);
}

// A wrong size leaves the line open but useless, as later packets are swallowed as body.
// markStalled() lets reconnect() act although the line is still connected. The pending head must
// go with the old line, or the new one would go on filling the old body.
TEST_F(SocketManagerTest, ReconnectReplacesAStalledLineSilentlyAndReadsTheNewOneFromItsStart) {
    int lost = 0, opened = 0, answers = 0;
    sm().onDisconnected = [&] { ++lost; };
    sm().onConnected = [&] { ++opened; };
    sm().registerMessage<protocol::EmptyMessage>(2, [&](protocol::EmptyMessage&) { ++answers; });
    open();
    // A head that promises 63209 bytes (0xF6E9): what follows only feeds that body.
    fake().receive({0x02, 0x00, 0xE9, 0xF6});
    // These 8 bytes fall short of the 63209 - 4 = 63205 still owed, so no answer is handled.
    fake().receive(gamePacket(2, {1, 2, 3, 4}));
    EXPECT_TRUE(sm().hasPendingHead());
    sm().markStalled();
    EXPECT_TRUE(sm().stalled());

    sm().reconnect();
    EXPECT_EQ(fake().closes(), 1) << "the stalled line is closed";
    EXPECT_EQ(fake().attempts(), 2) << "and a new one opened";
    EXPECT_EQ(lost, 0) << "our own close";
    EXPECT_FALSE(sm().stalled());
    EXPECT_FALSE(sm().hasPendingHead());
    fake().acceptConnect();
    EXPECT_EQ(opened, 2);
    fake().receive(gamePacket(2, {1, 2, 3, 4}));
    EXPECT_EQ(answers, 1) << "the new line starts at a packet head";

    // A new connection is not stalled; a closed line cannot be.
    sm().reconnect();
    EXPECT_EQ(fake().attempts(), 2);
    fake().peerClose();
    sm().markStalled();
    EXPECT_FALSE(sm().stalled());
}

// The ignored call must not overwrite the stored host: the later connect() without one falls back
// to the host from open().
TEST_F(SocketManagerTest, ConnectWhileConnectedIsIgnoredAndRemembersTheAddress) {
    open();
    sm().connect(std::string("10.9.9.9"), 1);
    EXPECT_EQ(fake().attempts(), 1);
    sm().disconnect();
    sm().connect(std::nullopt, 6000);  // the last host, a new port
    EXPECT_EQ(fake().lastHost(), "127.0.0.1");
    EXPECT_EQ(fake().lastPort(), 6000);
}

// A size below the head length, or above 1 MiB, leaves no way to tell where the next packet
// starts. The connection is therefore closed and reported as lost, and the well-formed heartbeat
// behind the bad head is not handled.
TEST_F(SocketManagerTest, ImpossiblePacketSizeClosesTheConnectionAsLost) {
    struct Case {
        bool login;
        Bytes head;
    };
    for (const Case& c : {Case{false, {2, 0, 3, 0}}, Case{false, {2, 0, 0, 0}}, Case{true, {2, 0, 5, 0, 0, 0}},
                          Case{true, {2, 0, 0x01, 0x00, 0x10, 0x00}}}) {  // 1 MiB + 1
        SetUp();
        int lost = 0;
        sm().onDisconnected = [&] { ++lost; };
        open(c.login);
        bindBeats();
        fake().receive(concat({c.head, c.login ? loginPacket(2, {1, 0, 0, 0}) : beat(1)}));
        EXPECT_EQ(lost, 1);
        EXPECT_FALSE(sm().connected());
        EXPECT_TRUE(beats.empty());
        EXPECT_FALSE(sm().hasPendingHead());
    }
}

// The limit includes the head: 6 + (1048576 - 6) = 1048576 bytes is still accepted, one more
// closes the line.
TEST_F(SocketManagerTest, LoginPacketOfExactlyOneMebibyteIsRead) {
    open(true);
    size_t got = 0;
    sm().registerMessage<protocol::EmptyMessage>(233, [&](protocol::EmptyMessage&) { ++got; });
    fake().receive(loginPacket(233, Bytes((1u << 20) - 6, 0x11)));
    EXPECT_EQ(got, 1u);
    EXPECT_TRUE(sm().connected());
}

// Each body is read within its own bounds, so a fault costs one packet. The short body of 10, the
// failing read of 11 and the failing handler of 12 make 3 drops; the spare byte EE in the last
// packet of 10 is skipped without counting.
TEST_F(SocketManagerTest, FailingReadsAndHandlersLoseOnlyTheirOwnPacket) {
    open();
    bindBeats();
    int greedyHandled = 0;
    sm().registerMessage<GreedyMessage>(10, [&](GreedyMessage&) { ++greedyHandled; });
    sm().registerMessage<ThrowingMessage>(11, [](ThrowingMessage&) {});
    sm().registerMessage<protocol::EmptyMessage>(12, [](protocol::EmptyMessage&) {
        throw std::runtime_error("handler failed");
    });
    // A u32 reader given a 2-byte body must not take the next packet's head as its data.
    fake().receive(concat({gamePacket(10, {1, 2}), beat(1), gamePacket(11, {9}), beat(2), gamePacket(12), beat(3),
                           gamePacket(10, {5, 0, 0, 0, 0xEE}), beat(4)}));
    EXPECT_EQ(beats, (std::vector<uint32_t>{1, 2, 3, 4}));
    EXPECT_EQ(greedyHandled, 1);  // only the packet whose body held its u32
    EXPECT_EQ(sm().droppedPackets(), 3u);
    EXPECT_TRUE(sm().connected());
}

// The handler changes connection and mode while the reader is still in its loop. The heartbeat and
// the half head 02 00 behind it belong to the old line; if kept, they would be joined to the new
// server's first bytes.
TEST_F(SocketManagerTest, HandlerThatSwitchesServersEndsTheLoopOnTheOldConnection) {
    open(true);
    bindBeats();
    sm().registerMessage<protocol::EmptyMessage>(233, [&](protocol::EmptyMessage&) {
        sm().disconnect();
        sm().isLogin = false;
        sm().connect(std::string("127.0.0.2"), 6001);
    });
    fake().receive(concat({loginPacket(233), loginPacket(2, {1, 0, 0, 0}), Bytes{2, 0}}));
    EXPECT_TRUE(beats.empty());
    EXPECT_EQ(fake().lastHost(), "127.0.0.2");
    fake().acceptConnect();
    EXPECT_FALSE(sm().hasPendingHead());
    fake().receive(beat(5));
    EXPECT_EQ(beats, std::vector<uint32_t>{5});
}

// The nested receive() comes while beat(1) is still buffered. Its bytes have to queue behind that
// packet; dispatching them at once would give 2, 1.
TEST_F(SocketManagerTest, DataArrivingInsideAHandlerIsTakenInOrder) {
    open();
    bindBeats();
    bool injected = false;
    sm().registerMessage<protocol::EmptyMessage>(40, [&](protocol::EmptyMessage&) {
        if (!injected) {
            injected = true;
            fake().receive(beat(2));
        }
    });
    fake().receive(concat({gamePacket(40), beat(1)}));
    EXPECT_EQ(beats, (std::vector<uint32_t>{1, 2}));
}

// The same text is received in packets that fail in the read, fail in the handler, have no binding
// or follow a broken head, and the collected lines are searched for it.
TEST_F(SocketManagerTest, NoBodyReachesTheLog) {
    std::vector<std::string> lines;
    const rt::log::Level previous = rt::log::level();
    rt::log::setLevel(rt::log::Level::Debug);
    rt::log::setSink([&](rt::log::Level, const std::string& m) { lines.push_back(m); });
    const Bytes secret{'h', 'u', 'n', 't', 'e', 'r', '2'};
    open();
    sm().registerMessage<ThrowingMessage>(11, [](ThrowingMessage&) {});
    sm().registerMessage<protocol::EmptyMessage>(12, [](protocol::EmptyMessage&) { throw std::runtime_error("x"); });
    fake().receive(concat({gamePacket(11, secret), gamePacket(12, secret), gamePacket(13, secret)}));
    SampleRequest big;
    big.setCommand(203);
    big.text = "hunter2";
    BlobRequest huge;
    huge.n = 70000;
    sm().sendMessage(huge);
    fake().receive(concat({Bytes{2, 0, 1, 0}, secret}));  // broken stream
    // Put back before the assertions, because the sink writes into a local vector and a failing
    // ASSERT leaves the test at once.
    rt::log::setSink(nullptr);
    rt::log::setLevel(previous);
    ASSERT_FALSE(lines.empty());
    for (const std::string& l : lines) EXPECT_EQ(l.find("hunter2"), std::string::npos) << l;
}

}  // namespace

namespace {

// The exception leaves through receive(). Whatever the manager marks while it is reading must be
// undone on that path too, or packets on the next connection would stay unread.
TEST_F(SocketManagerTest, ThrowingLossCallbackDoesNotStopLaterReceiving) {
    sm().onDisconnected = [] { throw std::runtime_error("callback failed"); };
    open();
    EXPECT_THROW(fake().receive(Bytes{2, 0, 1, 0}), std::runtime_error);  // broken stream
    sm().onDisconnected = nullptr;
    open();
    bindBeats();
    fake().receive(beat(6));
    EXPECT_EQ(beats, std::vector<uint32_t>{6});
}

// Rebinding replaces the handler that is still executing. Its captures must outlive the call,
// since it uses seen again afterwards; the second packet already goes to the new handler.
TEST_F(SocketManagerTest, HandlerMayRebindItsOwnCommandWhileRunning) {
    open();
    std::vector<std::string> seen;
    sm().registerMessage<protocol::EmptyMessage>(40, [&](protocol::EmptyMessage&) {
        std::string big(64, 'x');  // a capture too large for std::function's inline buffer
        sm().registerMessage<protocol::EmptyMessage>(40, [&, big](protocol::EmptyMessage&) { seen.push_back("new"); });
        seen.push_back("old");
    });
    fake().receive(concat({gamePacket(40), gamePacket(40)}));
    EXPECT_EQ(seen, (std::vector<std::string>{"old", "new"}));
}

}  // namespace
