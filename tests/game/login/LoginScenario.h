// A booted client whose message boxes are recorded, for tests of the login below its screens.
#pragma once

#include "data/cfg/Lang.h"
#include "engine/io/Json.h"
#include "game/base/GameState.h"
#include "game/base/NoticeEvent.h"
#include "game/login/LoginCtrl.h"
#include "game/notice/PopMsgView.h"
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

    /// Answers the message box with its button and returns its text; empty when none shows.
    std::string closeBox() {
        settle();
        boxes.clear();
        if (!isOpen("PopMsgUI")) return {};
        std::string text = getClass<PopMsgView>(find("PopMsgUI")).getParam().contens;
        tap("PopMsgUI/closeButton");
        return text;
    }

    std::vector<PopMsgParam> boxes;
    sys::Scope scope;
};

}  // namespace game
