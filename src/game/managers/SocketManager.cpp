/*
 * Drives one socket through its events and turns its byte stream into messages and back. Incoming
 * bytes pass through a loop that cuts off a head, then a body, and hands both to a table indexed
 * by the command byte. Outgoing messages are written to a scratch buffer, measured, and copied
 * behind their head into the socket's output. A head whose body is still incomplete waits in
 * receiveHead_ between data events, so a change of connection has to clear it. isLogin must match
 * the peer's mode, because it decides the head size and the size limits in both directions.
 */
#include "managers/SocketManager.h"

#include <exception>

#include "controller/ResultController.h"
#include "managers/StageManager.h"
#include "platform/Log.h"
#include "platform/net/Socket.h"

namespace managers {
namespace {
const char* const kOwnerName = "SocketManager";
}

// The constructor is the one place that calls the factory, so it has to be set before the instance
// is created; a later change leaves an existing socket in place.
void SocketManager::setSocketFactory(SocketFactory factory) { factory_ = std::move(factory); }

SocketManager::SocketManager() {
    socket_ = factory_ ? factory_() : std::make_unique<rt::net::Socket>();
    bodyBuffer_.setEndian(rt::Endian::Little);
    sendBuffer_.setEndian(rt::Endian::Little);
    rt::net::ISocket& s = *socket_;
    // The listeners capture this and are registered with this as their owner, which lets the
    // destructor remove them in one call.
    s.addEventListener(rt::Event::CONNECT, this, kOwnerName, [this](rt::Event&) { onConnectedHandler(); });
    s.addEventListener(rt::Event::CLOSE, this, kOwnerName, [this](rt::Event&) { onClosed(); });
    s.addEventListener(rt::Event::SOCKET_DATA, this, kOwnerName, [this](rt::Event&) { onDataReceived(); });
    s.addEventListener(rt::Event::SECURITY_ERROR, this, kOwnerName, [this](rt::Event&) { onError(); });
    s.addEventListener(rt::Event::IO_ERROR, this, kOwnerName, [this](rt::Event&) { onError(); });
}

SocketManager::~SocketManager() {
    if (socket_) {
        // Listeners go before the close, so that closing cannot call back into an object being
        // destroyed.
        socket_->removeListenersOf(this);
        socket_->close();
    }
}

void SocketManager::connect(const std::optional<std::string>& host, int port) {
    // While connected, a new address is not even remembered; changing the server takes a
    // disconnect() first.
    if (connected()) return;
    if (host) serverIP_ = *host;
    if (port != -1) serverPort_ = port;
    if (!serverIP_) {
        rt::log::warn("SocketManager.connect: no server address");
        return;
    }
    // A head left from the previous stream would make the first bytes of the new one pass for its
    // body.
    receiveHead_.reset();
    stalled_ = false;
    socket_->connect(*serverIP_, serverPort_);
}

void SocketManager::disconnect() {
    if (!connected()) return;
    receiveHead_.reset();
    stalled_ = false;
    socket_->close();
}

void SocketManager::reconnect() {
    // isConnecting_ stays set until the attempt connects, closes or is given up, so repeated calls
    // do not start a second one.
    if (isConnecting_ || !serverIP_) return;
    if (connected()) {
        if (!stalled_) return;
        rt::log::warn("SocketManager.reconnect: the open connection stopped answering; replacing it");
        receiveHead_.reset();
        socket_->close();
    }
    stalled_ = false;
    receiveHead_.reset();
    socket_->connect(*serverIP_, serverPort_);
    isConnecting_ = true;
}

void SocketManager::markStalled() {
    if (connected()) stalled_ = true;
}

bool SocketManager::connected() const { return socket_->connected(); }

bool SocketManager::registerMessage(uint32_t command, Handler handler, MessageClass cls) {
    if (command == 0 || command >= bindings_.size()) return false;
    Binding& b = bindings_[command];
    // The old handler may be the one running right now.
    if (receiving_ && b.handler) retired_.push_back(std::move(b.handler));
    b.cls = cls;
    // An empty function is stored as null: dispatch() then still reads the message but calls
    // nothing.
    b.handler = handler ? std::make_unique<Handler>(std::move(handler)) : nullptr;
    return true;
}

bool SocketManager::sendMessage(const protocol::IMessage* message) {
    if (!message || !connected()) return false;
    // The body goes to a scratch buffer first: the head then carries the size of the bytes that
    // are really sent, and a message that fails to write leaves the connection untouched.
    sendBuffer_.clear();
    try {
        message->write(sendBuffer_);
    } catch (const std::exception& e) {
        rt::log::error("SocketManager.sendMessage: command " + std::to_string(message->command()) +
                       " failed to write: " + e.what());
        return false;
    }
    const size_t body = sendBuffer_.length();
    // A wrong declared size is only logged. The head below is built from the bytes counted here,
    // so the receiver still finds the next packet.
    if (static_cast<int64_t>(body) != message->size()) {
        rt::log::debug("SocketManager.sendMessage: command " + std::to_string(message->command()) +
                       " declares " + std::to_string(message->size()) + " body bytes, writes " +
                       std::to_string(body));
    }
    protocol::MessageHead head(isLogin);
    head.setCommand(message->command());
    // The packet size includes the head: a 10-byte body in game mode gives 4 + 10 = 14.
    head.packSize = head.size() + static_cast<int64_t>(body);
    // The limit is what the size field can hold, four bytes in login mode and two in game mode.
    // With a 4-byte head the largest game body is 65531 bytes.
    const int64_t limit = isLogin ? int64_t{0xFFFFFFFF} : MAX_GAME_PACK_SIZE;
    if (head.packSize > limit) {
        rt::log::warn("SocketManager.sendMessage: command " + std::to_string(message->command()) +
                      " not sent, packet of " + std::to_string(head.packSize) + " bytes is too large");
        return false;
    }
    rt::ByteArray& out = socket_->output();
    head.write(out);
    out.writeBytes(sendBuffer_.data(), body);
    socket_->flush();
    return true;
}

void SocketManager::onConnectedHandler() {
    isConnecting_ = false;
    stalled_ = false;
    // This is the only place that clears the count, so failures add up until a connection
    // succeeds.
    tryCount_ = 0;
    receiveHead_.reset();
    if (onConnected) onConnected();
}

void SocketManager::onClosed() {
    isConnecting_ = false;
    stalled_ = false;
    receiveHead_.reset();
    if (onDisconnected) onDisconnected();
}

void SocketManager::onError() {
    // Failures 1 to 4 connect again at once; the fifth makes the count 5 and falls through to the
    // disconnect window. Without an address nothing is counted or retried.
    if (serverIP_ && ++tryCount_ < MAX_TRY_COUNT) {
        receiveHead_.reset();
        socket_->connect(*serverIP_, serverPort_);
        return;
    }
    isConnecting_ = false;
    if (auto tips = StageManager::tipLayer()) tips->showDisconnectWin();
}

void SocketManager::brokenStream(int64_t packSize) {
    rt::log::warn("SocketManager: packet size " + std::to_string(packSize) + " is impossible in " +
                  (isLogin ? "login" : "game") + " mode; connection closed");
    receiveHead_.reset();
    socket_->close();
    // Called by hand because the client's own close does not report itself through onDisconnected.
    onClosed();
}

void SocketManager::onDataReceived() {
    // A notification raised from inside a handler: the running loop takes the new bytes.
    if (receiving_) return;
    receiving_ = true;
    // Cleared on every way out, a throwing onDisconnected included.
    struct Leave {
        SocketManager& self;
        ~Leave() {
            // Replaced handlers are released here, when the loop has ended and none of them can
            // still be on the call stack.
            self.receiving_ = false;
            self.retired_.clear();
        }
    } leave{*this};
    // Fixed for the whole run: a handler that changes isLogin affects the head size from the next
    // data event on.
    const bool login = isLogin;
    const size_t headSize = login ? protocol::MessageHead::LOGIN_HEAD_SIZE : protocol::MessageHead::HEAD_SIZE;
    const int64_t maxSize = login ? MAX_LOGIN_PACK_SIZE : MAX_GAME_PACK_SIZE;
    // The loop continues only while the socket reports this same value, so it stops once a handler
    // has moved the socket to another generation.
    const uint64_t generation = socket_->generation();
    rt::ByteArray& in = socket_->input();

    while (socket_->generation() == generation && in.bytesAvailable() > 0) {
        protocol::MessageHead head(login);
        if (receiveHead_) {
            head = *receiveHead_;
        } else {
            // Part of a head stays unread in the input; the next data event tries again from the
            // same position.
            if (in.bytesAvailable() < headSize) break;
            // The head's fields straight from the buffer (the same layout MessageHead::read takes).
            const uint8_t* p = in.data() + in.position();
            head.setCommand(p[0]);
            head.setResult(p[1]);
            // Low byte first: p[2] = 0x2C and p[3] = 0x01 give 44 + 256 = 300, which in game mode
            // means a 296-byte body. The login bytes are widened to 64 bits before shifting, so a
            // high p[5] cannot turn the size negative.
            int64_t packSize = p[2] | (p[3] << 8);
            if (login) packSize |= (int64_t{p[4]} << 16) | (int64_t{p[5]} << 24);
            head.packSize = packSize;
            in.setPosition(in.position() + headSize);
            // A size equal to the head size is valid and means an empty body. Anything smaller has
            // to stop here, or the subtraction for bodySize would wrap to a huge number.
            if (packSize < static_cast<int64_t>(headSize) || packSize > maxSize) {
                brokenStream(packSize);
                break;
            }
        }
        const size_t bodySize = static_cast<size_t>(head.packSize) - headSize;
        if (in.bytesAvailable() < bodySize) {
            receiveHead_ = head;  // waits for the rest of its body
            break;
        }
        receiveHead_.reset();
        const size_t start = in.position();
        auto& body = bodyBuffer_.bytes();
        body.assign(in.data() + start, in.data() + start + bodySize);
        bodyBuffer_.setPosition(0);
        // The input moves past the body before dispatch, so whatever the message class or handler
        // does, the next round starts at the next head.
        in.setPosition(start + bodySize);
        dispatch(head, bodyBuffer_);
    }
}

void SocketManager::dispatch(const protocol::MessageHead& head, rt::ByteArray& body) {
    const int command = head.command();
    if (command == 0) {
        try {
            controller::ResultController::receiveResult(head.result());
        } catch (const std::exception& e) {
            rt::log::error(std::string("SocketManager: result notice listener failed: ") + e.what());
        }
        return;
    }
    const Binding& binding = bindings_[static_cast<size_t>(command)];
    // The body of an unbound command has already been consumed, so the packet is skipped without
    // disturbing the stream; it does not count as dropped.
    if (!binding.cls) return;
    MessagePtr message = binding.cls();
    // Called in place: a handler that re-registers its command leaves itself in retired_.
    Handler* handler = binding.handler.get();
    // Set before read(), so the message already knows its command while it parses and when the
    // handler gets it.
    message->setCommand(command);
    try {
        message->read(body);
    } catch (const std::exception& e) {
        ++dropped_;
        rt::log::debug("SocketManager: packet of command " + std::to_string(command) + " (" +
                       std::to_string(body.length()) + " body bytes) dropped: " + e.what());
        return;
    }
    if (!handler) return;
    try {
        (*handler)(message);
    } catch (const std::exception& e) {
        ++dropped_;
        rt::log::error("SocketManager: handler of command " + std::to_string(command) + " failed: " + e.what());
    }
}

}  // namespace managers
