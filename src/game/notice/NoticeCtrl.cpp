#include "game/notice/NoticeCtrl.h"

#include "data/cfg/Lang.h"
#include "engine/base/Log.h"
#include "game/gamestate/GameState.h"
#include "game/notice/NoticeEvent.h"

namespace game {
namespace {

const sys::ModuleRegistration<NoticeCtrl> kModule("notice");

}  // namespace

void NoticeCtrl::init() {
    listen(NoticeEvent::SHOW_POP_PANEL_MSG, [] { notBuilt("PopMsgView::open"); });
}

void NoticeCtrl::connectLost(int textId) {
    sys::fire(NoticeEvent::SHOW_POP_PANEL_MSG,
              {.contens = config::lang[textId], .hideCloseBtn = true, .closeCallback = [] {
                   GameState::instance->changeState(GameState::State::RESTART);
               }});
}

}  // namespace game
