#pragma once
// A list of world-map cells.
//   Read (CMD_S2C_BIGMAP_GRIDNODE_RAND, CMD_S2C_BIGMAP_GRIDNODE_ONE): u8 count, then that many node
//   records, each read under the list's command (so none carries a detail tail).
//   Written (CMD_C2S_GET_BIGMAP_GRIDNODE_ONE): u8 count, then 5-byte items; at most 255 items.
#include <memory>
#include <vector>

#include "protocol/EmptyMessage.h"
#include "protocol/worldMap/WorldMapNodeMessage.h"

namespace protocol::worldMap {

class WorldMapMessage : public EmptyMessage {
public:
    using NodePtr = std::shared_ptr<WorldMapNodeMessage>;
    static constexpr size_t MAX_ITEMS = 255;

    using EmptyMessage::EmptyMessage;

    void read(rt::ByteArray& input) override;
    // Writes at most MAX_ITEMS items; the caller splits longer lists.
    void write(rt::ByteArray& output) const override;
    int size() const override;

    std::vector<NodePtr> nodeList;

private:
    size_t writtenCount() const { return nodeList.size() < MAX_ITEMS ? nodeList.size() : MAX_ITEMS; }
};

}  // namespace protocol::worldMap
