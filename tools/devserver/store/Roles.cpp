#include "devserver/store/Roles.h"

#include <algorithm>

#include "devserver/store/RecordFiles.h"
#include "devserver/store/RoleIds.h"
#include "engine/base/Error.h"
#include "engine/io/Files.h"

namespace devserver {
Roles::Roles(std::filesystem::path folder) : _folder(std::move(folder)) {
    const uint64_t setAside = readRecordFiles(_folder, [this](const std::filesystem::path& file) {
        std::string text = engine::readFile(file).value_or("");
        Role role(engine::Json::parse(text));
        const uint32_t serial = role.id.low;
        _bySerial.emplace(serial, Entry{std::move(role), std::move(text)});
    });
    // A role set aside comes back under its own id, which no new role may have taken meanwhile.
    _lastSetAside = static_cast<uint32_t>(setAside);
}

Role& Roles::create(RoleProfile profile) {
    const uint32_t serial = std::max(_bySerial.empty() ? 0 : _bySerial.rbegin()->first, _lastSetAside) + 1;
    profile.id = roleIdOf(profile.srvId, serial);
    Role& role = _bySerial.emplace(serial, Entry{Role(std::move(profile))}).first->second.role;
    save();
    return role;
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

void Roles::save() {
    for (auto& [serial, entry] : _bySerial) {
        std::string text = entry.role.record().dump();
        if (text == entry.savedText) continue;
        engine::writeFileAtomically(_folder / fmt::format("{}.json", entry.role.id), text);
        entry.savedText = std::move(text);
        // Held only to compare with; the text was built by appending and may hold twice its size.
        entry.savedText.shrink_to_fit();
    }
}

}  // namespace devserver
