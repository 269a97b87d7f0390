/*
 * Shows a buff's name, effect, icon and remaining time. setData keeps the config row and the end
 * time, and updateTime works from these alone, so it can be repeated to count down.
 */
#include "game/main/BuffDescItem.h"

#include "data/cfg/BuffData.h"
#include "data/cfg/Lang.h"
#include "engine/scene/Sprite.h"
#include "game/main/MainTexts.h"
#include "sys/Time.h"
#include "util/tools/RichTextTools.h"
#include "util/tools/TimeText.h"

namespace game {
namespace {

constexpr float kIconSize = 27;

}  // namespace

void BuffDescItem::openViewCallBack() {
    _time = util::Tools::ConvertTextToRichText(text("time"), {}, true).richText;
}

void BuffDescItem::setData(int64_t buffId, int level, int64_t endTime) {
    const config::BuffRow* row = config::BuffData.find(buffId, level);
    if (!row) return;
    _row = row;
    _endTime = endTime;
    setText("desc", row->name + " : " + row->desc);
    auto& icon = get<engine::Sprite>("icon");
    icon.loadCSprite("res/newui/buffIcon.csprite", row->icon + ".png");
    // Scales the picture to a width of 27: one 54 wide gets 0.5. The floor of 1 avoids dividing by
    // zero for a picture without width.
    icon.setScale(kIconSize / std::max(icon.getContentSize().width, 1.0f));
    updateTime();
}

void BuffDescItem::updateTime() {
    if (!_row) return;
    if (_row->time_type == config::BuffRow::kUntimed) return _time->reset(config::lang[MainTexts::kUntimed]);
    const int64_t left = _endTime - sys::Time::instance->getServerTime();
    _time->reset(
        config::lang.format(MainTexts::kTimeLeft, util::Tools::formatTime2(left, {.padded = true, .wrap = true})));
}

}  // namespace game
