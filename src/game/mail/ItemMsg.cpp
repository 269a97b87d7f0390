/*
 * Fills the window of one opened mail from the record it was opened with: the text goes into a
 * scroll area and the carried items into a centred row of cells. The button closes the window and
 * hands the mail's id to the controller; nothing is deleted from here.
 */
#include "game/mail/ItemMsg.h"

#include "data/cfg/Lang.h"
#include "engine/ui/ScrollView.h"
#include "game/common/RewardRow.h"
#include "game/mail/MailCtrl.h"
#include "game/mail/MailItem.h"
#include "game/mail/MailTexts.h"
#include "util/ColorData.h"
#include "util/ColorTools.h"
#include "util/RichTextEx.h"

namespace game {
namespace {

constexpr float kBodyFontSize = 22;
constexpr float kBodyWidth = 530;
constexpr float kCellGap = 12;
constexpr engine::Vec2 kTipPosition{600, 300};

}  // namespace

void ItemMsg::init() {
    _uiPath = "src/data/ui/mail/ItemMsg";
    addResource("res/newui/mail.csprite");
    on("btnCloseOnClick", [this] { close(); });
    on("btngetANDdelOnClick", &ItemMsg::btngetANDdelOnClick);
}

void ItemMsg::openViewCallBack() {
    showBody();
    showItems();
}

void ItemMsg::showBody() {
    auto& scroll = get<engine::ScrollView>("list");
    const engine::Size room = scroll.getContentSize();
    const util::MarkupStyle style{.fontSize = kBodyFontSize,
                                  .color = util::ColorTools::ConvertHexToRGB(util::ColorData::MAIL_MSG_COLOR)};
    auto& body = scroll.getContainer().add<util::RichTextEx>(mailBodyMarkup(_param), style);
    body.setAnchorPoint({});
    // The content is never shorter than the visible area, so a short text still hangs from the
    // top: with room for 400, a text of 120 gives 400 and one of 900 gives 900.
    const float height = std::max(room.height, body.autoSizeWithWidth(kBodyWidth));
    scroll.setInnerContainerSize({room.width, height});
    body.setPosition(0, height);
}

void ItemMsg::showItems() {
    std::vector<ItemInfo> items;
    for (const proto::MailRecord::Item& item : _param.items) items.emplace_back(item.base_id, item.quantity, item.bind);
    // Only the look changes for a mail without items: the button keeps its handler and sends the
    // same request.
    if (items.empty()) {
        setText("btngetANDdel", config::lang[MailTexts::kDeleteNoItems]);
        setVisible("Image_1", false);
    }
    const auto cells =
        showRewards(node("liewReward"), items, {.align = RewardRowStyle::Align::Center, .gap = kCellGap});
    // Cells and items pair up by index, so there must not be more cells than items.
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->reset({.data = items[i], .tipPos = kTipPosition});
}

void ItemMsg::btngetANDdelOnClick() {
    // Copied before closing, so that the request does not depend on the window's record
    // afterwards.
    const Int64 id = _param.id;
    close();
    MailCtrl::instance->onGetMailReward(id);
}

}  // namespace game
