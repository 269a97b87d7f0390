#include "devserver/store/Role.h"

#include "data/table/TableReader.h"
#include "devserver/store/ToJson.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace devserver {

using engine::Json;

Role::Role(const Json& saved, std::function<std::filesystem::path()> keepCopy)
    : _savedStates(saved.at("states")), _keepCopy(std::move(keepCopy)) {
    config::readTable(saved.at("profile"), data::Ref::to<RoleProfile>(*this), "profile");
}

Json Role::record() const {
    Json states = _savedStates;
    for (const auto& [key, state] : _states) states.set(key, toJson({*state.type, state.value.get()}));
    return Json::Members{{"profile", toJson(data::ConstRef::to<RoleProfile>(*this))}, {"states", states}};
}

void* Role::findState(std::string_view key, const data::Type& type, std::shared_ptr<void> (*create)()) {
    if (const auto found = _states.find(key); found != _states.end()) {
        if (found->second.type != &type) engine::fail("two features keep their state under \"{}\"", key);
        return found->second.value.get();
    }

    State state{&type, create()};
    try {
        if (const Json* saved = _savedStates.find(key)) config::readTable(*saved, {type, state.value.get()}, key);
    } catch (const engine::Error& error) {
        // The feature's struct has changed since the role was saved, or the file was edited by hand. Should no copy
        // be made, the state is not started, and nothing of the stored one is written over.
        std::string kept;
        if (_keepCopy) {
            kept = fmt::format("; its file as it was is kept as {}", _keepCopy().filename().string());
            _keepCopy = nullptr;
        }
        engine::logWarning("role {} starts afresh with \"{}\": {}{}", name, key, error.what(), kept);
        state.value = create();
    }
    return _states.emplace(key, std::move(state)).first->second.value.get();
}

}  // namespace devserver
