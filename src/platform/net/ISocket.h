#pragma once
// The contract of the one game connection, shared by the TCP socket and the fake socket of the
// tests. Notifications (dispatched on this object, one at a time, never from inside connect/close):
//   Event::CONNECT        the connection is open
//   Event::CLOSE          the peer closed the connection (or it broke while open)
//   Event::SOCKET_DATA    new bytes were appended to input()
//   Event::IO_ERROR       a connection attempt failed
//   Event::SECURITY_ERROR reserved for a refused policy; not raised by the TCP socket
// All values are little-endian. Writes are buffered until flush().
#include <cstdint>
#include <string>

#include "platform/ByteArray.h"
#include "platform/Event.h"

namespace rt::net {

class ISocket : public EventDispatcher {
public:
    ISocket();
    ~ISocket() override = default;

    // Starts a connection attempt (an open or pending connection is closed first). The outcome
    // arrives as CONNECT or IO_ERROR.
    virtual void connect(const std::string& host, int port) = 0;
    // Closes the connection at once; dispatches nothing. Buffered input and output are dropped.
    virtual void close() = 0;
    virtual bool connected() const = 0;
    // Hands the buffered output to the connection.
    virtual void flush() = 0;

    // Bumped by every connect and close: a reader can tell that the bytes it was walking are gone.
    uint64_t generation() const { return generation_; }

    // Received bytes not yet consumed: input().position() is the read position.
    ByteArray& input() { return input_; }
    size_t bytesAvailable() const { return input_.bytesAvailable(); }
    // Output written but not flushed yet.
    ByteArray& output() { return output_; }

    uint8_t readUnsignedByte() { return input_.readUnsignedByte(); }
    int8_t readByte() { return input_.readByte(); }
    uint16_t readUnsignedShort() { return input_.readUnsignedShort(); }
    uint32_t readUnsignedInt() { return input_.readUnsignedInt(); }
    void writeByte(int v) { output_.writeByte(v); }
    void writeShort(int v) { output_.writeShort(v); }
    void writeUnsignedInt(uint32_t v) { output_.writeUnsignedInt(v); }
    void writeBytes(const uint8_t* p, size_t n) { output_.writeBytes(p, n); }

protected:
    // Appends received bytes after the unread ones.
    void appendInput(const uint8_t* p, size_t n);
    // Forgets the consumed prefix of the input (after a SOCKET_DATA dispatch).
    void compactInput();
    void dropBuffers();
    void bumpGeneration() { ++generation_; }
    // Dispatches a notification of `type`.
    void notify(const char* type);

private:
    ByteArray input_;
    ByteArray output_;
    uint64_t generation_ = 0;
};

}  // namespace rt::net
