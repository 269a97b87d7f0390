/*
 * Shows one of three tiers at a time and sells the one shown. `tabChange` is the centre: it sets
 * `_openTab`, redraws goods, showcase, tab colours and banner, stores the price for the
 * confirmation, and ends in `updateTimeTxt` for the bought state. A server update runs only that
 * last step, so the showcase is not rebuilt. The tiers come from the controller's table, the
 * purchases from the model, and the payout line joins the server's time with an amount from the
 * `yuanbaoReturn` table.
 */
#include "game/openActivity/returns/YuanBaoReturnView.h"

#include <fmt/format.h>

#include "data/cfg/ActSrvData.h"
#include "data/cfg/Lang.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Text.h"
#include "game/base/Notices.h"
#include "game/common/Alerts.h"
#include "game/common/CommonPower.h"
#include "game/common/RewardCells.h"
#include "game/common/ShowTemplate.h"
#include "game/effect/EffectCtl.h"
#include "game/huanxing/HuanXingCtrl.h"
#include "game/openActivity/OpenActivityConst.h"
#include "game/openActivity/OpenActivityCtrl.h"
#include "game/openActivity/OpenActivityEvent.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "game/tools/Costs.h"
#include "util/tools/NameText.h"
#include "util/tools/RichTextTools.h"
#include "util/tools/StepNumerals.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

using namespace OPENACTIVITY;

constexpr int kTiers = 3;
constexpr int kGoodsCells = 8;
constexpr int kTabTitle = 3366;                 ///< (price)
constexpr int kPayoutLine = 1803;               ///< (payout time, amount)
constexpr int kYuanBaoReturnConfirmBuy = 1804;  ///< (price)
constexpr int kYuanBaoReturnRequestSent = 1805;
constexpr std::string_view kPayoutTime = "%Y-%m-%d %H:%M:%S";
/// The showcase's place before a tier's offset.
constexpr engine::Vec2 kShowcaseBase{380, 340};
constexpr engine::Color kSelectedTitle{255, 233, 83, 255};
constexpr engine::Color kOtherTitle{71, 91, 139, 255};
// Indexed by tab minus 1, so the order must follow the tiers.
constexpr std::string_view kBanners[kTiers] = {"licai_88.png", "licai_zi.png", "licai_14.png"};
constexpr std::string_view kYuanBaoReturnSheet = "res/newui/yuanbaoReturn.csprite";

std::string yuanBaoReturnViewTabName(int tab) {
    return fmt::format("Button_{}", tab);
}

int64_t priceOf(const config::CurrencyReturnRow& row) {
    // A row without a cost has a price of 0.
    return row.loss.empty() ? 0 : row.loss.front().num;
}

}  // namespace

void YuanBaoReturnView::init() {
    _uiPath = "src/data/ui/yuanbaoReturn/YuanbaoReturnUI";
    ignore("blockTouch");
    on("btnCloseOnClick", &YuanBaoReturnView::close);
    on("buyClickCallBack", &YuanBaoReturnView::buyClickCallBack);
    on("onTabBtnClick", &YuanBaoReturnView::onTabBtnClick);
    _cfg = &OpenActivityCtrl::instance->getYuanbaoCfg();
}

void YuanBaoReturnView::openViewCallBack() {
    // `_info` and `_richTxt` must be set before `tabChange` below, which reads both through
    // `updateTimeTxt`.
    _info = &OpenActivityCtrl::instance->getModel().getYuanBaoReturnData();
    _richTxt = util::Tools::ConvertTextToRichText(text("t_2"), "", true).richText;
    for (int tab = 1; tab <= kTiers; ++tab) {
        // A tier missing from the table keeps its tab, with a blank caption.
        const auto tier = _cfg->find(tab);
        button(yuanBaoReturnViewTabName(tab))
            .setTitleText(tier == _cfg->end() ? "" : config::lang.format(kTabTitle, priceOf(tier->second.row)));
    }
    selectTab(yuanBaoReturnViewTabName(1));
    // Each opening starts from tier 1, whichever was shown before.
    tabChange(1);
    listen(YuanBaoReturnEvent::INFO_UPDATE, &YuanBaoReturnView::updateTimeTxt);
}

void YuanBaoReturnView::closeViewCallBack() {
    _effect.reset();
    _model = {};
    _richTxt = {};
}

void YuanBaoReturnView::onTabBtnClick(engine::Widget& sender) {
    tabChange(sender.getTag());
}

void YuanBaoReturnView::tabChange(int tab) {
    // Keeps the index into `kBanners` in range: a tag of 0 becomes 1 and a tag of 5 becomes 3.
    _openTab = std::clamp(tab, 1, kTiers);
    const auto found = _cfg->find(_openTab);
    // Null for a missing tier; the two helpers below accept that and draw it without goods and
    // with a default row.
    const CurrencyReturnTier* tier = found == _cfg->end() ? nullptr : &found->second;
    showGoods(tier);
    showShowcase(tier);
    for (int each = 1; each <= kTiers; ++each) {
        button(yuanBaoReturnViewTabName(each)).setTitleColor(each == _openTab ? kSelectedTitle : kOtherTitle);
    }
    image("Image_3").loadCSprite(kYuanBaoReturnSheet, kBanners[_openTab - 1]);
    // The confirmation and the balance check use this stored price, so it has to change together
    // with the tier.
    _buyCount = tier ? priceOf(tier->row) : 0;
    updateTimeTxt();
}

void YuanBaoReturnView::showGoods(const CurrencyReturnTier* tier) {
    // A copy, because it may be cut below and the table's row must stay whole.
    config::Gains goods = tier ? tier->row.gain : config::Gains{};
    // Ten gains are cut to the first eight, one for each cell; a shorter list is left as it is.
    if (goods.size() > kGoodsCells) goods.resize(kGoodsCells);
    showRewardCells(*this, goods, {.prefix = "n_item_", .keepPlaces = true});
}

void YuanBaoReturnView::showShowcase(const CurrencyReturnTier* tier) {
    // The old effect and model are released before the holder is emptied, since both were placed
    // in that node.
    _effect.reset();
    _model = {};
    engine::Node& holder = node("effect_container");
    holder.removeAllChildren();
    // A default row stands in for a missing tier, so the steps below need no null checks.
    const config::CurrencyReturnRow none;
    const config::CurrencyReturnRow& row = tier ? tier->row : none;
    // The row's position is an offset: (20, -40) puts the holder at (400, 300).
    holder.setPosition(kShowcaseBase + engine::Vec2(static_cast<float>(row.pos_x), static_cast<float>(row.pos_y)));
    // The scale is a percentage, so 80 gives 0.8. The cast comes before the division, as dividing
    // integers would cut that to 0.
    holder.setScale(static_cast<float>(row.scale) / 100);

    const std::optional<int64_t> stage = row.show_name.number;
    setVisible("steps_mc", stage.has_value());
    if (stage) {
        util::Tools::showStageGlyphs(node("num_2"), node("num_1"), *stage);
    }
    if (row.effect_id != 0) {
        _effect = EffectCtl::playNormalEff(row.effect_id, {.parent = &holder, .z = 1, .isUI = true, .force = true});
    }
    if (row.model_id != 0) {
        _model = engine::make<ShowTemplate>(holder);
        // With an outlook row, the skin depends on the role's sex: `res_xx` for 0 and `res_xy`
        // otherwise. Without one, the model id itself is shown.
        if (const config::OutlookRow* look = HuanXingCtrl::getCfgById(row.model_id)) {
            _model->setData(Look{.skin_fashion = MainRoleVo::instance->role_sex == 0 ? look->res_xx : look->res_xy});
        } else {
            _model->setData({row.model_id});
        }
    }
    setText("show_name_txt_1", util::Tools::getVerticalName(row.show_name.text));
    nested<CommonPower>("power").setNum(row.power);
}

void YuanBaoReturnView::updateTimeTxt() {
    const int64_t lib = libOf(ACT_YUANBAO_RETURN, _openTab);
    // `_info` is null until the first opening, and the tier then counts as not bought.
    const bool bought = _info && _info->bought.contains(lib);
    setVisible("Button_5", !bought);
    setVisible("isBuyImg", bought);
    std::string line;
    const proto::U30804* data = OpenActivityCtrl::instance->getModel().getServerData(ACT_YUANBAO_RETURN);
    const auto found = _cfg->find(_openTab);
    if (bought && data && found != _cfg->end()) {
        // The payout time is the value of the server's entry whose type is this tier's library id.
        // Without such an entry the line stays empty, even for a bought tier.
        const auto entry = std::ranges::find(data->list, lib, &proto::ActProgress::type);
        // The tier's `value` is the key of another row of the table, whose first gain is the
        // amount paid back.
        const config::CurrencyReturnRow* payout = config::ActSrvData.yuanbaoReturn.find(found->second.row.value);
        const int64_t amount = payout && !payout->gain.empty() ? payout->gain.front().num : 0;
        if (entry != data->list.end()) {
            line = config::lang.format(kPayoutLine, util::Tools::formatDate(kPayoutTime, entry->value), amount);
        }
    }
    // Reset even with an empty line, which wipes the text of the tier shown before. The handle is
    // empty once the window has closed.
    if (_richTxt) _richTxt->reset(line);
}

void YuanBaoReturnView::buyClickCallBack() {
    util::Tools::showAlert({.str = config::lang.format(kYuanBaoReturnConfirmBuy, _buyCount),
                            .callback = guard(&YuanBaoReturnView::okCallBack)});
}

void YuanBaoReturnView::okCallBack() {
    if (!util::Tools::checkDiamond(_buyCount)) return;
    // The request names the tier by its tab number, so tab numbers and library ids must stay in
    // step.
    OpenActivityCtrl::sendReceive(libOf(ACT_YUANBAO_RETURN, _openTab), ACT_YUANBAO_RETURN);
    // Told at once; the stamp waits for the server's answer.
    showNotice(kYuanBaoReturnRequestSent);
}

}  // namespace game
