// The windows that no registry names: the game master's console and its table editor, the list of a show-love
// packet's grabs, the board game's log and reward preview, the treasure map's dig window and the escort's window.

#include "data/cfg/EscortData.h"
#include "data/proto/proto_309.h"
#include "game/base/BaseView.h"
#include "game/chat/GMCtrl.h"
#include "game/convoy/ConvoyCtrl.h"
#include "game/monopoly/MonopolyCtrl.h"
#include "game/soak/Soak.h"
#include "game/treasuremap/TreasureMapCtrl.h"
#include "sys/ModuleManager.h"

namespace game::soak {

// Opens windows by calling their controllers, or by sending the client the server's message, and
// closes them through one shared path. The open views are copied before `show` runs, so whatever
// it leaves open is closed too, and not just the layout waited for. A `show` may therefore open
// several windows in turn, or close some itself.
void Soak::openAndClose(const std::function<void()>& show, std::string_view layout, std::string_view opener) {
    const std::vector<BaseView*> before = sys::ModuleManager::instance->getOpenViews();
    show();
    runUntil([layout] { return isOpen(layout) && noneLoading(); });
    settle();
    closeThroughButtons(before, opener);
}

void Soak::browseGameMasterConsole() {
    openAndClose(
        [this] {
            GMCtrl::instance->requestShowAllCommand();
            // The console must stand before the editor opens over it. Both are newer than the copy
            // of the open views, so both get closed, the editor first.
            runUntil([] { return isOpen("GMPanelUI") && noneLoading(); });
            settle();
            GMCtrl::instance->openConfigEditorPanel();
        },
        "GMConfigDebugPanel", "the game master's console");
}

void Soak::browseShowLoveGrabs() {
    openAndClose(
        [this] {
            // Sent straight to the client, so no packet has to be given or grabbed. The two
            // entries cover an ordinary grab and the best one.
            server.session()->send(proto::U30933{
                .id = {kServerId << 6, 1},
                .name = "云游客",
                .packet_type = proto::U30933::kShowsGrabs,
                .type = 1,
                .his = {{.rid = {kServerId << 6, 9001}, .his_name = "云游客", .gain = 1},
                        {.rid = {kServerId << 6, 9002}, .his_name = "花间客", .gain = proto::U30933::Grab::kBest}}});
        },
        "DogFoodRedBagUI", "a show-love packet's grab");
}

void Soak::browseBoardGame() {
    openAndClose(
        [this] {
            MonopolyCtrl::instance->showView();
            waitFor("MonopolyUI/Button_25");
            // The log and the preview are closed here, which leaves only the board for
            // openAndClose.
            for (const auto& [button, window] :
                 {std::pair{"MonopolyUI/Button_26_0", "MonopolyLogsUI/btnClose"},
                  std::pair{"MonopolyUI/Button_26_0_0", "MonopolyShowRewardUI/btnClose"}}) {
                tap(button);
                waitFor(window);
                tap(window);
                settle();
            }
        },
        "MonopolyUI", "the board game");
}

void Soak::browseDigWindow() {
    openAndClose([] { TreasureMapCtrl::instance->openView(); }, "TreasureMapUI", "the treasure map");
}

void Soak::browseEscortWindow() {
    const config::EscortRoad& road = config::escortRoad();
    // With a start at x 1000 the goal is x 1100 at the same height; the walk may end 100 short of
    // it.
    const Vec2 nearStart{static_cast<float>(road.start_x) + kEscortStartOffset, static_cast<float>(road.start_y)};
    travel(road.start_scene, nearStart, false);
    openAndClose([] { ConvoyCtrl::instance->openView(); }, "ConvoyView", "the escort's start");
}

}  // namespace game::soak
