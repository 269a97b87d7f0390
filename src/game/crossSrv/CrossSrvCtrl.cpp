/*
 * Serves a single tab, the illusion realm, to whoever asks for it by name. Each change of the
 * realm's token works the red dot out anew, and popList keeps the answer for checkPop.
 */
#include "game/crossSrv/CrossSrvCtrl.h"

#include <stdexcept>

#include <fmt/format.h>

#include "game/boss/BossEvent.h"
#include "game/boss/BossMainCtrl.h"
#include "game/crossSrv/huanjing/HuanJingView.h"

namespace game {
namespace {

const sys::ModuleRegistration<CrossSrvCtrl> kModule("crossSrv");
const TabHostRegistration<CrossSrvCtrl> kTabs("CrossSrvCtrl");

}  // namespace

void CrossSrvCtrl::init() {
    listen(BossEvent::SYNC_HUANJING_TOKEN, [this] { checkRedPoint(BossTab::kHuanjing); });
}

TabPage& CrossSrvCtrl::getView(std::string_view tab) {
    // A reference cannot stand for "no page", so callers ask hasView first.
    if (!hasView(tab)) throw std::invalid_argument(fmt::format("The cross-server controller has no tab {}", tab));
    return view<HuanJingView>();
}

bool CrossSrvCtrl::hasView(std::string_view tab) const {
    return tab == BossTab::kHuanjing;
}

void CrossSrvCtrl::checkRedPoint(std::string_view tab) {
    popList.insert_or_assign(std::string(tab), false);
}

std::optional<bool> CrossSrvCtrl::checkPop(std::string_view tab) {
    // No value means that the tab's dot was never worked out, which differs from a stored false.
    const auto flag = popList.find(tab);
    return flag == popList.end() ? std::nullopt : std::optional(flag->second);
}

}  // namespace game
