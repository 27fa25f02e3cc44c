/*
 * Decodes one hero record in wire order, then lets the status just read decide whether a buff list
 * follows. With other statuses the list is absent, not empty.
 */
#include "protocol/hero/HeroDetailMessage.h"

#include "enum/HeroStatusEnum.h"

namespace protocol::hero {

bool HeroDetailMessage::hasBuffList(int32_t status) {
    return status == enums::HeroStatusEnum::IN_COPYSCENE || status == enums::HeroStatusEnum::IN_ARENA;
}

void HeroDetailMessage::read(rt::ByteArray& input) {
    id = input.readUnsignedByte();
    unitID = input.readInt();
    level = input.readUnsignedByte();
    power = input.readUnsignedByte();
    (void)input.readUnsignedByte();  // reserved
    status = input.readUnsignedByte();
    exp = input.readInt();
    heroLife = input.readInt();
    visitTime = input.readUnsignedByte();
    recruit = input.readBoolean();
    unitCount = input.readInt();
    // Makes four fresh item records to read into. The 23 bytes before them and 4 x 26 here give
    // FIXED_SIZE, 127.
    equipList.emplace();
    for (auto& equip : *equipList) equip.read(input);
    if (!hasBuffList(status)) {
        buffList.reset();
        return;
    }
    size_t n = input.readUnsignedByte();
    if (n * protocol::cardBattle::BuffMessage::SIZE > input.bytesAvailable()) throw rt::EofError();
    buffList.emplace(n);
    for (auto& buff : *buffList) buff.read(input);
}

}  // namespace protocol::hero
