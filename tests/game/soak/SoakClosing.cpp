// Closing what a round opened as the player would, through each window's own buttons, and the windows that the
// registries name: every container tab, every function through its entry and every result screen.

#include <map>

#include "data/cfg/FunOpenData.h"
#include "data/cfg/MiscData.h"
#include "engine/base/Log.h"
#include "engine/scene/Node.h"
#include "game/base/BaseView.h"
#include "game/common/CommonCtrl.h"
#include "game/common/SettlementCtrl.h"
#include "game/common/TabHost.h"
#include "game/funcOpen/FuncOpenConfig.h"
#include "game/operate/OperateCtl.h"
#include "game/soak/Soak.h"
#include "support/Finger.h"
#include "sys/ModuleManager.h"

namespace game::soak {

// Opens what the tables and registries name (container tabs, function entries, result screens) and
// closes it again, failing when a window stays. The list of open views is read through a reference
// and looked at again after each step, so code that needs the state from before an opening takes a
// copy or a count first. closeThroughButtons is the shared way out: it works off every view that
// is not in the caller's copy, while the container tabs and the result screens have closings of
// their own. Openings are waited for and settled before anything is tapped.
void Soak::closeTips() {
    const auto& open = sys::ModuleManager::instance->getOpenViews();
    if (std::ranges::any_of(open, [](const BaseView* view) { return view->getUIName().ends_with("TipUI"); })) {
        touchBesidePanels();
    }
}

void Soak::touchBesidePanels() {
    support::tapAt({kCornerTouch, kCornerTouch});
    settle();
}

void Soak::putGiftsAside() {
    constexpr int kMostGifts = 10;
    for (int gifts = 0; gifts < kMostGifts && isShown("NoticeGiftOpenUI/closeBtn_0"); ++gifts)
        tap("NoticeGiftOpenUI/closeBtn_0");
    // The ladder greets a first visit with a notice over everything.
    if (isShown("LadderJoinUI/button_1_2")) tap("LadderJoinUI/button_1_2");
}

void Soak::openForThisRole(const std::string& page) {
    // The cast limits the assignment to the unlock condition, which becomes level 1; the rest of
    // the page's row keeps its values.
    static_cast<config::Unlock&>(config::edit(config::FunOpenData).DATA4[page]) = {config::UnlockType::Level, 1};
}

bool Soak::noneLoading() {
    return !isOpen("LoadingUI") &&
           std::ranges::none_of(sys::ModuleManager::instance->getOpenViews(), &BaseView::isLoading);
}

std::optional<std::string> Soak::closeButtonOf(const BaseView& view) {
    // A few windows name their close button as their layout does.
    static const std::map<std::string_view, std::string_view> kOwnNames{
        {"FlowerRankUI", "Button_14"},      {"SysSetView", "Button_1"}, {"MonopolyUI", "Button_25"},
        {"GMConfigDebugPanel", "Button_1"}, {"GMPanelUI", "Button_7"},  {"ConvoyView", "Button_1"}};
    // The first path that shows wins, so the common names go before a window's own: FlowerRankUI
    // is asked for closeBtn, closeButton, btnClose and returnButton, and only then for Button_14.
    // A button that exists but is hidden does not count.
    std::vector<std::string_view> names{"closeBtn", "closeButton", "btnClose", "returnButton"};
    if (const auto own = kOwnNames.find(view.getUIName()); own != kOwnNames.end()) names.push_back(own->second);
    for (const std::string_view name : names) {
        std::string path = fmt::format("{}/{}", view.getUIName(), name);
        if (isShown(path)) return path;
    }
    return std::nullopt;
}

void Soak::closeThroughButtons(const std::vector<BaseView*>& before, std::string_view opener) {
    constexpr int kMostClosings = 10;
    const auto& open = sys::ModuleManager::instance->getOpenViews();
    // Worked out afresh on each call, since one tap can close several windows or open another. The
    // order of the open list is kept, which the search from the back below relies on.
    const auto opened = [&] {
        std::vector<BaseView*> views;
        for (BaseView* view : open) {
            if (std::ranges::find(before, view) == before.end()) views.push_back(view);
        }
        return views;
    };
    putGiftsAside();
    for (int closings = 0; closings < kMostClosings && !opened().empty(); ++closings) {
        const std::vector<BaseView*> left = opened();
        std::optional<std::string> button;
        // Goes from the view opened last towards the first and stops at the first button found, so
        // a front pop-up without a button does not hide the button of a window behind it.
        for (auto view = left.rbegin(); view != left.rend() && !button; ++view) button = closeButtonOf(**view);
        button ? tap(*button) : touchBesidePanels();
        settle();
        // Each pass must leave fewer windows than it found. Going from three to one is fine, as
        // when a container takes its page along; three that stay three fail here, also when a
        // closing window brings up another in its place.
        if (opened().size() >= left.size()) {
            engine::fail("{} stays open after {} of {}", left.back()->getUIName(),
                         button ? "a tap on " + *button : std::string("a touch beside it"), opener);
        }
    }
}

void Soak::browseContainerTabs() {
    for (const auto& [atom, tabs] : config::FunOpenData.DATA5) {
        for (const config::ContainerTab& row : tabs) {
            const TabHost* host = TabHost::find(row.ctrl);
            // Skips a tab whose controller has no host, whose host has no page for it, or which
            // has no row in the unlock table that could be opened for this role.
            if (!host || !host->hasView(row.tab) || !config::FunOpenData.DATA4.find(row.tab)) continue;
            openForThisRole(row.tab);
            CommonCtrl::instance->openContainer(row.tab);
            runUntil([] {
                // The button may not exist until the container stands, hence the null check; it is
                // asked for again before the tap and not kept.
                const engine::Node* close = CommonCtrl::instance->getCommonCloseBtn();
                return close && close->isVisible();
            });
            settle();
            putGiftsAside();
            tap(*CommonCtrl::instance->getCommonCloseBtn());
            settle();
        }
    }
}

void Soak::browseFunctions() {
    const auto& open = sys::ModuleManager::instance->getOpenViews();
    for (const FuncOpenEntry& entry : FuncOpenConfig::entries()) {
        // This has to be a copy: a reference would grow with the windows that the entry opens, and
        // none would look new afterwards.
        const std::vector<BaseView*> before = open;
        entry.openView({});
        // Also holds when the entry opened nothing, and then there is nothing to close.
        runUntil([&] { return std::ranges::none_of(open, &BaseView::isLoading); });
        settle();
        closeThroughButtons(before, entry.atom);
        OperateCtl::instance->clearOperate();
        settle();
    }
}

void Soak::browseResultScreens() {
    SettlementCtrl& results = *SettlementCtrl::instance;
    const auto& open = sys::ModuleManager::instance->getOpenViews();
    const config::Gains gains{{.base_id = config::MiscData.DATA1.fly_shoes_id.value, .bind = 1, .num = 1}};
    for (const int type : results.viewTypes()) {
        const size_t before = open.size();
        results.openView({}, {.viewType = type, .list = gains});
        // The count is needed beside the loading test, which by itself would already pass before
        // the screen has opened.
        runUntil([&] { return open.size() > before && std::ranges::none_of(open, &BaseView::isLoading); });
        settle();
        results.closeView();
        settle();
        if (open.size() != before) engine::fail("the result screen of type {} stays after the close", type);
    }
}

}  // namespace game::soak
