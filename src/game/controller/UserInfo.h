/*
 * Holds five independent texts with no checks or parsing: setters move their argument in, and
 * getters return references into this object, so a caller that keeps a text longer than the object
 * must copy it.
 */
#pragma once
// A 360 account as the 360 channel SDK reports it: five texts, each with its getter.
#include <string>

namespace controller {

class UserInfo {
public:
    const std::string& id() const { return id_; }
    const std::string& name() const { return name_; }
    const std::string& accessToken() const { return accessToken_; }
    // Stays text, so whoever needs a number must parse it.
    const std::string& expiresIn() const { return expiresIn_; }
    const std::string& avatar() const { return avatar_; }

    void setId(std::string v) { id_ = std::move(v); }
    void setName(std::string v) { name_ = std::move(v); }
    void setAccessToken(std::string v) { accessToken_ = std::move(v); }
    void setExpiresIn(std::string v) { expiresIn_ = std::move(v); }
    void setAvatar(std::string v) { avatar_ = std::move(v); }

private:
    std::string id_;
    std::string name_;
    std::string accessToken_;
    std::string expiresIn_;
    std::string avatar_;
};

}  // namespace controller
