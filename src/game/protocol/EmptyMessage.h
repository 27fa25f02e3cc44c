#pragma once
// A message without body; the base of every message class.
#include "protocol/IMessage.h"

namespace protocol {

class EmptyMessage : public IMessage {
public:
    EmptyMessage() = default;
    explicit EmptyMessage(int command) : _command(command) {}

    int command() const override { return _command; }
    void setCommand(int value) override { _command = value; }
    void read(rt::ByteArray&) override {}
    void write(rt::ByteArray&) const override {}
    int size() const override { return 0; }

protected:
    int _command = 0;
};

}  // namespace protocol
