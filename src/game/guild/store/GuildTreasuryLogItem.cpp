/*
 * Builds one line of the record as marked-up text and opens the item's tip when its link is
 * tapped. The record is kept as a copy, because the tap comes long after the line was laid out.
 */
#include "game/guild/store/GuildTreasuryLogItem.h"

#include <fmt/chrono.h>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "engine/base/Clock.h"
#include "game/guild/store/GuildStoreTexts.h"
#include "game/tips/ItemTipView.h"
#include "game/tips/TipCtrl.h"
#include "util/Markup.h"
#include "util/RichTextEx.h"

namespace game {
namespace {

constexpr float kFontSize = 18;
constexpr std::string_view kItemLink = "item";
constexpr engine::Vec2 kTipOffset{10, 0};

}  // namespace

void GuildTreasuryLogItem::open(const proto::U15439::Entry& record, float width) {
    _record = record;
    const std::tm time = engine::Clock::instance->localDate(record.ts);
    std::string itemName;
    int64_t quantity = 0;
    // Only the first item is named. A record without items gets an empty name and quantity 0, and
    // its link opens nothing.
    if (!record.items.empty()) {
        const auto* row = config::ItemData.DATA1.find(record.items.front().base_id);
        itemName = row ? row->name : std::string();
        quantity = record.items.front().quantity;
    }
    const std::string link =
        fmt::format("<font color='#33b4e0' url={}>{}</font>", kItemLink, util::escapeMarkup(itemName));
    // The names are the players' own: plain text.
    const std::string markup =
        config::lang.format(GuildStoreTexts::kLogLine, fmt::format("{:%H:%M:%S}", time),
                            util::escapeMarkup(record.name), link, quantity, util::escapeMarkup(record.to_name));
    auto& line = add<util::RichTextEx>(markup, util::MarkupStyle{.fontSize = kFontSize});
    line.setWrapWidth(width);
    // Read after the wrap width is set, since the width decides how many lines there are.
    const float height = line.getContentSize().height;
    // With its top left corner at the widget's full height, the text fills the widget down to 0.
    line.setAnchorPoint({0, 1});
    line.setPosition(0, height);
    line.setOpenUrlHandler([this](const std::string&) { openTip(); });
    setContentSize({width, height});
}

void GuildTreasuryLogItem::openTip() {
    if (_record.items.empty()) return;
    const ItemInfo item(_record.items.front());
    if (!item.findRow()) return;
    ItemTipView* tip = TipCtrl::instance->getView(item);
    if (!tip) return;
    // The callback may run after the tip or this line has gone, for instance when the page shows
    // another day and clears its rows, so both are held by handles and tested there.
    const engine::Handle<ItemTipView> shown(*tip);
    const engine::Handle<engine::Node> line(*this);
    tip->open({.item = item, .openCallback = [shown, line] {
                   if (shown && line) shown->fixPosition(*line, kTipOffset);
               }});
}

}  // namespace game
