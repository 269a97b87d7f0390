#include "game/gamestate/GameStateBase.h"

#include "game/base/NoticeEvent.h"

namespace game {

void GameStateBase::reportFailure(std::string text, Id next) {
    // An open box keeps its buttons and takes the newest request's closing action, so either may be the one that runs.
    // The first ends the scope, which cancels the other.
    const auto goOn = guard([next] { changeState(next); });
    sys::fire(NoticeEvent::SHOW_POP_PANEL_MSG,
              {.contens = std::move(text), .btn_callback = {goOn}, .closeCallback = goOn});
}

}  // namespace game
