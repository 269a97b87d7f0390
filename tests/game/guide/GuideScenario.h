// The fixture of the tutorial's scenarios: a role of the tutorial period on a main screen with every function.
#pragma once

#include "data/cfg/GuideData.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/guide/GuideArrow.h"
#include "game/guide/GuideCtrl.h"
#include "game/main/HudScenario.h"
#include "game/rebirth/RebirthGuideTargets.h"
#include "game/tequan/TeQuanGuideTargets.h"
#include "game/tequan/TequanCtrl.h"
#include "game/tequan/TequanView.h"

namespace support {

class Tutorial : public Hud {
protected:
    static constexpr int kLevel = 10;

    void SetUp() override {
        boot();
        unlockEveryFunction();
        enterWorld({{"role_lev", kLevel}});
        peer().clearSent();
    }

    static game::GuideCtrl& guide() { return *game::GuideCtrl::instance; }
    static game::GuideArrow& arrow() { return guide().arrow(); }

    /// A click step on a target kind, with the arrow at `dir`.
    static config::GuideStep& clickStep(int id, game::GuideTarType target, int dir, std::vector<int> next = {}) {
        auto& step = config::edit(config::GuideData).guide[id];
        step = {.id = id,
                .operate = static_cast<int>(game::GuideOperateType::CLICK_TAR),
                .operate_obj = target.code,
                .dir = dir,
                .next = std::move(next),
                .stop = 1};
        return step;
    }
    /// Lists the step under the trigger.
    static void listUnder(game::GuideTriggerType trigger, int id, const Value& obj = {}) {
        config::edit(config::GuideData).trigger[static_cast<int>(trigger)].push_back({.id = id, .trigger_obj = obj});
    }

    engine::Node& privilegeButton() { return *game::FuncOpenConfig::findButton("fun_open_tequan"); }
    /// Taps the privilege button, and closes the card's window that it opens, so that the next taps reach the main
    /// screen.
    void tapPrivilege() {
        tap(privilegeButton());
        game::TequanCtrl::instance->view<game::TequanView>().close();
    }
    engine::Node& rebirthButton() { return *game::FuncOpenConfig::findButton("fun_open_rebirth"); }
    /// The arrow's touch frame, while it shows.
    static engine::Node* touchFrame() { return arrow().getParent() ? arrow().touchFrame() : nullptr; }
};

}  // namespace support
