/*
 * Fills one row of the draw history: a plain line with time and name, and a rich text with the
 * coloured item names. A row can be reset again and again, and each reset replaces the rich text
 * of the former record.
 */
#include "game/operateActivity/treasure/OperateTreasureHisItem.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "engine/base/Clock.h"
#include "game/operateActivity/treasure/FindTreasureTexts.h"
#include "util/ColorTools.h"
#include "util/Markup.h"
#include "util/tools/RichTextTools.h"

namespace game {

void OperateTreasureHisItem::init() {
    _uiPath = "src/data/ui/operateActivity/OperateTreasureHisItem";
}

std::string OperateTreasureHisItem::gainsMarkup(const std::vector<proto::ActItem>& gains) {
    std::string markup;
    for (const proto::ActItem& gain : gains) {
        const config::ItemRow* item = config::ItemData.DATA1.find(static_cast<int>(gain.base_id));
        if (!item) continue;
        // The space inside the tag separates the names, so gains A and B read "[A] [B] ". The name
        // is escaped so that its characters are not taken for tags.
        markup += fmt::format("<font color='{}'>[{}] </font>", util::ColorTools::GetColorByQuantity(item->color),
                              util::escapeMarkup(item->name));
    }
    return markup;
}

void OperateTreasureHisItem::reset(proto::DrawLine record) {
    // The record comes by value, so openViewCallBack can pass `_param` itself without moving it
    // onto itself.
    _param = std::move(record);
    // The name is a player's text: it stands as written.
    setText("Text_1", config::lang.format(FindTreasureTexts::kHistoryLine,
                                          fmt::format("{:%H:%M:%S}", engine::Clock::instance->localDate(_param.time)),
                                          _param.name));
    // The conversion below yields a new rich text each time; without this removal the former
    // record's names would stay under the new ones.
    if (_gains) _gains->removeFromParent();
    _gains = util::Tools::ConvertTextToRichText(text("Text_2"), gainsMarkup(_param.gain), /*keepAnchor=*/true).richText;
}

}  // namespace game
