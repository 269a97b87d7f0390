// The one state machine of a run: from the start through the login to loading and play, and back through a restart.
// It knows the states by id only: the states themselves are added to it from above, before it starts.
#pragma once

#include <memory>
#include <optional>

#include "engine/base/Geometry.h"
#include "engine/base/Singleton.h"

namespace sys {
template <class Id, class Param>
class StateMachine;
}

namespace game {

/// Where `LOADING` leads. The other states take nothing.
struct SceneTarget {
    int map_base_id = 0;
    engine::Vec2 pos;  ///< In map pixels.
};

class GameState final : public engine::Singleton<GameState> {
public:
    enum class State {
        START = 1,
        SDK_LOGIN,
        GET_SERVER_INFO,
        SELECT_SERVER,
        CONNET_SERVER,
        LOGIN,
        CREATE_ROLE,
        SELECT_ROLE,
        LOGIN_SUCCESS,
        LOADING,
        PLAY,
        RESTART,
    };
    using Machine = sys::StateMachine<State, SceneTarget>;

    GameState();
    ~GameState();

    /// Where the states are added, each once, before `start`.
    Machine& getMachine() { return *_stateMachine; }

    /// Call once the controllers exist.
    void start() { changeState(State::START); }
    /// Changing to the current state quits it and enters it again.
    void changeState(State id, const SceneTarget& target = {});

    /// None before `start`.
    std::optional<State> getCurStateID() const;
    bool isIn(State id) const { return getCurStateID() == id; }

private:
    std::unique_ptr<Machine> _stateMachine;
};

}  // namespace game
