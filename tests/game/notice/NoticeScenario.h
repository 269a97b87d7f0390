// A logged-in client with a role of level 30, for tests of notices.
#pragma once

#include "data/cfg/Lang.h"
#include "game/GameEvent.h"
#include "game/base/NoticeEvent.h"
#include "game/base/Notices.h"
#include "game/notice/NoticeCtrl.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "support/Scenario.h"

namespace game {

class NoticeScenario : public support::LoggedIn {
protected:
    void SetUp() override {
        LoggedIn::SetUp();
        MainRoleVo::renew();
        role().id = kRoleId;
        role().role_lev = 30;
        role().role_fc = 1000;
        sys::fire(GameEvent::INIT_ROLE_INFO);
        settle();
    }

    static MainRoleVo& role() { return *MainRoleVo::instance; }
    static NoticeCtrl& notices() { return *NoticeCtrl::instance; }

    /// Lets the next centre text start, and gives all that show.
    std::string centerTexts() {
        tick(12);
        return textOf("center_notice_box");
    }

    sys::Scope scope;
};

}  // namespace game
