/*
 * Fills the rows of the hunt window and of the own-prizes pop-up. Names of items and groups are
 * looked up in the configuration tables, and a missing row gives an empty name instead of an
 * error. Winner and prize rows keep their record in `_param`, from which `openViewCallBack` fills
 * them again.
 */
#include "game/xunBao/XunBaoRows.h"

#include <fmt/chrono.h>
#include <fmt/format.h>

#include "data/cfg/ItemData.h"
#include "data/cfg/Lang.h"
#include "data/cfg/TreasureData.h"
#include "engine/base/Clock.h"
#include "engine/ui/Text.h"
#include "game/common/CommonTexts.h"
#include "game/xunBao/XunBaoCtrl.h"
#include "game/xunBao/XunBaoTexts.h"
#include "util/ColorTools.h"
#include "util/Markup.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

// Accepts an empty group, so that callers can pass the current tag unchecked.
std::string groupName(std::optional<int> group) {
    const config::TreasureTables::Group* row = group ? config::TreasureData.findGroup(*group) : nullptr;
    return row ? row->name : std::string();
}

}  // namespace

// A group's tab ------------------------------------------------------------------------------------------------------

void XunBaoBtnTagItem::init() {
    _uiPath = "src/data/ui/xunBao/XunBaoBtnTagItem";
}

void XunBaoBtnTagItem::onFlush() {
    setCaption(getData() ? groupName(getData()->grp) : std::string());
}

// A winner -----------------------------------------------------------------------------------------------------------

void XunBaoRecordItem::init() {
    _uiPath = "src/data/ui/xunBao/XunBaoRecordItem";
}

// The record comes by value because `openViewCallBack` passes `_param` itself: the parameter is
// then a copy, and the move below never moves `_param` into itself. The group's name in the line
// comes from the controller's current tag, not from the record.
void XunBaoRecordItem::reset(proto::U31105::Winner winner) {
    _param = std::move(winner);
    // Hours and minutes on a 24-hour clock: five past nine in the evening reads 21:05.
    setText("lblTime", fmt::format("{:%H:%M}", engine::Clock::instance->localDate(_param.time)));
    const config::ItemRow* prize =
        _param.list.empty() ? nullptr : config::ItemData.DATA1.find(static_cast<int>(_param.list.front().base_id));
    // A plain text: the winner's name stands as written.
    setText("lblRecore",
            config::lang.format(XunBaoTexts::kWinnerLine, _param.name, groupName(XunBaoCtrl::instance->getCurTag()),
                                prize ? prize->name : std::string()));
}

// One of the role's own prizes ---------------------------------------------------------------------------------------

void XunBaoLogsItem::init() {
    _uiPath = "src/data/ui/xunBao/XunBaoLogsItem";
}

std::string XunBaoLogsItem::markupOf(const proto::ItemEntry& prize) {
    const config::ItemRow* item = config::ItemData.DATA1.find(static_cast<int>(prize.base_id));
    // The name is escaped because the result is parsed as markup, where special characters in it
    // could be read as tags. An item without a row takes colour 1 and an empty name.
    return config::lang.format(CommonTexts::kPrizeNotice, util::ColorTools::GetColorByQuantity(item ? item->color : 1),
                               util::escapeMarkup(item ? item->name : std::string()),
                               static_cast<int64_t>(prize.quantity));
}

void XunBaoLogsItem::reset(proto::ItemEntry prize) {
    _param = std::move(prize);
    const std::string markup = markupOf(_param);
    // The layout's text is converted once, on the first call; later calls only give the kept rich
    // text new markup.
    if (_line) {
        _line->reset(markup);
    } else {
        _line = util::Tools::ConvertTextToRichText(text("Text_2"), markup, /*keepAnchor=*/true).richText;
    }
}

}  // namespace game
