// Holds states by id and switches between them. `Id` is an enum, and `Param` is what `enter` is given.
#pragma once

#include <map>
#include <optional>
#include <utility>

#include "engine/base/Error.h"
#include "engine/base/Log.h"
#include "engine/base/Object.h"
#include "sys/Scoped.h"

namespace sys {

template <class Id, class Param>
class StateMachine {
public:
    /// Its scope ends each time it is quit.
    class State : public Scoped {
    public:
        /// May switch to another state.
        virtual void enter(const Param&) {}
        /// `next` is none when the machine ends.
        virtual void quit(std::optional<Id> /*next*/) {}
        virtual void loop(float /*dt*/, double /*ct*/) {}
    };

    template <class T>
    T& addState(Id id, engine::Owned<T> state) {
        if (_stateMap.contains(id)) engine::fail("StateMachine:AddState State Already Exist");
        T* added = state.get();
        _stateMap.emplace(id, std::move(state));
        return *added;
    }

    /// Switching to the current state quits it and enters it again.
    void changeState(Id id, const Param& param = {}) {
        if (_deleted) return;
        State* next = getState(id);
        if (!next) return engine::logWarning("StateMachine:状态机切换失败··· {}", static_cast<int>(id));
        quitCurrent(id);
        if (_deleted) return;
        _curStateId = id;
        _curState = next;
        next->enter(param);
    }

    /// None before the first switch.
    std::optional<Id> getCurStateID() const { return _curStateId; }

    State* getState(Id id) const {
        const auto found = _stateMap.find(id);
        return found == _stateMap.end() ? nullptr : found->second.get();
    }

    void loop(float dt, double ct) {
        if (_curState) _curState->loop(dt, ct);
    }

    /// Quits the current state and lets go of them all; afterwards the machine does nothing.
    void deleteMachine() {
        if (std::exchange(_deleted, true)) return;
        quitCurrent(std::nullopt);
        _stateMap.clear();
    }

private:
    void quitCurrent(std::optional<Id> next) {
        // A state that switches from inside its own `quit` is not quit twice; the state it entered is.
        while (State* leaving = std::exchange(_curState, nullptr)) {
            leaving->quit(next);
            leaving->scope().end();
        }
    }

    std::map<Id, engine::Owned<State>> _stateMap;
    State* _curState = nullptr;
    std::optional<Id> _curStateId;
    bool _deleted = false;
};

}  // namespace sys
