#include "devserver/store/KeyedStates.h"

#include "data/table/TableReader.h"
#include "devserver/store/ToJson.h"
#include "engine/base/Error.h"
#include "engine/base/Log.h"

namespace devserver {

using engine::Json;

KeyedStates::KeyedStates(std::string kind, Json saved, KeepCopy keepCopy)
    : _kind(std::move(kind)), _saved(std::move(saved)), _keepCopy(std::move(keepCopy)) {}

Json KeyedStates::record() const {
    Json states = _saved;
    for (const auto& [key, state] : _states) states.set(key, toJson({*state.type, state.value.get()}));
    return states;
}

void* KeyedStates::find(std::string_view key, const data::Type& type, std::shared_ptr<void> (*create)(),
                        std::string_view owner) {
    if (const auto found = _states.find(key); found != _states.end()) {
        if (found->second.type != &type) engine::fail("two features keep their state under \"{}\"", key);
        return found->second.value.get();
    }

    State state{&type, create()};
    try {
        if (const Json* saved = _saved.find(key)) config::readTable(*saved, {type, state.value.get()}, key);
    } catch (const engine::Error& error) {
        // The feature's struct has changed since the state was saved, or the file was edited by hand. Should no copy
        // be made, the state is not started, and nothing of the stored one is written over.
        std::string kept;
        if (_keepCopy) {
            kept = fmt::format("; its file as it was is kept as {}", _keepCopy().filename().string());
            _keepCopy = nullptr;
        }
        engine::logWarning("{}{} starts afresh with \"{}\": {}{}", _kind, owner, key, error.what(), kept);
        state.value = create();
    }
    return _states.emplace(key, std::move(state)).first->second.value.get();
}

}  // namespace devserver
