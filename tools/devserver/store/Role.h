// A role as the server keeps it: who it is, and whatever each feature stores for it.
#pragma once

#include <filesystem>
#include <functional>

#include "devserver/store/KeyedStates.h"
#include "engine/io/Json.h"

namespace devserver {

struct RoleProfile {
    Int64 id;
    std::string account;
    uint32_t srvId = 0;
    std::string name;
    uint8_t career = 1;
    uint8_t sex = 0;
    uint32_t level = 1;
    uint32_t icon = 0;
    uint32_t regTime = 0;
    uint32_t lastLoginTime = 0;
    FIELDS(id, account, srvId, name, career, sex, level, icon, regTime, lastLoginTime)
};

class Role : public RoleProfile {
public:
    explicit Role(RoleProfile profile) : RoleProfile(std::move(profile)), _states("role ") {}
    /// `keepCopy` sets a copy of the role's file aside and gives its path. It is called once, before the first of the
    /// saved states that cannot be read starts afresh, so that the next save does not write over the only copy.
    explicit Role(const engine::Json& saved, std::function<std::filesystem::path()> keepCopy = {});

    /// A feature's own record of this role: a struct with `FIELDS` and a `static constexpr std::string_view kKey`. It
    /// starts at its defaults, and is saved with the role.
    template <class T>
    T& state() {
        return _states.get<T>(name);
    }

    /// What the second constructor reads.
    engine::Json record() const;

private:
    KeyedStates _states;
};

}  // namespace devserver
