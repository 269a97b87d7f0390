#include "game/interface/InterfaceCtrl.h"

#include "game/exterior/ExteriorCtrl.h"
#include "game/exterior/ExteriorEvent.h"
#include "game/exterior/GrownLines.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/interface/InterfaceView.h"
#include "game/scene/RoleInfoEvent.h"

namespace game {
namespace {

const sys::ModuleRegistration<InterfaceCtrl> kModule("interface");
const FuncOpenRegistration kEntry("fun_open_role", {});

}  // namespace

void InterfaceCtrl::init() {
    scope().own(sys::makeModule<ExteriorCtrl>());
    listen(RoleInfoEvent::changeOf(&Attributes::role_lev), &InterfaceCtrl::requestLines);
    listen(ExteriorEvent::INIT_DATA, &InterfaceCtrl::requestLines);
    listen(ExteriorEvent::EXTERIOR_RED_POINT, [this](int line, bool show) { _linePops[line] = show; });
}

void InterfaceCtrl::requestLines() {
    for (const auto& [line, row] : config::GGrownData.DATA1) {
        if (isGrownLineOpen(line)) ExteriorCtrl::instance->sendGetGrownInfo(line);
    }
    sys::fire(ExteriorEvent::INIT_DATA_COM);
}

bool InterfaceCtrl::isTabOpen(int tab) {
    return tab == kRoleTab || isGrownLineOpen(tab - 1);
}

void InterfaceCtrl::showView(int tab) {
    InterfaceView& window = view<InterfaceView>();
    if (window.isOpen()) return window.selectTab(isTabOpen(tab) ? tab : kRoleTab);
    window.open(tab);
}

void InterfaceCtrl::initView() {
    view<InterfaceView>();
}

bool InterfaceCtrl::isShown() const {
    return shown<InterfaceView>() != nullptr;
}

void InterfaceCtrl::hideView() {
    InterfaceView* window = shown<InterfaceView>();
    if (!window) return;
    ExteriorCtrl::instance->checkAllRedPoint();
    closeTab();
    window->close();
}

void InterfaceCtrl::showTab(BaseView& page) {
    if (_tabView.get() != &page) closeTab();
    _tabView = page;
    if (InterfaceView* window = shown<InterfaceView>()) page.setLayer(window->root());
    page.setNeedPlaySoundEffect(false);
}

void InterfaceCtrl::closeTab() {
    if (BaseView* page = std::exchange(_tabView, {}).get()) page->close();
}

}  // namespace game
