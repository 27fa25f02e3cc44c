/*
 * Reads a counted list of map cells, and writes one as a request for cells. Each cell is coded by
 * WorldMapNodeMessage under the list's command, while the limits on the count are kept here.
 */
#include "protocol/worldMap/WorldMapMessage.h"

#include "protocol/RequestCommand.h"

namespace protocol::worldMap {

void WorldMapMessage::read(rt::ByteArray& input) {
    const size_t count = input.readUnsignedByte();
    // Each record takes at least its word and level byte: a count past the body fails before
    // anything is kept.
    if (count * WorldMapNodeMessage::LIST_ITEM_SIZE > input.bytesAvailable()) throw rt::EofError();
    std::vector<NodePtr> list;
    list.reserve(count);
    for (size_t i = 0; i < count; ++i) {
        auto node = std::make_shared<WorldMapNodeMessage>(_command);
        node->read(input);
        list.push_back(std::move(node));
    }
    // Assigned last, so a record that throws halfway leaves the former nodeList untouched.
    nodeList = std::move(list);
}

void WorldMapMessage::write(rt::ByteArray& output) const {
    if (_command != RequestCommand::CMD_C2S_GET_BIGMAP_GRIDNODE_ONE) return;
    const size_t n = writtenCount();
    output.writeByte(static_cast<int>(n));
    for (size_t i = 0; i < n; ++i) {
        // A node may have been built under another command, so its key fields are copied into an
        // item that writes the list layout. Entries must not be null.
        WorldMapNodeMessage item(_command, nodeList[i]->x, nodeList[i]->y, nodeList[i]->playerID);
        item.write(output);
    }
}

int WorldMapMessage::size() const {
    if (_command != RequestCommand::CMD_C2S_GET_BIGMAP_GRIDNODE_ONE) return 0;
    // Uses the same capped count as write: 300 nodes give 1 + 255 * 5 = 1276 bytes.
    return 1 + static_cast<int>(writtenCount()) * WorldMapNodeMessage::LIST_ITEM_SIZE;
}

}  // namespace protocol::worldMap
