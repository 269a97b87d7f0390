#include "game/guild/hall/GuildDonationPanel.h"

#include <fmt/format.h>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "game/bag/BagCtrl.h"
#include "game/base/Dialogs.h"
#include "game/base/Notices.h"
#include "game/common/Alerts.h"
#include "game/common/CommonTexts.h"
#include "game/common/GameItem.h"
#include "game/common/NumPanel.h"
#include "game/guild/GuildCtrl.h"
#include "game/guild/GuildEvent.h"
#include "game/guild/hall/GuildHallTexts.h"
#include "game/guild/view/GuildMainView.h"
#include "game/scene/RoleInfoEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "util/tools/RedPoint.h"

namespace game {
namespace {

const GuildDonationRegistration kOpening([] { GuildCtrl::instance->view<GuildDonationPanel>().open(); });

const config::GuildDonationRow* rowOf(int kind) {
    const config::GuildDonationRow* row = config::GuildData.DATA3.find(kind);
    return row && !row->loss.empty() ? row : nullptr;
}

std::string itemName(int64_t baseId) {
    const config::ItemRow* item = config::ItemData.DATA1.find(baseId);
    return item ? item->name : std::string();
}

}  // namespace

void GuildDonationPanel::init() {
    _uiPath = "src/data/ui/guild/DonationPanel";
    _uiOrder = kAboveWindows;
    ignore("blockTouch");
    on("closeButtonOnClick", &GuildDonationPanel::close);
    on("donationButtonOnClick", &GuildDonationPanel::donationButtonOnClick);
}

void GuildDonationPanel::openViewCallBack() {
    fill();
    listen(RoleInfoEvent::changeOf(&Attributes::guild_id), [this](const IdChange&) {
        if (MainRoleVo::instance->guild_id.isZero()) close();
    });
    listen(GuildEvent::GUILD_UPDATE_INFO, [this](const GuildInfo&) { fill(); });
}

int64_t GuildDonationPanel::held(int kind) {
    const config::GuildDonationRow* row = rowOf(kind);
    if (kind == kGold) return MainRoleVo::instance->assets_gold;
    return row ? BagCtrl::instance->getItemNum(row->loss.front().base_id) : 0;
}

void GuildDonationPanel::fill() {
    for (const int kind : kColumns) fillColumn(kind);
    setText("mine_text", std::to_string(MainRoleVo::instance->get(assets_guild)));
    const GuildInfo* info = GuildCtrl::instance->getData();
    setText("guild_text", std::to_string(info ? info->exp : 0));
}

void GuildDonationPanel::fillColumn(int kind) {
    const config::GuildDonationRow* row = rowOf(kind);
    node(fmt::format("Node_{}", kind == kGold ? 3 : kind - 1)).setVisible(row != nullptr);
    if (!row) return;

    const config::ItemAmount& price = row->loss.front();
    const int64_t owned = held(kind);
    auto& cell = nested<GameItem>(fmt::format("itemNode_{}", kind));
    auto& stepper = nested<NumPanel>(fmt::format("input_{}", kind));
    stepper.setMinNum(row->unit);
    stepper.setMaxNum(owned);
    if (kind == kGold) {
        cell.setData(ItemInfo(price.base_id, price.num));
        stepper.hideMaxButton();
        stepper.setNum(row->unit);
    } else {
        cell.setData(ItemInfo(price.base_id));
        cell.setShowZero(true);
        cell.setItemNumber(owned, true);
        stepper.hideSubButton();
        stepper.hideaddButton();
        stepper.hideMaxButton();
        stepper.setNum(std::max<int64_t>(owned, row->unit));
        util::Tools::addRedPoint(button(fmt::format("donationButton_{}", kind)), owned >= 1);
    }
    cell.setIsShowTips(false);

    setText(fmt::format("itemName_{}", kind), itemName(price.base_id));
    for (size_t line = 1; line <= 2; ++line) {
        const bool has = row->gain.size() >= line;
        setText(fmt::format("itemInfo_{}_{}", kind, line), has ? std::to_string(row->gain[line - 1].num) : "");
        setText(fmt::format("itemInfo_{}_{}_0", kind, line), has ? itemName(row->gain[line - 1].base_id) : "");
    }
}

void GuildDonationPanel::donationButtonOnClick(engine::Widget& button) {
    const std::string& name = button.getName();
    const int kind = name.empty() ? 0 : name.back() - '0';
    const config::GuildDonationRow* row = rowOf(kind);
    if (!row) return;
    if (held(kind) < row->unit) {
        showNotice(kind == kGold ? CommonTexts::kGoldShort : GuildHallTexts::kTokensShort, button);
        return;
    }
    const int64_t count = nested<NumPanel>(fmt::format("input_{}", kind)).getNum().value_or(row->unit);
    if (kind == kGold) {
        util::Tools::showAlert({.str = config::lang.format(GuildHallTexts::kGoldAsk, count),
                                .callback = [count] { GuildCtrl::instance->sendDonation(kGold, count); }});
    } else if (count > 0) {
        GuildCtrl::instance->sendDonation(kind, count);
    }
}

}  // namespace game
