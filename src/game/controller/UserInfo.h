#pragma once
// A 360 account as the 360 channel SDK reports it.
#include <string>

namespace controller {

class UserInfo {
public:
    const std::string& id() const { return id_; }
    const std::string& name() const { return name_; }
    const std::string& accessToken() const { return accessToken_; }
    const std::string& expiresIn() const { return expiresIn_; }
    const std::string& avatar() const { return avatar_; }
    void setAccessToken(std::string v) { accessToken_ = std::move(v); }
    void setExpiresIn(std::string v) { expiresIn_ = std::move(v); }

private:
    std::string id_, name_, accessToken_, expiresIn_, avatar_;
};

}  // namespace controller
