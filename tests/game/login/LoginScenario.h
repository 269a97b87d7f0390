// A booted client whose message boxes are recorded, for tests of the login below its screens.
#pragma once

#include "data/cfg/Lang.h"
#include "engine/io/Json.h"
#include "game/gamestate/GameState.h"
#include "game/login/LoginCtrl.h"
#include "game/notice/NoticeEvent.h"
#include "support/Scenario.h"

namespace game {

class LoginScenario : public support::Booted {
protected:
    using State = GameState::State;

    void SetUp() override {
        Booted::SetUp();
        scope.listen(NoticeEvent::SHOW_POP_PANEL_MSG, [this](const PopMsgParam& box) { boxes.push_back(box); });
    }

    static State state() { return GameState::instance->getCurStateID().value(); }
    static LoginModel& model() { return LoginCtrl::instance->getData(); }

    /// Answers the last box with its button and returns its text; empty when none was asked for.
    std::string closeBox() {
        if (boxes.empty()) return {};
        const PopMsgParam box = std::exchange(boxes, {}).back();
        if (box.closeCallback) box.closeCallback();
        if (box.btn_callback[0]) box.btn_callback[0]();
        settle();
        return box.contens;
    }

    std::vector<PopMsgParam> boxes;
    sys::Scope scope;
};

}  // namespace game
