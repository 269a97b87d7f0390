#include "devserver/store/Roles.h"

#include <algorithm>

#include "devserver/store/RecordFiles.h"
#include "devserver/store/RoleIds.h"
#include "engine/base/Error.h"
#include "engine/io/Files.h"

namespace devserver {
Roles::Roles(std::filesystem::path folder) : _folder(std::move(folder)) {
    // A role set aside comes back under its own id, which no new role may have taken meanwhile.
    _lastSetAside = readRecordFiles(_folder, [this](RecordFile file) {
        const auto keepCopy = [path = file.path] { return engine::copyAside(path); };
        Role role(file.record, file.copy.empty() ? std::function<std::filesystem::path()>(keepCopy) : nullptr);
        const uint32_t serial = role.id.low;
        // Earlier versions could give a set-aside role's serial to a new role on another server.
        if (const auto held = _bySerial.find(serial); held != _bySerial.end()) {
            engine::fail("its serial is also that of {}, role {}", held->second.role.name, held->second.role.id);
        }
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
