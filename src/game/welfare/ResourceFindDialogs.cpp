/*
 * Runs both find-back confirmations from one base class, which fills the window when it opens and
 * closes it after OK. Each subclass adds its layout and its choice of request. The amounts come
 * from the dialog's parameter and the model's list together, and are worked out once, at the
 * opening.
 */
#include "game/welfare/ResourceFindDialogs.h"

#include "data/cfg/Lang.h"
#include "engine/ui/ListView.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/welfare/ResourceFindRules.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

const WelfareWindowRegistration<ResourceFindMoneyOneKeyPanel> kMoney(WelfareWindow::MoneyFind);
const WelfareWindowRegistration<ResourceFindFreeOneKeyPanel> kFree(WelfareWindow::FreeFind);

/// The cells that can be in view at once in a strip; one more is made.
constexpr int kCellsInView = 6;

}  // namespace

void ResourceFindDialog::init() {
    on("okBtnClick", &ResourceFindDialog::okBtnClick);
    on("closeView", [this] { close(); });
}

void ResourceFindDialog::openViewCallBack() {
    const ResourceFind::Amounts amounts =
        ResourceFind::amountsOf(getParam(), WelfareCtrl::instance->getModel().getResourceFindData());
    // Without a main role the bound gold counts as 0 when the price text is chosen.
    const int64_t boundGold = MainRoleVo::instance ? MainRoleVo::instance->assets_gold_bind : 0;
    util::Tools::ConvertTextToRichText(
        text("needMoney"), config::lang.format(ResourceFind::costTextOf(amounts.cost, boundGold), amounts.cost), true);
    fillStrip("moneyList", amounts.gold);
    // Whether the layout has this node decides, so the same method fills a window with one strip
    // or with two.
    if (getNodeByName("freeList")) fillStrip("freeList", amounts.free);
}

void ResourceFindDialog::fillStrip(std::string_view list, std::vector<ItemInfo> items) {
    auto& strip = util::Tools::listViewOptimize<ResourceFindGameItem>(get<engine::ListView>(list), kCellsInView);
    strip.initItems({items.begin(), items.end()});
}

// The request is built from the dialog's parameter, so it is sent before the close.
void ResourceFindDialog::okBtnClick() {
    send();
    close();
}

void ResourceFindMoneyOneKeyPanel::init() {
    _uiPath = "src/data/ui/welfare/ResourceFindMoneyOneKeyPanel";
    ResourceFindDialog::init();
}

// One-key wins over an entry. With neither, nothing is sent and the dialog still closes.
void ResourceFindMoneyOneKeyPanel::send() {
    WelfareCtrl& welfare = *WelfareCtrl::instance;
    if (getParam().isOneKey) return welfare.sendOneKeyMoneyFind();
    if (getParam().entry) welfare.sendMoneyFind(getParam().entry->group);
}

void ResourceFindFreeOneKeyPanel::init() {
    _uiPath = "src/data/ui/welfare/ResourceFindFreeOneKeyPanel";
    ResourceFindDialog::init();
}

void ResourceFindFreeOneKeyPanel::send() {
    WelfareCtrl& welfare = *WelfareCtrl::instance;
    if (getParam().isOneKey) return welfare.sendOneKeyFreeFind();
    if (getParam().entry) welfare.sendFreeFind(getParam().entry->group);
}

}  // namespace game
