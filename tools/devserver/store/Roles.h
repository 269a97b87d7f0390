// Every role of every account, one file each. References to a role stay valid.
#pragma once

#include <filesystem>

#include "devserver/store/Role.h"

namespace devserver {

class Roles {
public:
    /// A role's file that cannot be read is set aside, and the others are read.
    explicit Roles(std::filesystem::path folder);

    /// Gives the role its id, which holds the server id and has no half that is zero, and saves it. Throws, keeping
    /// nothing, when it cannot be saved.
    Role& create(RoleProfile profile);

    Role* find(Int64 id);
    Role* findByName(std::string_view name);
    /// Oldest first.
    std::vector<Role*> all();
    std::vector<Role*> ofAccount(std::string_view account);

    /// Writes the roles that have changed; one that cannot be written is logged, and the rest are written. Gives the
    /// files that could not be written.
    std::vector<std::filesystem::path> save();
    /// Writes the role's file now, if it has changed; false when it cannot be. A role that is not kept here has no
    /// file, and nothing to lose.
    bool saveNow(const Role& role);

private:
    std::filesystem::path fileOf(const Role& role) const;

    struct Entry {
        Role role;
        std::string savedText;
    };

    std::filesystem::path _folder;
    std::map<uint32_t, Entry> _bySerial;  ///< The low half of the id.
    uint32_t _lastSetAside = 0;           ///< The highest serial among the files set aside.
};

}  // namespace devserver
