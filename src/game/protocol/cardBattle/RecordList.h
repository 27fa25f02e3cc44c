#pragma once
// Reading a counted list of records: a count whose records cannot fit in the bytes left (each at
// least `minBytes` long) throws rt::EofError before anything is allocated or read.
#include <cstddef>
#include <vector>

#include "platform/ByteArray.h"

namespace protocol::cardBattle {

template <class T>
void readRecords(rt::ByteArray& input, size_t count, size_t minBytes, std::vector<T>& list) {
    if (count * minBytes > input.bytesAvailable()) throw rt::EofError();
    list.clear();
    list.resize(count);
    for (auto& record : list) record.read(input);
}

}  // namespace protocol::cardBattle
