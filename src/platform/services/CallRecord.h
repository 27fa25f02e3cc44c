#pragma once
// The calls a stand-in received, in order (tests read them). Credentials are never recorded as
// given: a key is recorded only as "<set>" or "<empty>".
#include <string>
#include <vector>

namespace rt::services {

struct Call {
    std::string name;
    std::vector<std::string> args;
    bool operator==(const Call& o) const { return name == o.name && args == o.args; }
};

class CallRecord {
public:
    void add(std::string name, std::vector<std::string> args = {});
    const std::vector<Call>& calls() const { return calls_; }
    // Just the names, in order.
    std::vector<std::string> names() const;
    // Calls of one name, in order.
    std::vector<Call> callsOf(const std::string& name) const;
    void clear() { calls_.clear(); }

    static std::string masked(const std::string& secret) { return secret.empty() ? "<empty>" : "<set>"; }

private:
    std::vector<Call> calls_;
};

}  // namespace rt::services
