/*
 * Received bytes are added at the back of the input and consumed ones are cut from its front.
 */
#include "platform/net/ISocket.h"

namespace rt::net {

ISocket::ISocket() {
    input_.setEndian(Endian::Little);
    output_.setEndian(Endian::Little);
}

void ISocket::appendInput(const uint8_t* p, size_t n) {
    if (n == 0) return;
    auto& b = input_.bytes();
    b.insert(b.end(), p, p + n);
}

// With 10 bytes and the read position at 4, the 6 unread bytes move to the front and reading
// resumes at 0.
void ISocket::compactInput() {
    const size_t pos = input_.position();
    if (pos == 0) return;
    auto& b = input_.bytes();
    if (pos >= b.size()) {
        b.clear();
    } else {
        b.erase(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(pos));
    }
    input_.setPosition(0);
}

void ISocket::dropBuffers() {
    input_.clear();
    output_.clear();
}

void ISocket::notify(const char* type) {
    Event e(type);
    dispatchEvent(e);
}

}  // namespace rt::net
