/*
 * Opens tabs of the shared window and reports the red dots of its functions. Both tasks take a
 * function's tabs from the config table and keep those that `isOpen` accepts: `openContainer`
 * hands them to the window, while `updatePop` asks their hosts for dots and sends the combined
 * answer to the main screen.
 */
#include "game/common/CommonCtrl.h"

#include <algorithm>

#include "data/cfg/FunOpenData.h"
#include "engine/base/Log.h"
#include "game/TaskOperations.h"
#include "game/base/Hud.h"
#include "game/base/Notices.h"
#include "game/common/CommonTexts.h"
#include "game/common/CommonView.h"
#include "game/common/TabHost.h"
#include "game/common/TitleFrame.h"
#include "game/scene/livething/vo/MainRoleVo.h"

namespace game {
namespace {

const sys::ModuleRegistration<CommonCtrl> kModule("common");

const config::TabRow* findTab(std::string_view tab) {
    const config::TabRow* row = config::FunOpenData.DATA4.find(tab);
    if (!row) engine::logWarning("The container has no tab {}", tab);
    return row;
}

}  // namespace

void CommonCtrl::openContainer(std::string_view tab, const Value& param, bool noticeIfNone) {
    const config::TabRow* row = findTab(tab);
    if (!row) return;
    // The window is closed first only if the tab belongs to another function than the last one
    // requested. The function is remembered even when none of its tabs turns out to be unlocked
    // below.
    if (row->atom != _curOpenModules) cleanView();
    _curOpenModules = row->atom;

    ContainerParam wanted{
        .atom = row->atom, .tabs = getUnlockedTabs(row->atom), .tab = std::string(tab), .param = param};
    if (wanted.tabs.empty()) {
        engine::logInfo("所打开界面切卡均不满足开启条件");
        if (noticeIfNone) showNotice(CommonTexts::kNotOpenYet);
        return;
    }
    // The requested tab can exist and still be locked. The list is not empty at this point, so its
    // front is a valid replacement.
    if (std::ranges::count(wanted.tabs, tab, &config::ContainerTab::tab) == 0) {
        engine::logInfo("指定打开的切卡并未满足开启条件，打开本界面的第一个页签");
        wanted.tab = wanted.tabs.front().tab;
    }
    view<CommonView>().showView(std::move(wanted));
}

void CommonCtrl::cleanView() {
    view<CommonView>().close();
}

bool CommonCtrl::isOpen(std::string_view tab) {
    const config::TabRow* row = findTab(tab);
    // Until the main role exists, every tab counts as locked.
    if (!row || !MainRoleVo::instance) return false;
    if (row->type == config::UnlockType::Level) return row->value <= MainRoleVo::instance->role_lev;
    // An unlock type that is neither level nor task leaves the tab locked.
    return row->type == config::UnlockType::Task && TaskRegistration::tasks().checkTaskIsFinish(row->value);
}

std::vector<config::ContainerTab> CommonCtrl::getUnlockedTabs(std::string_view atom) {
    std::vector<config::ContainerTab> tabs;
    if (const auto* all = config::FunOpenData.DATA5.find(atom)) {
        std::ranges::copy_if(*all, std::back_inserter(tabs), isOpen, &config::ContainerTab::tab);
    }
    return tabs;
}

void CommonCtrl::updatePop(std::string_view atom) {
    // Polled for one function every frame: it walks the table in place and keeps its keys, so as to allocate nothing.
    auto dotted = _popList.find(atom);
    if (dotted == _popList.end()) dotted = _popList.emplace(std::string(atom), std::set<std::string>()).first;
    if (const auto* all = config::FunOpenData.DATA5.find(atom)) {
        for (const config::ContainerTab& row : *all) {
            if (!isOpen(row.tab)) continue;
            TabHost* host = TabHost::find(row.ctrl);
            // True adds the dot and false removes it; no answer, which is also the result for a
            // tab without a host, keeps what the tab last reported.
            const std::optional<bool> result = host ? host->updatePop(row.tab) : std::nullopt;
            if (result == true) dotted->second.insert(row.tab);
            if (result == false) dotted->second.erase(row.tab);
        }
    }
    // Fired on every call, changed or not; a single dotted tab is enough to light the function's
    // button.
    sys::fire(MainEvent::MAIN_BUTTON_RED_POINT, dotted->first, !dotted->second.empty());
}

engine::Node* CommonCtrl::getCommonCloseBtn() const {
    const CommonView* open = shown<CommonView>();
    return open ? &open->titleBar().node("returnButton") : nullptr;
}

}  // namespace game
