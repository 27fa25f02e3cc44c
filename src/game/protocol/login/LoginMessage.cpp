/*
 * Encodes and decodes the account, character and password exchanges with one class, whose command
 * selects the fields that travel. Replies fill the ids and session that later requests send back.
 * Each request case in write() has its counterpart in size(), and the two must change together.
 * Texts go out in wire form behind a one-byte length, so sizes are taken from that form and not
 * from the stored string.
 */
#include "protocol/login/LoginMessage.h"

#include "protocol/ReplyCommand.h"
#include "protocol/RequestCommand.h"
#include "utils/DataUtils.h"

namespace protocol::login {
namespace {
int wireSize(const std::string& text) { return static_cast<int>(utils::DataUtils::wireText(text).size()); }
}  // namespace

// This setter and the three below refresh the stored length with the text; size() does not depend
// on those lengths.
void LoginMessage::setUserName(std::string v) {
    userName = std::move(v);
    userNameLength = wireSize(userName);
}
void LoginMessage::setPassword(std::string v) {
    password = std::move(v);
    passwordLength = wireSize(password);
}
void LoginMessage::setRoleName(std::string v) {
    roleName = std::move(v);
    roleNameLength = wireSize(roleName);
}
void LoginMessage::setOldPassword(std::string v) {
    oldPassword = std::move(v);
    oldPasswordLength = wireSize(oldPassword);
}

// The lowest byte comes first: 0x0100007F gives 127.0.0.1.
std::string LoginMessage::ipToText(uint32_t value) {
    return std::to_string(value & 255) + "." + std::to_string(value >> 8 & 255) + "." +
           std::to_string(value >> 16 & 255) + "." + std::to_string(value >> 24 & 255);
}

void LoginMessage::read(rt::ByteArray& input) {
    switch (_command) {
        case ReplyCommand::CMD_L2C_RET_AUTO_REGIST:
            userID = input.readUnsignedInt();
            setUserName(utils::DataUtils::readText(input));
            setPassword(utils::DataUtils::readText(input));
            break;
        case ReplyCommand::CMD_L2C_RET_REGIST: userID = input.readUnsignedInt(); break;
        case ReplyCommand::CMD_L2C_RET_LOGIN:
            userID = input.readUnsignedInt();
            roleID = input.readUnsignedInt();
            serverIP = input.readUnsignedInt();
            port = input.readUnsignedShort();
            // Role id 0 comes without a session id, so the body ends at the port and sessionID
            // keeps its earlier value.
            if (roleID != 0) sessionID = input.readUnsignedInt();
            break;
        case ReplyCommand::CMD_L2C_RET_CREATECHAR:
            roleID = input.readUnsignedInt();
            sessionID = input.readUnsignedInt();
            break;
        default: break;
    }
}

void LoginMessage::write(rt::ByteArray& output) const {
    using utils::DataUtils;
    switch (_command) {
        case RequestCommand::CMD_C2L_REQ_REGIST:
            DataUtils::writeText(output, userName);
            DataUtils::writeText(output, password);
            break;
        case RequestCommand::CMD_C2L_REQ_LOGIN:
            // The flag tells the receiver what follows: 1 for a user name, 0 for a four-byte user
            // id. The name is used only while no id is known.
            output.writeByte(userID == 0 ? 1 : 0);
            if (userID == 0) DataUtils::writeText(output, userName);
            else output.writeUnsignedInt(userID);
            DataUtils::writeText(output, password);
            break;
        case RequestCommand::CMD_C2L_REQ_CREATECHAR:
            output.writeUnsignedInt(userID);
            output.writeByte(headID);
            DataUtils::writeText(output, roleName);
            break;
        case RequestCommand::CMD_C2S_PLAYER_LOGIN:
            output.writeUnsignedInt(roleID);
            output.writeUnsignedInt(sessionID);
            break;
        case RequestCommand::CMD_C2S_REQ_CHANGE_ACCOUNT:
            output.writeUnsignedInt(userID);
            DataUtils::writeText(output, userName);
            DataUtils::writeText(output, password);
            break;
        case RequestCommand::CMD_C2S_REQ_CHANGE_PASSWORD:
            output.writeUnsignedInt(userID);
            // The old password goes before the new one; both are plain texts, so only their order
            // tells them apart.
            DataUtils::writeText(output, oldPassword);
            DataUtils::writeText(output, password);
            break;
        default: break;
    }
}

int LoginMessage::size() const {
    // From the texts themselves, so that a field assigned without its setter is still counted right.
    const int n = wireSize(userName), p = wireSize(password), o = wireSize(oldPassword), r = wireSize(roleName);
    switch (_command) {
        case RequestCommand::CMD_C2L_REQ_REGIST: return 2 + n + p;
        // The 2 is the flag and the password's length byte. A 5-byte name and an 8-byte password
        // make 2 + 8 + 1 + 5 = 16; with a user id instead, 14.
        case RequestCommand::CMD_C2L_REQ_LOGIN: return 2 + p + (userID == 0 ? 1 + n : 4);
        // Four bytes of user id, one of headID and one of name length.
        case RequestCommand::CMD_C2L_REQ_CREATECHAR: return 6 + r;
        case RequestCommand::CMD_C2S_PLAYER_LOGIN: return 8;
        case RequestCommand::CMD_C2S_REQ_CHANGE_ACCOUNT: return 6 + n + p;
        case RequestCommand::CMD_C2S_REQ_CHANGE_PASSWORD: return 6 + o + p;
        default: return 0;
    }
}

}  // namespace protocol::login
