// The windows that no registry names: the game master's console and its table editor, and the list of a show-love
// packet's grabs.

#include "data/proto/proto_309.h"
#include "game/base/BaseView.h"
#include "game/chat/GMCtrl.h"
#include "game/soak/Soak.h"
#include "sys/ModuleManager.h"

namespace game::soak {

namespace {

bool noneLoading() {
    return std::ranges::none_of(sys::ModuleManager::instance->getOpenViews(), &BaseView::isLoading);
}

}  // namespace

void Soak::browseGameMasterConsole() {
    const auto& open = sys::ModuleManager::instance->getOpenViews();
    const std::vector<BaseView*> before = open;
    GMCtrl::instance->requestShowAllCommand();
    runUntil([] { return isOpen("GMPanelUI") && noneLoading(); });
    settle();
    GMCtrl::instance->openConfigEditorPanel();
    runUntil([] { return isOpen("GMConfigDebugPanel") && noneLoading(); });
    settle();
    closeThroughButtons(before, "the game master's console");
}

void Soak::browseShowLoveGrabs() {
    const auto& open = sys::ModuleManager::instance->getOpenViews();
    const std::vector<BaseView*> before = open;
    server.session()->send(proto::U30933{
        .id = {kServerId << 6, 1},
        .name = "云游客",
        .packet_type = proto::U30933::kShowsGrabs,
        .type = 1,
        .his = {{.rid = {kServerId << 6, 9001}, .his_name = "云游客", .gain = 1},
                {.rid = {kServerId << 6, 9002}, .his_name = "花间客", .gain = proto::U30933::Grab::kBest}}});
    runUntil([] { return isOpen("DogFoodRedBagUI") && noneLoading(); });
    settle();
    closeThroughButtons(before, "a show-love packet's grab");
}

}  // namespace game::soak
