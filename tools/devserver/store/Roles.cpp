#include "devserver/store/Roles.h"

#include <algorithm>

#include "devserver/store/RecordFiles.h"
#include "devserver/store/RoleIds.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/io/Files.h"

namespace devserver {
namespace {

/// Of two files of one serial, whether `role`'s is the one to keep: the one named by its own id, and of two such the
/// one played last. Whichever came first in the folder is kept of two alike.
bool outranks(const Role& role, const std::filesystem::path& file, const Role& held,
              const std::filesystem::path& heldFile) {
    const auto isNamedByItsId = [](const Role& of, const std::filesystem::path& path) {
        return path.filename() == fmt::format("{}.json", of.id);
    };
    if (isNamedByItsId(role, file) != isNamedByItsId(held, heldFile)) return isNamedByItsId(role, file);
    return role.lastLoginTime > held.lastLoginTime;
}

}  // namespace

Roles::Roles(std::filesystem::path folder) : _folder(std::move(folder)) {
    std::map<uint32_t, std::filesystem::path> files;  ///< Those read, by serial.
    // A role set aside comes back under its own id, which no new role may have taken meanwhile.
    _lastSetAside = readRecordFiles(_folder, [&](RecordFile file) {
        const auto keepCopy = [path = file.path] { return engine::copyAside(path); };
        Role role(file.record, file.copy.empty() ? std::function<std::filesystem::path()>(keepCopy) : nullptr);
        const uint32_t serial = role.id.low;
        // Earlier versions could give a set-aside role's serial to a new role on another server.
        if (const auto held = _bySerial.find(serial); held != _bySerial.end()) {
            const Role& other = held->second.role;
            if (!outranks(role, file.path, other, files.at(serial))) {
                engine::fail("its serial is also that of {}, role {}", other.name, other.id);
            }
            const std::filesystem::path aside = engine::setAside(files.at(serial));
            engine::logError(
                "cannot read {}: its serial is also that of {}, role {}; it is set aside as {} and the "
                "server starts without it",
                files.at(serial).string(), role.name, role.id, aside.filename().string());
            _bySerial.erase(held);
        }
        files.insert_or_assign(serial, file.path);
        _bySerial.emplace(serial, Entry{std::move(role), std::move(file.text)});
    });
}

Role& Roles::create(RoleProfile profile) {
    const uint32_t serial = std::max(_bySerial.empty() ? 0 : _bySerial.rbegin()->first, _lastSetAside) + 1;
    profile.id = roleIdOf(profile.srvId, serial);
    Role role(std::move(profile));
    std::string text = role.record().dump();
    // Kept only once saved: a role that cannot be saved would be played until the restart, and then be gone.
    engine::writeFileAtomically(fileOf(role), text);
    return _bySerial.emplace(serial, Entry{std::move(role), std::move(text)}).first->second.role;
}

Role* Roles::find(Int64 id) {
    const auto found = _bySerial.find(id.low);
    return found != _bySerial.end() && found->second.role.id == id ? &found->second.role : nullptr;
}

Role* Roles::findByName(std::string_view name) {
    for (auto& [serial, entry] : _bySerial) {
        if (entry.role.name == name) return &entry.role;
    }
    return nullptr;
}

std::vector<Role*> Roles::all() {
    std::vector<Role*> roles;
    for (auto& [serial, entry] : _bySerial) roles.push_back(&entry.role);
    return roles;
}

std::vector<Role*> Roles::ofAccount(std::string_view account) {
    std::vector<Role*> roles = all();
    std::erase_if(roles, [&](const Role* role) { return role->account != account; });
    return roles;
}

std::vector<std::filesystem::path> Roles::save() {
    std::vector<std::filesystem::path> unsaved;
    for (auto& [serial, entry] : _bySerial) {
        if (!saveRecordFile(fileOf(entry.role), entry.role.record().dump(), entry.savedText))
            unsaved.push_back(fileOf(entry.role));
    }
    return unsaved;
}

bool Roles::saveNow(const Role& role) {
    const auto found = _bySerial.find(role.id.low);
    if (found == _bySerial.end() || &found->second.role != &role) return true;
    return saveRecordFile(fileOf(role), role.record().dump(), found->second.savedText);
}

std::filesystem::path Roles::fileOf(const Role& role) const {
    return _folder / fmt::format("{}.json", role.id);
}

}  // namespace devserver
