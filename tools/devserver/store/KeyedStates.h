// The records that features keep under a key each, in one file: a role's file, or the server's own.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "data/fields/Type.h"
#include "engine/io/Json.h"

namespace devserver {

class KeyedStates {
public:
    /// Called once, before the first of the saved states that cannot be read starts afresh, so that the next save does
    /// not write over the only copy; gives the copy's path.
    using KeepCopy = std::function<std::filesystem::path()>;

    /// `kind` heads the owner's name in the log ("role ").
    explicit KeyedStates(std::string kind, engine::Json saved = engine::Json::Members{}, KeepCopy keepCopy = {});

    /// A feature's own record: a struct with `FIELDS` and a `static constexpr std::string_view kKey`. It starts at
    /// its defaults, or as it was saved. `owner` names whose it is in the log, should the saved one not be readable.
    template <class T>
    T& get(std::string_view owner) {
        const auto create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
        return *static_cast<T*>(find(T::kKey, data::typeOf<T>(), create, owner));
    }

    /// Every state, those that no feature has asked for yet as they were saved.
    engine::Json record() const;

private:
    struct State {
        const data::Type* type;
        std::shared_ptr<void> value;
    };

    void* find(std::string_view key, const data::Type& type, std::shared_ptr<void> (*create)(), std::string_view owner);

    std::string _kind;
    engine::Json _saved;  ///< Their types are not known until a feature asks.
    KeepCopy _keepCopy;
    std::map<std::string_view, State> _states;
};

}  // namespace devserver
