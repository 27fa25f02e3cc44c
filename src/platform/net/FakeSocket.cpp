/*
 * The calls that play the peer check the state first and do nothing when it does not fit:
 * receive() before acceptConnect(), for example, is ignored. State and buffers are updated before
 * the notification, so a listener already sees the result.
 */
#include "platform/net/FakeSocket.h"

namespace rt::net {

void FakeSocket::connect(const std::string& host, int port) {
    // Replacing an open or pending connection goes through close(), so it also counts in closes().
    if (state_ != State::Closed) close();
    dropBuffers();
    bumpGeneration();
    host_ = host;
    port_ = port;
    ++attempts_;
    state_ = State::Connecting;
}

void FakeSocket::close() {
    if (state_ == State::Closed) return;
    ++closes_;
    state_ = State::Closed;
    dropBuffers();
    bumpGeneration();
}

void FakeSocket::flush() {
    if (state_ != State::Connected) return;
    auto& out = output().bytes();
    written_.insert(written_.end(), out.begin(), out.end());
    output().clear();
}

void FakeSocket::acceptConnect() {
    if (state_ != State::Connecting) return;
    state_ = State::Connected;
    notify(Event::CONNECT);
}

void FakeSocket::failConnect() {
    if (state_ != State::Connecting) return;
    state_ = State::Closed;
    dropBuffers();
    bumpGeneration();
    notify(Event::IO_ERROR);
}

void FakeSocket::peerClose() {
    if (state_ != State::Connected) return;
    state_ = State::Closed;
    dropBuffers();
    bumpGeneration();
    notify(Event::CLOSE);
}

void FakeSocket::receive(const std::vector<uint8_t>& bytes) { receive(bytes.data(), bytes.size()); }

void FakeSocket::receive(const uint8_t* p, size_t n) {
    if (state_ != State::Connected || n == 0) return;
    appendInput(p, n);
    // A listener may close or reconnect during the dispatch, which changes the generation. The
    // input it was reading is then gone, so there is no consumed prefix left to cut.
    const uint64_t gen = generation();
    notify(Event::SOCKET_DATA);
    if (gen == generation()) compactInput();
}

std::vector<uint8_t> FakeSocket::takeWritten() {
    std::vector<uint8_t> out;
    out.swap(written_);
    return out;
}

}  // namespace rt::net
