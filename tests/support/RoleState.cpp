#include "support/RoleState.h"

#include "enum/RoleUpdateFlagEnum.h"
#include "model/role/RoleDataCache.h"
#include "platform/ByteArray.h"
#include "protocol/ReplyCommand.h"
#include "protocol/role/RoleMessage.h"

namespace testsupport::role {
namespace {

void refresh(int32_t mask, int32_t value) {
    rt::ByteArray body;
    body.writeUnsignedInt(static_cast<uint32_t>(mask));
    body.writeUnsignedInt(static_cast<uint32_t>(value));
    body.setPosition(0);
    protocol::role::RoleMessage msg(protocol::ReplyCommand::CMD_S2C_REFESHATTRIB_BASEINFO);
    msg.read(body);
    model::role::RoleDataCache::getInstance()->updateResource(msg);
}

}  // namespace

using enums::RoleUpdateFlagEnum;

void setDiamond(int32_t value) { refresh(RoleUpdateFlagEnum::REFESHATTRIB_diamond, value); }
void setFood(int32_t value) { refresh(RoleUpdateFlagEnum::REFESHATTRIB_food, value); }
void setStone(int32_t value) { refresh(RoleUpdateFlagEnum::REFESHATTRIB_stone, value); }
void setGoldCoins(int32_t value) { refresh(RoleUpdateFlagEnum::REFESHATTRIB_goldcoins, value); }

}  // namespace testsupport::role
