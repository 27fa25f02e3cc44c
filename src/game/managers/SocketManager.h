#pragma once
// The one server connection: frames outgoing messages with a packet head, cuts the incoming
// stream back into packets, hands each reply to the message class and handler bound to its
// command, routes result notices (command 0) to ResultController, retries failed connections and
// opens the disconnect window when it gives up.
//
// Every packet's body is read from a buffer of its own that holds exactly that body: a message
// class that reads too far, or throws in read() or its handler, loses only its own packet and the
// next packet starts at the right byte. A packet size below the head size (or, in login mode,
// above MAX_LOGIN_PACK_SIZE) means the stream is broken: the connection is closed and treated as
// lost. Bodies are never logged.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/ByteArray.h"
#include "platform/net/ISocket.h"
#include "protocol/IMessage.h"
#include "protocol/MessageHead.h"
#include "protocol/MessagePool.h"
#include "utils/Singleton.h"

namespace managers {

class SocketManager : public utils::Singleton<SocketManager> {
    friend class utils::Singleton<SocketManager>;

public:
    static constexpr int MAX_TRY_COUNT = 5;
    static constexpr int64_t MAX_LOGIN_PACK_SIZE = 1 << 20;
    static constexpr int64_t MAX_GAME_PACK_SIZE = 65535;

    using MessagePtr = std::shared_ptr<protocol::IMessage>;
    // A message class: makes an empty message that reads itself.
    using MessageClass = MessagePtr (*)();
    using Handler = std::function<void(const MessagePtr&)>;
    using SocketFactory = std::function<std::unique_ptr<rt::net::ISocket>()>;

    template <class T>
    static MessagePtr messageClass() {
        return protocol::MessagePool<T>::make();
    }

    ~SocketManager() override;

    // Opens the connection to `host` (remembered; the last one when none is given) and `port`
    // (remembered unless -1). Does nothing while connected.
    void connect(const std::optional<std::string>& host = std::nullopt, int port = -1);
    // Closes an open connection; onDisconnected is not called for the client's own close.
    void disconnect();
    // One attempt to the last address, unless connected, an attempt of reconnect() is pending, or
    // no address is known. An open connection that has been declared stalled is closed first
    // (without onDisconnected) and replaced.
    void reconnect();
    // The open connection has stopped answering (the keep-alive watchdog gave up on it): bytes may
    // still be owed to a packet that will never end, so the next reconnect() replaces it. Cleared
    // by every new connection and every close.
    void markStalled();
    bool stalled() const { return stalled_; }
    bool connected() const;

    // Binds `command` to a message class and a handler, replacing an earlier binding. Commands
    // outside 1..255 can never arrive (0 marks a result notice) and are refused with false.
    bool registerMessage(uint32_t command, Handler handler, MessageClass cls);
    // The same with a handler that takes the message as T.
    template <class T, class F>
    bool registerMessage(uint32_t command, F&& onMessage) {
        return registerMessage(
            command,
            [fn = std::forward<F>(onMessage)](const MessagePtr& m) mutable { fn(static_cast<T&>(*m)); },
            &messageClass<T>);
    }

    // Writes head and body and flushes. False, writing nothing, when there is no message, the
    // connection is not open, the message fails to write, or (game mode) the packet would exceed
    // 65535 bytes. True means written, not answered.
    bool sendMessage(const protocol::IMessage* message);
    bool sendMessage(const protocol::IMessage& message) { return sendMessage(&message); }

    // Login mode (6-byte heads) when true, game mode (4-byte heads) when false.
    bool isLogin = false;
    std::function<void()> onConnected;
    std::function<void()> onDisconnected;

    // State, for the disconnect window and tests.
    int tryCount() const { return tryCount_; }
    bool isConnecting() const { return isConnecting_; }
    const std::optional<std::string>& serverIP() const { return serverIP_; }
    int serverPort() const { return serverPort_; }
    bool hasPendingHead() const { return receiveHead_.has_value(); }
    // Packets whose read or handler failed, since creation.
    uint64_t droppedPackets() const { return dropped_; }
    rt::net::ISocket& socket() { return *socket_; }

    // The connection each new instance uses (a TCP socket unless set; tests install fakes).
    static void setSocketFactory(SocketFactory factory);

private:
    SocketManager();

    struct Binding {
        MessageClass cls = nullptr;
        // On the heap, so that a running handler keeps its address when its command is rebound.
        std::unique_ptr<Handler> handler;
    };

    void onConnectedHandler();
    void onClosed();
    void onError();
    void onDataReceived();
    void dispatch(const protocol::MessageHead& head, rt::ByteArray& body);
    // The stream has lost its packet boundaries: close and go the way of a lost connection.
    void brokenStream(int64_t packSize);

    static inline SocketFactory factory_;

    std::unique_ptr<rt::net::ISocket> socket_;
    std::optional<protocol::MessageHead> receiveHead_;
    std::array<Binding, 256> bindings_;
    std::optional<std::string> serverIP_;
    int serverPort_ = 0;
    int tryCount_ = 0;
    bool isConnecting_ = false;
    bool stalled_ = false;
    bool receiving_ = false;
    uint64_t dropped_ = 0;
    // Handlers replaced while the receive loop runs; released when it ends.
    std::vector<std::unique_ptr<Handler>> retired_;
    rt::ByteArray bodyBuffer_;
    rt::ByteArray sendBuffer_;
};

}  // namespace managers
