/*
 * Holds chosen request and reply command constants to their exact numbers, so an entry added,
 * dropped or moved ahead of one of them fails here before it reaches the wire. Requests and
 * replies are numbered separately: both hold a 1 and a 2, and the login commands sit in a higher
 * block, from 200 for requests and from 230 for replies. The constants between the sampled ones
 * are not checked one by one.
 */
#include <gtest/gtest.h>

#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"

using protocol::ReplyCommand;
using protocol::RequestCommand;

namespace {

TEST(CommandNumbersTest, RequestNumbersCountFromOneAndFromTwoHundred) {
    EXPECT_EQ(RequestCommand::CMD_C2S_PLAYER_LOGIN, 1);
    EXPECT_EQ(RequestCommand::CMD_C2S_TICKCOUNT, 2);
    EXPECT_EQ(RequestCommand::CMD_C2S_Reserved3, 7);
    EXPECT_EQ(RequestCommand::CMD_C2S_Reserved10, 21);
    EXPECT_EQ(RequestCommand::CMD_C2S_BUG_COPYSCENE_CD, 67);
    EXPECT_EQ(RequestCommand::CMD_C2S_RET_CHANGE_GUILD, 81);
    EXPECT_EQ(RequestCommand::CMD_C2S_MAKE_SSTONE, 130);
    EXPECT_EQ(RequestCommand::CMS_C2S_CHANGE_STONE, 131);
    EXPECT_EQ(RequestCommand::CMS_C2S_GET_EVERYFIVEDAY_REWARD, 136);
    EXPECT_EQ(RequestCommand::CMD_C2S_GET_REPAIRE_GIFT, 148);
    EXPECT_EQ(RequestCommand::CMD_C2L_REQ_AUTO_REGIST, 200);
    EXPECT_EQ(RequestCommand::CMD_ROBOT1, 207);
    EXPECT_EQ(RequestCommand::CMD_ROBOT2, 208);
    EXPECT_EQ(RequestCommand::CMD_C2L_TICKCOUNT, 209);
    EXPECT_EQ(RequestCommand::CMD_C2L_REQ_LJ_PLATFORM_LOGIN, 211);
}

TEST(CommandNumbersTest, ReplyNumbersCountFromOneAndFromTwoHundredThirty) {
    EXPECT_EQ(ReplyCommand::CMD_S2C_LOGIN_RESULT, 1);
    EXPECT_EQ(ReplyCommand::CMD_S2C_TICKCOUNT, 2);
    EXPECT_EQ(ReplyCommand::CMD_S2C_REQ_PALAY_INFO, 5);
    EXPECT_EQ(ReplyCommand::CMD_S2C_Reserved10, 28);
    EXPECT_EQ(ReplyCommand::CMD_S2C_RET_RESULT, 68);
    EXPECT_EQ(ReplyCommand::CMD_S2C_ARENA_RET_RESULT, 74);
    EXPECT_EQ(ReplyCommand::CMD_S2C_PORT_CAN_JOIN_HEROCNT, 77);
    EXPECT_EQ(ReplyCommand::CMD_S2C_LOTTERY_RESULT, 82);
    EXPECT_EQ(ReplyCommand::CMS_S2C_MONTHLY_CHECKIN, 111);
    EXPECT_EQ(ReplyCommand::CMD_S2C_ACITIVE_CODE_SUCCESS, 124);
    EXPECT_EQ(ReplyCommand::CMD_S2C_GET_REPAIRE_GIFT_SUCCESS, 126);
    EXPECT_EQ(ReplyCommand::CMD_L2C_RET_AUTO_REGIST, 230);
    // This constant and the one for 235 carry C2L in their names yet belong to the reply numbers,
    // so the prefix alone does not tell the direction.
    EXPECT_EQ(ReplyCommand::CMD_C2L_RET_CHANGE_ACCOUNT, 232);
    EXPECT_EQ(ReplyCommand::CMD_L2C_RET_LOGIN, 233);
    EXPECT_EQ(ReplyCommand::CMD_C2L_RET_CHANGE_CHARNAME, 235);
}

}  // namespace
