/*
 * Supplies the draw result screen with the hunt's figures, reading the points, the group and the
 * price afresh from the controller and the model on each call.
 */
#include "game/xunBao/SettlementXunBaoView.h"

#include "data/cfg/Lang.h"
#include "data/proto/proto_311.h"
#include "game/settlement/SettlementTexts.h"
#include "game/xunBao/XunBaoCtrl.h"

namespace game {
namespace {

const SettlementViewRegistration<SettlementXunBaoView> kSettlementXunBaoViewView(SettlementType::xunBao);

constexpr int kXunBaoTenDraws = 10;

}  // namespace

std::optional<int64_t> SettlementXunBaoView::points() const {
    return XunBaoCtrl::instance->getModel().getJiFen();
}

DrawAgain SettlementXunBaoView::drawAgain() const {
    const bool single = isSingle();
    DrawAgain again{.title = config::lang.format(SettlementTexts::kDrawAgain, single ? 1 : kXunBaoTenDraws)};
    const std::optional<int> group = XunBaoCtrl::instance->getCurTag();
    // Without a current group or its row the price stays null, which disables the repeat and
    // leaves the cost text empty.
    const config::Losses* price = group ? XunBaoModel::drawPrice(*group, single) : nullptr;
    again.enabled = price != nullptr;
    again.cost = XunBaoModel::priceText(price);
    return again;
}

void SettlementXunBaoView::onDrawAgain() {
    if (const std::optional<int> group = XunBaoCtrl::instance->getCurTag()) {
        XunBaoCtrl::instance->send31102(
            {.group = *group, .type = isSingle() ? proto::P31102::kOnce : proto::P31102::kTen});
    }
    // Closes in either case, even when no group is current and nothing was sent.
    close();
}

}  // namespace game
