// The fixtures of the main screen's tests.
#pragma once

#include "game/base/Hud.h"
#include "game/main/MainCtrl.h"
#include "game/main/MainView.h"
#include "support/InGame.h"
#include "support/Unlocks.h"
#include "util/tools/RedPoint.h"

namespace support {

class Hud : public InGame {
protected:
    /// Long enough for the function menu to fan out or in.
    static constexpr double kSlideSeconds = 0.3;

    static game::MainView& view() { return *game::MainView::instance; }
    static game::MainCtrl& ctrl() { return *game::MainCtrl::instance; }

    bool hasDot(std::string_view path) { return util::Tools::hasRedPoint(find(path)); }
    engine::Vec2 placeOf(std::string_view path) { return find(path).getPosition(); }
    void openMenu() {
        tap("basicOpenButton");
        advance(kSlideSeconds);
    }
    /// Builds the screen afresh, from the tables and the device as they are now.
    void reopen() {
        ctrl().closeView();
        ctrl().openView();
        runUntil([] { return ctrl().isMainViewOpen(); });
        settle();
    }
};

/// With every function unlocked.
class FullHud : public Hud {
protected:
    void SetUp() override {
        boot();
        unlockEveryFunction();
        enterWorld();
    }
};

}  // namespace support
