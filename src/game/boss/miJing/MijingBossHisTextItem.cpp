#include "game/boss/miJing/MijingBossHisTextItem.h"

#include <fmt/chrono.h>

#include "data/cfg/Lang.h"
#include "engine/base/Clock.h"
#include "util/Markup.h"
#include "util/tools/RichTextTools.h"

namespace game {
namespace {

constexpr int kKillLine = 3455;  ///< (time, killer)

std::string timeOf(uint32_t killTime) {
    return fmt::format("{:%H:%M:%S}", engine::Clock::instance->localDate(killTime));
}

}  // namespace

void MijingBossHisTextItem::init() {
    _uiPath = "src/data/ui/boss/MijingBossHisTextItem";
}

void MijingBossHisTextItem::reset(proto::BossKill entry) {
    _param = std::move(entry);
    if (_line) _line->removeFromParent();
    // The killer's name is a player's text: it joins the line as plain text.
    const std::string markup =
        config::lang.format(kKillLine, timeOf(_param.kill_time), util::escapeMarkup(_param.name));
    _line = util::Tools::ConvertTextToRichText(text("Text_1"), markup, /*keepAnchor=*/true).richText;
}

}  // namespace game
