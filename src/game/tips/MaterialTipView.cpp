/*
 * Fills the tip of a general item and decides what its use button does. The description and the
 * source text may overflow their boxes, so each pushes down the block after it and the panel grows
 * with them. Extra attributes supply the expiry time, which is both shown and used to enable the
 * button. A click takes the first route that applies, then closes the tip.
 */
#include "game/tips/MaterialTipView.h"

#include <fmt/chrono.h>

#include "engine/base/Clock.h"
#include "game/bag/BagCtrl.h"
#include "game/bag/ItemHooks.h"
#include "game/base/NoticeEvent.h"
#include "game/base/Notices.h"
#include "game/common/BatchPanel.h"
#include "game/common/CommonCtrl.h"
#include "game/common/CommonTexts.h"
#include "game/jump/JumpManager.h"
#include "game/scene/livething/vo/MainRoleVo.h"
#include "sys/Time.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

constexpr int kMaterialTipViewLastLeftColumn = 3;
constexpr float kLowestTop = 588;
constexpr float kHighestTop = 638;
constexpr float kButtonRoom = 62;

}  // namespace

MaterialTipView::MaterialTipView() : ItemTipView("MaterialTipUI", {.isRightFirst = true}) {}

void MaterialTipView::init() {
    ItemTipView::init();
    on("useButtonOnClick", &MaterialTipView::useButtonOnClick);
}

engine::Vec2 MaterialTipView::getBagPosition(const BagPlace& place) const {
    return {getXBeside(place, kMaterialTipViewLastLeftColumn), getYAbove(place, kLowestTop, kHighestTop)};
}

void MaterialTipView::initValue() {
    const config::ItemRow& row = item().row();
    showHeader();
    markCondition(engine::kWhite);
    setText("countText", std::to_string(item().quantity));
    showParagraph("infoText", row.desc, "bottomNode");
    showParagraph("accessText", row.desc_output, "bottomLayout");
    showExpiry();
    widget("useButton_0").setEnabled(canUse());
    widget("discardButton").setEnabled(row.drop == 1);
}

void MaterialTipView::showParagraph(std::string_view name, std::string_view markup, std::string_view nextBlock) {
    // A text shorter than its box must not pull the next block up, so a negative overflow counts
    // as 0.
    makeRoomAbove(nextBlock, std::max(util::Tools::ConvertTextToRichText(text(name), markup).extraHeight, 0.f));
}

void MaterialTipView::showExpiry() {
    engine::Text& line = text("limitDateText");
    for (const proto::ItemAttr& attr : item().exattr) {
        if (attr.type != config::EXATTR_LIFT_TIME) continue;
        // The date is appended to the label already in the layout, so this suits a tip that is
        // filled once.
        line.setString(
            fmt::format("{}{:%Y/%m/%d %H:%M:%S}", line.getString(), engine::Clock::instance->localDate(attr.value)));
        line.setVisible(true);
    }
}

bool MaterialTipView::canUse() const {
    const config::ItemRow& row = item().row();
    const ItemOpener* opener = ItemHooks::openerOf(row);
    // An opener with its own check decides; without one, any use_type other than 0 makes the item
    // usable.
    bool isUsable = opener && opener->canOpen ? opener->canOpen(row) : row.use_type != 0;
    for (const proto::ItemAttr& attr : item().exattr) {
        // The comparison is strict: at the very second of expiry the button is already disabled.
        // With several such attributes the last one decides.
        if (attr.type == config::EXATTR_LIFT_TIME) isUsable = sys::Time::instance->getServerTime() < attr.value;
    }
    return isUsable;
}

void MaterialTipView::hideButton() {
    // Runs after initValue, so the room made for long texts stays and just the button block's 62
    // is taken off.
    removeBlock("bottomLayout", kButtonRoom);
}

void MaterialTipView::useButtonOnClick() {
    const config::ItemRow& row = item().row();
    // The order is the priority: a jump in the row wins over an opener, which wins over "GIFT",
    // and the batch panel is reached when none of those applies. What is left uses a single item.
    if (const auto jump = row.openViewJump()) {
        sys::JumpManager::jumpToView(*jump);
    } else if (const ItemOpener* opener = ItemHooks::openerOf(row)) {
        opener->open(row);
    } else if (row.openview == "GIFT") {
        openGift();
    } else if (row.isuseall == 1) {
        CommonCtrl::instance->addView<BatchPanel>().open(BatchParam{item()});
    } else {
        BagCtrl::instance->useItem(item().id, item().base_id, 1);
    }
    closeView();
}

void MaterialTipView::openGift() {
    // A role at level 29 gets a notice for a gift of level 30, and one at level 30 gets the gift
    // panel. The tip closes in both cases.
    if (MainRoleVo::instance->role_lev < item().row().lev) return showNotice(CommonTexts::kGiftNeedsLevel);
    sys::fire(NoticeEvent::ADD_GIFT_BAG_PANEL_NOTICE, Gift{item().id, item().base_id, item().quantity, true});
}

}  // namespace game
